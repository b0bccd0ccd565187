#pragma once

#include "bericht.h"
#include "programma.h"
#include "scherm.h"

#include <QList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <source_location>
#include <QTemporaryDir>
#include <QStringList>
#include <QString>

// A test's main: the application object, then the program's long-lived parts (Programma), then
// the test object; they go in the reverse order, the program's parts before the application.
#define SP_TEST_MAIN(TestObject) QTEST_MAIN_WRAPPER(TestObject, QTEST_MAIN_SETUP() Programma programma;)

// Shared set-up for the tests: screens are driven in process, message boxes are recorded
// instead of shown, and the end of the program is counted instead of ending the test.
namespace Testhulp {

struct Melding {
    QString tekst;
    QString titel;
    Bericht::Icoon icoon;
};

// Messages shown since the last reset.
QList<Melding>& meldingen();
// How often the program would have ended since the last reset.
int& programmaEinden();

// Installs the seams and points the program folder at the build's program folder.
void installeer();
// Unloads every screen, lets their memory go and clears the records.
void ruimOp();
// Lets queued calls (the end check) and deferred deletions run.
void verwerkWachtrij();

// A temporary folder that is the working folder for as long as it lives.
struct Werkmap {
    Werkmap();
    ~Werkmap();
    Werkmap(const Werkmap&) = delete;
    Werkmap& operator=(const Werkmap&) = delete;

    // Writes or copies a file to a path inside the folder, making its folders as needed. A file
    // that cannot be read or written fails the test at the caller's line (outside a test function
    // it ends the program): a test of a missing or broken file must not pass on a fixture that is
    // not there.
    void schrijf(const QString& naar, const QByteArray& inhoud,
                 std::source_location plek = std::source_location::current());
    void kopieer(const QString& bron, const QString& naar,
                 std::source_location plek = std::source_location::current());

    QTemporaryDir map;
    QString oud;
};

// An empty full-screen screen, to stand in for a screen kind a test does not build.
class LeegScherm : public Scherm {
public:
    explicit LeegScherm(const QString& soort) : Scherm(soort, Stijl::VolScherm, soort, Qt::black) {}
};

// Registers empty screens for these kinds.
void registreerLeeg(const QStringList& soorten);

// A double-click as X11 delivers it: a click on the first control, then the second press as a
// double-click event (and its release) on the control that lies under the pointer by then.
void dubbelklik(QWidget* eerste, const std::function<QWidget*()>& daarnaOnderWijzer);

// The texts a screen shows, checked against a table: each row names a control (empty: the window
// itself), one of its properties ("text", "toolTip", "windowTitle", "plainText") and the exact text.
void tekstenKolommen();
void tekstRij(const char* rij, const QString& control, const char* eigenschap, const QString& tekst);
// Compares the current row with the screen; a missing control fails.
void vergelijkTekst(const QWidget* scherm);
}

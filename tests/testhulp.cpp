/*
 * Puts recorders in place of the program's message boxes, dialogs and ending, and gives tests file
 * fixtures, a simulated double-click and a table-driven text check. The handlers set by
 * installeer() write to function-local statics, which tests read through the accessors and
 * ruimOp() resets. Text checks take two steps: tekstenKolommen() and tekstRij() fill the data
 * table, then vergelijkTekst() fetches the current row.
 */
#include "testhulp.h"

#include "plaatjes.h"

#include "dialogen.h"
#include "paden.h"
#include "schermen.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTest>

namespace Testhulp {

QList<Melding>& meldingen()
{
    static QList<Melding> lijst;
    return lijst;
}

QList<Dialoogvraag>& dialogen()
{
    static QList<Dialoogvraag> lijst;
    return lijst;
}

int& programmaEinden()
{
    static int aantal = 0;
    return aantal;
}

void installeer()
{
    Bericht::zetHandler([](const QString& tekst, const QString& titel, Bericht::Icoon icoon) {
        meldingen().append({tekst, titel, icoon});
    });
    // Each request is recorded and answered at once, with an empty string or false, so no test
    // waits for a user.
    Dialogen::zetHandlers({[](const QString& titel, const QString& map, const QString& voorstel) {
                               dialogen().append({QStringLiteral("bewaar"), titel, map, voorstel});
                               return QString();
                           },
                           [](QPrinter&) {
                               dialogen().append({QStringLiteral("druk"), {}, {}, {}});
                               return false;
                           }});
    Schermen::zetEindeHandler([] { ++programmaEinden(); });
    Paden::zetProgrammaMap(QStringLiteral(TEST_PROGRAMMAMAP));
}

void verwerkWachtrij()
{
    // Handling one event can post another or schedule a deletion, hence several rounds;
    // processEvents() alone leaves deferred deletions waiting when no event loop runs.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

Werkmap::Werkmap() : oud(QDir::currentPath()) { QDir::setCurrent(map.path()); }

// Leaves the folder first: the member map removes it only after this body has run.
Werkmap::~Werkmap() { QDir::setCurrent(oud); }

namespace {
void faalt(const QString& reden, const std::source_location& plek)
{
    // qFail() records the failure and returns, so the callers must return themselves.
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(reden), plek.file_name(), int(plek.line()));
    else
        qFatal("%s:%u: %s", plek.file_name(), plek.line(), qPrintable(reden));
}
}

void Werkmap::schrijf(const QString& naar, const QByteArray& inhoud, std::source_location plek)
{
    const QString pad = map.filePath(naar);
    if (!map.isValid() || !QDir().mkpath(QFileInfo(pad).path()))
        return faalt(QStringLiteral("geen map voor %1").arg(pad), plek);
    QFile f(pad);
    // write() may only fill the buffer; flush() brings a failed disk write to light here.
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size() || !f.flush())
        return faalt(QStringLiteral("kan %1 niet schrijven: %2").arg(pad, f.errorString()), plek);
}

void Werkmap::kopieer(const QString& bron, const QString& naar, std::source_location plek)
{
    QFile f(bron);
    if (!f.open(QIODevice::ReadOnly))
        return faalt(QStringLiteral("kan %1 niet lezen: %2").arg(bron, f.errorString()), plek);
    const QByteArray inhoud = f.readAll();
    // readAll() also returns an empty array on failure, so only error() tells that from an empty
    // file.
    if (f.error() != QFileDevice::NoError)
        return faalt(QStringLiteral("kan %1 niet lezen: %2").arg(bron, f.errorString()), plek);
    schrijf(naar, inhoud, plek);
}

void registreerLeeg(const QStringList& soorten)
{
    for (const QString& soort : soorten)
        Schermen::registreer(soort, [soort] { return new LeegScherm(soort); });
}

void dubbelklik(QWidget* eerste, const std::function<QWidget*()>& daarnaOnderWijzer)
{
    QTest::mouseClick(eerste, Qt::LeftButton, {}, eerste->rect().center());
    // Asked only after the first click, because that click may have put another control under the
    // pointer.
    QWidget* tweede = daarnaOnderWijzer();
    QVERIFY(tweede);
    const QPointF plek = QPointF(tweede->rect().center());
    const QPointF overal = QPointF(tweede->mapToGlobal(tweede->rect().center()));
    QMouseEvent dubbel(QEvent::MouseButtonDblClick, plek, overal, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tweede, &dubbel);
    // The buttons still held are none by now, unlike in the press above.
    QMouseEvent los(QEvent::MouseButtonRelease, plek, overal, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tweede, &los);
    verwerkWachtrij();
}

void tekstenKolommen()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("eigenschap");
    QTest::addColumn<QString>("tekst");
}

void tekstRij(const char* rij, const QString& control, const char* eigenschap, const QString& tekst)
{
    // The values must follow the column order of tekstenKolommen().
    QTest::newRow(rij) << control << QByteArray(eigenschap) << tekst;
}

void vergelijkTekst(const QWidget* scherm)
{
    QFETCH(QString, control);
    QFETCH(QByteArray, eigenschap);
    QFETCH(QString, tekst);
    QVERIFY(scherm);
    const QObject* o = control.isEmpty() ? scherm : scherm->findChild<QObject*>(control);
    QVERIFY2(o, qPrintable(control));
    // An unknown property gives an invalid QVariant; without the check below it would pass as an
    // empty text.
    const QVariant waarde = o->property(eigenschap.constData());
    QVERIFY2(waarde.isValid(), eigenschap.constData());
    QCOMPARE(waarde.toString(), tekst);
}

void ruimOp()
{
    // Closing and the queued calls can still add to the records, so these are cleared last.
    SluitAlles();
    verwerkWachtrij();
    // No picture is still being prepared for the next test.
    Plaatjes::wachtOpVoorbereiding();
    meldingen().clear();
    dialogen().clear();
    programmaEinden() = 0;
}
}

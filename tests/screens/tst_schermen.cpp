// The life of screens: load, show, hide, unload, reaching a control, closing everything, and the
// end of the program when no screen is left.

#include "maak.h"
#include "klok.h"
#include "paden.h"
#include "schermen.h"
#include "testhulp.h"
#include "timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <optional>

namespace {

int laadstappen = 0;

// A small screen with a text field, a button and a timer.
class ProefScherm : public Scherm {
public:
    explicit ProefScherm(const QString& soort) : Scherm(soort, Stijl::VolScherm, QStringLiteral("  PROEF"), Qt::black)
    {
        txtVeld = Maak::tekstvak(this, QStringLiteral("txtVeld"), {120, 120, 2000, 400}, Maak::lettertype(12), Qt::black,
                                 Qt::white);
        cmdKnop = Maak::knop(this, QStringLiteral("cmdKnop"), {120, 720, 2000, 400}, QStringLiteral("&Knop"),
                             Maak::lettertype(12));
        tmrTel = new Timer(this, QStringLiteral("tmrTel"), 10);
        connect(tmrTel, &Timer::tik, this, [this] { ++tikken; });
        eersteFocus = txtVeld;
    }
    void Form_Load() override
    {
        ++laadstappen;
        txtVeld->setText(QStringLiteral("ontwerp"));
    }

    QLineEdit* txtVeld;
    QPushButton* cmdKnop;
    Timer* tmrTel;
    int tikken = 0;
};

// Three buttons made from the bottom up, with no first control: the keyboard still goes top down.
class OmgekeerdScherm : public Scherm {
public:
    OmgekeerdScherm() : Scherm(QStringLiteral("frmOmgekeerd"), Stijl::VolScherm, QStringLiteral("  OMGEKEERD"), Qt::black)
    {
        for (int rij = 2; rij >= 0; --rij)
            knoppen.prepend(Maak::knop(this, QStringLiteral("cmdRij%1").arg(rij), {120, 120 + 600 * rij, 2000, 400},
                                       QStringLiteral("Rij %1").arg(rij), Maak::lettertype(12)));
    }
    QList<QWidget*> knoppen;
};

ProefScherm* proef(const QString& soort) { return static_cast<ProefScherm*>(Schermen::geladen(soort)); }
}

class TestSchermen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        for (const char* soort : {"frmA", "frmB", "frmC"})
            Schermen::registreer(QString::fromLatin1(soort), [s = QString::fromLatin1(soort)] { return new ProefScherm(s); });
        Schermen::registreer(QStringLiteral("frmOmgekeerd"), [] { return new OmgekeerdScherm; });
    }
    void init() { laadstappen = 0; }
    void cleanup() { Testhulp::ruimOp(); }

    void toonLaadtEenmaalEnBrengtTerug()
    {
        Scherm* a = Schermen::toon(QStringLiteral("frmA"));
        QVERIFY(a && a->isVisible());
        QCOMPARE(laadstappen, 1);
        QCOMPARE(a->focusWidget(), proef(QStringLiteral("frmA"))->txtVeld);

        proef(QStringLiteral("frmA"))->txtVeld->setText(QStringLiteral("Lotte"));
        Schermen::verberg(a);
        QVERIFY(!a->isVisible());
        QCOMPARE(Schermen::geladen(QStringLiteral("frmA")), a);

        // Showing a hidden screen brings back the same screen with its values, without a new load step.
        QCOMPARE(Schermen::toon(QStringLiteral("frmA")), a);
        QCOMPARE(Schermen::maakEnToon(QStringLiteral("frmA")), a);
        QCOMPARE(laadstappen, 1);
        QCOMPARE(proef(QStringLiteral("frmA"))->txtVeld->text(), QStringLiteral("Lotte"));
        QCOMPARE(Schermen::alleGeladen().size(), 1);
    }

    void onbekendeSoortDoetNiets()
    {
        QCOMPARE(Schermen::toon(QStringLiteral("frmBestaatNiet")), nullptr);
        QCOMPARE(Schermen::bereikControl(QStringLiteral("frmBestaatNiet"), QStringLiteral("x")), nullptr);
        QVERIFY(Schermen::alleGeladen().isEmpty());
    }

    void bereikLaadtVerborgen()
    {
        auto* veld = Schermen::bereik<QLineEdit>(QStringLiteral("frmB"), QStringLiteral("txtVeld"));
        QVERIFY(veld);
        QCOMPARE(veld->text(), QStringLiteral("ontwerp"));  // the load step has run
        Scherm* b = Schermen::geladen(QStringLiteral("frmB"));
        QVERIFY(b && !b->isVisible());
        QCOMPARE(Schermen::bereikControl(QStringLiteral("frmB"), QStringLiteral("txtVeld")), veld);
        QCOMPARE(laadstappen, 1);
    }

    void ontladenEnOpnieuwLadenBegintVanVoren()
    {
        Schermen::toon(QStringLiteral("frmA"));
        ProefScherm* eerste = proef(QStringLiteral("frmA"));
        eerste->txtVeld->setText(QStringLiteral("gewijzigd"));
        QPointer<Scherm> weg(eerste);
        Schermen::ontlaad(eerste);
        QCOMPARE(Schermen::geladen(QStringLiteral("frmA")), nullptr);
        QVERIFY(weg);  // memory goes only after the handler returned
        QVERIFY(!eerste->tmrTel->isActief());
        Testhulp::verwerkWachtrij();
        QVERIFY(!weg);

        Schermen::toon(QStringLiteral("frmA"));
        QCOMPARE(proef(QStringLiteral("frmA"))->txtVeld->text(), QStringLiteral("ontwerp"));
        QCOMPARE(laadstappen, 2);
    }

    // A handler that unloads its own screen and then shows another: the other is seen, the
    // first is gone, and the program does not end in between.
    void handlerOntlaadtZichzelfEnToontAnder()
    {
        Schermen::toon(QStringLiteral("frmA"));
        ProefScherm* a = proef(QStringLiteral("frmA"));
        QObject::connect(a->cmdKnop, &QPushButton::clicked, a, [a] {
            Schermen::ontlaad(a);
            Schermen::toon(QStringLiteral("frmB"));
            // The handler runs on to its end and may still read its own controls.
            a->txtVeld->setText(QStringLiteral("nog bereikbaar"));
        });
        QTest::mouseClick(a->cmdKnop, Qt::LeftButton);
        QVERIFY(!a->isVisible());
        QVERIFY(Schermen::geladen(QStringLiteral("frmB"))->isVisible());
        Testhulp::verwerkWachtrij();
        QCOMPARE(Testhulp::programmaEinden(), 0);
        QCOMPARE(Schermen::alleGeladen(), QList<Scherm*>{Schermen::geladen(QStringLiteral("frmB"))});
    }

    void laatsteOntladenBeeindigtNaDeHandler()
    {
        Schermen::toon(QStringLiteral("frmA"));
        Schermen::ontlaad(Schermen::geladen(QStringLiteral("frmA")));
        QCOMPARE(Testhulp::programmaEinden(), 0);  // not while the handler still runs
        Testhulp::verwerkWachtrij();
        QCOMPARE(Testhulp::programmaEinden(), 1);
    }

    void sluitAllesOntlaadtOokVerborgen()
    {
        Schermen::toon(QStringLiteral("frmA"));
        Schermen::laad(QStringLiteral("frmB"));
        Schermen::toon(QStringLiteral("frmC"));
        Schermen::verberg(Schermen::geladen(QStringLiteral("frmC")));
        QCOMPARE(Schermen::alleGeladen().size(), 3);
        SluitAlles();
        QVERIFY(Schermen::alleGeladen().isEmpty());
        Testhulp::verwerkWachtrij();
        QCOMPARE(Testhulp::programmaEinden(), 1);
    }

    void timersLopenOokVerborgen()
    {
        Scherm* a = Schermen::laad(QStringLiteral("frmA"));
        QVERIFY(!a->isVisible());
        QTRY_VERIFY(proef(QStringLiteral("frmA"))->tikken >= 3);
    }

    // On a clock the test gives, a timer fires only as that clock lets time pass: every interval
    // from when it began counting; a new interval counts from when it was given; an interval of 0
    // and a disabled timer fire nothing. Without that clock it runs on the system's again.
    void timerOpGegevenKlok()
    {
        std::optional<Testhulp::Klok> klok(std::in_place);
        Schermen::laad(QStringLiteral("frmA"));
        ProefScherm* a = proef(QStringLiteral("frmA"));
        QTest::qWait(50);
        QCOMPARE(a->tikken, 0);
        QCOMPARE(klok->wacht(9), 0);
        QCOMPARE(klok->wacht(1), 1);
        QCOMPARE(klok->wacht(25), 2);
        a->tmrTel->setInterval(30);  // 5 ms after the last firing
        QCOMPARE(klok->wacht(29), 0);
        QCOMPARE(klok->wacht(1), 1);
        a->tmrTel->setInterval(0);
        QCOMPARE(klok->wacht(100), 0);
        a->tmrTel->setInterval(10);
        a->tmrTel->setEnabled(false);
        QCOMPARE(klok->wacht(100), 0);
        a->tmrTel->setEnabled(true);
        QCOMPARE(klok->wacht(10), 1);
        QCOMPARE(a->tikken, 5);
        klok.reset();
        QTRY_VERIFY(a->tikken >= 8);
    }

    void enterDruktStandaardKnop()
    {
        Schermen::toon(QStringLiteral("frmA"));
        ProefScherm* a = proef(QStringLiteral("frmA"));
        QVERIFY(QTest::qWaitForWindowActive(a));
        QSignalSpy geklikt(a->cmdKnop, &QPushButton::clicked);
        QTest::keyClick(a->txtVeld, Qt::Key_Return);
        QCOMPARE(geklikt.count(), 0);  // no default button yet
        a->standaardKnop = a->cmdKnop;
        QTest::keyClick(a->txtVeld, Qt::Key_Return);
        QCOMPARE(geklikt.count(), 1);
        a->cmdKnop->setEnabled(false);
        QTest::keyClick(a->txtVeld, Qt::Key_Enter);
        QCOMPARE(geklikt.count(), 1);
    }

    // Without a first control the window holds the focus; the first Tab goes to the control on
    // top, whatever order the controls were made in, and Shift+Tab from there goes round to the last.
    void eersteTabInLeesvolgorde()
    {
        Schermen::toon(QStringLiteral("frmOmgekeerd"));
        auto* o = static_cast<OmgekeerdScherm*>(Schermen::geladen(QStringLiteral("frmOmgekeerd")));
        QVERIFY(QTest::qWaitForWindowActive(o));
        QCOMPARE(QApplication::focusWidget(), o);
        const QList<QWidget*> verwacht{o->knoppen[0], o->knoppen[1], o->knoppen[2], o->knoppen[0]};
        for (QWidget* knop : verwacht) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), knop);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), o->knoppen[2]);
    }

    void systeemSluitenWordtGenegeerd()
    {
        Schermen::toon(QStringLiteral("frmA"));
        Scherm* a = Schermen::geladen(QStringLiteral("frmA"));
        QCloseEvent sluit;
        QCoreApplication::sendEvent(a, &sluit);
        QVERIFY(!sluit.isAccepted());
        QVERIFY(a->isVisible());
        QCOMPARE(Schermen::geladen(QStringLiteral("frmA")), a);
    }

    void volSchermHeeftGeenKnoppen()
    {
        const Qt::WindowFlags vlaggen = Schermen::laad(QStringLiteral("frmA"))->windowFlags();
        QVERIFY(vlaggen.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(vlaggen.testFlag(Qt::WindowTitleHint));
        for (Qt::WindowType knop : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                    Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            QVERIFY(!vlaggen.testFlag(knop));
    }

    void paden_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>("pad");
        QTest::newRow("gewoon") << "/opt/sterrenpad" << "/opt/sterrenpad/Beeld/sterren.gif";
        QTest::newRow("scheiding achteraan") << "/opt/sterrenpad/" << "/opt/sterrenpad/Beeld/sterren.gif";
        QTest::newRow("wortel") << "/" << "/Beeld/sterren.gif";
    }
    void paden()
    {
        QFETCH(QString, basis);
        QFETCH(QString, pad);
        QCOMPARE(Paden::voegSamen(basis, QStringLiteral("Beeld"), QStringLiteral("sterren.gif")), pad);
    }

    // A test's fixture that cannot be made fails that test, rather than leaving it to pass on a
    // file that is not there.
    void fixtureDieNietLuktFaalt()
    {
        Testhulp::Werkmap w;
        QEXPECT_FAIL("", "the source of a copy is missing", Continue);
        w.kopieer(QStringLiteral(TEST_FIXTURES "/bestaat-niet.gif"), QStringLiteral("Beeld/niet.gif"));
        w.schrijf(QStringLiteral("Data/woordenlijst.txt"), "zon|ster\r\n");
        QEXPECT_FAIL("", "a file stands where a folder must come", Continue);
        w.schrijf(QStringLiteral("Data/woordenlijst.txt/x"), "x");
        QEXPECT_FAIL("", "a folder stands where the file must come", Continue);
        w.schrijf(QStringLiteral("Data"), "x");
    }

    void twipsNaarPixels()
    {
        // 15 twips make a pixel.
        QCOMPARE(TwipsOmrekening::naarPixels({240, 7440, 3735, 855}), QRect(16, 496, 249, 57));
    }
};

SP_TEST_MAIN(TestSchermen)
#include "tst_schermen.moc"

// The main menu, the agreement screen and the farewell screen.

#include "afbeelding.h"
#include "maak.h"
#include "frmgebruik.h"
#include "frmmenu.h"
#include "leerling.h"
#include "menuschermen.h"
#include "plaatjes.h"
#include "schermen.h"
#include "testhulp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {
frmMenu* toonMenu() { return static_cast<frmMenu*>(Schermen::toon(QStringLiteral("frmMenu"))); }

void klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
}

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerMenuSchermen();
        Testhulp::registreerLeeg({"frmBaanrijk1", "frmHeelal1", "frmKijken1"});
    }
    void cleanup() { Testhulp::ruimOp(); }

    void beginToestand()
    {
        frmMenu* m = toonMenu();
        QCOMPARE(m->windowTitle(), QStringLiteral("  STERRENPAD - MENU"));
        QVERIFY(m->opt2->isChecked() && !m->opt1->isChecked());
        QCOMPARE(Leerling::schoolniveau(), 2);
        QCOMPARE(m->txtMuziek->text(), QStringLiteral("1"));
        QVERIFY(m->txtNaam->text().isEmpty());
        QCOMPARE(m->focusWidget(), m->txtNaam);
        QVERIFY(m->fraMuziek->isHidden());
        for (QRadioButton* o : m->fraMuziek->findChildren<QRadioButton*>())
            QVERIFY(!o->isChecked());
        QVERIFY(!m->imgGeluid->isHidden() && m->imgGeluid2->isHidden());
        // Both information icons are visible, the yellow one in front.
        QVERIFY(!m->imgInfo1->isHidden() && !m->imgInfo2->isHidden());
        QCOMPARE(m->childAt(m->imgInfo1->geometry().center()), m->imgInfo1);
        // The chooser lies in front of the name box when it is open.
        m->imgMuziek2_Click();
        QWidget* bovenop = m->childAt(m->txtNaam->geometry().topLeft() + QPoint(4, 4));
        QVERIFY(bovenop == m->fraMuziek || m->fraMuziek->isAncestorOf(bovenop));
    }

    void titelSchuiftHeenEnTerug()
    {
        frmMenu* m = toonMenu();
        for (int tik = 1; tik <= 40; ++tik) {
            m->tmrTitel_Timer();
            const int fase = tik % 32;
            const int blanken = fase <= 16 ? fase : 32 - fase;
            QCOMPARE(m->windowTitle(), QString(blanken, QLatin1Char(' ')) + frmMenu::titel);
        }
    }

    void infoKnopKnippert()
    {
        frmMenu* m = toonMenu();
        const bool geelNaTik[] = {false, true, false, true, false};
        for (bool geel : geelNaTik) {
            m->tmrInfo_Timer();
            QCOMPARE(!m->imgInfo1->isHidden(), geel);
            QCOMPARE(!m->imgInfo2->isHidden(), !geel);
        }
    }

    void toonInfoMelding()
    {
        frmMenu* m = toonMenu();
        klik(m->imgInfo1);
        m->tmrInfo_Timer();
        klik(m->imgInfo2);
        QCOMPARE(Testhulp::meldingen().size(), 2);
        for (const auto& melding : Testhulp::meldingen()) {
            QCOMPARE(melding.tekst,
                     QStringLiteral("In bijna elk scherm vind je een knop met de afbeelding van een BOEKJE\r\n\r\n"
                                    "Gebruik de knop om de betekenis van moeilijke woorden op te zoeken.\r\n\r\n"
                                    "Veel (leer)plezier !"));
            QCOMPARE(melding.titel, QStringLiteral("BELANGRIJKE INFORMATIE"));
            QCOMPARE(melding.icoon, Bericht::Icoon::Informatie);
        }
    }

    void niveauVerbergtHeelal()
    {
        frmMenu* m = toonMenu();
        QTest::keyClicks(m->txtNaam, QStringLiteral("Lotte"));
        klik(m->opt1);
        QCOMPARE(Leerling::schoolniveau(), 1);
        QVERIFY(m->img06->isHidden() && !m->img06->isEnabled());
        QVERIFY(m->lbl06->isHidden() && !m->lbl06->isEnabled());
        QVERIFY(!m->img01->isHidden() && !m->img04->isHidden());
        QCOMPARE(m->txtNaam->text(), QStringLiteral("Lotte"));
        klik(m->opt2);
        QCOMPARE(Leerling::schoolniveau(), 2);
        QVERIFY(!m->img06->isHidden() && m->img06->isEnabled() && !m->lbl06->isHidden());
        QCOMPARE(m->txtNaam->text(), QStringLiteral("Lotte"));
    }

    // Each option of the chooser: its caption and the tune it picks.
    void muziekkeuzes_data()
    {
        QTest::addColumn<QString>("optie");
        QTest::addColumn<QString>("opschrift");
        QTest::addColumn<QString>("deuntje");
        QTest::newRow("1") << "Option1" << "Iers deuntje 1" << "1";
        QTest::newRow("2") << "Option2" << "kleine symfonie" << "2";
        QTest::newRow("3") << "Option3" << "Iers deuntje 3" << "3";
        QTest::newRow("4") << "Option4" << "piano-muziek" << "4";
        QTest::newRow("5") << "Option5" << "even dansen ?" << "5";
        QTest::newRow("6") << "Option6" << "regendansje" << "6";
        QTest::newRow("7") << "Option7" << "Iers deuntje 2" << "7";
        QTest::newRow("8") << "Option8" << "spannend" << "8";
    }
    void muziekkeuzes()
    {
        QFETCH(QString, optie);
        QFETCH(QString, opschrift);
        QFETCH(QString, deuntje);
        frmMenu* m = toonMenu();
        klik(m->imgMuziek2);
        auto* o = m->findChild<QRadioButton*>(optie);
        QVERIFY(o);
        QCOMPARE(o->text(), opschrift);
        klik(o);
        QVERIFY(o->isChecked());
        QCOMPARE(m->txtMuziek->text(), deuntje);
    }

    // The load steps put each picture into its own control.
    void laadstapPlaatjes_data()
    {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("menu achtergrond") << "frmMenu" << "imgMenu" << "sterren.gif";
        QTest::newRow("menu zonnestelsel") << "frmMenu" << "img01" << "menu1.jpg";
        QTest::newRow("menu heelal") << "frmMenu" << "img06" << "menu6.jpg";
        QTest::newRow("menu kijken") << "frmMenu" << "img04" << "menu4.jpg";
        QTest::newRow("afscheid achtergrond") << "frmEinde" << "imgForm" << "sterren.gif";
    }
    void laadstapPlaatjes()
    {
        QFETCH(QString, scherm);
        QFETCH(QString, control);
        QFETCH(QString, bestand);
        auto* a = Schermen::laad(scherm)->findChild<Afbeelding*>(control);
        QVERIFY(a && a->heeftPlaatje());
        const QImage verwacht = Plaatjes::LaadPlaatje(QStringLiteral("Beeld"), bestand).beeld.toImage();
        QVERIFY(!verwacht.isNull());
        QCOMPARE(a->plaatje().toImage(), verwacht);
    }

    void muziekkiezer()
    {
        frmMenu* m = toonMenu();
        klik(m->imgMuziek2);
        QVERIFY(!m->fraMuziek->isHidden());
        QVERIFY(!m->imgMuziek2->isEnabled());
        klik(m->Option7);
        QCOMPARE(m->txtMuziek->text(), QStringLiteral("7"));
        klik(m->Option3);
        QCOMPARE(m->txtMuziek->text(), QStringLiteral("3"));
        QVERIFY(m->Option3->isChecked() && !m->Option7->isChecked());
        // The open chooser survives hiding and showing the menu.
        Schermen::verberg(m);
        Schermen::toon(QStringLiteral("frmMenu"));
        QVERIFY(!m->fraMuziek->isHidden());
        klik(m->cmdMuziekKeuze);
        QVERIFY(m->fraMuziek->isHidden());
        QVERIFY(m->imgMuziek2->isEnabled());
        klik(m->imgMuziek2);
        QVERIFY(m->Option3->isChecked());  // the last choice stays selected
        QCOMPARE(m->txtMuziek->text(), QStringLiteral("3"));
    }

    void geluidIcoonWisselt()
    {
        frmMenu* m = toonMenu();
        klik(m->imgGeluid);
        QVERIFY(m->imgGeluid->isHidden() && !m->imgGeluid2->isHidden());
        klik(m->imgGeluid2);
        QVERIFY(!m->imgGeluid->isHidden() && m->imgGeluid2->isHidden());
        // A double-click is one click: its second press lands on the other icon, now in the
        // same place, and changes nothing.
        Testhulp::dubbelklik(m->imgGeluid, [m] { return m->imgGeluid2; });
        QVERIFY(m->imgGeluid->isHidden() && !m->imgGeluid2->isHidden());
    }

    void onderwerpOpenen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("scherm");
        QTest::newRow("img01") << "img01" << "frmBaanrijk1";
        QTest::newRow("lbl01") << "lbl01" << "frmBaanrijk1";
        QTest::newRow("img06") << "img06" << "frmHeelal1";
        QTest::newRow("lbl06") << "lbl06" << "frmHeelal1";
        QTest::newRow("img04") << "img04" << "frmKijken1";
        QTest::newRow("lbl04") << "lbl04" << "frmKijken1";
    }
    void onderwerpOpenen()
    {
        QFETCH(QString, control);
        QFETCH(QString, scherm);
        frmMenu* m = toonMenu();
        klik(m->findChild<QWidget*>(control));
        QVERIFY(Schermen::geladen(scherm) && Schermen::geladen(scherm)->isVisible());
        QVERIFY(!m->isVisible());
        QCOMPARE(Schermen::geladen(QStringLiteral("frmMenu")), m);
    }

    void afsluiten_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("leeg") << "" << "vriendje";
        QTest::newRow("naam") << "Lotte" << "Lotte";
        QTest::newRow("blanken") << "   " << "   ";
        QTest::newRow("tekens") << "Zoë & Jan" << "Zoë & Jan";
    }
    void afsluiten()
    {
        QFETCH(QString, naam);
        QFETCH(QString, getoond);
        frmMenu* m = toonMenu();
        m->txtNaam->insert(naam);
        klik(m->imgSluiten);
        auto* einde = static_cast<frmEinde*>(Schermen::geladen(QStringLiteral("frmEinde")));
        QVERIFY(einde && einde->isVisible());
        QCOMPARE(einde->lblNaam->text(), getoond);
        QCOMPARE(einde->Label2->text(), QStringLiteral("Bedankt,  "));
        QCOMPARE(Schermen::geladen(QStringLiteral("frmMenu")), nullptr);
        Testhulp::verwerkWachtrij();
        QCOMPARE(Testhulp::programmaEinden(), 0);
        einde->Timer1_Timer();
        QVERIFY(Schermen::alleGeladen().isEmpty());
        Testhulp::verwerkWachtrij();
        QCOMPARE(Testhulp::programmaEinden(), 1);
    }

    void afscheidEindigtNaZesSeconden()
    {
        frmMenu* m = toonMenu();
        QElapsedTimer klok;
        klok.start();
        klik(m->imgSluiten);
        QCOMPARE(static_cast<frmEinde*>(Schermen::geladen(QStringLiteral("frmEinde")))->Label1->text(),
                 QStringLiteral("Vond je het de moeite waard ?                  Fijn zo !                "
                                "Bedankt voor je moeite en ...          tot een volgende keer !"));
        QTRY_COMPARE_WITH_TIMEOUT(Testhulp::programmaEinden(), 1, 8000);
        QVERIFY(klok.elapsed() >= 5900);
    }

    void altF4OpMenuSluitAf()
    {
        frmMenu* m = toonMenu();
        QCloseEvent sluit;
        QCoreApplication::sendEvent(m, &sluit);
        QCOMPARE(Schermen::geladen(QStringLiteral("frmMenu")), nullptr);
        QVERIFY(Schermen::geladen(QStringLiteral("frmEinde"))->isVisible());
        QCloseEvent nogmaals;
        QCoreApplication::sendEvent(Schermen::geladen(QStringLiteral("frmEinde")), &nogmaals);
        QVERIFY(Schermen::geladen(QStringLiteral("frmEinde")));
    }

    void overeenkomstEnTerug_data()
    {
        QTest::addColumn<int>("hoe");
        QTest::newRow("klik") << 0;
        QTest::newRow("Alt+A") << 1;
        QTest::newRow("Enter") << 2;
    }
    void overeenkomstEnTerug()
    {
        QFETCH(int, hoe);
        frmMenu* m = toonMenu();
        QTest::keyClicks(m->txtNaam, QStringLiteral("Daan"));
        klik(m->opt1);
        klik(m->imgInfo);
        auto* g = static_cast<frmGebruik*>(Schermen::geladen(QStringLiteral("frmGebruik")));
        QVERIFY(g && g->isVisible());
        QVERIFY(!m->isVisible());
        QVERIFY(g->Text2->isReadOnly());
        QVERIFY(g->Text2->toPlainText().size() > 4500);
        QCOMPARE(g->Text2->verticalScrollBar()->value(), 0);
        QCOMPARE(g->Label6->text(), QStringLiteral("info@delvora.example"));
        QCOMPARE(g->Label5->text(), QStringLiteral("www.delvora.example"));
        QCOMPARE(g->focusWidget(), g->cmdSluit);
        QVERIFY(QTest::qWaitForWindowActive(g));
        if (hoe == 0)
            klik(g->cmdSluit);
        else if (hoe == 1)
            QTest::keyClick(g, Qt::Key_A, Qt::AltModifier);
        else
            QTest::keyClick(g->cmdSluit, Qt::Key_Return);
        // The access key presses the button visibly, so it clicks a moment later.
        QTRY_COMPARE(Schermen::geladen(QStringLiteral("frmGebruik")), nullptr);
        QVERIFY(m->isVisible());
        QCOMPARE(m->txtNaam->text(), QStringLiteral("Daan"));
        QVERIFY(m->opt1->isChecked());
        QCOMPARE(Leerling::schoolniveau(), 1);
    }
};

SP_TEST_MAIN(TestMenu)
#include "tst_menu.moc"

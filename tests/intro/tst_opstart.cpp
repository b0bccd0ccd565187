// The start-up sequence on its real timers: splash screen, animated intro, main menu.

#include "frmintro.h"
#include "introschermen.h"
#include "menuschermen.h"
#include "schermen.h"
#include "testhulp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyle>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class TestOpstart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerIntroSchermen();
        registreerMenuSchermen();
    }
    void cleanup() { Testhulp::ruimOp(); }

    void splashTeksten_data()
    {
        using Testhulp::tekstRij;
        Testhulp::tekstenKolommen();
        tekstRij("venster", {}, "windowTitle", QString());
        tekstRij("naam", "Label3", "text", QStringLiteral("Sterrenpad"));
        tekstRij("versie", "lblVersion", "text", QStringLiteral("Versie 1.0"));
        tekstRij("hint", "lblIntro3", "text",
                 QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO DELVORA\" VOOR MEER UITLEG."));
        tekstRij("dank", "lblCredits", "text",
                 QStringLiteral("Met dank aan ESO, NASA, ESA, USGS en de makers van Stellarium voor de vrije foto's en "
                                "kaarten (zie CREDITS)."));
    }
    void splashTeksten() { Testhulp::vergelijkTekst(Schermen::laad(QStringLiteral("frmIntro"))); }

    void splashDanIntroDanMenu()
    {
        QElapsedTimer klok;
        klok.start();
        Scherm* splash = Schermen::toon(QStringLiteral("frmIntro"));
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->windowType(), Qt::SplashScreen);  // no taskbar entry
        QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(splash->frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        // Drawn at the scale a full-screen page gets on this display: its available area less
        // a title bar, over the page of 809 x 561 design pixels.
        const QRect vak = QGuiApplication::primaryScreen()->availableGeometry();
        const int titel = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const double schaal = std::min(vak.width() / 809.0, (vak.height() - titel) / 561.0);
        QCOMPARE(splash->size(), QSize(qRound(568 * schaal), qRound(337 * schaal)));

        QTRY_VERIFY_WITH_TIMEOUT(Schermen::geladen(QStringLiteral("frmIntro2")), 4000);
        QVERIFY(klok.elapsed() >= 2900);
        QVERIFY(Schermen::geladen(QStringLiteral("frmIntro2"))->isVisible());
        QCOMPARE(Schermen::geladen(QStringLiteral("frmIntro")), nullptr);
        QCOMPARE(Schermen::geladen(QStringLiteral("frmIntro2"))->windowTitle(), QStringLiteral("    KOSMIDO - MENU"));

        QTRY_VERIFY_WITH_TIMEOUT(Schermen::geladen(QStringLiteral("frmMenu")), 4000);
        QVERIFY(klok.elapsed() >= 5800);
        QVERIFY(Schermen::geladen(QStringLiteral("frmMenu"))->isVisible());
        QCOMPARE(Schermen::geladen(QStringLiteral("frmIntro2")), nullptr);
        Testhulp::verwerkWachtrij();
        QCOMPARE(Testhulp::programmaEinden(), 0);
        QCOMPARE(Schermen::alleGeladen().size(), 1);
    }
};

SP_TEST_MAIN(TestOpstart)
#include "tst_opstart.moc"

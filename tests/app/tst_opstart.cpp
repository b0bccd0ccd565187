// The start-up sequence on its real timers: splash screen, animated intro, main menu.

#include "frmintro.h"
#include "introschermen.h"
#include "menuschermen.h"
#include "schermen.h"
#include "testhulp.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class TestOpstart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        Schermen::registreer(QStringLiteral("frmIntro"), [] { return new frmIntro; });
        registreerIntroSchermen();
        registreerMenuSchermen();
    }
    void cleanup() { Testhulp::ruimOp(); }

    void splashDanIntroDanMenu()
    {
        QElapsedTimer klok;
        klok.start();
        Scherm* splash = Schermen::toon(QStringLiteral("frmIntro"));
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->windowType(), Qt::SplashScreen);  // no taskbar entry
        QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(splash->frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        QCOMPARE(splash->size(), QSize(568, 337));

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

QTEST_MAIN(TestOpstart)
#include "tst_opstart.moc"

// The animated intro: the frame timer's course, a missing animation, and a split so slow that
// the intro's own 3 seconds and the splash screen's timer run out while it lets events run.

#include "animgif.h"
#include "frmintro.h"
#include "frmintro2.h"
#include "gifbouwer.h"
#include "introschermen.h"
#include "paden.h"
#include "schermen.h"
#include "testhulp.h"
#include "timer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

namespace {
int intros = 0;

// A program folder with the given animation (none for an empty array).
struct Programmamap : Testhulp::Werkmap {
    explicit Programmamap(const QByteArray& gif)
    {
        QDir(map.path()).mkdir(QStringLiteral("Beeld2"));
        if (!gif.isEmpty())
            schrijf(QStringLiteral("Beeld2/sterren01.gif"), gif);
        Paden::zetProgrammaMap(map.path() + QLatin1Char('/'));  // a folder that ends in a separator
    }
    ~Programmamap() { Paden::zetProgrammaMap(QStringLiteral(TEST_PROGRAMMAMAP)); }
};

QByteArray drieFrames(int d0, int d1, int d2)
{
    GifBouwer g;
    g.kop(8, 8, 2).lus().frame(d0, 0, 0, 0, 1).frame(d1, 0, 1, 1, 2).frame(d2, 0, 2, 2, 3).einde();
    return g.gif;
}

frmIntro2* intro() { return static_cast<frmIntro2*>(Schermen::geladen(QStringLiteral("frmIntro2"))); }

QList<int> zichtbaar()
{
    QList<int> frames;
    for (int i = 0; i < intro()->imgAnimGif.aantal(); ++i)
        if (!intro()->imgAnimGif[i]->isHidden())
            frames << i;
    return frames;
}
}

class TestIntro : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        Schermen::registreer(QStringLiteral("frmIntro"), [] { return new frmIntro; });
        Schermen::registreer(QStringLiteral("frmIntro2"), [] {
            ++intros;
            return new frmIntro2;
        });
        Testhulp::registreerLeeg({"frmMenu"});
    }
    void init() { intros = 0; }
    void cleanup()
    {
        AnimGif::zetSchrijfWaarnemer({});
        Testhulp::ruimOp();
    }

    void frameVerloop()
    {
        Programmamap p(drieFrames(10, 20, 30));
        Schermen::toon(QStringLiteral("frmIntro2"));
        QCOMPARE(intro()->txtAnimGif->text(), p.map.path() + QStringLiteral("/Beeld2/sterren01.gif"));
        QCOMPARE(zichtbaar(), (QList<int>{0, 1, 2}));
        QVERIFY(intro()->tmrAnimGif->isEnabled());
        QCOMPARE(intro()->tmrAnimGif->interval(), 100);
        intro()->tmrAnimGif->setEnabled(false);  // ticks by hand from here
        struct Stap {
            QList<int> zichtbaar;
            int interval;
        };
        const QList<Stap> verloop{{{1, 2}, 200}, {{2}, 300}, {{0}, 100}, {{1}, 200}, {{2}, 300}, {{0}, 100}};
        for (const Stap& s : verloop) {
            intro()->tmrAnimGif_Timer();
            QCOMPARE(zichtbaar(), s.zichtbaar);
            QCOMPARE(intro()->tmrAnimGif->interval(), s.interval);
        }
    }

    // On the real timer: the first frame goes after 100 ms; a frame with delay 0 stays.
    void echteFrameTimer()
    {
        Programmamap p(drieFrames(10, 0, 10));
        QElapsedTimer klok;
        klok.start();
        Schermen::toon(QStringLiteral("frmIntro2"));
        QTRY_COMPARE_WITH_TIMEOUT(zichtbaar(), (QList<int>{1, 2}), 1000);
        QVERIFY(klok.elapsed() >= 90);
        QCOMPARE(intro()->tmrAnimGif->interval(), 0);
        QTest::qWait(400);
        QCOMPARE(zichtbaar(), (QList<int>{1, 2}));
    }

    void zonderAnimatieTochMenu()
    {
        Programmamap p(QByteArray{});
        QElapsedTimer klok;
        klok.start();
        Schermen::toon(QStringLiteral("frmIntro2"));
        QCOMPARE(Testhulp::meldingen().size(), 1);
        QCOMPARE(Testhulp::meldingen()[0].tekst,
                 QStringLiteral("File ") + p.map.path() + QStringLiteral("/Beeld2/sterren01.gif not found"));
        QVERIFY(!intro()->tmrAnimGif->isEnabled());
        QCOMPARE(intro()->imgAnimGif.aantal(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(Schermen::geladen(QStringLiteral("frmMenu")), 4000);
        QVERIFY(klok.elapsed() >= 2900);
        Testhulp::verwerkWachtrij();
        QCOMPARE(intro(), nullptr);
    }

    // The split takes longer than the intro's 3 seconds and the splash screen's 3 seconds:
    // one intro is made, it is not unloaded while it loads, and the menu follows the split.
    void trageSplitsing()
    {
        GifBouwer g;
        g.kop(8, 8, 2).lus();
        for (int i = 0; i < 5; ++i)
            g.frame(10, 0, i, i, 1 + i % 3);
        g.einde();
        Programmamap p(g.gif);
        bool splitsingKlaar = false;
        int schrijfbeurten = 0;
        AnimGif::zetSchrijfWaarnemer([&](const QByteArray&) {
            ++schrijfbeurten;
            QTest::qWait(900);  // events run meanwhile, as they do between frames
            splitsingKlaar = schrijfbeurten == 5;
        });
        bool menuVoorKlaar = false;
        QElapsedTimer klok;
        klok.start();
        Schermen::toon(QStringLiteral("frmIntro"));
        QTRY_VERIFY_WITH_TIMEOUT(Schermen::geladen(QStringLiteral("frmMenu")) || klok.elapsed() > 15000, 16000);
        menuVoorKlaar = !splitsingKlaar;
        QVERIFY(Schermen::geladen(QStringLiteral("frmMenu")));
        QVERIFY(!menuVoorKlaar);
        QCOMPARE(intros, 1);
        QCOMPARE(AnimGif::laatsteFrame, 4);
        QVERIFY(klok.elapsed() >= 3000 + 5 * 900);
        Testhulp::verwerkWachtrij();
        QCOMPARE(intro(), nullptr);
        QCOMPARE(Schermen::geladen(QStringLiteral("frmIntro")), nullptr);
        QCOMPARE(Testhulp::programmaEinden(), 0);
        QVERIFY(Testhulp::meldingen().isEmpty());
    }

    // A working folder where "temp.gif" cannot be written (a read-only folder, such as a per-user
    // folder made read-only): the intro shows "Error No. 2 when reading file" once, shows what
    // it has, and the menu follows on time. The shipped animation is used.
    void alleenLezenWerkmap()
    {
        Testhulp::Werkmap w;
        QFile map(w.map.path());
        QVERIFY(map.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                   QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
        const auto terug = qScopeGuard([&] { map.setPermissions(map.permissions() | QFileDevice::WriteOwner); });
        // The superuser writes into read-only folders; a folder named "temp.gif" then stands in
        // for the folder's protection, it cannot be opened for writing either.
        {
            QFile proef(w.map.filePath(QStringLiteral("proef")));
            if (proef.open(QIODevice::WriteOnly)) {
                proef.close();
                proef.remove();
                QVERIFY(QDir(w.map.path()).mkdir(AnimGif::tijdelijkBestand));
            }
        }
        Schermen::toon(QStringLiteral("frmIntro"));
        auto* splash = static_cast<frmIntro*>(Schermen::geladen(QStringLiteral("frmIntro")));
        QVERIFY(splash);
        splash->Timer1->setEnabled(false);
        splash->Timer1_Timer();
        QVERIFY(intro());
        QCOMPARE(Testhulp::meldingen().size(), 1);
        QCOMPARE(Testhulp::meldingen()[0].tekst, QStringLiteral("Error No. 2 when reading file"));
        QVERIFY(!intro()->tmrAnimGif->isEnabled());
        QVERIFY(intro()->isVisible());
        intro()->Timer1_Timer();
        Testhulp::verwerkWachtrij();
        QVERIFY(Schermen::geladen(QStringLiteral("frmMenu")));
        QCOMPARE(intro(), nullptr);
        QCOMPARE(Testhulp::meldingen().size(), 1);
        QCOMPARE(Testhulp::programmaEinden(), 0);
        QVERIFY(!QFileInfo(w.map.filePath(AnimGif::tijdelijkBestand)).isFile());
    }
};

QTEST_MAIN(TestIntro)
#include "tst_intro.moc"

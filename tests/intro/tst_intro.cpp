// The animated intro: the frame timer's course, a missing animation, a split so slow that the
// intro's own 3 seconds and the splash screen's timer run out while it lets events run, a
// working folder where temp.gif cannot or may not be written, and a pupil's own temp.gif in the
// folder the program is started from.

#include "animgif.h"
#include "frmintro.h"
#include "frmintro2.h"
#include "gifbouwer.h"
#include "introschermen.h"
#include "paden.h"
#include "schermen.h"
#include "testhulp.h"
#include "timer.h"
#include "werkmap.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <optional>
#include <unistd.h>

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

// Every file and folder under a folder, with the content of the files; symbolic links are left
// out (the program's own links in a per-user folder it could not use).
QMap<QString, QByteArray> inventaris(const QString& map)
{
    QMap<QString, QByteArray> lijst;
    QDirIterator it(map, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        QFile bestand(f.filePath());
        lijst.insert(QDir(map).relativeFilePath(f.filePath()),
                     f.isDir() ? QByteArray("<map>") : bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : "<?>");
    }
    return lijst;
}

// HOME, XDG_CACHE_HOME and TMPDIR as they were, again at the end of a test.
struct BewaardeOmgeving {
    const QList<QByteArray> namen{"HOME", "XDG_CACHE_HOME", "TMPDIR"};
    QList<std::optional<QByteArray>> waarden;
    BewaardeOmgeving()
    {
        for (const QByteArray& n : namen)
            waarden << (qEnvironmentVariableIsSet(n.constData()) ? std::optional(qgetenv(n.constData())) : std::nullopt);
    }
    ~BewaardeOmgeving()
    {
        for (int i = 0; i < namen.size(); ++i)
            waarden[i] ? qputenv(namen[i].constData(), *waarden[i]) : qunsetenv(namen[i].constData());
        Werkmapregel::ruimOp();
    }
};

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
    // The split's waits run inside each other, so what holds when the menu is made is recorded
    // by the making of the menu itself.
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
        QElapsedTimer klok;
        int menus = 0;
        bool klaarBijMenu = false;
        qint64 menuNa = -1;
        Schermen::registreer(QStringLiteral("frmMenu"), [&] {
            ++menus;
            klaarBijMenu = splitsingKlaar;
            menuNa = klok.elapsed();
            return new Testhulp::LeegScherm(QStringLiteral("frmMenu"));
        });
        const auto terug = qScopeGuard([] { Testhulp::registreerLeeg({"frmMenu"}); });
        klok.start();
        Schermen::toon(QStringLiteral("frmIntro"));
        QTRY_VERIFY_WITH_TIMEOUT(menus > 0, 16000);
        QVERIFY2(klaarBijMenu, "the menu came while the split was still running");
        QVERIFY2(menuNa >= 3000 + 5 * 900, qPrintable(QString::number(menuNa)));
        QCOMPARE(intros, 1);
        QCOMPARE(AnimGif::laatsteFrame, 4);
        Testhulp::verwerkWachtrij();
        QCOMPARE(menus, 1);
        QCOMPARE(intro(), nullptr);
        QCOMPARE(Schermen::geladen(QStringLiteral("frmIntro")), nullptr);
        QCOMPARE(Testhulp::programmaEinden(), 0);
        QVERIFY(Testhulp::meldingen().isEmpty());
    }

    // A working folder where "temp.gif" cannot be written (a folder in its place: for the
    // superuser as for anyone), or may not be (the program was given no folder to work in, and
    // stays where it was started, here beside a temp.gif of the pupil's): the intro shows
    // "Error No. 2 when reading file" once, shows what it has, and the menu follows on time.
    // The folder holds exactly what it held before. The shipped animation is used.
    void onschrijfbareWerkmap_data()
    {
        QTest::addColumn<bool>("geenWerkmap");
        QTest::newRow("een map op temp.gif") << false;
        QTest::newRow("geen werkmap te maken") << true;
    }
    void onschrijfbareWerkmap()
    {
        QFETCH(bool, geenWerkmap);
        Testhulp::Werkmap w;
        BewaardeOmgeving omgeving;
        if (geenWerkmap) {
            w.schrijf(AnimGif::tijdelijkBestand, "van de leerling");
            qunsetenv("HOME");
            qunsetenv("XDG_CACHE_HOME");
            qputenv("TMPDIR", QFile::encodeName(w.map.filePath(QStringLiteral("bestaat-niet"))));
            QCOMPARE(Werkmapregel::pasToe().keuze, Werkmapregel::Keuze::Geen);
            QCOMPARE(QDir::currentPath(), w.map.path());
        } else {
            QVERIFY(QDir(w.map.path()).mkdir(AnimGif::tijdelijkBestand));
        }
        const QMap<QString, QByteArray> voor = inventaris(w.map.path());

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
        QCOMPARE(inventaris(w.map.path()), voor);
    }

    // Started from a pupil's home folder that holds a temp.gif of the pupil's own, when the
    // per-user folder cannot be used, in each way it can fail: the intro plays from a private
    // temporary folder, and the pupil's files stay as they were; at the end that folder goes.
    void tempGifVanDeLeerling_data()
    {
        QTest::addColumn<QString>("geval");
        for (const char* geval : {"volle map op Geluid", "eigen map is een link", "eigen map van een ander",
                                  "cache alleen lezen", "bestand op .cache", "geen HOME"})
            QTest::newRow(geval) << QString::fromLatin1(geval);
    }
    void tempGifVanDeLeerling()
    {
        QFETCH(QString, geval);
        const bool alsRoot = ::geteuid() == 0;
        if (geval == QLatin1String("eigen map van een ander") && !alsRoot)
            QSKIP("a folder of another user can only be made as root");
        if (geval == QLatin1String("cache alleen lezen") && alsRoot)
            QSKIP("the superuser writes into read-only folders");
        Testhulp::Werkmap thuis;  // the start folder
        QTemporaryDir tmp, elders;
        BewaardeOmgeving omgeving;
        thuis.schrijf(AnimGif::tijdelijkBestand, "van de leerling");
        thuis.schrijf(QStringLiteral("huiswerk.txt"), "sterren tellen");
        const QString cache = thuis.map.filePath(QStringLiteral(".cache"));
        if (geval == QLatin1String("volle map op Geluid")) {
            thuis.schrijf(QStringLiteral(".cache/sterrenpad/Geluid/eigen.mid"), "van de leerling");
        } else if (geval == QLatin1String("eigen map is een link")) {
            QVERIFY(QDir().mkpath(cache));
            QVERIFY(QFile::link(elders.path(), cache + QStringLiteral("/sterrenpad")));
        } else if (geval == QLatin1String("eigen map van een ander")) {
            QVERIFY(QDir().mkpath(cache + QStringLiteral("/sterrenpad")));
            QCOMPARE(::chown(QFile::encodeName(cache + QStringLiteral("/sterrenpad")).constData(), 65534, 65534), 0);
        } else if (geval == QLatin1String("cache alleen lezen")) {
            QVERIFY(QDir().mkpath(cache));
            QVERIFY(QFile(cache).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (geval == QLatin1String("bestand op .cache")) {
            thuis.schrijf(QStringLiteral(".cache"), "geen map");
        }
        const auto terug = qScopeGuard([&] { QFile(cache).setPermissions(QFile(cache).permissions() | QFileDevice::WriteOwner); });
        if (geval == QLatin1String("geen HOME"))
            qunsetenv("HOME");
        else
            qputenv("HOME", QFile::encodeName(thuis.map.path()));
        qunsetenv("XDG_CACHE_HOME");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        const QMap<QString, QByteArray> voor = inventaris(thuis.map.path());

        const Werkmapregel::Uitkomst uitkomst = Werkmapregel::pasToe();
        QCOMPARE(uitkomst.keuze, Werkmapregel::Keuze::TijdelijkeMap);
        QStringList schrijfmappen;
        AnimGif::zetSchrijfWaarnemer([&](const QByteArray&) { schrijfmappen << QDir::currentPath(); });
        Schermen::toon(QStringLiteral("frmIntro"));
        auto* splash = static_cast<frmIntro*>(Schermen::geladen(QStringLiteral("frmIntro")));
        splash->Timer1->setEnabled(false);
        splash->Timer1_Timer();
        QVERIFY(intro());
        QVERIFY(Testhulp::meldingen().isEmpty());
        QVERIFY(intro()->tmrAnimGif->isEnabled());
        QVERIFY(!schrijfmappen.isEmpty());
        QCOMPARE(schrijfmappen.first(), uitkomst.map);
        QCOMPARE(schrijfmappen.filter(uitkomst.map).size(), schrijfmappen.size());
        QCOMPARE(QDir(uitkomst.map).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 3);
        intro()->Timer1_Timer();
        Testhulp::verwerkWachtrij();
        QVERIFY(Schermen::geladen(QStringLiteral("frmMenu")));

        QCOMPARE(inventaris(thuis.map.path()), voor);
        Werkmapregel::ruimOp();  // as at the end of the program
        QVERIFY(!QFileInfo::exists(uitkomst.map));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 0);
        QCOMPARE(inventaris(thuis.map.path()), voor);
        QCOMPARE(inventaris(elders.path()).size(), 0);
    }
};

SP_TEST_MAIN(TestIntro)
#include "tst_intro.moc"

// The working-folder rule: the start folder when it holds the content and is the user's alone to
// write, otherwise a per-user folder with links to the program folder's content; planted links
// are replaced or refused and never written through; when the per-user folder cannot be used, a
// private temporary folder that goes again at the end; never a write into the start folder.

#include "paden.h"
#include "werkmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Werkmapregel::Keuze;
using Werkmapregel::Uitkomst;

Q_DECLARE_METATYPE(Werkmapregel::Keuze)

namespace {

const QStringList inhoudsmappen{"Geluid", "Beeld2", "Data"};
constexpr uid_t niemand = 65534; // the user "nobody"

QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

void schrijf(const QString& pad, const QByteArray& inhoud)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

void link(const QString& doel, const QString& pad)
{
    QDir().mkpath(QFileInfo(pad).path());
    QVERIFY2(::symlink(QFile::encodeName(doel).constData(), QFile::encodeName(pad).constData()) == 0,
             qPrintable(pad));
}

// Every file under a folder with its content (links listed with their text, not followed).
QMap<QString, QByteArray> inventaris(const QString& map)
{
    QMap<QString, QByteArray> lijst;
    QDir d(map);
    for (const QFileInfo& f : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (f.isSymLink())
            lijst.insert(f.fileName(), "-> " + QFile::encodeName(f.symLinkTarget()));
        else if (f.isDir())
            for (auto [naam, inhoud] : inventaris(f.filePath()).asKeyValueRange())
                lijst.insert(f.fileName() + "/" + naam, inhoud);
        else
            lijst.insert(f.fileName(), lees(f.filePath()));
    }
    return lijst;
}

// Runs the rule; as another user than root when asked and the test runs as root, since root
// writes into read-only folders. The child reports back through a pipe.
Uitkomst voerUit(const QString& start, const QString& programma, const Werkmapregel::Omgeving& omgeving,
                 bool alsGewoneGebruiker)
{
    if (!alsGewoneGebruiker || ::geteuid() != 0)
        return Werkmapregel::richtIn(start, programma, omgeving);
    int buis[2];
    if (::pipe(buis) != 0)
        return {Keuze::Geen, {}, QStringLiteral("geen pipe")};
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(buis[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(niemand) != 0 || ::setuid(niemand) != 0)
            ::_exit(3);
        const Uitkomst u = Werkmapregel::richtIn(start, programma, omgeving);
        const QByteArray b = QByteArray::number(int(u.keuze)) + '\n' + u.map.toUtf8() + '\n' + u.reden.toUtf8();
        const bool goed = ::write(buis[1], b.constData(), size_t(b.size())) == b.size();
        ::_exit(goed ? 0 : 4);
    }
    ::close(buis[1]);
    QByteArray antwoord;
    char blok[4096];
    for (ssize_t n; (n = ::read(buis[0], blok, sizeof blok)) > 0;)
        antwoord.append(blok, n);
    ::close(buis[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    const QList<QByteArray> delen = antwoord.split('\n');
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || delen.size() != 3)
        return {Keuze::Geen, {}, QStringLiteral("kindproces mislukt")};
    return {Keuze(delen[0].toInt()), QString::fromUtf8(delen[1]), QString::fromUtf8(delen[2])};
}

} // namespace

class TestWerkmap : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        Werkmapregel::zetTussenstap({});
        Werkmapregel::ruimOp();
    }

    void regel_data()
    {
        // start: "inhoud" (the content folders, the user's, mode 0755), the same with another
        // mode or owner, "leeg" (an empty folder), "alleen lezen" (the content folders, not
        // writable), "programmamap" (the program folder itself, not writable). Every start
        // folder holds a temp.gif of the user's. The per-user folder is looked for under
        // home/.cache or under xdg; a temporary folder is made under tmp.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("voorbereiding");
        QTest::addColumn<bool>("metHome");
        QTest::addColumn<bool>("metXdg");
        QTest::addColumn<bool>("alsGewoneGebruiker");
        QTest::addColumn<Keuze>("keuze");
        QTest::addColumn<QString>("map"); // relative to the fixture; "tmp": a new folder in it

        const QString eigen = "home/.cache/sterrenpad";
        const Keuze tijdelijk = Keuze::TijdelijkeMap;
        QTest::newRow("map met inhoud") << "inhoud" << "" << true << false << false << Keuze::Startmap << "start";
        QTest::newRow("map met inhoud, groep schrijft") << "inhoud 0775" << "" << true << false << false << Keuze::EigenMap << eigen;
        QTest::newRow("map met inhoud, iedereen schrijft") << "inhoud 0777" << "" << true << false << false << Keuze::EigenMap << eigen;
        QTest::newRow("map met inhoud als /tmp") << "inhoud 1777" << "" << true << false << false << Keuze::EigenMap << eigen;
        QTest::newRow("map met inhoud van een ander") << "inhoud van een ander" << "" << true << false << false << Keuze::EigenMap << eigen;
        QTest::newRow("andere map") << "leeg" << "" << true << false << false << Keuze::EigenMap << eigen;
        QTest::newRow("XDG_CACHE_HOME") << "leeg" << "" << true << true << false << Keuze::EigenMap << "xdg/sterrenpad";
        QTest::newRow("alleen-lezen map") << "alleen lezen" << "" << true << false << true << Keuze::EigenMap << eigen;
        QTest::newRow("programmamap") << "programmamap" << "" << true << false << true << Keuze::EigenMap << eigen;
        QTest::newRow("bestaande eigen map") << "leeg" << "bestaand" << true << false << false << Keuze::EigenMap << eigen;
        QTest::newRow("eigen map te open") << "leeg" << "te open" << true << false << false << Keuze::EigenMap << eigen;
        QTest::newRow("link naar elders") << "leeg" << "link op Geluid" << true << false << false << Keuze::EigenMap << eigen;
        QTest::newRow("bestand op Data") << "leeg" << "bestand op Data" << true << false << false << Keuze::EigenMap << eigen;
        QTest::newRow("lege map op Beeld2") << "leeg" << "lege map op Beeld2" << true << false << false << Keuze::EigenMap << eigen;
        QTest::newRow("link op temp.gif") << "leeg" << "link op temp.gif" << true << false << false << Keuze::EigenMap << eigen;
        // Every way the per-user folder can fail: a private temporary folder.
        QTest::newRow("volle map op Geluid") << "leeg" << "volle map op Geluid" << true << false << false << tijdelijk << "tmp";
        QTest::newRow("eigen map is een link") << "leeg" << "map is link" << true << false << false << tijdelijk << "tmp";
        QTest::newRow("eigen map van een ander") << "leeg" << "andere eigenaar" << true << false << false << tijdelijk << "tmp";
        QTest::newRow("cache alleen lezen") << "leeg" << "cache alleen lezen" << true << false << true << tijdelijk << "tmp";
        QTest::newRow("bestand op .cache") << "leeg" << "bestand op .cache" << true << false << false << tijdelijk << "tmp";
        QTest::newRow("geen HOME") << "leeg" << "" << false << false << false << tijdelijk << "tmp";
        QTest::newRow("geen HOME, map met inhoud") << "inhoud" << "" << false << false << false << Keuze::Startmap << "start";
        // Not even a temporary folder: the start folder, where nothing may be written.
        QTest::newRow("geen HOME, geen tijdelijke map") << "leeg" << "geen tmp" << false << false << false << Keuze::Geen << "start";
    }

    void regel()
    {
        QFETCH(QString, start);
        QFETCH(QString, voorbereiding);
        QFETCH(bool, metHome);
        QFETCH(bool, metXdg);
        QFETCH(bool, alsGewoneGebruiker);
        QFETCH(Keuze, keuze);
        QFETCH(QString, map);

        const bool alsRoot = ::geteuid() == 0;
        if ((voorbereiding == "andere eigenaar" || start == "inhoud van een ander") && !alsRoot)
            QSKIP("a folder of another user can only be made as root");
        const bool wisselt = alsGewoneGebruiker && alsRoot;
        const uid_t gebruiker = wisselt ? niemand : ::geteuid();
        const gid_t groep = wisselt ? gid_t(niemand) : ::getegid();

        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString basis = QFileInfo(tmp.path()).canonicalFilePath();
        auto pad = [&](const QString& p) { return basis + "/" + p; };
        ::chmod(QFile::encodeName(basis).constData(), 0755);

        // The installed layout: the content under share/, linked into the program folder with
        // relative links; the rule links to where the content really lies.
        for (const QString& m : inhoudsmappen) {
            schrijf(pad("share/" + m + "/inhoud.txt"), m.toUtf8());
            link("../share/" + m, pad("programma/" + m));
        }
        // Where planted links point: must stay exactly as it is.
        schrijf(pad("buiten/doel.gif"), "niet aanraken");
        schrijf(pad("buiten/Geluid/lied.mid"), "vreemd lied");
        const QMap<QString, QByteArray> buitenVoor = inventaris(pad("buiten"));

        QString startmap = pad("start");
        if (start.startsWith("inhoud") || start == "alleen lezen")
            for (const QString& m : inhoudsmappen)
                QVERIFY(QDir().mkpath(pad("start/" + m)));
        else
            QVERIFY(QDir().mkpath(startmap));
        if (start == "programmamap")
            startmap = pad("programma");
        schrijf(startmap + "/temp.gif", "van de leerling");
        if (start == "alleen lezen" || start == "programmamap")
            ::chmod(QFile::encodeName(startmap).constData(), 0555);
        bool metModus = false;
        if (const uint modus = start.mid(7).toUInt(&metModus, 8); start.startsWith("inhoud ") && metModus)
            ::chmod(QFile::encodeName(startmap).constData(), modus);
        if (start == "inhoud van een ander")
            QCOMPARE(::chown(QFile::encodeName(startmap).constData(), niemand, niemand), 0);
        const QMap<QString, QByteArray> startVoor = inventaris(startmap);

        QVERIFY(QDir().mkpath(pad("home")));
        QVERIFY(QDir().mkpath(pad("xdg")));
        QVERIFY(QDir().mkpath(pad("tmp")));
        for (const char* m : {"home", "xdg", "tmp"})
            QCOMPARE(::chown(QFile::encodeName(pad(m)).constData(), gebruiker, groep), 0);
        const QString eigen = metXdg ? pad("xdg/sterrenpad") : pad("home/.cache/sterrenpad");
        if (voorbereiding == "bestaand") {
            // Left by an earlier run: the right links and a temp.gif of a run that broke off.
            for (const QString& m : inhoudsmappen)
                link(pad("share/" + m), eigen + "/" + m);
            schrijf(eigen + "/temp.gif", "half frame");
            schrijf(eigen + "/notitie.txt", "van de gebruiker");
        } else if (voorbereiding == "te open") {
            QVERIFY(QDir().mkpath(eigen));
            ::chmod(QFile::encodeName(eigen).constData(), 0777);
        } else if (voorbereiding == "link op Geluid") {
            link(pad("buiten/Geluid"), eigen + "/Geluid");
        } else if (voorbereiding == "bestand op Data") {
            schrijf(eigen + "/Data", "geen map");
        } else if (voorbereiding == "lege map op Beeld2") {
            QVERIFY(QDir().mkpath(eigen + "/Beeld2"));
        } else if (voorbereiding == "link op temp.gif") {
            link(pad("buiten/doel.gif"), eigen + "/temp.gif");
        } else if (voorbereiding == "volle map op Geluid") {
            schrijf(eigen + "/Geluid/eigen.mid", "van de gebruiker");
        } else if (voorbereiding == "map is link") {
            link(pad("buiten"), eigen);
        } else if (voorbereiding == "andere eigenaar") {
            QVERIFY(QDir().mkpath(eigen));
            QCOMPARE(::chown(QFile::encodeName(eigen).constData(), niemand, niemand), 0);
        } else if (voorbereiding == "cache alleen lezen") {
            QVERIFY(QDir().mkpath(pad("home/.cache")));
            QCOMPARE(::chown(QFile::encodeName(pad("home/.cache")).constData(), gebruiker, groep), 0);
            ::chmod(QFile::encodeName(pad("home/.cache")).constData(), 0555);
        } else if (voorbereiding == "bestand op .cache") {
            schrijf(pad("home/.cache"), "geen map");
        }
        const QMap<QString, QByteArray> homeVoor = inventaris(pad("home"));

        const Werkmapregel::Omgeving omgeving{metHome ? pad("home") : QString(), metXdg ? pad("xdg") : QString(),
                                              voorbereiding == "geen tmp" ? pad("bestaat-niet") : pad("tmp")};
        const Uitkomst uitkomst = voerUit(startmap, pad("programma"), omgeving, alsGewoneGebruiker);

        QCOMPARE(uitkomst.keuze, keuze);
        if (map == "tmp") {
            QCOMPARE(QFileInfo(uitkomst.map).path(), pad("tmp"));
            QVERIFY2(QFileInfo(uitkomst.map).fileName().startsWith("sterrenpad-"), qPrintable(uitkomst.map));
        } else {
            QCOMPARE(uitkomst.map, map == "start" ? startmap : pad(map));
        }
        QCOMPARE(uitkomst.reden.isEmpty(), keuze == Keuze::Startmap || keuze == Keuze::EigenMap);

        // Nothing was written through a link or into the start folder.
        QCOMPARE(inventaris(pad("buiten")), buitenVoor);
        QCOMPARE(inventaris(startmap), startVoor);

        if (keuze == Keuze::EigenMap || keuze == Keuze::TijdelijkeMap) {
            struct stat st {};
            QCOMPARE(::lstat(QFile::encodeName(uitkomst.map).constData(), &st), 0);
            QVERIFY(S_ISDIR(st.st_mode));
            QCOMPARE(st.st_uid, gebruiker);
            QCOMPARE(st.st_mode & 07777, mode_t(0700));
            QMap<QString, QByteArray> verwacht;
            for (const QString& m : inhoudsmappen)
                verwacht.insert(m, "-> " + QFile::encodeName(pad("share/" + m)));
            if (voorbereiding == "bestaand")
                verwacht.insert("notitie.txt", "van de gebruiker");
            // No temp.gif (leftover or link) and no half-made link stays behind.
            QCOMPARE(inventaris(uitkomst.map), verwacht);
            for (const QString& m : inhoudsmappen)
                QCOMPARE(lees(uitkomst.map + "/" + m + "/inhoud.txt"), m.toUtf8());
        }
        if (keuze == Keuze::TijdelijkeMap) {
            // What stood in the per-user folder's place is left as it was (links to the content
            // it may have made there aside).
            auto zonderLinks = [](QMap<QString, QByteArray> lijst) {
                lijst.removeIf([](const auto& ingang) { return ingang.value().startsWith("-> "); });
                return lijst;
            };
            QCOMPARE(zonderLinks(inventaris(pad("home"))), zonderLinks(homeVoor));
            // At the end the temporary folder goes (made in another process: that one's end).
            if (!wisselt) {
                Werkmapregel::ruimOp();
                QVERIFY(!QFileInfo::exists(uitkomst.map));
                QCOMPARE(inventaris(pad("tmp")), (QMap<QString, QByteArray>{}));
            }
        } else {
            QCOMPARE(inventaris(pad("tmp")), (QMap<QString, QByteArray>{}));
        }
        if (keuze == Keuze::Startmap || !metHome)
            QVERIFY(!QFileInfo::exists(pad("home/.cache")));
        if (voorbereiding == "volle map op Geluid")
            QCOMPARE(lees(eigen + "/Geluid/eigen.mid"), QByteArray("van de gebruiker"));

        ::chmod(QFile::encodeName(startmap).constData(), 0755);
        ::chmod(QFile::encodeName(pad("home/.cache")).constData(), 0755);
    }

    // Through the real change of folder, as main() does it, with the build's program folder,
    // started from a folder that holds a temp.gif of the user's:
    // - "eigen map": the program ends up in ~/.cache/sterrenpad and finds the tunes, clips and
    //   word list there; a planted temp.gif link is gone and its target untouched;
    // - "verwisseld": the per-user folder is swapped for a link to a folder with a word list of
    //   someone else's between its check and its entering: the folder entered is the one checked;
    // - "tijdelijke map": the per-user folder cannot be used; the program works from a private
    //   temporary folder, which ruimOp() (the end of the program) removes;
    // - "geen map": not even that can be made: the program stays and may write nothing.
    void echteWissel_data()
    {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<Keuze>("keuze");
        QTest::newRow("eigen map") << "eigen map" << Keuze::EigenMap;
        QTest::newRow("verwisseld na de controle") << "verwisseld" << Keuze::EigenMap;
        QTest::newRow("tijdelijke map") << "tijdelijke map" << Keuze::TijdelijkeMap;
        QTest::newRow("geen map") << "geen map" << Keuze::Geen;
    }
    void echteWissel()
    {
        QFETCH(QString, geval);
        QFETCH(Keuze, keuze);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString basis = QFileInfo(tmp.path()).canonicalFilePath();
        const QString start = basis + "/leeg";
        schrijf(start + "/temp.gif", "van de leerling");
        schrijf(basis + "/buiten.gif", "niet aanraken");
        const QString eigen = basis + "/home/.cache/sterrenpad";
        link(basis + "/buiten.gif", eigen + "/temp.gif");
        if (geval == "tijdelijke map")
            schrijf(eigen + "/Geluid/eigen.mid", "van de gebruiker");
        QVERIFY(QDir().mkpath(basis + "/tmp"));
        if (geval == "verwisseld") {
            schrijf(basis + "/vals/Data/woordenlijst.txt", "vals");
            Werkmapregel::zetTussenstap([&](const QString& map) {
                QVERIFY(QDir().rename(map, basis + "/echt"));
                link(basis + "/vals", map);
            });
        }

        const QString oudeMap = QDir::currentPath();
        const QByteArray oudeHome = qgetenv("HOME"), oudeXdg = qgetenv("XDG_CACHE_HOME"), oudeTmp = qgetenv("TMPDIR");
        const bool hadXdg = qEnvironmentVariableIsSet("XDG_CACHE_HOME"), hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        if (geval == "geen map")
            qunsetenv("HOME");
        else
            qputenv("HOME", QFile::encodeName(basis + "/home"));
        qunsetenv("XDG_CACHE_HOME");
        qputenv("TMPDIR", QFile::encodeName(basis + (geval == "geen map" ? "/bestaat-niet" : "/tmp")));
        Paden::zetProgrammaMap(TEST_PROGRAMMAMAP);
        QVERIFY(QDir::setCurrent(start));

        const Uitkomst uitkomst = Werkmapregel::pasToe();
        const QString nu = QDir::currentPath();
        const QString woordenlijst = Paden::werkPad("Data", "woordenlijst.txt");
        const QByteArray gelezen = lees(woordenlijst);
        const bool magSchrijven = Werkmapregel::magSchrijven();
        Werkmapregel::ruimOp();
        const bool magDaarna = Werkmapregel::magSchrijven();

        QVERIFY(QDir::setCurrent(oudeMap));
        qputenv("HOME", oudeHome);
        if (hadXdg)
            qputenv("XDG_CACHE_HOME", oudeXdg);
        if (hadTmp)
            qputenv("TMPDIR", oudeTmp);
        else
            qunsetenv("TMPDIR");
        Paden::zetProgrammaMap({});

        QCOMPARE(uitkomst.keuze, keuze);
        const QByteArray echteLijst = lees(QString(TEST_PROGRAMMAMAP) + "/Data/woordenlijst.txt");
        if (geval == "eigen map") {
            QCOMPARE(nu, eigen);
            QCOMPARE(woordenlijst, eigen + "/Data/woordenlijst.txt");
            QVERIFY(QFileInfo(eigen + "/Geluid/ballet.mid").isFile());
            QVERIFY(QFileInfo(eigen + "/Beeld2/ontstaan-ster.mpeg").isFile());
            QVERIFY(!QFileInfo(eigen + "/temp.gif").isSymLink());
        } else if (geval == "verwisseld") {
            QCOMPARE(nu, basis + "/echt");
        } else if (geval == "tijdelijke map") {
            QCOMPARE(nu, uitkomst.map);
            QCOMPARE(QFileInfo(nu).path(), basis + "/tmp");
            // Gone at the end, with its links; the per-user folder as it was.
            QVERIFY(!QFileInfo::exists(nu));
            QCOMPARE(inventaris(basis + "/tmp").size(), 0);
            QCOMPARE(lees(eigen + "/Geluid/eigen.mid"), QByteArray("van de gebruiker"));
        } else {
            QCOMPARE(nu, start);
        }
        QCOMPARE(gelezen, geval == "geen map" ? QByteArray("<ontbreekt>") : echteLijst);
        QCOMPARE(magSchrijven, keuze != Keuze::Geen);
        QVERIFY(magDaarna);
        QCOMPARE(lees(basis + "/buiten.gif"), QByteArray("niet aanraken"));
        QCOMPARE(inventaris(start), (QMap<QString, QByteArray>{{"temp.gif", "van de leerling"}}));
    }
};

QTEST_GUILESS_MAIN(TestWerkmap)
#include "tst_werkmap.moc"

// The readers of the sky's data files: the shipped files read whole, a broken line is skipped and
// the rest still counts, and a missing, unreadable, oversized or special file gives nothing.

#include "hemelgegevens.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// The record lines of a file: not empty, not a comment.
int recordRegels(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    int n = 0;
    for (const QByteArray& r : f.readAll().split('\n'))
        n += !r.isEmpty() && !r.startsWith('#');
    return n;
}

const QByteArray goedeSter = "11767\t37.9466\t89.2641\t1.95\t0.62\tPoolster";
const QByteArray goedBeeld = "Lyr\tLier\t91262-91971 91971-92420";
const QByteArray goedePlaats = "Brussel\tBelgië\t50.8504\t4.3488";

bool schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}
}

class TstHemelgegevens : public QObject {
    Q_OBJECT
private slots:
    void geleverdeBestanden();
    void sterRegels_data();
    void sterRegels();
    void sterrenbeeldRegels_data();
    void sterrenbeeldRegels();
    void plaatsRegels_data();
    void plaatsRegels();
    void regeleinden();
    void bestanden();
    void willekeurigeBytes();
};

void TstHemelgegevens::geleverdeBestanden()
{
    // Every record line of the shipped files makes a record.
    const QString sterrenPad = QStringLiteral(TEST_DATA "/sterren.txt");
    const QList<Ster> sterren = Hemelgegevens::leesSterren(sterrenPad);
    QCOMPARE(sterren.size(), recordRegels(sterrenPad));
    const QList<Sterrenbeeld> beelden = Hemelgegevens::leesSterrenbeelden(QStringLiteral(TEST_DATA "/sterrenbeelden.txt"));
    QCOMPARE(beelden.size(), recordRegels(QStringLiteral(TEST_DATA "/sterrenbeelden.txt")));
    const QList<Plaats> plaatsen = Hemelgegevens::leesPlaatsen(QStringLiteral(TEST_DATA "/plaatsen.txt"));
    QCOMPARE(plaatsen.size(), recordRegels(QStringLiteral(TEST_DATA "/plaatsen.txt")));

    // Every line of a constellation ends at a star of the star file.
    QSet<int> hips;
    for (const Ster& s : sterren)
        hips.insert(s.hip);
    for (const Sterrenbeeld& b : beelden)
        for (const auto& [a, c] : b.lijnen)
            QVERIFY2(hips.contains(a) && hips.contains(c), qPrintable(b.naam));

    // The Pole Star by name, the fifteen constellations, the provincial capitals and Brussel.
    const auto poolster = std::find_if(sterren.begin(), sterren.end(), [](const Ster& s) { return s.naam == QLatin1String("Poolster"); });
    QVERIFY(poolster != sterren.end());
    QCOMPARE(poolster->hip, 11767);
    QStringList namen;
    for (const Sterrenbeeld& b : beelden)
        namen << b.naam;
    namen.sort();
    QCOMPARE(namen, QStringList({"Andromeda", "Arend", "Boötes", "Cassiopeia", "Grote Beer", "Kleine Beer", "Leeuw", "Lier",
                                 "Orion", "Pegasus", "Perseus", "Stier", "Tweelingen", "Voerman", "Zwaan"}));
    QStringList steden;
    for (const Plaats& p : plaatsen)
        steden << p.naam + QLatin1Char('/') + p.land;
    const QStringList hoofdsteden = {
        "Brussel/België", "Antwerpen/België", "Gent/België", "Brugge/België", "Leuven/België", "Hasselt/België",
        "Waver/België", "Bergen/België", "Namen/België", "Luik/België", "Aarlen/België",
        "Groningen/Nederland", "Leeuwarden/Nederland", "Assen/Nederland", "Zwolle/Nederland", "Lelystad/Nederland",
        "Arnhem/Nederland", "Utrecht/Nederland", "Haarlem/Nederland", "Den Haag/Nederland", "Middelburg/Nederland",
        "'s-Hertogenbosch/Nederland", "Maastricht/Nederland"};
    for (const QString& stad : hoofdsteden)
        QVERIFY2(steden.contains(stad), qPrintable(stad));
    // Every town lies in Belgium or the Netherlands (between 49.4 and 53.6 degrees north, 2.5 and 7.3 east).
    for (const Plaats& p : plaatsen)
        QVERIFY2(p.breedte > 49.4 && p.breedte < 53.6 && p.lengte > 2.5 && p.lengte < 7.3, qPrintable(p.naam));
}

void TstHemelgegevens::sterRegels_data()
{
    QTest::addColumn<QByteArray>("regel");
    QTest::addColumn<bool>("goed");
    QTest::newRow("sound") << goedeSter << true;
    QTest::newRow("without a name") << QByteArray("91262\t279.2347\t38.7837\t0.00\t0.00\t") << true;
    QTest::newRow("name of 40 characters") << QByteArray("1\t1\t1\t1\t1\t") + QByteArray(40, 'a') << true;
    QTest::newRow("name of 41 characters") << QByteArray("1\t1\t1\t1\t1\t") + QByteArray(41, 'a') << false;
    QTest::newRow("name field missing") << QByteArray("11767\t37.9466\t89.2641\t1.95\t0.62") << false;
    QTest::newRow("a field too many") << goedeSter + "\tx" << false;
    QTest::newRow("spaces for tabs") << QByteArray("11767 37.9466 89.2641 1.95 0.62 Poolster") << false;
    QTest::newRow("HIP 0") << QByteArray("0\t1\t1\t1\t1\t") << false;
    QTest::newRow("HIP past the catalogue") << QByteArray("120417\t1\t1\t1\t1\t") << false;
    QTest::newRow("HIP not a number") << QByteArray("11767a\t1\t1\t1\t1\t") << false;
    QTest::newRow("right ascension 360") << QByteArray("1\t360\t1\t1\t1\t") << false;
    QTest::newRow("right ascension negative") << QByteArray("1\t-0.5\t1\t1\t1\t") << false;
    QTest::newRow("declination past the pole") << QByteArray("1\t1\t90.5\t1\t1\t") << false;
    QTest::newRow("magnitude not a number") << QByteArray("1\t1\t1\tabc\t1\t") << false;
    QTest::newRow("magnitude nan") << QByteArray("1\t1\t1\tnan\t1\t") << false;
    QTest::newRow("magnitude inf") << QByteArray("1\t1\t1\tinf\t1\t") << false;
    QTest::newRow("magnitude too faint") << QByteArray("1\t1\t1\t9\t1\t") << false;
    QTest::newRow("colour index too red") << QByteArray("1\t1\t1\t1\t4.5\t") << false;
    QTest::newRow("empty number") << QByteArray("1\t\t1\t1\t1\t") << false;
}

void TstHemelgegevens::sterRegels()
{
    // The line between two sound ones: the sound ones always count.
    QFETCH(QByteArray, regel);
    QFETCH(bool, goed);
    const QByteArray wega = "91262\t279.2347\t38.7837\t0.03\t0.00\tWega";
    const QList<Ster> sterren = Hemelgegevens::ontleedSterren(goedeSter + '\n' + regel + '\n' + wega + '\n');
    QCOMPARE(sterren.size(), goed ? 3 : 2);
    QCOMPARE(sterren.first(), (Ster{11767, 37.9466, 89.2641, 1.95, 0.62, QStringLiteral("Poolster")}));
    QCOMPARE(sterren.last().naam, QStringLiteral("Wega"));
}

void TstHemelgegevens::sterrenbeeldRegels_data()
{
    QTest::addColumn<QByteArray>("regel");
    QTest::addColumn<int>("lijnen");    // -1: skipped
    QTest::newRow("sound") << goedBeeld << 2;
    QTest::newRow("one line") << QByteArray("UMi\tKleine Beer\t11767-85822") << 1;
    QTest::newRow("no lines") << QByteArray("UMi\tKleine Beer\t") << -1;
    QTest::newRow("no name") << QByteArray("UMi\t\t11767-85822") << -1;
    QTest::newRow("half a pair") << QByteArray("UMi\tKleine Beer\t11767-85822 85822") << -1;
    QTest::newRow("three ends") << QByteArray("UMi\tKleine Beer\t11767-85822-82080") << -1;
    QTest::newRow("double space") << QByteArray("UMi\tKleine Beer\t11767-85822  85822-82080") << -1;
    QTest::newRow("HIP 0") << QByteArray("UMi\tKleine Beer\t0-85822") << -1;
    QTest::newRow("field missing") << QByteArray("UMi\t11767-85822") << -1;
}

void TstHemelgegevens::sterrenbeeldRegels()
{
    QFETCH(QByteArray, regel);
    QFETCH(int, lijnen);
    const QList<Sterrenbeeld> beelden = Hemelgegevens::ontleedSterrenbeelden(goedBeeld + '\n' + regel + '\n');
    QCOMPARE(beelden.size(), lijnen < 0 ? 1 : 2);
    QCOMPARE(beelden.first(), (Sterrenbeeld{QStringLiteral("Lyr"), QStringLiteral("Lier"), {{91262, 91971}, {91971, 92420}}}));
    if (lijnen >= 0)
        QCOMPARE(beelden.last().lijnen.size(), lijnen);
}

void TstHemelgegevens::plaatsRegels_data()
{
    QTest::addColumn<QByteArray>("regel");
    QTest::addColumn<bool>("goed");
    QTest::newRow("sound") << QByteArray("Luik\tBelgië\t50.6337\t5.5675") << true;
    QTest::newRow("west of Greenwich") << QByteArray("Londen\tVerenigd Koninkrijk\t51.5\t-0.13") << true;
    QTest::newRow("no name") << QByteArray("\tBelgië\t50.6337\t5.5675") << false;
    QTest::newRow("no country") << QByteArray("Luik\t\t50.6337\t5.5675") << false;
    QTest::newRow("latitude past the pole") << QByteArray("Luik\tBelgië\t91\t5.5675") << false;
    QTest::newRow("longitude past 180") << QByteArray("Luik\tBelgië\t50.6\t180.5") << false;
    QTest::newRow("decimal comma") << QByteArray("Luik\tBelgië\t50,6337\t5,5675") << false;
    QTest::newRow("field missing") << QByteArray("Luik\t50.6337\t5.5675") << false;
}

void TstHemelgegevens::plaatsRegels()
{
    QFETCH(QByteArray, regel);
    QFETCH(bool, goed);
    const QList<Plaats> plaatsen = Hemelgegevens::ontleedPlaatsen(goedePlaats + '\n' + regel);
    QCOMPARE(plaatsen.size(), goed ? 2 : 1);
    QCOMPARE(plaatsen.first(), (Plaats{QStringLiteral("Brussel"), QStringLiteral("België"), 50.8504, 4.3488}));
}

void TstHemelgegevens::regeleinden()
{
    // CR LF, a last line without an end, empty lines and comments.
    const QByteArray inhoud = "# comment\r\n\r\n" + goedePlaats + "\r\n\n#\tGent\tBelgië\t51\t3.7\nGent\tBelgië\t51.05\t3.7167";
    const QList<Plaats> plaatsen = Hemelgegevens::ontleedPlaatsen(inhoud);
    QCOMPARE(plaatsen.size(), 2);
    QCOMPARE(plaatsen[0].lengte, 4.3488);
    QCOMPARE(plaatsen[1], (Plaats{QStringLiteral("Gent"), QStringLiteral("België"), 51.05, 3.7167}));
    QVERIFY(Hemelgegevens::ontleedSterren(QByteArray()).isEmpty());
}

void TstHemelgegevens::bestanden()
{
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("sterren.txt"));

    QVERIFY(Hemelgegevens::leesSterren(pad).isEmpty());                     // missing
    QVERIFY(schrijf(pad, QByteArray()));
    QVERIFY(Hemelgegevens::leesSterren(pad).isEmpty());                     // empty
    QVERIFY(Hemelgegevens::leesSterren(map.path()).isEmpty());              // a folder

    // Exactly at the limit it is read; one byte more and nothing is.
    QByteArray vol = goedeSter + '\n';
    vol += QByteArray(Hemelgegevens::grootsteBestand - vol.size(), '\n');
    QVERIFY(schrijf(pad, vol));
    QCOMPARE(Hemelgegevens::leesSterren(pad).size(), 1);
    QVERIFY(schrijf(pad, vol + '\n'));
    QVERIFY(Hemelgegevens::leesSterren(pad).isEmpty());

    // A named pipe is no file: reading it would wait for a writer forever.
    const QString pijp = map.filePath(QStringLiteral("plaatsen.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    QVERIFY(Hemelgegevens::leesPlaatsen(pijp).isEmpty());

    // A file that cannot be read.
    const QString dicht = map.filePath(QStringLiteral("sterrenbeelden.txt"));
    QVERIFY(schrijf(dicht, goedBeeld));
    QFile(dicht).setPermissions(QFileDevice::Permissions());
    if (QFile(dicht).open(QIODevice::ReadOnly))
        QSKIP("running as a user that reads every file");
    QVERIFY(Hemelgegevens::leesSterrenbeelden(dicht).isEmpty());
}

void TstHemelgegevens::willekeurigeBytes()
{
    // Random bytes, as the content sweep puts in place of a file, make no records and no crash.
    QRandomGenerator toeval(29);
    for (int i = 0; i < 200; ++i) {
        QByteArray inhoud(int(toeval.bounded(1, 4096)), Qt::Uninitialized);
        for (char& c : inhoud)
            c = char(toeval.bounded(256));
        QVERIFY(Hemelgegevens::ontleedSterren(inhoud).isEmpty());
        QVERIFY(Hemelgegevens::ontleedSterrenbeelden(inhoud).isEmpty());
        QVERIFY(Hemelgegevens::ontleedPlaatsen(inhoud).isEmpty());
    }
}

QTEST_GUILESS_MAIN(TstHemelgegevens)
#include "tst_hemelgegevens.moc"

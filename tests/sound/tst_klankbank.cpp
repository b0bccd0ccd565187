// The reduced soundfont that the build makes beside the tunes (Geluid/klankbank.sf2, by
// tools/muziek/klankbank.py): every shipped tune sounds through the program's synthesizer with
// it exactly as with the full General MIDI soundfont it was made from, sample for sample. And the
// synthesizer takes it when it is there.

#include "opname.h"
#include "paden.h"
#include "synthesizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {
const QString volledig = QStringLiteral(TEST_GM_SOUNDFONT);
const QString geluid = QStringLiteral(TEST_PROGRAMMAMAP "/Geluid");
const QString klein = geluid + QStringLiteral("/klankbank.sf2");

// The tune played this many times as fast (more ticks to the quarter note), and heard until two
// seconds after its last event, not until its last voice has died away: every note still starts
// with its key, velocity and instrument, so every zone and sample that the tune sounds sounds
// here too, at a fraction of the rendering.
constexpr int versnelling = 16;
constexpr double nakling = 2;

QByteArray sneller(QByteArray midi)
{
    if (midi.size() < 14)
        return {};
    const int tikken = (quint8(midi[12]) << 8) | quint8(midi[13]);
    if (tikken * versnelling >= 0x8000)
        return {};
    midi[12] = char((tikken * versnelling) >> 8);
    midi[13] = char((tikken * versnelling) & 0xFF);
    return midi;
}

std::vector<qint16> opname(const QString& soundfont, const QByteArray& midi)
{
    qputenv("STERRENPAD_SOUNDFONT", QFile::encodeName(soundfont));
    Synthesizer synth;
    return Opname::neemOp(synth, midi, Opname::duur(midi) + nakling);
}
}

class TestKlankbank : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFileInfo(volledig).isFile())
            QSKIP("no General MIDI soundfont on this computer, so no reduced one either");
        QVERIFY2(QFileInfo(klein).isFile(), qPrintable(klein + QStringLiteral(" was not made")));
    }
    void cleanup()
    {
        qunsetenv("STERRENPAD_SOUNDFONT");
        Paden::zetProgrammaMap({});
    }

    void zelfdeGeluid_data()
    {
        QTest::addColumn<QString>("deuntje");
        const QStringList namen = QDir(geluid).entryList({QStringLiteral("*.mid")}, QDir::Files, QDir::Name);
        QVERIFY(!namen.isEmpty());
        for (const QString& naam : namen)
            QTest::newRow(qPrintable(naam)) << naam;
    }
    void zelfdeGeluid()
    {
        QFETCH(QString, deuntje);
        QFile f(geluid + QLatin1Char('/') + deuntje);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray midi = sneller(f.readAll());
        QVERIFY(Opname::duur(midi) > 0);
        const std::vector<qint16> verwacht = opname(volledig, midi);
        QVERIFY(std::any_of(verwacht.begin(), verwacht.end(), [](qint16 v) { return std::abs(v) > 1000; }));
        const std::vector<qint16> gekregen = opname(klein, midi);
        QCOMPARE(gekregen.size(), verwacht.size());
        const auto [a, b] = std::mismatch(gekregen.begin(), gekregen.end(), verwacht.begin());
        if (a != gekregen.end()) {
            const qint64 frame = (a - gekregen.begin()) / 2;
            QFAIL(qPrintable(QStringLiteral("first difference at %1 s of the tune (at this speed), %2 instead of %3")
                                 .arg(double(frame) / Synthesizer::monsterfrequentie, 0, 'f', 3)
                                 .arg(*a)
                                 .arg(*b)));
        }
    }

    // Which soundfont the synthesizer loads: the one named in the environment, else the reduced
    // one in the program folder, else the system's.
    void keuze_data()
    {
        QTest::addColumn<bool>("omgeving");
        QTest::addColumn<bool>("eigen");
        QTest::addColumn<QString>("verwacht");  // "omgeving", "eigen" or "systeem"
        QTest::newRow("alleen de systeemsoundfont") << false << false << "systeem";
        QTest::newRow("de eigen in de programmamap") << false << true << "eigen";
        QTest::newRow("de omgeving gaat voor") << true << true << "omgeving";
    }
    void keuze()
    {
        QFETCH(bool, omgeving);
        QFETCH(bool, eigen);
        QFETCH(QString, verwacht);
        QTemporaryDir map;
        QVERIFY(QDir(map.path()).mkpath(QStringLiteral("Geluid")));
        // Only whether the files are there counts here.
        const auto leg = [](const QString& pad) {
            QFile f(pad);
            return f.open(QIODevice::WriteOnly) && f.write("RIFF") == 4;
        };
        const QString eigenPad = map.filePath(QStringLiteral("Geluid/klankbank.sf2"));
        if (eigen)
            QVERIFY(leg(eigenPad));
        const QString omgevingPad = map.filePath(QStringLiteral("andere.sf2"));
        QVERIFY(leg(omgevingPad));
        if (omgeving)
            qputenv("STERRENPAD_SOUNDFONT", QFile::encodeName(omgevingPad));
        Paden::zetProgrammaMap(map.path());
        const QString pad = Synthesizer::soundfont();
        if (verwacht == QLatin1String("omgeving"))
            QCOMPARE(pad, omgevingPad);
        else if (verwacht == QLatin1String("eigen"))
            QCOMPARE(pad, eigenPad);
        else
            QCOMPARE(pad, volledig);
    }
};

QTEST_GUILESS_MAIN(TestKlankbank)
#include "tst_klankbank.moc"

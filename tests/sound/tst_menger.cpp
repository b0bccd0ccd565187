// Mixing the sources of the one sound output: sum and limits, a source that is done, the gain
// that lowers the music under a voice and glides there without a click, and the output that asks
// its sources in time without a sound device and starts again when one wakes it.

#include "klankbron.h"
#include "klankuitgang.h"
#include "menger.h"

#include <QTest>
#include <atomic>
#include <vector>

namespace {

// A source of one constant value on both channels, for a given number of frames (-1: endless).
class Proefbron : public Klankbron {
public:
    explicit Proefbron(qint16 waarde, int frames = -1) : m_waarde(waarde), m_over(frames) {}

    void render(qint16* uit, int frames) override
    {
        m_gevraagd += frames;
        for (int m = 0; m < frames * kanalen; ++m)
            uit[m] = m_waarde;
        if (m_over >= 0)
            m_over = std::max(0, m_over - frames);
    }
    bool klaar() const override { return m_over == 0; }

    // Has sound again, for this many frames.
    void begin(int frames)
    {
        m_over = frames;
        wek();
    }

    std::atomic<long> m_gevraagd{0};

private:
    qint16 m_waarde;
    std::atomic<int> m_over;
};

std::vector<qint16> meng(Menger& menger, int frames)
{
    std::vector<qint16> uit(size_t(frames) * Klankbron::kanalen, 12345);
    menger.meng(uit.data(), frames);
    return uit;
}

bool overal(const std::vector<qint16>& monsters, qint16 waarde)
{
    return std::all_of(monsters.cbegin(), monsters.cend(), [waarde](qint16 m) { return m == waarde; });
}
}

class TestMenger : public QObject {
    Q_OBJECT
private slots:
    void somEnGrenzen_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("som");
        QTest::newRow("opgeteld") << 1000 << -300 << 700;
        QTest::newRow("boven de 16 bits") << 30000 << 30000 << 32767;
        QTest::newRow("onder de 16 bits") << -30000 << -30000 << -32768;
    }
    void somEnGrenzen()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, som);
        Proefbron bronA{qint16(a)}, bronB{qint16(b)};
        Menger menger;
        menger.voegToe(&bronA);
        menger.voegToe(&bronB);
        QVERIFY(overal(meng(menger, 256), qint16(som)));
    }

    // A source that is done is not asked; with none left the mix is silence.
    void klaarEnWeg()
    {
        Proefbron klinkt(800), klaar(500, 0);
        Menger menger;
        menger.voegToe(&klaar);
        QVERIFY(menger.stil());
        QVERIFY(overal(meng(menger, 64), 0));
        menger.voegToe(&klinkt);
        QVERIFY(!menger.stil());
        QVERIFY(overal(meng(menger, 64), 800));
        QCOMPARE(klaar.m_gevraagd.load(), 0);
        menger.haalWeg(&klinkt);
        QVERIFY(overal(meng(menger, 64), 0));
        QCOMPARE(klinkt.m_gevraagd.load(), 64);
    }

    // The music lowered to a quarter while a voice speaks: it glides there within 10 ms (480
    // frames at 48 kHz), never by more than a whole unit of gain per 10 ms, and back again.
    void versterkingGlijdt()
    {
        Proefbron muziek(20000);
        Menger menger;
        menger.voegToe(&muziek);
        QVERIFY(overal(meng(menger, 100), 20000));
        muziek.zetVersterking(0.25f);
        const std::vector<qint16> omlaag = meng(menger, 960);
        const double perFrame = 20000.0 / 480;
        double vorige = 20000;
        for (int f = 0; f < 960; ++f) {
            const double links = omlaag[size_t(f) * 2];
            QCOMPARE(omlaag[size_t(f) * 2 + 1], omlaag[size_t(f) * 2]);
            QVERIFY2(vorige - links <= perFrame + 1 && links <= vorige, qPrintable(QString::number(f)));
            vorige = links;
        }
        QCOMPARE(omlaag[2 * 480], qint16(5000));
        QVERIFY(overal(meng(menger, 100), 5000));
        muziek.zetVersterking(1.0f);
        const std::vector<qint16> omhoog = meng(menger, 480);
        QVERIFY(omhoog.front() < 20000);
        QCOMPARE(omhoog.back(), qint16(20000));
    }

    // Without a sound device the output still asks its sources in real time; once none has sound
    // it stops, and a source that wakes it is asked again.
    void uitgangZonderApparaat()
    {
        Klankuitgang uitgang;
        Proefbron bron(100, 0);
        uitgang.voegToe(&bron);
        bron.begin(4800);
        QTRY_VERIFY_WITH_TIMEOUT(bron.klaar(), 5000);
        const long na = bron.m_gevraagd.load();
        QVERIFY(na >= 4800);
        QTest::qWait(200);
        QCOMPARE(bron.m_gevraagd.load(), na);
        bron.begin(4800);
        QTRY_VERIFY_WITH_TIMEOUT(bron.klaar(), 5000);
        QVERIFY(bron.m_gevraagd.load() >= na + 4800);
        uitgang.haalWeg(&bron);
    }
};

QTEST_GUILESS_MAIN(TestMenger)
#include "tst_menger.moc"

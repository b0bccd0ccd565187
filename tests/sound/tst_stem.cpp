// The voice: texts read into sound at the output's rate with the moment of every word, the pull
// source that the output takes its sound from, stopping, and a computer without eSpeak NG or
// without its Dutch voice.

#include "stem.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <thread>

// A word's moment in a failure message.
char* toString(const Woordmoment& m)
{
    return QTest::toString(QStringLiteral("%1+%2 @%3").arg(m.begin).arg(m.lengte).arg(m.frame));
}

namespace {
QString leesBestand(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("%s kan niet gelezen worden", qPrintable(pad));
    return QString::fromUtf8(f.readAll());
}

// A lesson block as the lesson texts file holds it: the lines under its heading.
QString lesblok(const QString& kop)
{
    const QString alles = leesBestand(QStringLiteral(TEST_BRON "/src/lessons/lesteksten.txt"));
    const qsizetype begin = alles.indexOf(kop);
    if (begin < 0)
        qFatal("geen blok %s", qPrintable(kop));
    const qsizetype na = begin + kop.size();
    return alles.mid(na, alles.indexOf(QStringLiteral("\n["), na) - na).trimmed();
}

// The words the pupil sees, found here on their own: runs between blanks, without the
// punctuation the texts use around words; 's, 't and 'n keep their apostrophe.
struct Woord {
    int begin;
    QString tekst;
    friend bool operator==(const Woord&, const Woord&) = default;
};
QList<Woord> woordenVan(const QString& tekst)
{
    static const QRegularExpression stuk(QStringLiteral("\\S+"));
    static const QRegularExpression elisie(QStringLiteral("^['’][stn]$"));
    static const QRegularExpression inhoud(QStringLiteral("[\\p{L}\\p{N}\\p{S}]"));
    const QString rand = QStringLiteral(".,;:!?()[]\"'“”‘’„–—…/-");
    QList<Woord> woorden;
    for (auto it = stuk.globalMatch(tekst); it.hasNext();) {
        const auto m = it.next();
        int b = int(m.capturedStart()), e = int(m.capturedEnd());
        while (e > b && rand.contains(tekst[e - 1]))
            --e;
        if (!elisie.match(tekst.mid(b, e - b)).hasMatch())
            while (b < e && rand.contains(tekst[b]))
                ++b;
        if (inhoud.match(tekst.mid(b, e - b)).hasMatch())
            woorden.append({b, tekst.mid(b, e - b)});
    }
    return woorden;
}

struct Opname {
    std::vector<float> frames;
    QList<Woordmoment> woorden;
    bool geeindigd = false;
};

// Takes all of a reading as fast as the voice makes it (for at most a minute).
Opname neemOp(Stem& stem, const QString& tekst)
{
    Opname o;
    const std::shared_ptr<Voorlezing> v = stem.lees(tekst);
    if (!v)
        return o;
    std::vector<float> stuk(Stem::monsterfrequentie);
    const QDeadlineTimer grens(60000);
    while (!v->klaar() && !grens.hasExpired()) {
        v->wacht(100);
        const int n = v->geefFrames(stuk.data(), int(stuk.size()));
        o.frames.insert(o.frames.end(), stuk.begin(), stuk.begin() + n);
    }
    o.woorden = v->woorden();
    o.geeindigd = v->klaar();
    return o;
}

double rms(const std::vector<float>& frames)
{
    double som = 0;
    for (float f : frames)
        som += double(f) * f;
    return frames.empty() ? 0 : std::sqrt(som / double(frames.size()));
}

// A glossary meaning as the word file gives it, with the typographic marks of Windows-1252
// (0x93/0x94 quotation marks, 0x91/0x92 single ones, 0x96 dash, 0x85 ellipsis) in Unicode.
const QString betekenis = QStringLiteral(
    "Een \u201Cmislukte\u201D ster \u2013 ook wel \u2018bruine dwerg\u2019 genoemd\u2026 Ze is te klein "
    "om echt te stralen: zo\u2019n 13 tot 80 keer zo zwaar als Jupiter.");
}

class TstStem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void voorlezen_data();
    void voorlezen();
    void trekkenGeeftHetzelfde();
    void stopMeteen();
    void loopNietVerVooruit();
    void geenStem_data();
    void geenStem();
    void eenStemTegelijk();

private:
    std::unique_ptr<Stem> m_stem;
};

void TstStem::initTestCase()
{
    m_stem = std::make_unique<Stem>();
    QSignalSpy gestart(m_stem.get(), &Stem::gestart);
    QVERIFY2(m_stem->wachtOpStart(20000), "eSpeak NG met zijn Nederlandse stem hoort op deze computer te staan");
    QTRY_COMPARE(gestart.count(), 1);
}

void TstStem::voorlezen_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::newRow("leeg") << QString();
    QTest::newRow("een woord") << QStringLiteral("Zonnestelsel");
    QTest::newRow("lesblok") << lesblok(QStringLiteral("[frmBaanrijk4 Label1]"));
    QTest::newRow("betekenis met Windows-1252-tekens") << betekenis;
    QTest::newRow("overeenkomst, heel") << leesBestand(QStringLiteral(TEST_BRON "/src/menu/overeenkomst.txt"));
}

// Every word is marked once, in the order of the text, at rising moments within the sound; the
// sound is speech, not silence, at the output's rate; and the reading ends.
void TstStem::voorlezen()
{
    QFETCH(QString, tekst);
    const Opname o = neemOp(*m_stem, tekst);
    QVERIFY(o.geeindigd);

    QList<Woord> gemarkeerd;
    for (const Woordmoment& m : o.woorden)
        gemarkeerd.append({m.begin, tekst.mid(m.begin, m.lengte)});
    QCOMPARE(gemarkeerd, woordenVan(tekst));

    for (qsizetype i = 1; i < o.woorden.size(); ++i)
        QVERIFY2(o.woorden[i].frame > o.woorden[i - 1].frame, qPrintable(gemarkeerd[i].tekst));
    if (!o.woorden.isEmpty()) {
        QVERIFY(o.woorden.first().frame >= 0);
        QVERIFY(o.woorden.last().frame < qint64(o.frames.size()));
        QVERIFY2(rms(o.frames) > 0.02, qPrintable(QString::number(rms(o.frames))));
        // eSpeak speaks about 2.5 words a second at 150 words a minute; at 48 kHz that is far
        // more frames than at eSpeak's own 22,050 Hz.
        const double seconden = double(o.frames.size()) / Stem::monsterfrequentie;
        QVERIFY2(seconden > 0.2 * double(o.woorden.size()) && seconden < 1.0 * double(o.woorden.size()) + 1,
                 qPrintable(QString::number(seconden)));
    }
    for (float f : o.frames)
        QVERIFY(std::isfinite(f) && f >= -1 && f <= 1);
}

// The output pulls in pieces of its own size while the voice is still making the sound. eSpeak
// does not say a text twice exactly alike (its voice carries some state from one text to the
// next), so the reading is compared with one taken at once within a small margin: the same words
// at nearly the same moments, nearly as long. And at every pull, the word being spoken is the
// last one that began at or before the last frame handed out.
void TstStem::trekkenGeeftHetzelfde()
{
    const QString tekst = lesblok(QStringLiteral("[frmHeelal1 Label1]"));
    const Opname verwacht = neemOp(*m_stem, tekst);
    QVERIFY(verwacht.geeindigd);

    const std::shared_ptr<Voorlezing> v = m_stem->lees(tekst);
    QVERIFY(v);
    QCOMPARE(v->tekst(), tekst);
    QCOMPARE(v->woord().lengte, 0);
    qint64 gekregen = 0;
    double kwadraten = 0;
    QList<std::pair<qint64, Woordmoment>> gezien;  // frames handed out, and the word then
    const int stukken[] = {1, 480, 17, 4800, 1023, 0, 960};
    std::vector<float> stuk(4800);
    const QDeadlineTimer grens(60000);
    for (int i = 0; !v->klaar() && !grens.hasExpired(); ++i) {
        const int n = v->geefFrames(stuk.data(), stukken[i % 7]);
        for (int k = 0; k < n; ++k)
            kwadraten += double(stuk[k]) * stuk[k];
        gekregen += n;
        QCOMPARE(v->uitgegeven(), gekregen);
        if (!v->klaar())
            gezien.append({gekregen, v->woord()});
        if (n == 0)
            v->wacht(50);
    }
    QVERIFY(v->klaar());
    QCOMPARE(v->woord().lengte, 0);
    QCOMPARE(v->geefFrames(stuk.data(), 480), 0);

    const QList<Woordmoment> woorden = v->woorden();
    for (const auto& [frames, woord] : gezien) {
        Woordmoment bezig;
        for (const Woordmoment& m : woorden)
            if (m.frame < frames)
                bezig = m;
        QCOMPARE(woord, bezig);
    }

    const qint64 marge = Stem::monsterfrequentie / 50;  // 20 ms
    QVERIFY2(std::abs(gekregen - qint64(verwacht.frames.size())) < marge,
             qPrintable(QStringLiteral("%1 en %2").arg(gekregen).arg(verwacht.frames.size())));
    QCOMPARE(woorden.size(), verwacht.woorden.size());
    for (qsizetype i = 0; i < woorden.size(); ++i) {
        QCOMPARE(woorden[i].begin, verwacht.woorden[i].begin);
        QCOMPARE(woorden[i].lengte, verwacht.woorden[i].lengte);
        QVERIFY2(std::abs(woorden[i].frame - verwacht.woorden[i].frame) < marge,
                 qPrintable(tekst.mid(woorden[i].begin, woorden[i].lengte)));
    }
    const double luid = std::sqrt(kwadraten / double(std::max<qint64>(gekregen, 1)));
    QVERIFY2(std::abs(luid - rms(verwacht.frames)) < 0.1 * rms(verwacht.frames), qPrintable(QString::number(luid)));
}

// Stopping ends the sound and the mark at once, and the voice leaves the text: it says no more
// of it, and reads the next text straight away.
void TstStem::stopMeteen()
{
    const QString overeenkomst = leesBestand(QStringLiteral(TEST_BRON "/src/menu/overeenkomst.txt"));
    const std::shared_ptr<Voorlezing> v = m_stem->lees(overeenkomst);
    std::vector<float> stuk(48000);
    qint64 genomen = 0;
    while (genomen < 2 * Stem::monsterfrequentie && !v->klaar()) {
        v->wacht(100);
        genomen += v->geefFrames(stuk.data(), 4800);
    }
    QVERIFY(v->woord().lengte > 0);
    v->stop();
    QVERIFY(v->gestopt());
    QVERIFY(v->klaar());
    QCOMPARE(v->geefFrames(stuk.data(), int(stuk.size())), 0);
    QCOMPARE(v->woord().lengte, 0);

    const Opname volgende = neemOp(*m_stem, QStringLiteral("Nog een tekst."));
    QVERIFY(volgende.geeindigd);
    QCOMPARE(volgende.woorden.size(), 3);
    QVERIFY2(v->woorden().size() < woordenVan(overeenkomst).size() / 4, qPrintable(QString::number(v->woorden().size())));

    // A new text stops the one read before it.
    const std::shared_ptr<Voorlezing> eerste = m_stem->lees(overeenkomst);
    const std::shared_ptr<Voorlezing> tweede = m_stem->lees(QStringLiteral("Halt."));
    QVERIFY(eerste->gestopt());
    QVERIFY(!tweede->gestopt());
}

// Nobody pulls: the voice makes no more than some seconds of sound ahead, instead of the whole
// agreement (minutes of sound, tens of megabytes).
void TstStem::loopNietVerVooruit()
{
    const std::shared_ptr<Voorlezing> v =
        m_stem->lees(leesBestand(QStringLiteral(TEST_BRON "/src/menu/overeenkomst.txt")));
    QVERIFY(v->wacht(10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const QList<Woordmoment> woorden = v->woorden();
    QVERIFY(!woorden.isEmpty());
    QVERIFY2(woorden.last().frame < 12 * Stem::monsterfrequentie, qPrintable(QString::number(woorden.last().frame)));
    QVERIFY(!v->klaar());
}

void TstStem::geenStem_data()
{
    QTest::addColumn<QString>("bibliotheek");
    QTest::addColumn<QString>("taal");
    QTest::newRow("geen bibliotheek") << QStringLiteral("libespeak-ng-bestaat-niet.so.1") << Stem::standaardTaal;
    QTest::newRow("geen Nederlandse stem") << Stem::standaardBibliotheek << QStringLiteral("xx-bestaat-niet");
}

// Without the library or the voice there is no voice, and nothing else happens: no message,
// nothing read, no phonemes.
void TstStem::geenStem()
{
    QFETCH(QString, bibliotheek);
    QFETCH(QString, taal);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    m_stem.reset();  // one voice at a time
    {
        Stem stem(bibliotheek, taal);
        QCOMPARE(stem.toestand(), Stem::Toestand::Uit);
        QSignalSpy gestart(&stem, &Stem::gestart);
        QVERIFY(!stem.wachtOpStart(20000));
        QCOMPARE(stem.toestand(), Stem::Toestand::Geen);
        QVERIFY(!stem.heeftStem());
        QTRY_COMPARE(gestart.count(), 1);
        QCOMPARE(stem.lees(QStringLiteral("Hallo")), nullptr);
        QCOMPARE(stem.klanken(QStringLiteral("Hallo")), QString());
    }
    m_stem = std::make_unique<Stem>();
    QVERIFY(m_stem->wachtOpStart(20000));
}

// eSpeak keeps its state in the process: a second voice waits until the first has gone, and a
// text given to it meanwhile is read once it has started.
void TstStem::eenStemTegelijk()
{
    auto tweede = std::make_unique<Stem>();
    QVERIFY(!tweede->wachtOpStart(300));
    QCOMPARE(tweede->toestand(), Stem::Toestand::Bezig);
    const std::shared_ptr<Voorlezing> v = tweede->lees(QStringLiteral("Even wachten."));
    QVERIFY(v);
    m_stem.reset();
    QVERIFY(tweede->wachtOpStart(20000));
    std::vector<float> stuk(4800);
    for (int i = 0; i < 200 && !v->klaar(); ++i) {
        v->wacht(100);
        v->geefFrames(stuk.data(), int(stuk.size()));
    }
    QVERIFY(v->klaar());
    QCOMPARE(v->woorden().size(), 2);
    m_stem = std::move(tweede);
}

QTEST_GUILESS_MAIN(TstStem)
#include "tst_stem.moc"

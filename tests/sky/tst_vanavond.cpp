// Belgian time whatever the computer's zone (this test runs in New Zealand's), the moment the sky
// opens on, and the words of the list "Vanavond te zien". The expected lists were checked by hand
// against astropy (altitudes and azimuths at the times named, the highest point between the end
// of civil twilight and midnight, the Moon's rising, setting and elongation): see
// tools/hemel/maak_referentie.py for how that library is set up.

#include "hemelrekening.h"
#include "hemeltijd.h"
#include "vanavond.h"

#include <QFile>
#include <QTest>

namespace {
const Plaats brussel{QStringLiteral("Brussel"), QStringLiteral("België"), 50.8504, 4.3488};
const Plaats groningen{QStringLiteral("Groningen"), QStringLiteral("Nederland"), 53.2192, 6.5667};
const Plaats aarlen{QStringLiteral("Aarlen"), QStringLiteral("België"), 49.6833, 5.8167};

QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}
}

class TstVanavond : public QObject {
    Q_OBJECT
private slots:
    void belgischeTijd();
    void standaardMoment_data();
    void standaardMoment();
    void richting_data();
    void richting();
    void hoogte();
    void omTijd_data();
    void omTijd();
    void teZien_data();
    void teZien();
    void sterrenOntbreken();
};

void TstVanavond::belgischeTijd()
{
    QVERIFY(Hemeltijd::belgischeTijd().isValid());
    // Summer time from the last Sunday of March to the last Sunday of October, 01:00 UTC.
    QCOMPARE(Hemeltijd::lokaal(QDate(2025, 3, 29), QTime(21, 0)), utc("2025-03-29T20:00:00Z"));
    QCOMPARE(Hemeltijd::lokaal(QDate(2025, 3, 30), QTime(21, 0)), utc("2025-03-30T19:00:00Z"));
    QCOMPARE(Hemeltijd::lokaal(QDate(2025, 10, 26), QTime(21, 0)), utc("2025-10-26T20:00:00Z"));
    QCOMPARE(Hemeltijd::beginVan(QDate(2025, 3, 30)).secsTo(Hemeltijd::beginVan(QDate(2025, 3, 31))), 23 * 3600);
    QCOMPARE(Hemeltijd::beginVan(QDate(2025, 10, 26)).secsTo(Hemeltijd::beginVan(QDate(2025, 10, 27))), 25 * 3600);
    QCOMPARE(Hemeltijd::beginVan(QDate(2026, 10, 25)), utc("2026-10-24T22:00:00Z"));
    // Today in Belgium, not in New Zealand: at most a day apart, and the same as Brussels says.
    QCOMPARE(Hemeltijd::vandaag(), QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Brussels")).date());
}

void TstVanavond::standaardMoment_data()
{
    // Sunsets from the reference table (tests/sky/referentie.tsv).
    QTest::addColumn<Plaats>("plaats");
    QTest::addColumn<QDate>("dag");
    QTest::addColumn<QDateTime>("verwacht");
    QTest::newRow("winter: 21:00") << aarlen << QDate(2030, 1, 15) << utc("2030-01-15T20:00:00Z");
    QTest::newRow("before summer time: 21:00") << brussel << QDate(2025, 3, 29) << utc("2025-03-29T20:00:00Z");
    QTest::newRow("first day of summer time: sunset 20:05 + 1 h") << groningen << QDate(2025, 3, 30)
        << utc("2025-03-30T19:05:29Z");
    QTest::newRow("longest day: sunset 22:00 + 1 h") << brussel << QDate(2025, 6, 21) << utc("2025-06-21T21:00:04Z");
    QTest::newRow("Groningen in June: sunset 22:05 + 1 h") << groningen << QDate(2025, 6, 25) << utc("2025-06-25T21:05:13Z");
}

void TstVanavond::standaardMoment()
{
    QFETCH(Plaats, plaats);
    QFETCH(QDate, dag);
    QFETCH(QDateTime, verwacht);
    const QDateTime moment = Hemeltijd::standaardMoment(plaats, dag);
    QVERIFY2(std::abs(moment.secsTo(verwacht)) <= 120, qPrintable(moment.toString(Qt::ISODate)));
    QCOMPARE(moment.timeZone(), Hemeltijd::belgischeTijd());
}

void TstVanavond::richting_data()
{
    QTest::addColumn<double>("azimut");
    QTest::addColumn<QString>("woorden");
    QTest::addColumn<QString>("letters");
    QTest::newRow("0") << 0.0 << "in het noorden" << "N";
    QTest::newRow("22.4") << 22.4 << "in het noorden" << "N";
    QTest::newRow("22.5") << 22.5 << "in het noordoosten" << "NO";
    QTest::newRow("90") << 90.0 << "in het oosten" << "O";
    QTest::newRow("135") << 135.0 << "in het zuidoosten" << "ZO";
    QTest::newRow("180") << 180.0 << "in het zuiden" << "Z";
    QTest::newRow("225") << 225.0 << "in het zuidwesten" << "ZW";
    QTest::newRow("270") << 270.0 << "in het westen" << "W";
    QTest::newRow("315") << 315.0 << "in het noordwesten" << "NW";
    QTest::newRow("337.4") << 337.4 << "in het noordwesten" << "NW";
    QTest::newRow("337.5") << 337.5 << "in het noorden" << "N";
    QTest::newRow("359.9") << 359.9 << "in het noorden" << "N";
    QTest::newRow("-90") << -90.0 << "in het westen" << "W";
    QTest::newRow("450") << 450.0 << "in het oosten" << "O";
}

void TstVanavond::richting()
{
    QFETCH(double, azimut);
    QFETCH(QString, woorden);
    QFETCH(QString, letters);
    QCOMPARE(Vanavond::richting(azimut), woorden);
    QCOMPARE(Vanavond::windstreek(azimut), letters);
}

void TstVanavond::hoogte()
{
    const QList<QPair<double, QString>> tabel = {{5, "laag"}, {19.9, "laag"}, {20, "halfhoog"},
        {44.9, "halfhoog"}, {45, "hoog"}, {89, "hoog"}};
    for (const auto& [graden, woord] : tabel)
        QCOMPARE(Vanavond::hoogte(graden), woord);
}

void TstVanavond::omTijd_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QDate>("dag");
    QTest::addColumn<QString>("woorden");
    const QDate dag(2025, 10, 25);    // the night summer time ends
    QTest::newRow("whole hour") << utc("2025-10-25T19:00:00Z") << dag << "om 21 uur";
    QTest::newRow("quarter") << utc("2025-10-25T19:15:00Z") << dag << "om 21.15 uur";
    QTest::newRow("to the nearest minute") << utc("2025-10-25T19:05:31Z") << dag << "om 21.06 uur";
    QTest::newRow("afternoon") << utc("2025-10-25T11:09:00Z") << dag << "om 13.09 uur";
    QTest::newRow("midnight") << utc("2025-10-25T22:00:00Z") << dag << "om middernacht";
    QTest::newRow("a few seconds before midnight") << utc("2025-10-25T21:59:50Z") << dag << "om middernacht";
    QTest::newRow("after the clocks went back") << utc("2025-10-26T02:40:00Z") << dag << "vannacht om 3.40 uur";
    QTest::newRow("next morning") << utc("2025-10-26T08:05:00Z") << dag << "morgen om 9.05 uur";
}

void TstVanavond::omTijd()
{
    QFETCH(QDateTime, moment);
    QFETCH(QDate, dag);
    QFETCH(QString, woorden);
    QCOMPARE(Vanavond::omTijd(moment, dag), woorden);
}

void TstVanavond::teZien_data()
{
    QTest::addColumn<Plaats>("plaats");
    QTest::addColumn<QDate>("dag");
    QTest::addColumn<QStringList>("regels");
    // The day summer time ends. Mercury (2.7 degrees at most after sunset) and Mars (4.2) set in
    // the twilight; Venus is a morning star; Jupiter rises in the evening; Saturn is due south at 22:00.
    QTest::newRow("Groningen 2025-10-26") << groningen << QDate(2025, 10, 26) << QStringList{
        "Maan: wassende sikkel, op om 13.10 uur, onder om 19.08 uur",
        "Mercurius: staat te dicht bij de zon om te zien",
        "Venus: staat vanavond onder de horizon",
        "Mars: staat te dicht bij de zon om te zien",
        "Jupiter: laag in het oosten, om middernacht",
        "Saturnus: halfhoog in het zuiden, om 22 uur"};
    // The day summer time begins, a day and a half after new moon.
    QTest::newRow("Brussel 2025-03-30") << brussel << QDate(2025, 3, 30) << QStringList{
        "Maan: wassende sikkel, onder om 22.07 uur, op morgen om 7.52 uur",
        "Mercurius: staat vanavond onder de horizon",
        "Venus: staat vanavond onder de horizon",
        "Mars: hoog in het zuiden, om 20.50 uur",
        "Jupiter: hoog in het zuidwesten, om 20.50 uur",
        "Saturnus: staat vanavond onder de horizon"};
    QTest::newRow("Groningen 2026-03-28") << groningen << QDate(2026, 3, 28) << QStringList{
        "Maan: wassende maan, op om 13.23 uur, onder morgen om 6.13 uur",
        "Mercurius: staat vanavond onder de horizon",
        "Venus: laag in het westen, om 19.40 uur",
        "Mars: staat vanavond onder de horizon",
        "Jupiter: hoog in het zuiden, om 19.40 uur",
        "Saturnus: staat vanavond onder de horizon"};
    QTest::newRow("Aarlen 2030-01-15") << aarlen << QDate(2030, 1, 15) << QStringList{
        "Maan: wassende maan, op om 13.20 uur, onder vannacht om 5.57 uur",
        "Mercurius: staat vanavond onder de horizon",
        "Venus: staat vanavond onder de horizon",
        "Mars: laag in het zuidwesten, om 17.45 uur",
        "Jupiter: staat vanavond onder de horizon",
        "Saturnus: hoog in het zuiden, om 20 uur"};
}

void TstVanavond::teZien()
{
    QFETCH(Plaats, plaats);
    QFETCH(QDate, dag);
    QFETCH(QStringList, regels);
    QCOMPARE(Vanavond::teZien(plaats, dag, false), regels);
}

void TstVanavond::sterrenOntbreken()
{
    const QStringList zonder = Vanavond::teZien(brussel, QDate(2025, 3, 30), false);
    const QStringList met = Vanavond::teZien(brussel, QDate(2025, 3, 30), true);
    QCOMPARE(met.mid(0, zonder.size()), zonder);
    QCOMPARE(met.size(), zonder.size() + 1);
    QCOMPARE(met.last(), QStringLiteral("Sterren: het bestand met de sterren ontbreekt of is beschadigd, "
                                        "dus je ziet alleen de maan en de planeten"));
}

QTEST_GUILESS_MAIN(TstVanavond)
#include "tst_vanavond.moc"

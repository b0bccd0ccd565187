// The positions, the Moon's phase and the rising and setting times against a table made once with
// an independent library (tools/hemel/maak_referentie.py, astropy): altitude and azimuth of the
// Sun, the Moon and five planets as angular separation within 0.2 degrees, the Moon's lit
// fraction within 0.01, the direction of its lit edge within 3 degrees, rising and setting
// within 2 minutes; and the stars by the sidereal time.

#include "hemelrekening.h"
#include "hemeltijd.h"

#include <QFile>
#include <QTest>
#include <cmath>

namespace {

constexpr double graad = M_PI / 180.0;

double scheiding(HorizonPlek a, HorizonPlek b)
{
    const double c = std::sin(a.hoogte * graad) * std::sin(b.hoogte * graad) +
                     std::cos(a.hoogte * graad) * std::cos(b.hoogte * graad) * std::cos((a.azimut - b.azimut) * graad);
    return std::acos(std::clamp(c, -1.0, 1.0)) / graad;
}

double hoekVerschil(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

QList<QStringList> referentie(const QString& soort)
{
    QFile f(QStringLiteral(TEST_HEMEL "/referentie.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("tests/sky/referentie.tsv is missing");
    QList<QStringList> regels;
    for (const QByteArray& r : f.readAll().split('\n'))
        if (r.startsWith(soort.toUtf8() + '\t'))
            regels.append(QString::fromUtf8(r).split(QLatin1Char('\t')));
    return regels;
}

QDateTime utc(const QString& iso)
{
    return QDateTime::fromString(iso, Qt::ISODate).toUTC();
}
}

class TstHemelrekening : public QObject {
    Q_OBJECT
private slots:
    void posities_data();
    void posities();
    void opEnOnder_data();
    void opEnOnder();
    void sterrenDoorSterrentijd();
    void hemelToestand_data();
    void hemelToestand();
    void brekingHeftOpBijDeHorizon();
};

void TstHemelrekening::posities_data()
{
    QTest::addColumn<QStringList>("r");
    const QList<QStringList> regels = referentie(QStringLiteral("positie"));
    QVERIFY(regels.size() >= 60);
    for (const QStringList& r : regels)
        QTest::newRow(qPrintable(r[1] + QLatin1Char(' ') + r[2])) << r;
}

void TstHemelrekening::posities()
{
    QFETCH(QStringList, r);
    const Waarnemer w(r[3].toDouble(), r[4].toDouble(), utc(r[1]));
    const Hemellichaam lichamen[] = {Hemellichaam::Zon, Hemellichaam::Maan, Hemellichaam::Mercurius,
        Hemellichaam::Venus, Hemellichaam::Mars, Hemellichaam::Jupiter, Hemellichaam::Saturnus};
    int kolom = 5;
    QStringList fouten;
    for (const Hemellichaam l : lichamen) {
        const HorizonPlek verwacht{r[kolom].toDouble(), r[kolom + 1].toDouble()};
        const HorizonPlek plek = w.plekVan(l);
        kolom += 2;
        const double afstand = scheiding(plek, verwacht);
        if (afstand > 0.2)
            fouten << QStringLiteral("%1: %2 degrees from the reference (altitude %3 for %4, azimuth %5 for %6)")
                          .arg(naamVan(l)).arg(afstand).arg(plek.hoogte).arg(verwacht.hoogte)
                          .arg(plek.azimut).arg(verwacht.azimut);
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QLatin1String("; "))));
    const MaanBeeld maan = w.maan();
    const double verlicht = r[kolom].toDouble();
    QVERIFY2(std::fabs(maan.verlicht - verlicht) <= 0.01,
             qPrintable(QStringLiteral("lit fraction %1 for %2").arg(maan.verlicht).arg(verlicht)));
    // Near new and full moon the lit edge's direction hardly shows (and is ill-defined).
    if (verlicht > 0.05 && verlicht < 0.95)
        QVERIFY2(hoekVerschil(maan.helderRandHoek, r[kolom + 1].toDouble()) <= 3,
                 qPrintable(QStringLiteral("lit edge at %1 degrees for %2").arg(maan.helderRandHoek).arg(r[kolom + 1])));
}

void TstHemelrekening::opEnOnder_data()
{
    QTest::addColumn<QStringList>("r");
    const QList<QStringList> regels = referentie(QStringLiteral("opondergang"));
    QVERIFY(regels.size() >= 20);
    for (const QStringList& r : regels)
        QTest::newRow(qPrintable(r[1] + QLatin1Char(' ') + r[2])) << r;
}

void TstHemelrekening::opEnOnder()
{
    QFETCH(QStringList, r);
    const QDate dag = QDate::fromString(r[1], Qt::ISODate);
    const double breedte = r[3].toDouble(), lengte = r[4].toDouble();
    const QDateTime van = Hemeltijd::beginVan(dag), tot = Hemeltijd::beginVan(dag.addDays(1));
    const OpEnOnder zon = ::opEnOnder(Hemellichaam::Zon, breedte, lengte, van, tot);
    const OpEnOnder maan = ::opEnOnder(Hemellichaam::Maan, breedte, lengte, van, tot);
    const std::optional<QDateTime> gevonden[] = {zon.op, zon.onder, maan.op, maan.onder};
    const char* namen[] = {"sunrise", "sunset", "moonrise", "moonset"};
    for (int i = 0; i < 4; ++i) {
        const QString verwacht = r[5 + i];
        const QString tekst = gevonden[i] ? gevonden[i]->toString(Qt::ISODate) : QStringLiteral("-");
        if (verwacht == QLatin1String("-") || !gevonden[i]) {
            QVERIFY2(verwacht == QLatin1String("-") && !gevonden[i],
                     qPrintable(QStringLiteral("%1: %2, reference %3").arg(namen[i], tekst, verwacht)));
            continue;
        }
        const qint64 verschil = std::abs(gevonden[i]->secsTo(utc(verwacht)));
        QVERIFY2(verschil <= 120, qPrintable(QStringLiteral("%1: %2, reference %3").arg(namen[i], tekst, verwacht)));
    }
}

void TstHemelrekening::sterrenDoorSterrentijd()
{
    // The Pole Star stands at the latitude in the north, within its distance from the pole (J2000
    // declination 89.26 degrees); a star on the celestial equator that culminates is due south at
    // 90 degrees minus the latitude. The sidereal time puts the meridian where the star's right
    // ascension, brought to the date, is.
    const Plaats groningen{QStringLiteral("Groningen"), QStringLiteral("Nederland"), 53.2192, 6.5667};
    for (int uur = 0; uur < 24; uur += 5) {
        const Waarnemer w(groningen, QDateTime(QDate(2025, 11, 3), QTime(uur, 0), QTimeZone::utc()));
        const HorizonPlek pool = w.plekVanSter(37.9546, 89.2641);
        QVERIFY2(std::fabs(pool.hoogte - groningen.breedte) <= 0.75, qPrintable(QString::number(pool.hoogte)));
        QVERIFY(hoekVerschil(pool.azimut, 0) <= 1.3);
        // A star of declination 0 whose right ascension (of the date) is the sidereal time.
        const HorizonPlek opMeridiaan = w.plekVanSter(w.sterrentijd() - 0.35, 0);
        QVERIFY2(std::fabs(opMeridiaan.hoogte - (90 - groningen.breedte)) <= 0.2, qPrintable(QString::number(opMeridiaan.hoogte)));
        QVERIFY2(hoekVerschil(opMeridiaan.azimut, 180) <= 0.3, qPrintable(QString::number(opMeridiaan.azimut)));
    }
}

void TstHemelrekening::hemelToestand_data()
{
    QTest::addColumn<double>("hoogte");
    QTest::addColumn<HemelToestand>("toestand");
    QTest::newRow("high") << 30.0 << HemelToestand::Dag;
    QTest::newRow("setting") << -0.8 << HemelToestand::Dag;
    QTest::newRow("just set") << -0.9 << HemelToestand::BurgerlijkeSchemering;
    QTest::newRow("civil") << -5.9 << HemelToestand::BurgerlijkeSchemering;
    QTest::newRow("nautical") << -6.1 << HemelToestand::NautischeSchemering;
    QTest::newRow("astronomical") << -12.1 << HemelToestand::AstronomischeSchemering;
    QTest::newRow("still astronomical") << -17.9 << HemelToestand::AstronomischeSchemering;
    QTest::newRow("night") << -18.1 << HemelToestand::Nacht;
}

void TstHemelrekening::hemelToestand()
{
    QFETCH(double, hoogte);
    QFETCH(HemelToestand, toestand);
    QCOMPARE(hemelToestandBij(hoogte), toestand);
}

void TstHemelrekening::brekingHeftOpBijDeHorizon()
{
    // At sunset (the Sun's centre at -0.833 degrees, which counts 34' of refraction) the refracted
    // Sun stands about half a degree higher; high up, refraction is a minute of arc at most.
    const Plaats brussel{QStringLiteral("Brussel"), QStringLiteral("België"), 50.8504, 4.3488};
    const QDateTime onder = *::opEnOnder(Hemellichaam::Zon, brussel.breedte, brussel.lengte,
                                         Hemeltijd::lokaal(QDate(2025, 6, 21), QTime(12, 0)),
                                         Hemeltijd::beginVan(QDate(2025, 6, 22))).onder;
    const double zonder = Waarnemer(brussel, onder).plekVan(Hemellichaam::Zon).hoogte;
    const double met = Waarnemer(brussel, onder, Breking::Met).plekVan(Hemellichaam::Zon).hoogte;
    QVERIFY2(met - zonder > 0.4 && met - zonder < 0.7, qPrintable(QString::number(met - zonder)));
    const QDateTime middag = Hemeltijd::lokaal(QDate(2025, 6, 21), QTime(13, 45));
    const double hoogZonder = Waarnemer(brussel, middag).plekVan(Hemellichaam::Zon).hoogte;
    const double hoogMet = Waarnemer(brussel, middag, Breking::Met).plekVan(Hemellichaam::Zon).hoogte;
    QVERIFY(hoogMet - hoogZonder > 0 && hoogMet - hoogZonder < 1.0 / 60);
    // The sky's state goes by the true depth: at sunset the day is just over, refraction or not.
    QCOMPARE(Waarnemer(brussel, onder.addSecs(60), Breking::Met).hemelToestand(), HemelToestand::BurgerlijkeSchemering);
    QCOMPARE(Waarnemer(brussel, onder.addSecs(-60), Breking::Met).hemelToestand(), HemelToestand::Dag);
}

QTEST_GUILESS_MAIN(TstHemelrekening)
#include "tst_hemelrekening.moc"

// The figures for drawing the sky: the view's projection, the stars' dots and colours, the sky's
// colour by the Sun's depth.

#include "hemelbeeld.h"

#include <QTest>
#include <cmath>

class TstHemelbeeld : public QObject {
    Q_OBJECT
private slots:
    void kijkvlak_data();
    void kijkvlak();
    void vormenBlijvenGelijk();
    void sterren();
    void hemelKleurDonkertMetDeZon();
};

void TstHemelbeeld::kijkvlak_data()
{
    QTest::addColumn<double>("kijkAzimut");
    QTest::newRow("south") << 180.0;
    QTest::newRow("north") << 0.0;
    QTest::newRow("north-west") << 315.0;
}

void TstHemelbeeld::kijkvlak()
{
    // The middle of the view at 30 degrees straight ahead; the horizon 45 degrees to either side at
    // the left and right edges; the horizon straight ahead at the bottom, 60 degrees at the top;
    // the horizon bends down towards the middle.
    QFETCH(double, kijkAzimut);
    const Hemelbeeld::Kijkvlak vlak(kijkAzimut);
    const QRectF r = vlak.rechthoek();
    auto punt = [&](double hoogte, double azimut) { return *vlak.punt(HorizonPlek{hoogte, azimut}); };
    auto dichtbij = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1e-9; };
    QVERIFY(dichtbij(punt(30, kijkAzimut), QPointF(0, 0)));
    QCOMPARE(punt(0, kijkAzimut - 45).x(), -1.0);
    QCOMPARE(punt(0, kijkAzimut + 45).x(), 1.0);
    QVERIFY(dichtbij(punt(0, kijkAzimut), QPointF(0, r.top())));
    QVERIFY(dichtbij(punt(60, kijkAzimut), QPointF(0, r.bottom())));
    QVERIFY(punt(0, kijkAzimut + 45).y() > r.top());
    QCOMPARE(r.left(), -1.0);
    QVERIFY(r.width() / r.height() > 1.5 && r.width() / r.height() < 1.8);
    // Straight behind the observer, below the horizon, is the one point without an image.
    QVERIFY(!vlak.punt(HorizonPlek{-30, kijkAzimut + 180}));
    QVERIFY(vlak.punt(HorizonPlek{-29, kijkAzimut + 180}));
}

void TstHemelbeeld::vormenBlijvenGelijk()
{
    // A small square of sky keeps its shape anywhere in the view (the projection is conformal):
    // a degree of azimuth at altitude h is cos(h) degrees across the sky.
    const Hemelbeeld::Kijkvlak vlak(180);
    for (const auto& [h, a] : {std::pair{5.0, 140.0}, {30.0, 180.0}, {55.0, 220.0}}) {
        const QPointF m = *vlak.punt({h, a});
        const double langsHoogte = QLineF(m, *vlak.punt({h + 0.01, a})).length();
        const double langsAzimut = QLineF(m, *vlak.punt({h, a + 0.01 / std::cos(h * M_PI / 180)})).length();
        QVERIFY2(std::fabs(langsHoogte / langsAzimut - 1) < 1e-3, qPrintable(QString::number(langsHoogte / langsAzimut)));
    }
}

void TstHemelbeeld::sterren()
{
    // Brighter stars, bigger dots, within limits.
    QVERIFY(Hemelbeeld::stipStraal(-1.46) > Hemelbeeld::stipStraal(0.03));
    QVERIFY(Hemelbeeld::stipStraal(0.03) > Hemelbeeld::stipStraal(1.97));
    QVERIFY(Hemelbeeld::stipStraal(1.97) > Hemelbeeld::stipStraal(4.5));
    QVERIFY(Hemelbeeld::stipStraal(4.5) >= 0.7 && Hemelbeeld::stipStraal(-5) <= 4.5);
    // Rigel (B-V -0.03) bluish, Betelgeuze (1.5) orange, the Sun's colour (0.65) warm white;
    // beyond the table the ends hold.
    const QColor rigel = Hemelbeeld::sterKleur(-0.03), betelgeuze = Hemelbeeld::sterKleur(1.5);
    QVERIFY(rigel.blue() > rigel.red());
    QVERIFY(betelgeuze.red() > betelgeuze.green() && betelgeuze.green() > betelgeuze.blue());
    const QColor zon = Hemelbeeld::sterKleur(0.65);
    QVERIFY(zon.red() >= zon.green() && zon.green() > zon.blue() && zon.blue() > 180);
    QCOMPARE(Hemelbeeld::sterKleur(3.0), Hemelbeeld::sterKleur(1.5));
    QCOMPARE(Hemelbeeld::sterKleur(-1.0), Hemelbeeld::sterKleur(-0.3));
}

void TstHemelbeeld::hemelKleurDonkertMetDeZon()
{
    const HemelToestand volgorde[] = {HemelToestand::Dag, HemelToestand::BurgerlijkeSchemering,
        HemelToestand::NautischeSchemering, HemelToestand::AstronomischeSchemering, HemelToestand::Nacht};
    for (int i = 1; i < 5; ++i)
        QVERIFY(Hemelbeeld::hemelKleur(volgorde[i]).lightness() < Hemelbeeld::hemelKleur(volgorde[i - 1]).lightness());
}

QTEST_GUILESS_MAIN(TstHemelbeeld)
#include "tst_hemelbeeld.moc"

#pragma once

#include "hemelgegevens.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

struct ln_equ_posn;

// Where the Sun, the Moon, the planets and the stars stand for someone in a town at a moment:
// positions from libnova (VSOP87 for the Sun and planets, ELP 2000-82B for the Moon), seen from
// the town at sea level (with the parallax, which matters for the Moon), altitude and azimuth in
// degrees, the azimuth from north through east.

enum class Hemellichaam { Zon, Maan, Mercurius, Venus, Mars, Jupiter, Saturnus };
inline constexpr Hemellichaam allePlaneten[] = {Hemellichaam::Mercurius, Hemellichaam::Venus,
    Hemellichaam::Mars, Hemellichaam::Jupiter, Hemellichaam::Saturnus};

// "Zon", "Maan", "Mercurius", ..., "Saturnus".
QString naamVan(Hemellichaam lichaam);

struct HorizonPlek {
    double hoogte = 0;  // degrees above the horizon
    double azimut = 0;  // degrees from north through east, 0 to 360
};

// Without refraction a body stands where geometry puts it (as the accuracy tests compare); with
// it, as the eye sees it through the air (half a degree higher at the horizon).
enum class Breking { Zonder, Met };

enum class MaanFase {
    NieuweMaan, WassendeSikkel, EersteKwartier, WassendeMaan,
    VolleMaan, AfnemendeMaan, LaatsteKwartier, AfnemendeSikkel
};
// "nieuwe maan", "wassende sikkel", "eerste kwartier", "wassende maan", "volle maan",
// "afnemende maan", "laatste kwartier", "afnemende sikkel".
QString naamVan(MaanFase fase);

struct MaanBeeld {
    HorizonPlek plek;
    double verlicht = 0;        // the lit fraction of the disc, 0 to 1
    double elongatie = 0;       // the Moon's ecliptic longitude minus the Sun's, 0 to 360
    MaanFase fase = MaanFase::NieuweMaan;
    // The direction from the disc's centre to the middle of its lit edge, as the observer sees it:
    // degrees from straight up (towards the zenith), clockwise, so 90 is to the right.
    double helderRandHoek = 0;
};

// The sky's state by the Sun's centre below the horizon (without refraction): day while the Sun
// is up (above -0.833 degrees), then civil, nautical and astronomical twilight down to -6, -12
// and -18 degrees, and night below.
enum class HemelToestand { Dag, BurgerlijkeSchemering, NautischeSchemering, AstronomischeSchemering, Nacht };
HemelToestand hemelToestandBij(double zonHoogte);

namespace Horizon {
inline constexpr double zonOpOnder = -0.833;    // the Sun's centre at rising and setting
inline constexpr double maanOpOnder = 0.125;    // the Moon's centre, seen from the Earth's centre
inline constexpr double burgerlijk = -6;
inline constexpr double nautisch = -12;
inline constexpr double astronomisch = -18;
}

// The sky seen from one place at one moment. Cheap to make; the positions are worked out when
// asked for.
class Waarnemer {
public:
    Waarnemer(double breedte, double lengte, const QDateTime& moment, Breking breking = Breking::Zonder);
    Waarnemer(const Plaats& plaats, const QDateTime& moment, Breking breking = Breking::Zonder)
        : Waarnemer(plaats.breedte, plaats.lengte, moment, breking) {}

    HorizonPlek plekVan(Hemellichaam lichaam) const;
    // A star by its place of J2000, brought to the date (precession).
    HorizonPlek plekVanSter(double rechteKlimming, double declinatie) const;
    HorizonPlek plekVan(const Ster& ster) const { return plekVanSter(ster.rechteKlimming, ster.declinatie); }
    MaanBeeld maan() const;
    // By the Sun's true altitude, without refraction.
    HemelToestand hemelToestand() const;

    // Local apparent sidereal time in degrees (0 to 360): the right ascension on the meridian.
    double sterrentijd() const;
    double juliaanseDag() const { return m_jd; }
    QDateTime moment() const { return m_moment; }

private:
    HorizonPlek naarHorizon(double ra, double dec) const;
    HorizonPlek naarHorizon(double ra, double dec, Breking breking) const;
    // Right ascension and declination of the date, seen from the town.
    struct ln_equ_posn gezienVanHier(Hemellichaam lichaam) const;

    double m_breedte;
    double m_lengte;
    QDateTime m_moment;
    Breking m_breking;
    double m_jd;    // Julian day, UT
    double m_jde;   // Julian ephemeris day (TT), for the ephemerides
    double m_sterrentijd;
};

double juliaanseDag(const QDateTime& moment);
QDateTime momentVan(double juliaanseDag);

// Rising and setting of the Sun (centre at -0.833 degrees) or the Moon (centre at +0.125 degrees
// seen from the Earth's centre) between two moments; empty when there is none in between.
struct OpEnOnder {
    std::optional<QDateTime> op;
    std::optional<QDateTime> onder;
};
OpEnOnder opEnOnder(Hemellichaam zonOfMaan, double breedte, double lengte, const QDateTime& van, const QDateTime& tot);
// The Sun's centre passing the given altitude between two moments, going down (or up).
std::optional<QDateTime> zonDoorHoogte(double hoogte, bool dalend, double breedte, double lengte,
                                       const QDateTime& van, const QDateTime& tot);

#include "hemelrekening.h"

#include <libnova/dynamical_time.h>
#include <libnova/julian_day.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/parallax.h>
#include <libnova/precession.h>
#include <libnova/refraction.h>
#include <libnova/saturn.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>
#include <libnova/transform.h>
#include <libnova/venus.h>

#include <QTimeZone>
#include <cmath>

namespace {

constexpr double graad = M_PI / 180.0;
constexpr double kmPerAe = 149597870.7;
constexpr double jdVan1970 = 2440587.5;     // 1970-01-01 00:00 UTC
constexpr double jd2000 = 2451545.0;

double rond360(double hoek)
{
    const double h = std::fmod(hoek, 360.0);
    return h < 0 ? h + 360.0 : h;
}

// The Moon's series to a hundred-thousandth: 0.003 degrees from the full series, thirty times
// quicker (a quarter of a millisecond).
constexpr double maanPrecisie = 1e-5;
void maanPlek(double jde, ln_equ_posn* plek) { ln_get_lunar_equ_coords_prec(jde, plek, maanPrecisie); }
double maanAfstandAe(double jde) { return ln_get_lunar_earth_dist(jde) / kmPerAe; }

// libnova's ephemeris of each body: geocentric right ascension and declination.
void (*ephemerideVan(Hemellichaam lichaam))(double, ln_equ_posn*)
{
    switch (lichaam) {
    case Hemellichaam::Zon: return ln_get_solar_equ_coords;
    case Hemellichaam::Maan: return maanPlek;
    case Hemellichaam::Mercurius: return ln_get_mercury_equ_coords;
    case Hemellichaam::Venus: return ln_get_venus_equ_coords;
    case Hemellichaam::Mars: return ln_get_mars_equ_coords;
    case Hemellichaam::Jupiter: return ln_get_jupiter_equ_coords;
    case Hemellichaam::Saturnus: return ln_get_saturn_equ_coords;
    }
    return ln_get_solar_equ_coords;
}

// The place seen from the Earth's centre, on the equator and equinox of the date. libnova's
// ephemerides give it on the equator of J2000: a quarter of a degree off by 2020, and more each
// year, until it is brought to the date.
ln_equ_posn vanDeDatum(Hemellichaam lichaam, double jde)
{
    ln_equ_posn j2000{}, nu{};
    ephemerideVan(lichaam)(jde, &j2000);
    ln_get_equ_prec2(&j2000, jd2000, jde, &nu);
    return nu;
}

// Altitude above the horizon as the eye sees it through the air: libnova's refraction (Bennett's
// formula) is for the altitude seen, so it is found by a few steps from the true one. Below -2
// degrees nothing is seen and the formula no longer holds.
double metBreking(double hoogte)
{
    if (hoogte < -2.0)
        return hoogte;
    double gezien = hoogte;
    for (int i = 0; i < 4; ++i)
        gezien = hoogte + ln_get_refraction_adj(std::max(gezien, -2.0), 1010.0, 10.0);
    return gezien;
}
}

QString naamVan(Hemellichaam lichaam)
{
    switch (lichaam) {
    case Hemellichaam::Zon: return QStringLiteral("Zon");
    case Hemellichaam::Maan: return QStringLiteral("Maan");
    case Hemellichaam::Mercurius: return QStringLiteral("Mercurius");
    case Hemellichaam::Venus: return QStringLiteral("Venus");
    case Hemellichaam::Mars: return QStringLiteral("Mars");
    case Hemellichaam::Jupiter: return QStringLiteral("Jupiter");
    case Hemellichaam::Saturnus: return QStringLiteral("Saturnus");
    }
    return {};
}

QString naamVan(MaanFase fase)
{
    switch (fase) {
    case MaanFase::NieuweMaan: return QStringLiteral("nieuwe maan");
    case MaanFase::WassendeSikkel: return QStringLiteral("wassende sikkel");
    case MaanFase::EersteKwartier: return QStringLiteral("eerste kwartier");
    case MaanFase::WassendeMaan: return QStringLiteral("wassende maan");
    case MaanFase::VolleMaan: return QStringLiteral("volle maan");
    case MaanFase::AfnemendeMaan: return QStringLiteral("afnemende maan");
    case MaanFase::LaatsteKwartier: return QStringLiteral("laatste kwartier");
    case MaanFase::AfnemendeSikkel: return QStringLiteral("afnemende sikkel");
    }
    return {};
}

HemelToestand hemelToestandBij(double zonHoogte)
{
    if (zonHoogte > Horizon::zonOpOnder)
        return HemelToestand::Dag;
    if (zonHoogte > Horizon::burgerlijk)
        return HemelToestand::BurgerlijkeSchemering;
    if (zonHoogte > Horizon::nautisch)
        return HemelToestand::NautischeSchemering;
    if (zonHoogte > Horizon::astronomisch)
        return HemelToestand::AstronomischeSchemering;
    return HemelToestand::Nacht;
}

double juliaanseDag(const QDateTime& moment)
{
    return jdVan1970 + double(moment.toMSecsSinceEpoch()) / 86400000.0;
}

QDateTime momentVan(double juliaanseDag)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround((juliaanseDag - jdVan1970) * 86400000.0)),
                                          QTimeZone::utc());
}

Waarnemer::Waarnemer(double breedte, double lengte, const QDateTime& moment, Breking breking)
    : m_breedte(breedte), m_lengte(lengte), m_moment(moment.toUTC()), m_breking(breking),
      m_jd(::juliaanseDag(moment)), m_jde(ln_get_jde(m_jd)),
      m_sterrentijd(rond360(ln_get_apparent_sidereal_time(m_jd) * 15.0 + lengte))
{
}

double Waarnemer::sterrentijd() const
{
    return m_sterrentijd;
}

HorizonPlek Waarnemer::naarHorizon(double ra, double dec) const
{
    return naarHorizon(ra, dec, m_breking);
}

HorizonPlek Waarnemer::naarHorizon(double ra, double dec, Breking breking) const
{
    ln_equ_posn equ{ra, dec};
    ln_lnlat_posn waarnemer{m_lengte, m_breedte};
    ln_hrz_posn hrz{};
    ln_get_hrz_from_equ_sidereal_time(&equ, &waarnemer, m_sterrentijd / 15.0 - m_lengte / 15.0, &hrz);
    // libnova counts the azimuth from the south, westwards.
    HorizonPlek plek{hrz.alt, rond360(hrz.az + 180.0)};
    if (breking == Breking::Met)
        plek.hoogte = metBreking(plek.hoogte);
    return plek;
}

ln_equ_posn Waarnemer::gezienVanHier(Hemellichaam lichaam) const
{
    ln_equ_posn equ = vanDeDatum(lichaam, m_jde);
    // Seen from the town at sea level instead of from the Earth's centre: for the Moon up to a
    // degree; for the Sun and the planets less than 0.01 degree, not worth a second ephemeris.
    if (lichaam != Hemellichaam::Maan)
        return equ;
    ln_lnlat_posn waarnemer{m_lengte, m_breedte};
    ln_equ_posn verschuiving{};
    ln_get_parallax(&equ, maanAfstandAe(m_jde), &waarnemer, 0.0, m_jd, &verschuiving);
    return ln_equ_posn{rond360(equ.ra + verschuiving.ra), equ.dec + verschuiving.dec};
}

HorizonPlek Waarnemer::plekVan(Hemellichaam lichaam) const
{
    const ln_equ_posn equ = gezienVanHier(lichaam);
    return naarHorizon(equ.ra, equ.dec);
}

HemelToestand Waarnemer::hemelToestand() const
{
    // The twilights are counted by the Sun's true depth, also where the drawing refracts.
    const ln_equ_posn zon = gezienVanHier(Hemellichaam::Zon);
    return hemelToestandBij(naarHorizon(zon.ra, zon.dec, Breking::Zonder).hoogte);
}

HorizonPlek Waarnemer::plekVanSter(double rechteKlimming, double declinatie) const
{
    ln_equ_posn j2000{rechteKlimming, declinatie};
    ln_equ_posn nu{};
    ln_get_equ_prec2(&j2000, jd2000, m_jde, &nu);
    return naarHorizon(nu.ra, nu.dec);
}

MaanBeeld Waarnemer::maan() const
{
    MaanBeeld beeld;
    const ln_equ_posn maan = gezienVanHier(Hemellichaam::Maan);
    beeld.plek = naarHorizon(maan.ra, maan.dec);
    beeld.verlicht = ln_get_lunar_disk(m_jde);

    ln_lnlat_posn maanEcl{}, zonEcl{};
    ln_get_lunar_ecl_coords(m_jde, &maanEcl, maanPrecisie);
    ln_get_solar_ecl_coords(m_jde, &zonEcl);
    beeld.elongatie = rond360(maanEcl.lng - zonEcl.lng);
    // A quarter, full or new moon is named for about a day on either side.
    static constexpr MaanFase fasen[] = {MaanFase::NieuweMaan, MaanFase::WassendeSikkel,
        MaanFase::EersteKwartier, MaanFase::WassendeMaan, MaanFase::VolleMaan,
        MaanFase::AfnemendeMaan, MaanFase::LaatsteKwartier, MaanFase::AfnemendeSikkel};
    const double e = beeld.elongatie;
    int i;
    if (e < 12 || e >= 348)
        i = 0;
    else if (std::fabs(e - 90) <= 12)
        i = 2;
    else if (std::fabs(e - 180) <= 12)
        i = 4;
    else if (std::fabs(e - 270) <= 12)
        i = 6;
    else
        i = int(e / 90) * 2 + 1;
    beeld.fase = fasen[i];

    // The lit edge faces the Sun: its position angle on the sky (from north through east) is the
    // Sun's as seen from the Moon's place. Seen from the town, north on the sky leans away from
    // the zenith by the parallactic angle.
    const ln_equ_posn zon = vanDeDatum(Hemellichaam::Zon, m_jde);
    const double d0 = zon.dec * graad, d = maan.dec * graad, verschil = (zon.ra - maan.ra) * graad;
    const double positiehoek =
        std::atan2(std::cos(d0) * std::sin(verschil), std::sin(d0) * std::cos(d) - std::cos(d0) * std::sin(d) * std::cos(verschil)) / graad;
    const double uurhoek = (m_sterrentijd - maan.ra) * graad;
    const double phi = m_breedte * graad;
    const double parallactisch =
        std::atan2(std::sin(uurhoek), std::tan(phi) * std::cos(d) - std::sin(d) * std::cos(uurhoek)) / graad;
    beeld.helderRandHoek = rond360(parallactisch - positiehoek);
    return beeld;
}

namespace {

// The altitude of the body's centre seen from the Earth's centre, without refraction, as the
// standard altitudes of rising and setting count it.
double geocentrischeHoogte(Hemellichaam lichaam, double breedte, double lengte, double jd)
{
    ln_equ_posn equ = vanDeDatum(lichaam, ln_get_jde(jd));
    ln_lnlat_posn waarnemer{lengte, breedte};
    ln_hrz_posn hrz{};
    ln_get_hrz_from_equ_sidereal_time(&equ, &waarnemer, ln_get_apparent_sidereal_time(jd), &hrz);
    return hrz.alt;
}

// Every passage of the centre through the horizon between two moments: the altitude every hour
// (the Sun and the Moon stay up or down for longer, here), and where it changes sign, closed in
// on to a second by false position. libnova's own rising and setting (Meeus's interpolation over
// whole days) was minutes off for the Moon, and missed a moonrise now and then.
struct Doorgang {
    double jd;
    bool stijgend;
};
QList<Doorgang> doorgangen(Hemellichaam lichaam, double horizon, double breedte, double lengte,
                           const QDateTime& van, const QDateTime& tot)
{
    QList<Doorgang> uit;
    const double begin = juliaanseDag(van), eind = juliaanseDag(tot);
    if (!(eind > begin) || eind - begin > 3)
        return uit;
    const double stap = 1.0 / 24.0, seconde = 1.0 / 86400.0;
    auto boven = [&](double jd) { return geocentrischeHoogte(lichaam, breedte, lengte, jd) - horizon; };
    double a = begin, ha = boven(a);
    while (a < eind) {
        const double b = std::min(a + stap, eind);
        const double hb = boven(b);
        if ((ha < 0) != (hb < 0)) {
            // Illinois: the end that stays is halved in weight, so both ends keep moving.
            double l = a, hl = ha, r = b, hr = hb, m = a;
            for (int i = 0; i < 40 && r - l > seconde; ++i) {
                m = (l * hr - r * hl) / (hr - hl);
                const double hm = boven(m);
                if (hm == 0)
                    break;
                if ((hm < 0) == (hl < 0)) {
                    l = m;
                    hl = hm;
                    hr /= 2;
                } else {
                    r = m;
                    hr = hm;
                    hl /= 2;
                }
                if (std::fabs(hm) < 1e-5)
                    break;
            }
            uit.append({m, ha < 0});
        }
        a = b;
        ha = hb;
    }
    return uit;
}

std::optional<QDateTime> eerste(const QList<Doorgang>& doorgangen, bool stijgend, const QDateTime& tot)
{
    for (const Doorgang& d : doorgangen) {
        const QDateTime m = momentVan(d.jd);
        if (d.stijgend == stijgend && m < tot)
            return m;
    }
    return std::nullopt;
}
}

OpEnOnder opEnOnder(Hemellichaam zonOfMaan, double breedte, double lengte, const QDateTime& van, const QDateTime& tot)
{
    const bool maan = zonOfMaan == Hemellichaam::Maan;
    const QList<Doorgang> d = doorgangen(maan ? Hemellichaam::Maan : Hemellichaam::Zon,
                                         maan ? Horizon::maanOpOnder : Horizon::zonOpOnder,
                                         breedte, lengte, van, tot);
    return {eerste(d, true, tot), eerste(d, false, tot)};
}

std::optional<QDateTime> zonDoorHoogte(double hoogte, bool dalend, double breedte, double lengte,
                                       const QDateTime& van, const QDateTime& tot)
{
    return eerste(doorgangen(Hemellichaam::Zon, hoogte, breedte, lengte, van, tot), !dalend, tot);
}

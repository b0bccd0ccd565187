/*
 * Turns positions in the sky into points of a flat view, and gives stars and sky their size and
 * colour. Kijkvlak projects around its middle and scales the result so that the horizon at half
 * the view's width from the middle lies at x = 1; rechthoek gives the bounds in those same units.
 * The other functions depend only on their arguments.
 */
#include "hemelbeeld.h"

#include <algorithm>
#include <cmath>

namespace Hemelbeeld {
namespace {

constexpr double graad = M_PI / 180.0;

// Stereographic projection around the middle of the view (altitude h0, azimuth A0): x to the
// right, y up, on the scale of a sphere of radius 1.
std::optional<QPointF> stereografisch(double h, double a, double h0, double a0)
{
    const double dA = (a - a0) * graad;
    const double sh = std::sin(h * graad), ch = std::cos(h * graad);
    const double sh0 = std::sin(h0 * graad), ch0 = std::cos(h0 * graad);
    const double noemer = 1.0 + sh0 * sh + ch0 * ch * std::cos(dA);
    // The point straight opposite the middle has a denominator of 0 and no place on the plane.
    if (noemer < 1e-6)
        return std::nullopt;
    const double k = 2.0 / noemer;
    return QPointF(k * ch * std::sin(dA), k * (ch0 * sh - sh0 * ch * std::cos(dA)));
}
}

Kijkvlak::Kijkvlak(double kijkAzimut, double middenHoogte, double breedte)
    : m_azimut(kijkAzimut), m_hoogte(middenHoogte),
      m_schaal(1.0 / stereografisch(0, breedte / 2, middenHoogte, 0)->x())
{
}

std::optional<QPointF> Kijkvlak::punt(const HorizonPlek& plek) const
{
    const auto p = stereografisch(plek.hoogte, plek.azimut, m_hoogte, m_azimut);
    if (!p)
        return std::nullopt;
    return *p * m_schaal;
}

QRectF Kijkvlak::rechthoek() const
{
    // With the middle above the horizon this is negative. Because y runs upward, the horizon is
    // then the rectangle's top(), and the sky ends equally far on the other side of 0.
    const double onder = stereografisch(0, 0, m_hoogte, 0)->y() * m_schaal;
    return QRectF(QPointF(-1.0, onder), QPointF(1.0, -onder));
}

double stipStraal(double magnitude)
{
    // Magnitude 2 gives 2.1; 5 would give 0.45 and is held at 0.7.
    return std::clamp(3.2 - 0.55 * magnitude, 0.7, 4.5);
}

QColor sterKleur(double kleurindex)
{
    struct Punt {
        double bv;
        int r, g, b;
    };
    // Our own choice of tints, from blue-white to orange-red.
    static constexpr Punt tabel[] = {{-0.3, 160, 190, 255}, {0.0, 210, 225, 255}, {0.3, 248, 247, 255},
                                     {0.6, 255, 242, 215}, {1.0, 255, 214, 160}, {1.5, 255, 176, 110}};
    const double bv = std::clamp(kleurindex, tabel[0].bv, tabel[std::size(tabel) - 1].bv);
    for (std::size_t i = 1; i < std::size(tabel); ++i) {
        if (bv <= tabel[i].bv) {
            const Punt& a = tabel[i - 1];
            const Punt& b = tabel[i];
            // For 1.25, halfway between 1.0 and 1.5, t is 0.5 and the tint (255, 195, 135).
            const double t = (bv - a.bv) / (b.bv - a.bv);
            return QColor(int(std::lround(a.r + t * (b.r - a.r))), int(std::lround(a.g + t * (b.g - a.g))),
                          int(std::lround(a.b + t * (b.b - a.b))));
        }
    }
    return QColor(tabel[std::size(tabel) - 1].r, tabel[std::size(tabel) - 1].g, tabel[std::size(tabel) - 1].b);
}

QColor sterKleur(double kleurindex, double magnitude)
{
    QColor c = sterKleur(kleurindex);
    // Opaque up to magnitude 1.5, 0.8 at 3.0, and 0.6 from 4.5 on.
    c.setAlphaF(float(1.0 - 0.4 * std::clamp((magnitude - 1.5) / 3.0, 0.0, 1.0)));
    return c;
}

QColor hemelKleur(HemelToestand toestand)
{
    switch (toestand) {
    case HemelToestand::Dag: return QColor(0x5B, 0x9B, 0xD5);
    case HemelToestand::BurgerlijkeSchemering: return QColor(0x3A, 0x5F, 0x9A);
    case HemelToestand::NautischeSchemering: return QColor(0x1E, 0x2F, 0x5E);
    case HemelToestand::AstronomischeSchemering: return QColor(0x10, 0x18, 0x36);
    case HemelToestand::Nacht: return QColor(0x05, 0x08, 0x18);
    }
    return QColor(0x05, 0x08, 0x18);
}
}

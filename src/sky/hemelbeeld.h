#pragma once

#include "hemelrekening.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <optional>

// How the sky is drawn: the view a pupil has standing outside, 90 degrees wide from the horizon
// up, in a stereographic projection (the shapes of the constellations stay true, as in a photograph
// taken with a wide lens; the horizon bends a little), and the stars' dots by brightness and colour.
namespace Hemelbeeld {

class Kijkvlak {
public:
    // Looking towards an azimuth (degrees from north through east), the middle of the view at an
    // altitude; 90 degrees of horizon across the view's width.
    explicit Kijkvlak(double kijkAzimut, double middenHoogte = 30.0, double breedte = 90.0);

    // The point in the view's own units: x from -1 (the left end of the horizon) to 1 (its right
    // end), y upwards, 0 in the middle of the view. Empty for a point straight behind the
    // observer, where the projection has no image.
    std::optional<QPointF> punt(const HorizonPlek& plek) const;
    // The rectangle of the view in those units: the whole width of the horizon, from the horizon
    // straight ahead up to the altitude as high above the middle as the horizon is below it.
    QRectF rechthoek() const;
    double kijkAzimut() const { return m_azimut; }

private:
    double m_azimut;
    double m_hoogte;
    double m_schaal;
};

// The radius of a star's dot in pixels of the designed page (scale 1): a magnitude brighter makes
// the dot 0.55 pixels larger; Sirius 4, Vega 3.2, the Pole Star 2.1, the faintest (4.5) 0.7.
double stipStraal(double magnitude);
// The colour of a star by its B-V colour index: blue-white (below 0) through white (0.3) and
// yellowish (0.6, like the Sun) to orange (1.0) and orange-red (1.5 and more). Brighter than the
// true tints, so that a pupil sees them on the screen.
QColor sterKleur(double kleurindex);
// The same, fainter for a faint star: fully opaque to magnitude 1.5, then less, to 60 % at 4.5.
QColor sterKleur(double kleurindex, double magnitude);
// The colour of the sky above the horizon by the sky's state.
QColor hemelKleur(HemelToestand toestand);
}

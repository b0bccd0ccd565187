#pragma once

#include "hemelbeeld.h"
#include "hemelgegevens.h"
#include "hemelrekening.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The sky over a town at a moment as the sky screen draws it, looking one way: the sky's colour
// by the Sun's depth, the constellations' lines and names, the stars (dot by brightness, colour by
// colour index) as far as the sky is dark enough to show them, the Pole Star marked, the planets
// and the Sun with their names, the Moon in its phase and tilt, the ground with the compass
// points on the horizon. Everything is drawn with QPainter in design pixels times a scale, so it
// is as sharp as the device it is drawn on.
namespace Hemelbeeld {

inline constexpr int poolster = 11767;  // HIP number
// The radius of the ring that marks the Pole Star, in design pixels.
inline constexpr double poolsterRing = 7.5;

// Something on the sky a pupil can point at: a planet, the Moon, the Sun or a star with a name.
struct Hemelobject {
    enum class Soort { Planeet, Maan, Zon, Ster };
    Soort soort = Soort::Ster;
    QString naam;
    Hemellichaam lichaam = Hemellichaam::Zon;  // not for a star
    int hip = 0;                               // only for a star
    HorizonPlek plek;                          // as the eye sees it (with refraction)
    QPointF punt;                              // in the view's units (Kijkvlak::punt)
    double straal = 0;                         // how large it is drawn, in design pixels
    double magnitude = 0;                      // only for a star
};

class Hemeltekening {
public:
    Hemeltekening(QList<Ster> sterren, QList<Sterrenbeeld> sterrenbeelden);

    // Works out where everything stands: the part that takes time, once per town and moment.
    void zetMoment(const Plaats& plaats, const QDateTime& moment);
    // Turns the view: cheap, nothing is worked out again.
    void zetRichting(double azimut);
    double richting() const { return m_vlak.kijkAzimut(); }

    // Draws the view into a rectangle of the given size in design pixels at the top left of the
    // painter, at a scale (device-independent pixels per design pixel).
    void teken(QPainter& p, const QSizeF& ontwerp, double schaal) const;

    // The objects drawn in the view now, in drawing order (stars, planets and Sun, Moon).
    QList<Hemelobject> objecten() const;
    // What the drawing shows in the view's units: the view (Kijkvlak::rechthoek), and below its
    // horizon a strip of ground of this height for the compass points.
    static constexpr double grondStrook = 0.08;
    static QRectF beeld();
    // A point of the view in design pixels of a drawing of the given size.
    static QPointF naarOntwerp(QPointF punt, const QSizeF& ontwerp);

    // The Dutch name of the constellation whose lines run through a star; empty if none, or if the
    // lines of two run through it.
    QString sterrenbeeldVan(int hip) const;

    HemelToestand toestand() const { return m_toestand; }
    const MaanBeeld& maan() const { return m_maan; }
    bool sterrenOntbreken() const { return m_sterren.isEmpty(); }
    // The faintest magnitude the sky's brightness lets through: none by day, the brightest in
    // civil twilight, more in nautical twilight, all (to 4.5) in the dark.
    static double grensMagnitude(HemelToestand toestand);
    // Constellation lines and names are drawn once the sky is dark enough to show their stars.
    static bool beeldenZichtbaar(HemelToestand toestand);

private:
    struct Geplaatst {
        const Ster* ster;
        HorizonPlek plek;
    };
    bool zichtbaar(const HorizonPlek& plek) const;

    QList<Ster> m_sterren;
    QList<Sterrenbeeld> m_beelden;
    QHash<int, qsizetype> m_perHip;
    QList<HorizonPlek> m_sterPlekken;  // one per star, in the star list's order
    QList<Hemelobject> m_lichamen;     // Sun and planets, then the Moon
    MaanBeeld m_maan;
    HemelToestand m_toestand = HemelToestand::Nacht;
    Kijkvlak m_vlak{180};
};

// The Moon in its phase and tilt: a disc of the given radius whose lit part faces the direction
// in the picture (degrees from straight up, clockwise).
void tekenMaan(QPainter& p, QPointF midden, double straal, const MaanBeeld& maan);
}

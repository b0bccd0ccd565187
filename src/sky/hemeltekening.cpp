#include "hemeltekening.h"

#include "vanavond.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace Hemelbeeld {
namespace {

// Sizes in design pixels, colours our own.
constexpr double zonStraal = 9;
constexpr double maanStraal = 9;
constexpr double planeetStraal = 3.2;
// From the edge of a dot to its name: room for the keyboard's focus mark around the dot.
constexpr double naamAfstand = 5;
const QColor grondKleur(22, 30, 22);
const QColor horizonLijn(90, 110, 90);
const QColor lijnKleur(110, 140, 210, 150);
const QColor beeldNaamKleur(140, 170, 235);
const QColor sterNaamKleur(215, 215, 190);
const QColor planeetKleur(255, 228, 140);
// The ring around the Pole Star, and its name (a shade apart, so the ring alone has its colour).
const QColor merkKleur(0xFF, 0xD2, 0x3C);
const QColor merkNaamKleur(0xFF, 0xDC, 0x64);

QColor kleurVan(Hemellichaam lichaam)
{
    switch (lichaam) {
    case Hemellichaam::Mercurius: return QColor(220, 210, 200);
    case Hemellichaam::Venus: return QColor(255, 252, 235);
    case Hemellichaam::Mars: return QColor(255, 140, 90);
    case Hemellichaam::Jupiter: return QColor(255, 240, 205);
    case Hemellichaam::Saturnus: return QColor(240, 220, 160);
    case Hemellichaam::Zon: return QColor(255, 236, 120);
    case Hemellichaam::Maan: return QColor(250, 245, 220);
    }
    return Qt::white;
}

// Arial (Liberation Sans through fontconfig) at a size in design pixels.
QFont letter(double pixels, double schaal, bool vet = false, bool cursief = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, int(std::lround(pixels * schaal))));
    f.setBold(vet);
    f.setItalic(cursief);
    return f;
}

// Names are placed one by one, the most important first; a name that finds no free place beside
// its object is left out rather than written over another.
class Namen {
public:
    Namen(QPainter& p, const QRectF& vlak) : m_p(p), m_vlak(vlak) {}

    void bezet(const QRectF& r) { m_bezet.append(r); }

    // Beside the point (right, left, above, below, then the diagonals); a name of an area
    // (midden) first on the point itself.
    bool schrijf(const QString& tekst, const QFont& f, const QColor& kleur, QPointF bij, double afstand, bool altijd,
                 bool midden = false)
    {
        const QFontMetricsF m(f);
        const QSizeF maat(m.horizontalAdvance(tekst), m.height());
        QList<QPointF> kandidaten;
        if (midden)
            kandidaten.append({bij.x() - maat.width() / 2, bij.y() - maat.height() / 2});
        kandidaten << QList<QPointF>{
            {bij.x() + afstand, bij.y() - maat.height() / 2},
            {bij.x() - afstand - maat.width(), bij.y() - maat.height() / 2},
            {bij.x() - maat.width() / 2, bij.y() - afstand - maat.height()},
            {bij.x() - maat.width() / 2, bij.y() + afstand},
            {bij.x() + afstand * 0.7, bij.y() - afstand * 0.7 - maat.height()},
            {bij.x() + afstand * 0.7, bij.y() + afstand * 0.7},
            {bij.x() - afstand * 0.7 - maat.width(), bij.y() - afstand * 0.7 - maat.height()},
            {bij.x() - afstand * 0.7 - maat.width(), bij.y() + afstand * 0.7},
        };
        for (const QPointF& k : kandidaten) {
            const QRectF r(k, maat);
            if (!m_vlak.contains(r))
                continue;
            if (std::any_of(m_bezet.cbegin(), m_bezet.cend(), [&](const QRectF& b) { return b.intersects(r); }))
                continue;
            zet(tekst, f, kleur, r);
            return true;
        }
        if (!altijd)
            return false;
        // Planets and the Moon always have their name: at the first place inside the view.
        for (const QPointF& k : kandidaten)
            if (m_vlak.contains(QRectF(k, maat))) {
                zet(tekst, f, kleur, QRectF(k, maat));
                return true;
            }
        return false;
    }

private:
    void zet(const QString& tekst, const QFont& f, const QColor& kleur, const QRectF& r)
    {
        m_bezet.append(r);
        m_p.setFont(f);
        m_p.setPen(kleur);
        m_p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, tekst);
    }

    QPainter& m_p;
    QRectF m_vlak;
    QList<QRectF> m_bezet;
};
}

double Hemeltekening::grensMagnitude(HemelToestand toestand)
{
    switch (toestand) {
    case HemelToestand::Dag: return -5;
    case HemelToestand::BurgerlijkeSchemering: return 1.0;
    case HemelToestand::NautischeSchemering: return 3.0;
    case HemelToestand::AstronomischeSchemering:
    case HemelToestand::Nacht: break;
    }
    return 99;
}

bool Hemeltekening::beeldenZichtbaar(HemelToestand toestand)
{
    return toestand != HemelToestand::Dag && toestand != HemelToestand::BurgerlijkeSchemering;
}

Hemeltekening::Hemeltekening(QList<Ster> sterren, QList<Sterrenbeeld> sterrenbeelden)
    : m_sterren(std::move(sterren)), m_beelden(std::move(sterrenbeelden))
{
    for (qsizetype i = 0; i < m_sterren.size(); ++i)
        m_perHip.insert(m_sterren[i].hip, i);
}

void Hemeltekening::zetMoment(const Plaats& plaats, const QDateTime& moment)
{
    const Waarnemer w(plaats, moment, Breking::Met);
    m_toestand = w.hemelToestand();
    m_sterPlekken.clear();
    m_sterPlekken.reserve(m_sterren.size());
    for (const Ster& s : m_sterren)
        m_sterPlekken.append(w.plekVan(s));

    m_lichamen.clear();
    m_lichamen.append({Hemelobject::Soort::Zon, naamVan(Hemellichaam::Zon), Hemellichaam::Zon, 0,
                       w.plekVan(Hemellichaam::Zon), {}, zonStraal});
    // By day the planets are lost in the sunlight.
    if (m_toestand != HemelToestand::Dag)
        for (const Hemellichaam planeet : allePlaneten)
            m_lichamen.append({Hemelobject::Soort::Planeet, naamVan(planeet), planeet, 0, w.plekVan(planeet), {},
                               planeetStraal});
    m_maan = w.maan();
    m_lichamen.append({Hemelobject::Soort::Maan, naamVan(Hemellichaam::Maan), Hemellichaam::Maan, 0, m_maan.plek, {},
                       maanStraal});
}

QString Hemeltekening::sterrenbeeldVan(int hip) const
{
    QString naam;
    for (const Sterrenbeeld& b : m_beelden)
        for (const auto& [van, naar] : b.lijnen)
            if (van == hip || naar == hip) {
                // A star that two figures share (Alpheratz, Elnath) belongs to one of them only, which
                // the lines do not say.
                if (!naam.isEmpty() && naam != b.naam)
                    return {};
                naam = b.naam;
            }
    return naam;
}

void Hemeltekening::zetRichting(double azimut) { m_vlak = Kijkvlak(std::fmod(std::fmod(azimut, 360.0) + 360.0, 360.0)); }

bool Hemeltekening::zichtbaar(const HorizonPlek& plek) const
{
    if (plek.hoogte < -1.0)
        return false;
    const double d = std::remainder(plek.azimut - m_vlak.kijkAzimut(), 360.0);
    return std::abs(d) <= 60.0;
}

QRectF Hemeltekening::beeld()
{
    // The view, and below its horizon a strip of ground for the compass points.
    QRectF r = Kijkvlak(0).rechthoek();
    r.setTop(r.top() - grondStrook);
    return r;
}

QPointF Hemeltekening::naarOntwerp(QPointF punt, const QSizeF& ontwerp)
{
    const QRectF r = beeld();
    return QPointF((punt.x() - r.left()) / r.width() * ontwerp.width(),
                   (r.bottom() - punt.y()) / r.height() * ontwerp.height());
}

QList<Hemelobject> Hemeltekening::objecten() const
{
    QList<Hemelobject> uit;
    const QRectF r = m_vlak.rechthoek();  // above the ground strip
    const auto inBeeld = [&](Hemelobject o) {
        const auto q = m_vlak.punt(o.plek);
        if (!q || o.plek.hoogte < 0 || !zichtbaar(o.plek))
            return;
        // The drawing reaches its edges: an object is in view while its middle is.
        if (q->x() < r.left() || q->x() > r.right() || q->y() < r.top() || q->y() > r.bottom())
            return;
        o.punt = *q;
        uit.append(o);
    };
    const double grens = grensMagnitude(m_toestand);
    for (qsizetype i = 0; i < m_sterren.size(); ++i) {
        const Ster& s = m_sterren[i];
        if (s.naam.isEmpty() || s.magnitude > grens)
            continue;
        inBeeld({Hemelobject::Soort::Ster, s.naam, Hemellichaam::Zon, s.hip, m_sterPlekken[i], {}, stipStraal(s.magnitude),
                 s.magnitude});
    }
    for (const Hemelobject& o : m_lichamen)
        inBeeld(o);
    return uit;
}

void Hemeltekening::teken(QPainter& p, const QSizeF& ontwerp, double schaal) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF vlak(QPointF(0, 0), ontwerp * schaal);
    p.setClipRect(vlak);
    const QRectF r = beeld();
    const auto pixels = [&](QPointF q) {
        return QPointF((q.x() - r.left()) / r.width() * vlak.width(), (r.bottom() - q.y()) / r.height() * vlak.height());
    };
    const auto punt = [&](const HorizonPlek& h) -> std::optional<QPointF> {
        if (!zichtbaar(h))
            return std::nullopt;
        const auto q = m_vlak.punt(h);
        if (!q)
            return std::nullopt;
        return pixels(*q);
    };

    // The sky, a little lighter towards the horizon, as the air there scatters more light.
    const QColor boven = hemelKleur(m_toestand);
    const QPointF horizonMidden = pixels(*m_vlak.punt(HorizonPlek{0, m_vlak.kijkAzimut()}));
    QLinearGradient verloop(QPointF(0, 0), QPointF(0, horizonMidden.y()));
    verloop.setColorAt(0, boven);
    verloop.setColorAt(1, boven.lighter(m_toestand == HemelToestand::Dag ? 125 : 170));
    p.fillRect(vlak, verloop);

    Namen namen(p, vlak.adjusted(2 * schaal, 2 * schaal, -2 * schaal, -2 * schaal));
    // The compass points' place under the horizon is taken before any name is written.
    const QFont kompasLetter = letter(14, schaal, true);
    QList<QPair<QRectF, QString>> kompas;
    for (int richting = 0; richting < 360; richting += 45) {
        const auto q = m_vlak.punt(HorizonPlek{0, double(richting)});
        if (!q || std::abs(std::remainder(richting - m_vlak.kijkAzimut(), 360.0)) > 45.01)
            continue;
        const QPointF h = pixels(*q);
        const QString tekst = Vanavond::windstreek(richting);
        const double b = QFontMetricsF(kompasLetter).horizontalAdvance(tekst) + 6 * schaal;
        const double x = std::clamp(h.x() - b / 2, vlak.left() + 3 * schaal, vlak.right() - b - 3 * schaal);
        kompas.append({QRectF(x, h.y() + 3 * schaal, b, 18 * schaal), tekst});
    }

    const double grens = grensMagnitude(m_toestand);
    // Constellation lines between stars that can be seen now.
    QList<QPair<QString, QPointF>> beeldNamen;
    if (beeldenZichtbaar(m_toestand)) {
        p.setPen(QPen(lijnKleur, 0.9 * schaal));
        for (const Sterrenbeeld& b : m_beelden) {
            QPointF som;
            int n = 0;
            for (const auto& [van, naar] : b.lijnen) {
                const auto i = m_perHip.constFind(van), j = m_perHip.constFind(naar);
                if (i == m_perHip.cend() || j == m_perHip.cend())
                    continue;
                const HorizonPlek& a = m_sterPlekken[*i];
                const HorizonPlek& c = m_sterPlekken[*j];
                if (a.hoogte < 0 && c.hoogte < 0)
                    continue;
                const auto qa = punt(a), qc = punt(c);
                if (!qa || !qc)
                    continue;
                p.drawLine(*qa, *qc);
                // The name goes to the middle of the part above the horizon and in view.
                for (const auto& [q, h] : {std::pair(*qa, a.hoogte), std::pair(*qc, c.hoogte)})
                    if (vlak.contains(q) && h > 0) {
                        som += q;
                        ++n;
                    }
            }
            if (n >= 3)
                beeldNamen.append({b.naam, som / n});
        }
    }

    // The stars, faint to bright, so a bright one is never covered by a faint one's dot.
    QList<qsizetype> volgorde;
    for (qsizetype i = 0; i < m_sterren.size(); ++i)
        if (m_sterren[i].magnitude <= grens)
            volgorde.append(i);
    std::sort(volgorde.begin(), volgorde.end(),
              [&](qsizetype a, qsizetype b) { return m_sterren[a].magnitude > m_sterren[b].magnitude; });
    p.setPen(Qt::NoPen);
    for (const qsizetype i : volgorde) {
        const Ster& s = m_sterren[i];
        const auto q = punt(m_sterPlekken[i]);
        if (!q || m_sterPlekken[i].hoogte < -0.5)
            continue;
        const double straal = stipStraal(s.magnitude) * schaal;
        p.setBrush(sterKleur(s.kleurindex, s.magnitude));
        p.drawEllipse(*q, straal, straal);
    }

    // The planets and the Sun with their colour, the Moon in its phase.
    QList<QPair<Hemelobject, QPointF>> lichamen;
    for (const Hemelobject& o : m_lichamen) {
        const auto q = punt(o.plek);
        if (!q || o.plek.hoogte < -1.0)
            continue;
        lichamen.append({o, *q});
        if (o.soort == Hemelobject::Soort::Maan) {
            // Straight up in the picture at the Moon: towards a point a little higher in the sky.
            const auto hoger = punt(HorizonPlek{o.plek.hoogte + 0.5, o.plek.azimut});
            double opwaarts = 0;
            if (hoger)
                opwaarts = std::atan2(hoger->x() - q->x(), q->y() - hoger->y()) * 180.0 / M_PI;
            MaanBeeld gedraaid = m_maan;
            gedraaid.helderRandHoek += opwaarts;
            tekenMaan(p, *q, o.straal * schaal, gedraaid);
        } else if (o.soort == Hemelobject::Soort::Zon) {
            QRadialGradient gloed(*q, o.straal * 2.6 * schaal);
            gloed.setColorAt(0, QColor(255, 250, 220, 230));
            gloed.setColorAt(1, QColor(255, 250, 220, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(gloed);
            p.drawEllipse(*q, o.straal * 2.6 * schaal, o.straal * 2.6 * schaal);
            p.setBrush(kleurVan(o.lichaam));
            p.drawEllipse(*q, o.straal * schaal, o.straal * schaal);
        } else {
            p.setPen(QPen(QColor(0, 0, 0, 120), 0.6 * schaal));
            p.setBrush(kleurVan(o.lichaam));
            p.drawEllipse(*q, o.straal * schaal, o.straal * schaal);
        }
    }

    // The ground hides what is below the horizon.
    QPainterPath grond;
    grond.moveTo(vlak.bottomLeft() + QPointF(-10, 10));
    for (int i = -50; i <= 50; ++i)
        if (const auto q = m_vlak.punt(HorizonPlek{0, m_vlak.kijkAzimut() + i}))
            grond.lineTo(pixels(*q));
    grond.lineTo(vlak.bottomRight() + QPointF(10, 10));
    grond.closeSubpath();
    p.setPen(QPen(horizonLijn, 1.2 * schaal));
    p.setBrush(grondKleur);
    p.drawPath(grond);

    // Names: first the compass points, then the Moon, the planets and the Sun, the Pole Star,
    // the stars with a name, last the constellations.
    p.setFont(kompasLetter);
    p.setPen(QColor(235, 235, 235));
    for (const auto& [vak, tekst] : kompas) {
        p.drawText(vak, Qt::AlignCenter, tekst);
        namen.bezet(vak);
    }
    for (const auto& [o, q] : lichamen)
        namen.bezet(QRectF(q.x() - o.straal * schaal, q.y() - o.straal * schaal, 2 * o.straal * schaal, 2 * o.straal * schaal));
    std::stable_sort(lichamen.begin(), lichamen.end(), [](const auto& a, const auto& b) {
        return (a.first.soort == Hemelobject::Soort::Maan) > (b.first.soort == Hemelobject::Soort::Maan);
    });
    for (const auto& [o, q] : lichamen)
        if (o.plek.hoogte > -0.5)
            namen.schrijf(o.naam, letter(12.5, schaal, true), o.soort == Hemelobject::Soort::Maan ? QColor(245, 240, 215) : planeetKleur,
                          q, (o.straal + naamAfstand) * schaal, true);

    const QFont sterLetter = letter(10.5, schaal);
    // The Pole Star ringed and named first, then the other stars with a name, brightest first.
    for (int ronde = 0; ronde < 2; ++ronde)
        for (auto it = volgorde.crbegin(); it != volgorde.crend(); ++it) {
            const qsizetype i = *it;
            const Ster& s = m_sterren[i];
            if (s.naam.isEmpty() || (s.hip == poolster) != (ronde == 0))
                continue;
            const auto q = punt(m_sterPlekken[i]);
            if (!q || m_sterPlekken[i].hoogte < 0.5 || !vlak.contains(*q))
                continue;
            double afstand = (stipStraal(s.magnitude) + naamAfstand) * schaal;
            if (s.hip == poolster) {
                const double ring = poolsterRing * schaal;
                p.setPen(QPen(merkKleur, 1.6 * schaal));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(*q, ring, ring);
                namen.bezet(QRectF(q->x() - ring, q->y() - ring, 2 * ring, 2 * ring));
                afstand = ring + (naamAfstand - 2) * schaal;
                namen.schrijf(s.naam, letter(12, schaal, true), merkNaamKleur, *q, afstand, true);
            } else {
                namen.schrijf(s.naam, sterLetter, sterNaamKleur, *q, afstand, false);
            }
        }
    if (m_toestand == HemelToestand::Dag) {
        p.setFont(letter(13, schaal, true));
        p.setPen(QColor(255, 255, 255, 230));
        p.drawText(QRectF(vlak.left(), vlak.top() + vlak.height() * 0.35, vlak.width(), 24 * schaal), Qt::AlignCenter,
                   QStringLiteral("Overdag zie je geen sterren: het licht van de zon is veel feller."));
    }
    const QFont beeldLetter = letter(11, schaal, false, true);
    for (const auto& [naam, q] : beeldNamen)
        namen.schrijf(naam, beeldLetter, beeldNaamKleur, q, 10 * schaal, false, true);

    p.restore();
}

void tekenMaan(QPainter& p, QPointF midden, double straal, const MaanBeeld& maan)
{
    p.save();
    p.translate(midden);
    // The lit edge to the right of the local frame.
    p.rotate(maan.helderRandHoek - 90.0);
    p.setPen(Qt::NoPen);
    // The dark part only just shows against the sky, as it does outside.
    p.setBrush(QColor(60, 60, 72, 120));
    p.drawEllipse(QPointF(0, 0), straal, straal);
    const double k = maan.verlicht;
    const double e = std::abs(2 * k - 1) * straal;
    QPainterPath licht;
    licht.moveTo(0, -straal);
    licht.arcTo(QRectF(-straal, -straal, 2 * straal, 2 * straal), 90, -180);
    licht.arcTo(QRectF(-e, -straal, 2 * e, 2 * straal), 270, k > 0.5 ? -180 : 180);
    p.setBrush(QColor(250, 245, 220));
    p.drawPath(licht);
    p.restore();
}
}

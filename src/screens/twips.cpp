/*
 * Turns designed twips into pixel geometry and font sizes at the scale of the page a control lies
 * on. Placing a control stores its twips, and setting its font stores the points, as dynamic
 * properties on the widget itself. When the scale changes, legUit works the pixels out again from
 * those stored values, so rounding does not add up from one scale to the next. Scale and margin
 * are looked up through the control's window at each call, so a control needs its parent before it
 * is placed.
 */
#include "twips.h"

#include <QFont>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace TwipsOmrekening {

namespace {
// What a control keeps of its design, as properties, so that every control kind is placed again
// the same way when its page changes scale.
constexpr const char* eigenTwips = "spTwips";
constexpr const char* eigenPunten = "spPunten";
constexpr const char* eigenPassend = "spPassend";

int rond(double x) { return static_cast<int>(std::lround(x)); }

QRect alsRect(const Twips& t) { return QRect(t.links, t.boven, t.breedte, t.hoogte); }
Twips alsTwips(const QRect& r) { return Twips{r.x(), r.y(), r.width(), r.height()}; }

// Changes the size alone and keeps the rest of the font. For 12 points at scale 1.5 a 96 dpi
// display gets 18 points and a 120 dpi one 14.4: both are 24 pixels high.
void pasLettertypeToe(QWidget* w, double punten, double schaal)
{
    QFont f = w->font();
    // A design point is 4/3 design pixel (96 dpi); the display's own dpi does not enter.
    const double dpi = w->logicalDpiY() > 0 ? w->logicalDpiY() : 96.0;
    f.setPointSizeF(punten * schaal * 96.0 / dpi);
    w->setFont(f);
}

void pasMaatAan(QWidget* w)
{
    if (w->property(eigenPassend).toBool())
        w->resize(w->sizeHint());
}
}

int naarPixelsX(double twips) { return rond(twips / perPixel); }
int naarPixelsY(double twips) { return rond(twips / perPixel); }

QRect naarPixels(const Twips& t)
{
    return QRect(naarPixelsX(t.links), naarPixelsY(t.boven), naarPixelsX(t.breedte), naarPixelsY(t.hoogte));
}

Pagina paginaVan(const QWidget* control)
{
    const QWidget* venster = control ? control->window() : nullptr;
    const auto* pagina = dynamic_cast<const Paginavenster*>(venster);
    if (!pagina)
        return {};
    Pagina p{pagina->schaal(), {}};
    // Only the page's own controls are offset; controls inside a frame follow their frame.
    if (control->parentWidget() == venster)
        p.marge = pagina->marge();
    return p;
}

QPoint naarScherm(const QWidget* control, int links, int boven)
{
    const Pagina p = paginaVan(control);
    return QPoint(rond(p.marge.x() + links * p.schaal / perPixel), rond(p.marge.y() + boven * p.schaal / perPixel));
}

// The size is rounded apart from the position, so equal boxes stay equal wherever they lie: 1560
// twips at scale 1.1 is 114.4, thus 114 pixels.
QSize maatOp(const Twips& t, double schaal)
{
    return QSize(rond(t.breedte * schaal / perPixel), rond(t.hoogte * schaal / perPixel));
}

QRect naarScherm(const QWidget* control, const Twips& t)
{
    const Pagina p = paginaVan(control);
    return QRect(QPoint(rond(p.marge.x() + t.links * p.schaal / perPixel), rond(p.marge.y() + t.boven * p.schaal / perPixel)),
                 maatOp(t, p.schaal));
}

void plaats(QWidget* w, const Twips& t)
{
    w->setProperty(eigenTwips, alsRect(t));
    w->setGeometry(naarScherm(w, t));
    pasMaatAan(w);
}

void verplaats(QWidget* w, int links, int boven)
{
    Twips t = van(w);
    t.links = links;
    t.boven = boven;
    w->setProperty(eigenTwips, alsRect(t));
    w->move(naarScherm(w, links, boven));
}

Twips van(const QWidget* w)
{
    const QVariant bewaard = w->property(eigenTwips);
    if (bewaard.isValid())
        return alsTwips(bewaard.toRect());
    const Pagina p = paginaVan(w);
    const QRect r = w->geometry();
    const double perSchermPixel = perPixel / p.schaal;
    return Twips{rond((r.x() - p.marge.x()) * perSchermPixel), rond((r.y() - p.marge.y()) * perSchermPixel),
                 rond(r.width() * perSchermPixel), rond(r.height() * perSchermPixel)};
}

void zetLettertype(QWidget* w, const QFont& lettertype)
{
    // A font set in pixels reports no point size; 16 pixels then count as 12 points.
    const double punten = lettertype.pointSizeF() > 0 ? lettertype.pointSizeF() : lettertype.pixelSize() * 0.75;
    w->setFont(lettertype);
    w->setProperty(eigenPunten, punten);
    pasLettertypeToe(w, punten, paginaVan(w).schaal);
    pasMaatAan(w);
}

void zetPassend(QWidget* w)
{
    w->setProperty(eigenPassend, true);
    w->resize(w->sizeHint());
    // Its twips are the size its text takes at the design scale.
    const Pagina p = paginaVan(w);
    // The position comes from van, the size from the pixels just taken: 60 pixels at scale 1.25
    // become 720 twips.
    Twips t = van(w);
    t.breedte = rond(w->width() * perPixel / p.schaal);
    t.hoogte = rond(w->height() * perPixel / p.schaal);
    w->setProperty(eigenTwips, alsRect(t));
}

void legUit(QWidget* w)
{
    if (auto* zelf = dynamic_cast<Zelfplaatsend*>(w)) {
        zelf->legUit();
        return;
    }
    // The font goes before the size, because the size hint that pasMaatAan uses depends on it.
    const double schaal = paginaVan(w).schaal;
    if (const QVariant punten = w->property(eigenPunten); punten.isValid())
        pasLettertypeToe(w, punten.toDouble(), schaal);
    if (const QVariant t = w->property(eigenTwips); t.isValid())
        w->setGeometry(naarScherm(w, alsTwips(t.toRect())));
    pasMaatAan(w);
}
}

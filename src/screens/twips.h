#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

class QFont;
class QWidget;

// All positions and sizes on the screens are designed in twips (1/1440 inch) on a page made
// for a 96 dpi display, so 15 twips make one design pixel.
// This is the one place where twips become pixels: a control keeps its designed twips, and is
// placed at them times the scale of the page it lies on (see Scherm), offset by the margin that
// centres the page in its window.
struct Twips {
    int links = 0;
    int boven = 0;
    int breedte = 0;
    int hoogte = 0;

    bool operator==(const Twips&) const = default;
};

namespace TwipsOmrekening {
// Twips per design pixel.
inline constexpr double perPixel = 15.0;

// Twips to design pixels (a page at scale 1).
int naarPixelsX(double twips);
int naarPixelsY(double twips);
QRect naarPixels(const Twips& t);

// A window that shows a designed page (every screen, see Scherm): the scale of its page and the
// margin that centres the page in the window.
class Paginavenster {
public:
    virtual double schaal() const = 0;
    virtual QPointF marge() const = 0;

protected:
    ~Paginavenster() = default;
};

// A control whose place is not one box of twips (a line between two points): it places itself
// again at its page's present scale.
class Zelfplaatsend {
public:
    virtual void legUit() = 0;

protected:
    ~Zelfplaatsend() = default;
};

// The page a control lies on: its scale and, for the page's own controls, the margin that
// centres it in the window. Outside a page's window: scale 1, no margin.
struct Pagina {
    double schaal = 1.0;
    QPointF marge;
};
Pagina paginaVan(const QWidget* control);

// The size in pixels of a box of these twips on a page at this scale (as naarScherm sizes it).
QSize maatOp(const Twips& t, double schaal);

// Twips to pixels in the control's parent, at the scale of the control's page.
QRect naarScherm(const QWidget* control, const Twips& t);
QPoint naarScherm(const QWidget* control, int links, int boven);

// Places a control at its designed twips, which it keeps.
void plaats(QWidget* w, const Twips& t);
// Moves a control to a position in twips, keeping its size in twips.
void verplaats(QWidget* w, int links, int boven);
// The designed twips of a control (read back from its pixels if it was never placed).
Twips van(const QWidget* w);

// Gives a control its designed font; the size in points is scaled with the page.
void zetLettertype(QWidget* w, const QFont& lettertype);
// A label sized to its text: it keeps that size at every scale.
void zetPassend(QWidget* w);

// Places one control again at the scale its page has now (its twips, font and size, or as it
// places itself).
void legUit(QWidget* w);
}

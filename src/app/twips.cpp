#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace TwipsOmrekening {

namespace {
double dpiX()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
double dpiY()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
}

double perPixelX() { return 1440.0 / dpiX(); }
double perPixelY() { return 1440.0 / dpiY(); }

int naarPixelsX(double twips) { return static_cast<int>(std::lround(twips / perPixelX())); }
int naarPixelsY(double twips) { return static_cast<int>(std::lround(twips / perPixelY())); }
double naarTwipsX(int pixels) { return pixels * perPixelX(); }
double naarTwipsY(int pixels) { return pixels * perPixelY(); }

QRect naarPixels(const Twips& t)
{
    return QRect(naarPixelsX(t.links), naarPixelsY(t.boven), naarPixelsX(t.breedte), naarPixelsY(t.hoogte));
}

void plaats(QWidget* w, const Twips& t) { w->setGeometry(naarPixels(t)); }

void verplaats(QWidget* w, int links, int boven) { w->move(naarPixelsX(links), naarPixelsY(boven)); }

Twips van(const QWidget* w)
{
    const QRect r = w->geometry();
    return Twips{static_cast<int>(std::lround(naarTwipsX(r.x()))), static_cast<int>(std::lround(naarTwipsY(r.y()))),
                 static_cast<int>(std::lround(naarTwipsX(r.width()))),
                 static_cast<int>(std::lround(naarTwipsY(r.height())))};
}
}

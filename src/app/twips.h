#pragma once

#include <QRect>

class QWidget;

// All positions and sizes on the screens are designed in twips (1/1440 inch).
// This is the one place where twips become pixels.
struct Twips {
    int links = 0;
    int boven = 0;
    int breedte = 0;
    int hoogte = 0;
};

namespace TwipsOmrekening {
// Twips per logical pixel of the display: 15 at 96 dpi.
double perPixelX();
double perPixelY();

int naarPixelsX(double twips);
int naarPixelsY(double twips);
double naarTwipsX(int pixels);
double naarTwipsY(int pixels);
QRect naarPixels(const Twips& t);

// Places a control at its designed twips.
void plaats(QWidget* w, const Twips& t);
// Moves a control to a position in twips, keeping its size.
void verplaats(QWidget* w, int links, int boven);
// Position and size of a control, read back in twips.
Twips van(const QWidget* w);
}

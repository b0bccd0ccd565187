#pragma once

#include "oorkonde.h"

#include <QImage>
#include <QRectF>

class QPainter;
class QPrinter;

// The certificate as a page: the program's logo, the pupil's name (or a line to write it on), the
// topic, the level, the score and the date, on one A4 page, in dark ink on white paper.
namespace Quiz {

// Draws it into a rectangle of the page's proportions (210 x 297), centred in `vak`.
void tekenOorkonde(QPainter& p, const QRectF& vak, const Oorkonde& oorkonde);

// A picture of it, for the screen, of this size in pixels (the page kept in proportion).
QImage oorkondeBeeld(const Oorkonde& oorkonde, const QSize& maat);

// Writes it as a PDF file. The file appears only when it is complete: a file already there
// under that name is replaced at the end, or kept when writing fails. On failure, `fout` says why.
bool bewaarPdf(const Oorkonde& oorkonde, const QString& pad, QString* fout = nullptr);

// Prints it on the printer as it was set up (the print dialog); false when the printer
// cannot be used.
bool drukAf(const Oorkonde& oorkonde, QPrinter& printer);
}

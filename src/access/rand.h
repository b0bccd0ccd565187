#pragma once

class QColor;
class QPainter;
class QRectF;

namespace Rand {
// Fills a band of the given thickness along the inside of a rectangle: the thin frame of a
// picture, and each layer of the focus mark.
void teken(QPainter& p, const QRectF& vlak, double dikte, const QColor& kleur);
}

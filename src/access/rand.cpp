/*
 * Paints a frame as four strips that do not overlap, so a translucent colour is not laid twice on
 * the corners.
 */
#include "rand.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace Rand {

void teken(QPainter& p, const QRectF& r, double dikte, const QColor& kleur)
{
    if (dikte <= 0)
        return;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), dikte), kleur);
    p.fillRect(QRectF(r.left(), r.bottom() - dikte, r.width(), dikte), kleur);
    // At height 50 and thickness 2, the sides are 46 high.
    p.fillRect(QRectF(r.left(), r.top() + dikte, dikte, r.height() - 2 * dikte), kleur);
    p.fillRect(QRectF(r.right() - dikte, r.top() + dikte, dikte, r.height() - 2 * dikte), kleur);
}
}

/*
 * Reads SVG resources and makes the hand cursor, keeping both in the program's Iconenopslag when
 * there is one.
 */
#include "iconen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cmath>

Iconenopslag::Iconenopslag() = default;

Iconenopslag::~Iconenopslag() = default;

namespace Iconen {

std::shared_ptr<QSvgRenderer> svg(const QString& bron)
{
    Iconenopslag* opslag = Iconenopslag::vanHetProgramma();
    if (opslag)
        if (const auto it = opslag->svgs.constFind(bron); it != opslag->svgs.cend())
            return *it;
    auto gelezen = std::make_shared<QSvgRenderer>(bron);
    // An unreadable resource becomes null, and that null is stored too, so it is not tried again.
    if (!gelezen->isValid())
        gelezen.reset();
    if (opslag)
        opslag->svgs.insert(bron, gelezen);
    return gelezen;
}

QCursor handCursor(double schaal)
{
    // The rounded size is the key: scales 1.0 and 1.01 both give 32 and share a cursor.
    const int maat = static_cast<int>(std::lround(32 * schaal));
    Iconenopslag* opslag = Iconenopslag::vanHetProgramma();
    if (opslag)
        if (const auto c = opslag->handCursors.constFind(maat); c != opslag->handCursors.cend())
            return *c;
    const qreal dpr = qGuiApp->devicePixelRatio();
    QPixmap beeld(QSize(maat, maat) * dpr);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    QSvgRenderer(hand).render(&p);
    p.end();
    // Set after drawing, so the picture filled all the real pixels first.
    beeld.setDevicePixelRatio(dpr);
    // At scale 1.5, maat is 48 and the hot spot 19.5, 7.5 rounds to 20, 8. Dividing by 32.0 keeps
    // the halves that integer division would drop.
    const QCursor cursor(beeld, static_cast<int>(std::lround(13 * maat / 32.0)),
                         static_cast<int>(std::lround(5 * maat / 32.0)));
    if (opslag)
        opslag->handCursors.insert(maat, cursor);
    return cursor;
}
}

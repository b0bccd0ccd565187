/*
 * Draws bordered shapes and straight lines as widgets that let the mouse through. Both look up the
 * scale of their page at each paint, so pen widths follow it. A line also keeps its end points in
 * pixels, which legUit works out from the twips; it has to run again whenever the scale changes.
 */
#include "vorm.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

Vorm::Vorm(QWidget* ouder, const QString& naam, Soort soort, const Twips& plek)
    : QWidget(ouder), m_soort(soort), m_twips(plek)
{
    setObjectName(naam);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    TwipsOmrekening::plaats(this, plek);
}

void Vorm::zetRand(const QColor& kleur, int breedte, Qt::PenStyle stijl)
{
    m_rand = kleur;
    m_randBreedte = breedte;
    m_randStijl = stijl;
    update();
}

void Vorm::zetVulling(const QColor& kleur)
{
    m_vulling = kleur;
    update();
}

void Vorm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Border widths are design pixels, scaled with the page.
    const qreal breedte = m_randBreedte * TwipsOmrekening::paginaVan(this).schaal;
    // A pen straddles its outline, so the box shrinks by half the width: a 4 pixel border on a 100
    // pixel widget runs along 2 and 98 and just fills 0 to 100.
    const qreal half = breedte / 2.0;
    QRectF vak = QRectF(rect()).adjusted(half, half, -half, -half);
    if (m_soort == Soort::Cirkel) {
        const qreal d = std::min(vak.width(), vak.height());
        vak = QRectF(vak.center().x() - d / 2, vak.center().y() - d / 2, d, d);
    }
    if (m_soort != Soort::Rechthoek)
        p.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_rand, breedte, m_randStijl);
    pen.setJoinStyle(Qt::MiterJoin);
    // Width 0 needs NoPen, because a QPen of width 0 still draws a one pixel line.
    p.setPen(m_randBreedte > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(m_vulling.isValid() ? QBrush(m_vulling) : QBrush(Qt::NoBrush));
    if (m_soort == Soort::Rechthoek)
        p.drawRect(vak);
    else
        p.drawEllipse(vak);
}

Lijn::Lijn(QWidget* ouder, const QString& naam, int x1, int y1, int x2, int y2, const QColor& kleur, int breedte)
    : QWidget(ouder), m_twipsBegin(x1, y1), m_twipsEind(x2, y2), m_kleur(kleur), m_breedte(breedte)
{
    setObjectName(naam);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    legUit();
}

void Lijn::legUit()
{
    using TwipsOmrekening::naarScherm;
    const QPoint a = naarScherm(this, m_twipsBegin.x(), m_twipsBegin.y());
    const QPoint b = naarScherm(this, m_twipsEind.x(), m_twipsEind.y());
    // Room for the line's thickness and round caps, also when it is level: width 3 at scale 1.5
    // gives 4.5, so 5 pixels on each side.
    const int marge = static_cast<int>(std::ceil(m_breedte * TwipsOmrekening::paginaVan(this).schaal));
    const QRect vak = QRect(a, b).normalized().adjusted(-marge, -marge, marge, marge);
    setGeometry(vak);
    m_begin = a - vak.topLeft();
    m_eind = b - vak.topLeft();
}

void Lijn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_kleur, m_breedte * TwipsOmrekening::paginaVan(this).schaal, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m_begin, m_eind);
}

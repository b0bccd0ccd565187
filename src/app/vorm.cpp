#include "vorm.h"

#include <QPainter>
#include <algorithm>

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
    const qreal half = m_randBreedte / 2.0;
    QRectF vak = QRectF(rect()).adjusted(half, half, -half, -half);
    if (m_soort == Soort::Cirkel) {
        const qreal d = std::min(vak.width(), vak.height());
        vak = QRectF(vak.center().x() - d / 2, vak.center().y() - d / 2, d, d);
    }
    if (m_soort != Soort::Rechthoek)
        p.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_rand, m_randBreedte, m_randStijl);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(m_randBreedte > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(m_vulling.isValid() ? QBrush(m_vulling) : QBrush(Qt::NoBrush));
    if (m_soort == Soort::Rechthoek)
        p.drawRect(vak);
    else
        p.drawEllipse(vak);
}

Lijn::Lijn(QWidget* ouder, const QString& naam, int x1, int y1, int x2, int y2, const QColor& kleur, int breedte)
    : QWidget(ouder), m_kleur(kleur), m_breedte(breedte)
{
    setObjectName(naam);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    using namespace TwipsOmrekening;
    const QPoint a(naarPixelsX(x1), naarPixelsY(y1));
    const QPoint b(naarPixelsX(x2), naarPixelsY(y2));
    const int marge = breedte;
    const QRect vak = QRect(a, b).normalized().adjusted(-marge, -marge, marge, marge);
    setGeometry(vak);
    m_begin = a - vak.topLeft();
    m_eind = b - vak.topLeft();
}

QPoint Lijn::beginPixels() const { return m_begin + pos(); }
QPoint Lijn::eindPixels() const { return m_eind + pos(); }

void Lijn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_kleur, m_breedte, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m_begin, m_eind);
}

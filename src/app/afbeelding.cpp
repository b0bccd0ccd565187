#include "afbeelding.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

Afbeelding::Afbeelding(QWidget* ouder, const QString& naam, const Twips& plek) : QWidget(ouder)
{
    setObjectName(naam);
    setAttribute(Qt::WA_TranslucentBackground, false);
    zetTwips(plek);
}

Afbeelding::~Afbeelding() = default;

void Afbeelding::zetPlaatje(const QPixmap& plaatje)
{
    m_svg.reset();
    m_plaatje = plaatje;
    update();
}

bool Afbeelding::heeftPlaatje() const { return !m_plaatje.isNull() || (m_svg && m_svg->isValid()); }

void Afbeelding::zetSvg(const QString& bron)
{
    m_plaatje = QPixmap();
    m_svg = std::make_unique<QSvgRenderer>(bron);
    if (!m_svg->isValid())
        m_svg.reset();
    update();
}

void Afbeelding::zetKader(bool kader)
{
    m_kader = kader;
    update();
}

void Afbeelding::zetTwips(const Twips& plek)
{
    m_twips = plek;
    TwipsOmrekening::plaats(this, plek);
}

void Afbeelding::zetLinks(int links)
{
    m_twips.links = links;
    move(TwipsOmrekening::naarPixelsX(links), y());
}

void Afbeelding::zetBoven(int boven)
{
    m_twips.boven = boven;
    move(x(), TwipsOmrekening::naarPixelsY(boven));
}

void Afbeelding::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF vlak = rect();
    if (m_svg)
        m_svg->render(&p, vlak);
    else if (!m_plaatje.isNull())
        p.drawPixmap(vlak, m_plaatje, QRectF(m_plaatje.rect()));
    if (m_kader) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Afbeelding::mousePressEvent(QMouseEvent* e) { m_klik.druk(e); }

void Afbeelding::mouseDoubleClickEvent(QMouseEvent* e) { m_klik.dubbel(e); }

void Afbeelding::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_klik.los(e, this))
        emit clicked();
}

void Afbeelding::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    emit muisBeweegt();
}

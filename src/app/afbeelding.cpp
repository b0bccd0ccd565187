#include "afbeelding.h"

#include "toegang.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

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
    TwipsOmrekening::verplaats(this, m_twips.links, m_twips.boven);
}

void Afbeelding::zetBoven(int boven)
{
    m_twips.boven = boven;
    TwipsOmrekening::verplaats(this, m_twips.links, m_twips.boven);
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
        // A frame of one design pixel, scaled with the page.
        const qreal dikte = std::max(1.0, TwipsOmrekening::paginaVan(this).schaal);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x80, 0x80, 0x80));
        const QRectF r = rect();
        p.drawRect(QRectF(r.left(), r.top(), r.width(), dikte));
        p.drawRect(QRectF(r.left(), r.bottom() + 1 - dikte, r.width(), dikte));
        p.drawRect(QRectF(r.left(), r.top(), dikte, r.height()));
        p.drawRect(QRectF(r.right() + 1 - dikte, r.top(), dikte, r.height()));
    }
    if (m_toets)
        m_toets->tekenMerk(p);
}

void Afbeelding::mousePressEvent(QMouseEvent* e) { m_klik.druk(e); }

void Afbeelding::mouseDoubleClickEvent(QMouseEvent* e) { m_klik.dubbel(e); }

void Afbeelding::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_klik.los(e, this))
        emit clicked();
}

void Afbeelding::connectNotify(const QMetaMethod& signaal)
{
    if (!m_toets && signaal == QMetaMethod::fromSignal(&Afbeelding::clicked))
        m_toets = new Toetsbediening(this, [this] { emit clicked(); });
}

void Afbeelding::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    emit muisBeweegt();
}

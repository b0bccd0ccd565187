#include "afbeelding.h"

#include <QCache>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace {
// Pictures scaled to the device size of their box, so that painting them again (the same page
// seen again, a repaint) is a plain copy. Known by the picture and the size: a new picture or a
// new page scale makes a new copy. Large pictures (the intro's frames, whole-page backgrounds)
// are scaled while painting, as they would take the room of many small ones.
constexpr int geschaaldKB = 8 * 1024;
constexpr int grootsteKopieKB = 1024;

QCache<QString, QPixmap>& geschaaldeKopieen()
{
    static QCache<QString, QPixmap> c(geschaaldKB);
    return c;
}

// The copy of the picture at the device size, or an empty pixmap when it is too large to keep.
QPixmap geschaald(const QPixmap& plaatje, const QSize& doel, qreal dpr)
{
    const qint64 kb = qint64(doel.width()) * doel.height() * 4 / 1024 + 1;
    if (kb > grootsteKopieKB)
        return {};
    const QString sleutel = QStringLiteral("%1 %2x%3").arg(plaatje.cacheKey()).arg(doel.width()).arg(doel.height());
    if (const QPixmap* bekend = geschaaldeKopieen().object(sleutel))
        return *bekend;
    QPixmap kopie = plaatje.size() == doel ? plaatje : plaatje.scaled(doel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    kopie.setDevicePixelRatio(dpr);
    geschaaldeKopieen().insert(sleutel, new QPixmap(kopie), int(kb));
    return kopie;
}
}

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
    else if (!m_plaatje.isNull()) {
        const qreal dpr = devicePixelRatioF();
        const QSize doel = (QSizeF(size()) * dpr).toSize();
        const QPixmap kopie = doel.isEmpty() ? QPixmap() : geschaald(m_plaatje, doel, dpr);
        if (!kopie.isNull())
            p.drawPixmap(QPointF(0, 0), kopie);
        else
            p.drawPixmap(vlak, m_plaatje, QRectF(m_plaatje.rect()));
    }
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

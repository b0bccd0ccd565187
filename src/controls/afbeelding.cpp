#include "afbeelding.h"

#include "iconen.h"
#include "plaatjes.h"
#include "rand.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <algorithm>

Afbeelding::Afbeelding(QWidget* ouder, const QString& naam, const Twips& plek) : Klikbaar(ouder)
{
    setObjectName(naam);
    setAttribute(Qt::WA_TranslucentBackground, false);
    zetTwips(plek);
}

Afbeelding::~Afbeelding() = default;

void Afbeelding::zetPlaatje(const QPixmap& plaatje) { zetPlaatje(Plaatjes::Plaatje{plaatje, {}}); }

void Afbeelding::zetPlaatje(const Plaatjes::Plaatje& plaatje)
{
    m_svg.reset();
    m_svgBron.clear();
    m_plaatje = plaatje.beeld;
    m_opMaat = plaatje.beeld.isNull() ? QPixmap() : plaatje.opMaat;
    update();
}

bool Afbeelding::heeftPlaatje() const { return !m_plaatje.isNull() || (m_svg && m_svg->isValid()); }

void Afbeelding::zetSvg(const QString& bron)
{
    m_plaatje = QPixmap();
    m_opMaat = QPixmap();
    m_svg = Iconen::svg(bron);
    m_svgBron = m_svg ? bron : QString();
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
    if (m_svg) {
        const qreal dpr = devicePixelRatioF();
        const QSize maat(qRound(width() * dpr), qRound(height() * dpr));
        const QString sleutel = QStringLiteral("sp-svg:%1:%2x%3").arg(m_svgBron).arg(maat.width()).arg(maat.height());
        QPixmap getekend;
        if (!QPixmapCache::find(sleutel, &getekend) && !maat.isEmpty()) {
            getekend = QPixmap(maat);
            getekend.fill(Qt::transparent);
            QPainter svgPainter(&getekend);
            svgPainter.setRenderHint(QPainter::Antialiasing);
            svgPainter.setRenderHint(QPainter::SmoothPixmapTransform);
            m_svg->render(&svgPainter, QRectF(QPointF(0, 0), QSizeF(maat)));
            svgPainter.end();
            getekend.setDevicePixelRatio(dpr);
            QPixmapCache::insert(sleutel, getekend);
        }
        getekend.setDevicePixelRatio(dpr);
        p.drawPixmap(QPointF(0, 0), getekend);
    }
    else if (!m_plaatje.isNull()) {
        // A copy made for this box beforehand is drawn pixel for pixel; otherwise the picture
        // is stretched to the box now.
        const qreal dpr = devicePixelRatioF();
        const QSize maat(qRound(width() * dpr), qRound(height() * dpr));
        if (!m_opMaat.isNull() && m_opMaat.size() == maat) {
            m_opMaat.setDevicePixelRatio(dpr);
            p.drawPixmap(QPointF(0, 0), m_opMaat);
        }
        else
            p.drawPixmap(vlak, m_plaatje, QRectF(m_plaatje.rect()));
    }
    if (m_kader) {
        p.setRenderHint(QPainter::Antialiasing, false);
        // One design pixel, scaled with the page.
        Rand::teken(p, vlak, std::max(1.0, TwipsOmrekening::paginaVan(this).schaal), QColor(0x80, 0x80, 0x80));
    }
    tekenMerk(p);
}

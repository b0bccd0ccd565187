#include "afbeelding.h"

#include "iconen.h"
#include "paden.h"
#include "plaatjes.h"
#include "rand.h"
#include "scherm.h"

#include <QGuiApplication>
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

void Afbeelding::zetPlaatje(const QPixmap& plaatje) { zetPlaatje(Plaatjes::Plaatje{plaatje, {}, {}}); }

void Afbeelding::zetPlaatje(const Plaatjes::Plaatje& plaatje)
{
    m_svg.reset();
    m_svgBron.clear();
    m_plaatje = plaatje.beeld;
    m_opMaat = plaatje.opMaat;
    m_pad = plaatje.isNull() ? QString() : plaatje.pad;
    update();
}

void Afbeelding::laad(const QString& map, const QString& bestand)
{
    zetPlaatje(Plaatjes::laad(Paden::programmaPad(map, bestand), verwachteMaat()));
}

QPixmap Afbeelding::plaatje() const
{
    if (m_plaatje.isNull() && !m_pad.isEmpty())
        return Plaatjes::laadBestand(m_pad);
    return m_plaatje;
}

bool Afbeelding::heeftPlaatje() const
{
    return !m_plaatje.isNull() || !m_opMaat.isNull() || (m_svg && m_svg->isValid());
}

namespace {
// The box as TwipsOmrekening places it at this scale, in device pixels.
QSize maatOp(const Twips& plek, double schaal, qreal dpr)
{
    const QSize box = TwipsOmrekening::maatOp(plek, schaal);
    return QSize(qRound(box.width() * dpr), qRound(box.height() * dpr));
}
}

QSize Afbeelding::maatOpVolScherm(const Twips& plek)
{
    return maatOp(plek, Scherm::volSchermSchaal(), qGuiApp->devicePixelRatio());
}

QSize Afbeelding::verwachteMaat() const
{
    if (m_twips.breedte <= 0 || m_twips.hoogte <= 0)
        return size() * devicePixelRatioF();
    // A page is laid out at its window's first size and placed again once it shows maximised: its
    // pictures are loaded for the scale it will have then (as its pictures were prepared).
    if (const auto* scherm = qobject_cast<const Scherm*>(window());
        scherm && !scherm->isVisible()
        && (scherm->stijl() == Scherm::Stijl::VolScherm || scherm->stijl() == Scherm::Stijl::VolSchermVast))
        return maatOpVolScherm(m_twips);
    return maatOp(m_twips, TwipsOmrekening::paginaVan(this).schaal, devicePixelRatioF());
}

void Afbeelding::zetSvg(const QString& bron)
{
    m_plaatje = QPixmap();
    m_opMaat = QPixmap();
    m_pad.clear();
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
    else if (!m_plaatje.isNull() || !m_opMaat.isNull()) {
        // The copy for this box is drawn pixel for pixel. A box that changed size gets the copy
        // for its new size from the file; a whole picture is stretched to the box.
        const qreal dpr = devicePixelRatioF();
        const QSize maat(qRound(width() * dpr), qRound(height() * dpr));
        if (m_opMaat.size() != maat && m_plaatje.isNull() && !m_pad.isEmpty() && !maat.isEmpty())
            if (const QPixmap nieuw = Plaatjes::laad(m_pad, maat).opMaat; !nieuw.isNull())
                m_opMaat = nieuw;
        if (!m_opMaat.isNull() && m_opMaat.size() == maat) {
            m_opMaat.setDevicePixelRatio(dpr);
            p.drawPixmap(QPointF(0, 0), m_opMaat);
        } else {
            const QPixmap& bron = m_plaatje.isNull() ? m_opMaat : m_plaatje;
            p.drawPixmap(vlak, bron, QRectF(QPointF(0, 0), QSizeF(bron.size())));
        }
    }
    if (m_kader) {
        p.setRenderHint(QPainter::Antialiasing, false);
        // One design pixel, scaled with the page.
        Rand::teken(p, vlak, std::max(1.0, TwipsOmrekening::paginaVan(this).schaal), QColor(0x80, 0x80, 0x80));
    }
    tekenMerk(p);
}

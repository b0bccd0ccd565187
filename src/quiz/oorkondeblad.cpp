#include "oorkondeblad.h"

#include "iconen.h"

#include <cmath>

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace Quiz {

namespace {

// The page is drawn in tenths of a millimetre.
constexpr double paginaBreedte = 2100;
constexpr double paginaHoogte = 2970;

const QColor inkt{0x10, 0x20, 0x60};
const QColor rood{0xC0, 0x00, 0x00};
const QColor rand{0x20, 0x40, 0xA0};
const QColor goud{0xE0, 0xA0, 0x10};

// Arial at a height in tenths of a millimetre.
QFont letter(double hoogte, bool vet = false, bool schuin = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(static_cast<int>(hoogte));
    f.setBold(vet);
    f.setItalic(schuin);
    return f;
}

// One line of text, centred across the page, with its top at `boven`; returns where it ends.
double regel(QPainter& p, double boven, const QString& tekst, const QFont& f, const QColor& kleur)
{
    p.setFont(f);
    p.setPen(kleur);
    const QRectF vak(150, boven, paginaBreedte - 300, f.pixelSize() * 1.3);
    p.drawText(vak, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, tekst);
    return vak.bottom();
}
}

void tekenOorkonde(QPainter& p, const QRectF& vak, const Oorkonde& o)
{
    const double schaal = std::min(vak.width() / paginaBreedte, vak.height() / paginaHoogte);
    p.save();
    p.translate(vak.center().x() - paginaBreedte * schaal / 2, vak.center().y() - paginaHoogte * schaal / 2);
    p.scale(schaal, schaal);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, paginaBreedte, paginaHoogte), Qt::white);

    // A double frame: a broad blue one, a thin golden one inside it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rand, 18));
    p.drawRoundedRect(QRectF(120, 120, paginaBreedte - 240, paginaHoogte - 240), 40, 40);
    p.setPen(QPen(goud, 6));
    p.drawRoundedRect(QRectF(170, 170, paginaBreedte - 340, paginaHoogte - 340), 25, 25);

    // The logo, 62 mm wide, in its own proportions.
    const std::shared_ptr<QSvgRenderer> logo = Iconen::svg(Iconen::logo);
    if (logo && logo->isValid()) {
        const QSizeF maat = logo->defaultSize();
        const double breedte = 620;
        const double hoogte = maat.width() > 0 ? breedte * maat.height() / maat.width() : 400;
        logo->render(&p, QRectF((paginaBreedte - breedte) / 2, 280, breedte, hoogte));
    }

    double y = 720;
    y = regel(p, y, QStringLiteral("Sterrenpad"), letter(70, true), rood);
    y = regel(p, y + 40, o.titel.toUpper(), letter(190, true), inkt);
    y = regel(p, y + 80, QStringLiteral("uitgereikt aan"), letter(70, false, true), inkt);
    y += 40;
    if (o.naam.isEmpty()) {
        // A line to write the name on.
        p.setPen(QPen(inkt, 5));
        p.drawLine(QPointF(450, y + 150), QPointF(paginaBreedte - 450, y + 150));
        y += 170;
    } else {
        // A long name is made smaller until it fits the line.
        QFont f = letter(130, true);
        while (f.pixelSize() > 50 && QFontMetricsF(f).horizontalAdvance(o.naam) > paginaBreedte - 400)
            f.setPixelSize(f.pixelSize() - 10);
        y = regel(p, y, o.naam, f, inkt);
    }
    y = regel(p, y + 90, QStringLiteral("voor de quiz \u201CTest jezelf\u201D over"), letter(70), inkt);
    y = regel(p, y + 30, o.onderwerp, letter(95, true), inkt);
    y = regel(p, y + 20, o.niveau, letter(65), inkt);
    y = regel(p, y + 90, QStringLiteral("met als score"), letter(70), inkt);
    y = regel(p, y + 20, o.score, letter(150, true), rood);
    // Stars under the score.
    p.setPen(Qt::NoPen);
    p.setBrush(goud);
    for (int i = -2; i <= 2; ++i) {
        QPainterPath ster;
        const QPointF midden(paginaBreedte / 2 + i * 150, y + 110);
        for (int k = 0; k < 10; ++k) {
            const double hoek = -M_PI / 2 + k * M_PI / 5;
            const double straal = k % 2 == 0 ? 50 : 20;
            const QPointF punt = midden + QPointF(std::cos(hoek) * straal, std::sin(hoek) * straal);
            k == 0 ? ster.moveTo(punt) : ster.lineTo(punt);
        }
        ster.closeSubpath();
        p.drawPath(ster);
    }
    regel(p, paginaHoogte - 400, o.datum, letter(65), inkt);
    p.restore();
}

QImage oorkondeBeeld(const Oorkonde& oorkonde, const QSize& maat)
{
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(Qt::black);
    QPainter p(&beeld);
    tekenOorkonde(p, QRectF(QPointF(0, 0), QSizeF(maat)), oorkonde);
    return beeld;
}

namespace {
bool teken(QPagedPaintDevice& apparaat, const Oorkonde& oorkonde)
{
    QPainter p;
    if (!p.begin(&apparaat))
        return false;
    // The whole paper, or what of it the printer can print on.
    const QRectF vak = QRectF(QPointF(0, 0), QSizeF(apparaat.width(), apparaat.height()));
    tekenOorkonde(p, vak, oorkonde);
    return p.end();
}

void zetA4(QPagedPaintDevice& apparaat)
{
    apparaat.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}
}

bool bewaarPdf(const Oorkonde& oorkonde, const QString& pad, QString* fout)
{
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly)) {
        if (fout)
            *fout = bestand.errorString();
        return false;
    }
    bool gelukt;
    {
        QPdfWriter pdf(&bestand);
        pdf.setCreator(QStringLiteral("Sterrenpad"));
        pdf.setTitle(oorkonde.titel);
        pdf.setResolution(300);
        zetA4(pdf);
        gelukt = teken(pdf, oorkonde);
    }
    if (gelukt && bestand.commit())
        return true;
    if (fout)
        *fout = bestand.errorString();
    bestand.cancelWriting();
    return false;
}

bool drukAf(const Oorkonde& oorkonde, QPrinter& printer)
{
    printer.setDocName(oorkonde.titel);
    return teken(printer, oorkonde);
}
}

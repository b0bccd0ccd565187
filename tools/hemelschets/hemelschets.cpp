// A sketch of the sky over a town, drawn with the sky library into a PNG file: a developer's tool
// to look at the data and the figures for drawing (projection, dots, colours, the Moon's phase and
// tilt) before and beside the sky screen.
//   hemelschets DATAMAP UIT.png [PLAATS] [JJJJ-MM-DDTUU:MM in Belgian time] [AZIMUT] [BREEDTExHOOGTE]
// Without a moment it takes the screen's starting moment for today; without an azimuth, south.

#include "hemelbeeld.h"
#include "hemelgegevens.h"
#include "hemeltijd.h"
#include "vanavond.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

struct Tekenvlak {
    Hemelbeeld::Kijkvlak vlak;
    QRectF pixels;
    std::optional<QPointF> punt(const HorizonPlek& p) const
    {
        const auto q = vlak.punt(p);
        if (!q)
            return std::nullopt;
        const QRectF r = vlak.rechthoek();
        return QPointF(pixels.left() + (q->x() - r.left()) / r.width() * pixels.width(),
                       pixels.top() + (r.bottom() - q->y()) / r.height() * pixels.height());
    }
};

void tekenMaan(QPainter& p, QPointF midden, double straal, const MaanBeeld& maan)
{
    p.save();
    p.translate(midden);
    // The lit edge to the right of the local frame.
    p.rotate(maan.helderRandHoek - 90.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 80));
    p.drawEllipse(QPointF(0, 0), straal, straal);
    const double k = maan.verlicht;
    const double e = std::abs(2 * k - 1) * straal;
    QPainterPath licht;
    licht.moveTo(0, -straal);
    licht.arcTo(QRectF(-straal, -straal, 2 * straal, 2 * straal), 90, -180);
    licht.arcTo(QRectF(-e, -straal, 2 * e, 2 * straal), 270, k > 0.5 ? -180 : 180);
    p.setBrush(QColor(250, 245, 220));
    p.drawPath(licht);
    p.restore();
}
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3) {
        std::fprintf(stderr, "hemelschets DATAMAP UIT.png [PLAATS] [JJJJ-MM-DDTUU:MM] [AZIMUT] [BREEDTExHOOGTE]\n");
        return 2;
    }
    const QDir data(a[1]);
    const QList<Ster> sterren = Hemelgegevens::leesSterren(data.filePath(Hemelgegevens::sterrenBestand));
    const QList<Sterrenbeeld> beelden = Hemelgegevens::leesSterrenbeelden(data.filePath(Hemelgegevens::sterrenbeeldenBestand));
    const QList<Plaats> plaatsen = Hemelgegevens::leesPlaatsen(data.filePath(Hemelgegevens::plaatsenBestand));
    Plaats plaats{QStringLiteral("Brussel"), QStringLiteral("België"), 50.8504, 4.3488};
    for (const Plaats& p : plaatsen)
        if (p.naam == (a.size() > 3 ? a[3] : QStringLiteral("Brussel")))
            plaats = p;
    const QDateTime moment = a.size() > 4 ? QDateTime(QDateTime::fromString(a[4], Qt::ISODate).date(),
                                                      QDateTime::fromString(a[4], Qt::ISODate).time(), Hemeltijd::belgischeTijd())
                                          : Hemeltijd::standaardMoment(plaats, Hemeltijd::vandaag());
    const double azimut = a.size() > 5 ? a[5].toDouble() : 180.0;
    QSize maat(1600, 1000);
    if (a.size() > 6)
        maat = QSize(a[6].section(QLatin1Char('x'), 0, 0).toInt(), a[6].section(QLatin1Char('x'), 1, 1).toInt());

    QImage beeld(maat, QImage::Format_RGB32);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    const double lijst = maat.width() * 0.28;
    const QRectF hemel(0, 0, maat.width() - lijst, maat.height());
    Hemelbeeld::Kijkvlak vlak(azimut);
    // The sky's rectangle keeps the view's proportions, at the top of its area.
    const QRectF r = vlak.rechthoek();
    const double schaal = std::min(hemel.width() / r.width(), hemel.height() / r.height());
    const Tekenvlak t{vlak, QRectF(hemel.left(), hemel.top(), r.width() * schaal, r.height() * schaal)};
    const double pixel = schaal / 300.0;    // one pixel of the designed page, about

    const Waarnemer w(plaats, moment, Breking::Met);
    p.fillRect(beeld.rect(), QColor(20, 20, 24));
    p.fillRect(t.pixels, Hemelbeeld::hemelKleur(w.hemelToestand()));
    p.setClipRect(t.pixels);

    // Constellation lines and names.
    QHash<int, const Ster*> perHip;
    for (const Ster& s : sterren)
        perHip.insert(s.hip, &s);
    QFont klein(QStringLiteral("Liberation Sans"));
    klein.setPixelSize(int(11 * pixel));
    p.setFont(klein);
    for (const Sterrenbeeld& b : beelden) {
        QPointF som;
        int n = 0;
        p.setPen(QPen(QColor(120, 150, 220, 150), 1.0 * pixel));
        for (const auto& [x, y] : b.lijnen) {
            if (!perHip.contains(x) || !perHip.contains(y))
                continue;
            const HorizonPlek px = w.plekVan(*perHip[x]), py = w.plekVan(*perHip[y]);
            const auto qx = t.punt(px), qy = t.punt(py);
            if (!qx || !qy || (px.hoogte < 0 && py.hoogte < 0))
                continue;
            p.drawLine(*qx, *qy);
            som += *qx + *qy;
            n += 2;
        }
        if (n > 0 && t.pixels.contains(som / n)) {
            p.setPen(QColor(150, 180, 240));
            p.drawText(som / n + QPointF(4 * pixel, 14 * pixel), b.naam);
        }
    }
    // Stars, named ones with their name; the Pole Star ringed.
    for (const Ster& s : sterren) {
        const HorizonPlek h = w.plekVan(s);
        const auto q = t.punt(h);
        if (!q || h.hoogte < 0 || !t.pixels.contains(*q))
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(Hemelbeeld::sterKleur(s.kleurindex));
        p.drawEllipse(*q, Hemelbeeld::stipStraal(s.magnitude) * pixel, Hemelbeeld::stipStraal(s.magnitude) * pixel);
        if (!s.naam.isEmpty()) {
            p.setPen(QColor(230, 230, 200));
            p.drawText(*q + QPointF(5 * pixel, -4 * pixel), s.naam);
        }
        if (s.hip == 11767) {
            p.setPen(QPen(QColor(255, 220, 80), 1.5 * pixel));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(*q, 7 * pixel, 7 * pixel);
        }
    }
    // Planets and the Moon.
    for (const Hemellichaam pl : allePlaneten) {
        const HorizonPlek h = w.plekVan(pl);
        const auto q = t.punt(h);
        if (!q || h.hoogte < 0 || !t.pixels.contains(*q))
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 150));
        p.drawEllipse(*q, 3.5 * pixel, 3.5 * pixel);
        p.setPen(QColor(255, 230, 150));
        p.drawText(*q + QPointF(6 * pixel, 4 * pixel), naamVan(pl));
    }
    const MaanBeeld maan = w.maan();
    if (const auto q = t.punt(maan.plek); q && maan.plek.hoogte > -1 && t.pixels.contains(*q))
        tekenMaan(p, *q, 9 * pixel, maan);

    // The ground below the horizon, with the compass points on it.
    QPainterPath grond;
    grond.moveTo(t.pixels.bottomLeft());
    for (int i = 0; i <= 90; ++i)
        grond.lineTo(*t.punt(HorizonPlek{0, azimut - 45 + i}));
    grond.lineTo(t.pixels.bottomRight());
    grond.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 35, 25));
    p.drawPath(grond);
    p.setClipping(false);
    QFont groot = klein;
    groot.setPixelSize(int(16 * pixel));
    groot.setBold(true);
    p.setFont(groot);
    p.setPen(QColor(230, 230, 230));
    for (int richting = 0; richting < 360; richting += 45) {
        const double d = std::remainder(richting - azimut, 360.0);
        if (std::abs(d) <= 45) {
            const QPointF q = *t.punt(HorizonPlek{0, double(richting)});
            p.drawText(QRectF(q.x() - 15 * pixel, q.y() + 4 * pixel, 30 * pixel, 20 * pixel), Qt::AlignCenter,
                       Vanavond::windstreek(richting));
        }
    }

    // The list beside the sky.
    p.setFont(groot);
    p.drawText(QPointF(hemel.right() + 12 * pixel, 30 * pixel), QStringLiteral("Vanavond te zien"));
    QFont tekst = klein;
    tekst.setPixelSize(int(12 * pixel));
    p.setFont(tekst);
    p.drawText(QPointF(hemel.right() + 12 * pixel, 50 * pixel),
               plaats.naam + QStringLiteral(", ") + moment.toTimeZone(Hemeltijd::belgischeTijd()).toString(QStringLiteral("d-M-yyyy HH:mm")));
    const QStringList regels = Vanavond::teZien(plaats, moment.toTimeZone(Hemeltijd::belgischeTijd()).date(), sterren.isEmpty());
    QRectF vak(hemel.right() + 12 * pixel, 62 * pixel, lijst - 24 * pixel, maat.height());
    for (const QString& regel : regels) {
        const QRectF nodig = p.boundingRect(vak, Qt::TextWordWrap, regel);
        p.drawText(vak, Qt::TextWordWrap, regel);
        vak.setTop(vak.top() + nodig.height() + 6 * pixel);
    }
    p.end();
    if (!beeld.save(a[2])) {
        std::fprintf(stderr, "hemelschets: cannot write %s\n", qPrintable(a[2]));
        return 1;
    }
    return 0;
}

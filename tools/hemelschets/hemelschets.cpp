// A sketch of the sky over a town, drawn with the sky library into a PNG file, with the list
// "Vanavond te zien" beside it: a developer's tool to look at the data and the drawing (projection,
// dots, colours, the Moon's phase and tilt) at any size, town and moment without the program.
//   hemelschets DATAMAP UIT.png [PLAATS] [JJJJ-MM-DDTUU:MM in Belgian time] [AZIMUT] [BREEDTExHOOGTE]
// Without a moment it takes the screen's starting moment for today; without an azimuth, south.

#include "hemelbeeld.h"
#include "hemeltekening.h"
#include "hemelgegevens.h"
#include "hemeltijd.h"
#include "vanavond.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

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
    const QString naam = a.size() > 3 ? a[3] : QStringLiteral("Brussel");
    const auto gevonden = std::find_if(plaatsen.cbegin(), plaatsen.cend(), [&](const Plaats& p) { return p.naam == naam; });
    if (gevonden == plaatsen.cend()) {
        std::fprintf(stderr, "hemelschets: %s is not in %s\n", qPrintable(naam), qPrintable(data.filePath(Hemelgegevens::plaatsenBestand)));
        return 2;
    }
    const Plaats plaats = *gevonden;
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
    // The sky as the screen draws it, keeping its proportions, at the top of its area.
    const QRectF r = Hemelbeeld::Hemeltekening::beeld();
    const double schaal = std::min(hemel.width() / r.width(), hemel.height() / r.height());
    const double pixel = schaal / 280.0;    // one pixel of the designed page, about
    p.fillRect(beeld.rect(), QColor(20, 20, 24));
    Hemelbeeld::Hemeltekening tekening(sterren, beelden);
    tekening.zetMoment(plaats, moment);
    tekening.zetRichting(azimut);
    tekening.teken(p, r.size() * schaal / pixel, pixel);
    QFont groot(QStringLiteral("Liberation Sans"));
    groot.setPixelSize(int(16 * pixel));
    groot.setBold(true);
    p.setPen(QColor(230, 230, 230));

    // The list beside the sky.
    p.setFont(groot);
    p.drawText(QPointF(hemel.right() + 12 * pixel, 30 * pixel), QStringLiteral("Vanavond te zien"));
    QFont tekst = groot;
    tekst.setBold(false);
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

#include "plaatjes.h"

#include "paden.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

namespace Plaatjes {

namespace {
// Pictures decoded before, so that a page seen again needs no decoding. A file is known by its
// path, its modification time and its size: a file that changed is decoded anew, so a page
// always shows what its files hold when it loads.
constexpr int grootteKB = 8 * 1024;

QCache<QString, QPixmap>& gedecodeerd()
{
    static QCache<QString, QPixmap> c(grootteKB);
    return c;
}

QString sleutel(const QFileInfo& info)
{
    return info.absoluteFilePath() + QLatin1Char('\n') +
           QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('\n') +
           QString::number(info.size());
}
}

QPixmap laadBestand(const QString& pad)
{
    if (pad.isEmpty())
        return {};
    const QFileInfo info(pad);
    if (!info.isFile())
        return {};
    const QString s = sleutel(info);
    if (const QPixmap* bekend = gedecodeerd().object(s))
        return *bekend;
    QImageReader lezer(pad);
    lezer.setDecideFormatFromContent(true);
    const QImage beeld = lezer.read();
    if (beeld.isNull())
        return {};
    const QPixmap plaatje = QPixmap::fromImage(beeld);
    const qint64 kb = qint64(plaatje.width()) * plaatje.height() * plaatje.depth() / 8 / 1024;
    if (kb < grootteKB / 4)
        gedecodeerd().insert(s, new QPixmap(plaatje), int(std::max<qint64>(1, kb)));
    return plaatje;
}

QPixmap LaadPlaatje(const QString& map, const QString& bestand)
{
    return laadBestand(Paden::programmaPad(map, bestand));
}
}

#include "plaatjes.h"

#include "paden.h"

#include <QFileInfo>
#include <QImageReader>

namespace Plaatjes {

QPixmap laadBestand(const QString& pad)
{
    if (pad.isEmpty() || !QFileInfo(pad).isFile())
        return {};
    QImageReader lezer(pad);
    lezer.setDecideFormatFromContent(true);
    const QImage beeld = lezer.read();
    if (beeld.isNull())
        return {};
    return QPixmap::fromImage(beeld);
}

QPixmap LaadPlaatje(const QString& map, const QString& bestand)
{
    return laadBestand(Paden::programmaPad(map, bestand));
}
}

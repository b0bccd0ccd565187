#pragma once

#include <QPixmap>
#include <QString>

// Loading pictures (JPEG, GIF: the first frame) from files beside the program.
namespace Plaatjes {

// The picture in the file at a full path. A missing, unreadable or broken file gives an
// empty pixmap: the control that receives it stays empty, and the pupil is not bothered.
// Pictures decoded before are kept for a while (up to 8 MB), known by path, modification
// time and size, so a page seen again shows its pictures without decoding them again.
QPixmap laadBestand(const QString& pad);

// The picture of a file in a folder under the program folder.
QPixmap LaadPlaatje(const QString& map, const QString& bestand);
}

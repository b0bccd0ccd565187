#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

// Loading pictures (JPEG, GIF: the first frame) from files beside the program.
//
// Decoded pictures are kept in a bounded store, known by path, modification time and size, so a
// page seen again, or a page whose pictures were prepared while the pupil read the one before,
// shows them without decoding. Every load checks the file again: a file that changed on disk is
// decoded anew, so a page always shows what its files hold when it loads.
namespace Plaatjes {

// The picture in the file at a full path. A missing, unreadable or broken file gives an
// empty pixmap: the control that receives it stays empty, and the pupil is not bothered.
QPixmap laadBestand(const QString& pad);

// The picture of a file in a folder under the program folder.
QPixmap LaadPlaatje(const QString& map, const QString& bestand);

// A picture that a page may soon load, and the size in device pixels of the box it will be
// shown in (an empty size: no scaled copy is wanted).
struct Voorbereiding {
    QString pad;
    QSize maat;
};

// Decodes these pictures now on a worker thread, each with a copy already scaled to its box,
// and keeps them in the store for the load that follows. A new request replaces whatever of the
// previous one has not started yet. Files that cannot be read are left alone here; their load
// later behaves as always.
void bereidVoor(const QList<Voorbereiding>& plaatjes);

// A copy of a picture given by laadBestand, already scaled to this size in device pixels, when one
// was prepared and the file is still in the store; otherwise a null pixmap.
QPixmap opMaat(const QPixmap& plaatje, const QSize& maat);

// Waits until the worker has finished what it was asked (for tests).
void wachtOpVoorbereiding();

// The bytes of decoded pictures (and scaled copies) the store holds now, and its limit.
qint64 opgeslagenBytes();
qint64 limietBytes();
}

#pragma once

#include "programmadeel.h"

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

// Loading pictures (JPEG, GIF: the first frame) from files beside the program.
//
// Decoded pictures are kept in a bounded store, known by path, modification time and size, so a
// page seen again, or a page whose pictures were prepared while the pupil read the one before,
// shows them without decoding. Every load checks the file again: a file that changed on disk is
// decoded anew, so a page always shows what its files hold when it loads.
//
// The store with its worker thread: the program has one (see Programmadeel). Without it, every
// load decodes its file and nothing is prepared or kept.
class Plaatjesopslag : public Programmadeel<Plaatjesopslag> {
public:
    Plaatjesopslag();
    // Waits for the picture the worker is decoding; what was still to do is dropped.
    ~Plaatjesopslag();

    struct Staat;
    const std::unique_ptr<Staat> staat;
};

namespace Plaatjes {

// A picture as a page loads it: the picture itself, and the copy of it already scaled to the
// size in device pixels of the box it was prepared for (see bereidVoor), when one is in the store
// for the file as it is now; otherwise a null copy. The two come together from the load, so the
// control that shows the picture holds both.
struct Plaatje {
    QPixmap beeld;
    QPixmap opMaat;
    bool isNull() const { return beeld.isNull(); }
};

// The picture in the file at a full path. A missing, unreadable or broken file gives an
// empty picture: the control that receives it stays empty, and the pupil is not bothered.
Plaatje laad(const QString& pad);
// The same, the picture alone.
QPixmap laadBestand(const QString& pad);

// The picture of a file in a folder under the program folder.
Plaatje LaadPlaatje(const QString& map, const QString& bestand);

// A picture that a page may soon load, and the size in device pixels of the box it will be
// shown in (an empty size: no scaled copy is wanted).
struct Voorbereiding {
    QString pad;
    QSize maat;
};

// Decodes these pictures now on a worker thread, each with a copy already scaled to its box,
// and keeps them in the store for the load that follows. A new request replaces whatever of the
// previous one has not started yet. A picture of any size keeps at least its copy, as long as
// that fits in the store: when picture and copy together are larger than the store, the copy
// alone is kept (the load then decodes the picture again). Files that cannot be read are left
// alone here; their load later behaves as always.
void bereidVoor(const QList<Voorbereiding>& plaatjes);

// Waits until the worker has finished what it was asked (for tests).
void wachtOpVoorbereiding();

// The bytes of decoded pictures (and scaled copies) the store holds now, and its limit.
qint64 opgeslagenBytes();
qint64 limietBytes();
}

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
// A page's picture is kept as the copy its box shows (scaled to the box's size in device pixels),
// not as the decoded file, which is often twice as large each way: the decoded file is only held
// while the copy is made. The pixels of large pictures lie in memory of their own, given back to
// the system as soon as the last picture sharing them goes, so pages that come and go do not
// leave the allocator holding their peaks.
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

// A picture as a control receives it: the whole picture as decoded, or only its copy scaled to
// the size in device pixels of the box it is shown in (see laad with a size), with the file it
// came from, so that a control whose box changes size can load it again at the new size.
struct Plaatje {
    QPixmap beeld;   // the whole picture; null when only the copy was asked for
    QPixmap opMaat;  // the picture at the box's size; null when the whole picture was asked for
    QString pad;
    bool isNull() const { return beeld.isNull() && opMaat.isNull(); }
};

// The whole picture in the file at a full path. A missing, unreadable or broken file gives an
// empty picture: the control that receives it stays empty, and the pupil is not bothered.
Plaatje laad(const QString& pad);
// The picture in the file scaled to a box of this size in device pixels (smoothly, without
// keeping the aspect ratio): from the store when it was prepared for that box from the file as
// it is now, otherwise decoded and scaled now (and kept). An empty size: the whole picture.
Plaatje laad(const QString& pad, const QSize& maat);
// The whole picture alone.
QPixmap laadBestand(const QString& pad);

// The whole picture of a file in a folder under the program folder.
Plaatje LaadPlaatje(const QString& map, const QString& bestand);

// A picture that a page may soon load, and the size in device pixels of the box it will be
// shown in (an empty size: the whole picture).
struct Voorbereiding {
    QString pad;
    QSize maat;
};

// Decodes these pictures now on a worker thread, each scaled to its box, and keeps them in the
// store for the load that follows. A new request replaces whatever of the previous one has not
// started yet. What a request prepared is given up last when the store is full. Files that
// cannot be read are left alone here; their load later behaves as always.
void bereidVoor(const QList<Voorbereiding>& plaatjes);

// Waits until the worker has finished what it was asked (for tests).
void wachtOpVoorbereiding();

// The bytes of pictures the store holds now, and its limit.
qint64 opgeslagenBytes();
qint64 limietBytes();
}

#pragma once

#include "afbeelding.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>


// A control array of pictures: element 0 is designed on its screen; further elements are made
// at run time as hidden copies of element 0 (same size, pictures stretched to the box).
class BeeldReeks {
public:
    explicit BeeldReeks(Afbeelding* element0);

    int aantal() const { return int(m_elementen.size()); }
    Afbeelding* operator[](int index) const { return m_elementen.at(index); }
    // A new element at the end. It lies under the elements made before it, so that among
    // visible frames the lowest index is the one seen.
    Afbeelding* voegToe();
    // Destroys every element but element 0.
    void ruimOp();

private:
    QList<QPointer<Afbeelding>> m_elementen;
};

// Splits an animated GIF file into its frames: it cuts the file at every Graphic Control
// Extension (the bytes 00 21 F9), writes each frame behind the file's header into "temp.gif" in
// the working folder, decodes that into a picture, and puts each picture with its delay (in the
// tag, in milliseconds) and, from the second frame on, its position into its own element.
namespace AnimGif {

// The highest frame index after the last successful split.
extern std::int32_t laatsteFrame;

// Numbers shown in "Error No. <n> when reading file":
enum Fout : int {
    FoutLezen = 1,         // the GIF file cannot be opened or read
    FoutSchrijven = 2,     // "temp.gif" cannot be written (also when it is a symbolic link, or
                           // the program may not write into its working folder)
    FoutTeKort = 3,        // a frame ends before a field that must be read
    FoutDecoderen = 4,     // a frame cannot be decoded into a picture
    FoutVerwijderen = 5,   // "temp.gif" cannot be deleted
    FoutTeGroot = 6,       // the file, or its decoded frames together, too large to hold in memory
    FoutTeVeelFrames = 7,  // more frames than an animation can sensibly have
};

inline constexpr qint64 grootsteBestand = 64 * 1024 * 1024;
inline constexpr int meesteFrames = 4000;
// Every frame is decoded to the whole logical screen of the GIF, four bytes a pixel. The decoded
// frames together may take this much; the intro's 24 frames of 801 x 559 take 43 MB.
inline constexpr qint64 grootsteGeheugen = 256 * 1024 * 1024;
inline const QString tijdelijkBestand = QStringLiteral("temp.gif");

bool LaadAnimGif(const QString& pad, BeeldReeks& frames);

// For tests: called with the whole content of every write of "temp.gif", before it is decoded.
void zetSchrijfWaarnemer(std::function<void(const QByteArray&)> waarnemer);
}

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What a Standard MIDI File needs from the synthesizer: whether it is one at all, and which
// instruments (bank and program) its channels play.
namespace Midi {
struct Instrument {
    int bank = 0;
    int programma = 0;
    friend bool operator==(const Instrument&, const Instrument&) = default;
};
// The largest tune file the program reads, twenty times the largest shipped tune (cooleys.mid,
// 49.5 KB): a larger file counts as broken.
inline constexpr qint64 grootsteBestand = 1024 * 1024;
// The instruments of a file, in the order they first sound; false when the bytes are no complete,
// well-formed Standard MIDI File with at least one note, timed in ticks (not SMPTE frames), or
// more than grootsteBestand of them.
bool lees(const QByteArray& bestand, QList<Instrument>* instrumenten);
// The bytes of a tune file, but never more than grootsteBestand + 1 of them: enough to know a
// larger file for what it is. Empty when the file cannot be read.
QByteArray leesBestand(const QString& pad);
}

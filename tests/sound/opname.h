#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <vector>

class Synthesizer;

namespace Opname {
// Prepares and plays a tune from its start on the synthesizer and renders it at once, without
// sounding it, until it has ended and its last notes have died away, or for at most the given
// seconds: interleaved stereo, 16 bits, at the synthesizer's rate. Empty when it cannot play (no
// soundfont, no tune). Waits in an event loop of its own for the synthesizer's preparation.
std::vector<qint16> neemOp(Synthesizer& synth, const QByteArray& midi, double maxSeconden);
// The length in seconds of a Standard MIDI File (to its last event), following its tempo changes;
// -1 if it is no SMF.
double duur(const QByteArray& midi);
}

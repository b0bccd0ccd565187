// Renders a tune through the program's synthesizer (the same class, settings and gain as the
// program's sound) into a WAV file, 48 kHz stereo 16 bits (little-endian samples, as rendered
// on the machines the program runs on), for measuring its loudness.
//
//   deuntje_wav TUNE.mid OUT.wav

#include "opname.h"
#include "synthesizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: deuntje_wav TUNE.mid OUT.wav\n");
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    Synthesizer synth;
    const std::vector<qint16> geluid = Opname::neemOp(synth, in.readAll(), 600);
    if (geluid.empty()) {
        std::fprintf(stderr, "%s does not play (no soundfont, or no MIDI file)\n", qPrintable(args[1]));
        return 1;
    }
    const quint32 bytes = quint32(geluid.size() * sizeof(qint16));
    QByteArray kop;
    auto u32 = [&](quint32 v) {
        v = qToLittleEndian(v);
        kop.append(reinterpret_cast<const char*>(&v), 4);
    };
    auto u16 = [&](quint16 v) {
        v = qToLittleEndian(v);
        kop.append(reinterpret_cast<const char*>(&v), 2);
    };
    kop.append("RIFF");
    u32(36 + bytes);
    kop.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(2);
    u32(Synthesizer::monsterfrequentie);
    u32(Synthesizer::monsterfrequentie * 4);
    u16(4);
    u16(16);
    kop.append("data");
    u32(bytes);
    QFile uit(args[2]);
    if (!uit.open(QIODevice::WriteOnly) || uit.write(kop) != kop.size() ||
        uit.write(reinterpret_cast<const char*>(geluid.data()), bytes) != bytes) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}

// Fuzzing the tune reader. Built with clang's libFuzzer (tools/fuzz/fuzz.sh midi) it explores
// inputs; built without it, it replays the files it is given (tests/fuzzherhaling.cpp), as the
// test suite does with the small corpus beside this file. Every input is written as a tune file
// and read as the media player reads it (Midi::leesBestand, Midi::lees); what the reader accepts
// then plays on a synthesizer of its own (FluidSynth with the General MIDI soundfont, when it is
// installed) for half a second of sound, rendered offline. No input may crash, read past a
// buffer or hang, and an accepted tune names the instruments it plays, each a real one.

#include "midi.h"
#include "opname.h"
#include "synthesizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* werkmap = nullptr;
Synthesizer* synth = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char naam[] = "fuzz_midi";
    static char* argv[] = {naam, nullptr};
    new QCoreApplication(argc, argv);
    werkmap = new QTemporaryDir;
    synth = new Synthesizer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString pad = werkmap->filePath(QStringLiteral("invoer.mid"));
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly))
        return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    f.close();

    const QByteArray bytes = Midi::leesBestand(pad);
    QList<Midi::Instrument> instrumenten;
    if (!Midi::lees(bytes, &instrumenten))
        return 0;
    if (instrumenten.isEmpty())
        std::abort();
    for (const Midi::Instrument& i : instrumenten)
        if (i.bank < 0 || i.bank > 128 || i.programma < 0 || i.programma > 127)
            std::abort();
    Opname::neemOp(*synth, bytes, 0.5);
    return 0;
}

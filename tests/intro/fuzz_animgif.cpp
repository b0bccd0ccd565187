// Fuzzing the GIF frame splitter. Built with clang's libFuzzer (tools/fuzz/fuzz.sh animgif) it
// explores inputs; built without it, it replays the files it is given (tests/fuzzherhaling.cpp),
// as the test suite does with the small corpus beside this file. Every input must give a picture, a message or an
// error, never a crash, a read past the buffer or a hang.

#include "animgif.h"
#include "bericht.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdint>

namespace {
QTemporaryDir* werkmap = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char naam[] = "fuzz_animgif";
    static char* argv[] = {naam, nullptr};
    new QApplication(argc, argv);
    Bericht::zetHandler([](const QString&, const QString&, Bericht::Icoon) {});
    werkmap = new QTemporaryDir;
    QDir::setCurrent(werkmap->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString pad = werkmap->filePath(QStringLiteral("invoer.gif"));
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly))
        return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    f.close();
    QWidget scherm;
    BeeldReeks frames(new Afbeelding(&scherm, QStringLiteral("imgAnimGif"), {0, 0, 12015, 8385}));
    AnimGif::LaadAnimGif(pad, frames);
    QFile::remove(AnimGif::tijdelijkBestand);
    return 0;
}

// Fuzzing the GIF frame splitter. Built with clang's libFuzzer (tools/fuzz/fuzz_animgif.sh) it
// explores inputs; built without it, it replays the files it is given, as the test suite does
// with the small corpus beside this file. Every input must give a picture, a message or an
// error, never a crash, a read past the buffer or a hang.

#include "animgif.h"
#include "bericht.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdint>
#include <cstdio>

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

#ifndef MET_LIBFUZZER
int main(int argc, char* argv[])
{
    LLVMFuzzerInitialize(&argc, &argv);
    int aantal = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo invoer(QString::fromLocal8Bit(argv[i]));
        const QFileInfoList bestanden =
            invoer.isDir() ? QDir(invoer.filePath()).entryInfoList(QDir::Files) : QFileInfoList{invoer};
        for (const QFileInfo& b : bestanden) {
            QFile f(b.filePath());
            if (!f.open(QIODevice::ReadOnly))
                return 1;
            const QByteArray inhoud = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhoud.constData()), std::size_t(inhoud.size()));
            ++aantal;
        }
    }
    std::printf("%d invoer(en) zonder fouten\n", aantal);
    return aantal > 0 ? 0 : 1;
}
#endif

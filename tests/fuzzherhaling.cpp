// Without libFuzzer a fuzz target replays the inputs it is given, as the test suite does with
// the small corpus beside each target: every file named, or every file in a folder named.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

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

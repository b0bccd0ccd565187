// Measures the voice that reads texts aloud, each figure beside bare eSpeak NG doing the same work
// in the same run, and prints medians with their spread and the median of the pair-by-pair ratios.
//
//   stemmeting [RUNS]   (default 15)
//     start        from Stem::start() to the voice being ready, in a fresh process each run
//                  (opening libespeak-ng and its libraries, espeak_Initialize, the Dutch voice);
//                  peer: the same library calls without the voice's thread
//     first sound  with the voice ready, from Stem::lees() to the first 48 kHz frames a pull
//                  gets, for a caption, a lesson block and the agreement; peer: espeak_Synth of
//                  the same text until its first piece of 22,050 Hz sound
//
// Run it from a build of this tree (it reads the texts from the source tree).

#include "stem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QProcess>

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

QString mediaan(std::vector<double> v, const char* eenheid = "ms")
{
    std::sort(v.begin(), v.end());
    return QStringLiteral("%1 (%2–%3) %4")
        .arg(v[v.size() / 2], 0, 'f', 1)
        .arg(v.front(), 0, 'f', 1)
        .arg(v.back(), 0, 'f', 1)
        .arg(QLatin1String(eenheid));
}

QString lees(const QString& pad)
{
    QFile f(pad);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The text under a heading of the lesson texts.
QString lesblok(const QString& bron, const QString& kop)
{
    const QString alles = lees(bron + QStringLiteral("/src/lessons/lesteksten.txt"));
    const qsizetype na = alles.indexOf(kop) + kop.size();
    return alles.mid(na, alles.indexOf(QStringLiteral("\n["), na) - na).trimmed();
}

// Bare eSpeak NG, opened and called as the voice does it, on this thread.
struct Kaal {
    decltype(&espeak_Initialize) initialiseer = nullptr;
    decltype(&espeak_SetVoiceByName) stem = nullptr;
    decltype(&espeak_SetSynthCallback) terugroep = nullptr;
    decltype(&espeak_Synth) spreek = nullptr;
    bool open()
    {
        QLibrary b(Stem::standaardBibliotheek);
        if (!b.load())
            return false;
        initialiseer = reinterpret_cast<decltype(initialiseer)>(b.resolve("espeak_Initialize"));
        stem = reinterpret_cast<decltype(stem)>(b.resolve("espeak_SetVoiceByName"));
        terugroep = reinterpret_cast<decltype(terugroep)>(b.resolve("espeak_SetSynthCallback"));
        spreek = reinterpret_cast<decltype(spreek)>(b.resolve("espeak_Synth"));
        return initialiseer && stem && terugroep && spreek;
    }
};

QElapsedTimer eersteKlok;
double eersteKlank = -1;
int stopNaEerste(short* monsters, int aantal, espeak_EVENT*)
{
    if (monsters && aantal > 0 && eersteKlank < 0)
        eersteKlank = ms(eersteKlok);
    return eersteKlank < 0 ? 0 : 1;
}

// One start, in this process: the voice's, or the peer's.
int eenStart(bool kaal)
{
    QElapsedTimer t;
    t.start();
    if (kaal) {
        Kaal e;
        if (!e.open() || e.initialiseer(AUDIO_OUTPUT_SYNCHRONOUS, 20, nullptr, espeakINITIALIZE_DONT_EXIT) <= 0 ||
            e.stem("nl") != EE_OK)
            return 1;
    } else {
        Stem stem;
        if (!stem.wachtOpStart(20000))
            return 1;
        std::printf("%.2f\n", ms(t));
        return 0;
    }
    std::printf("%.2f\n", ms(t));
    return 0;
}

double startInProces(const QString& programma, bool kaal)
{
    QProcess p;
    p.start(programma, {kaal ? QStringLiteral("--kaal-start") : QStringLiteral("--start")});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().trimmed().toDouble();
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--start"))
        return eenStart(false);
    if (args.value(1) == QLatin1String("--kaal-start"))
        return eenStart(true);
    const int runs = std::max(1, args.value(1, QStringLiteral("15")).toInt());

    // Start: a fresh process each run, the voice and the peer in turn.
    std::vector<double> start, startKaal, startVerhouding;
    for (int i = 0; i <= runs; ++i) {
        const double s = startInProces(app.applicationFilePath(), false);
        const double k = startInProces(app.applicationFilePath(), true);
        if (i == 0)
            continue;  // warming up the disk cache
        start.push_back(s);
        startKaal.push_back(k);
        startVerhouding.push_back(s / k);
    }
    std::printf("start of the voice            %s   bare eSpeak %s   ratio %s\n", qPrintable(mediaan(start)),
                qPrintable(mediaan(startKaal)), qPrintable(mediaan(startVerhouding, "×")));

    const QString bron = QStringLiteral(SP_BRON);
    const QList<std::pair<const char*, QString>> teksten{
        {"caption", QStringLiteral("Het sterrenbeeld 'Kleine Beer'")},
        {"lesson block", lesblok(bron, QStringLiteral("[frmBaanrijk4 Label1]"))},
        {"agreement", lees(bron + QStringLiteral("/src/menu/overeenkomst.txt"))},
    };
    for (const auto& [naam, tekst] : teksten) {
        std::vector<double> stem, kaal, verhouding;
        for (int i = 0; i <= runs; ++i) {
            double s = 0;
            {
                Stem v;
                v.wachtOpStart(20000);
                QElapsedTimer t;
                t.start();
                const std::shared_ptr<Voorlezing> lezing = v.lees(tekst);
                float frames[480];
                while (lezing->geefFrames(frames, 480) == 0 && !lezing->klaar())
                    lezing->wacht(1000);
                s = ms(t);
            }
            // The voice has gone; eSpeak stays initialised, with the Dutch voice set.
            Kaal e;
            e.open();
            e.terugroep(&stopNaEerste);
            const std::wstring breed = tekst.toStdWString();
            eersteKlank = -1;
            eersteKlok.start();
            e.spreek(breed.c_str(), (breed.size() + 1) * sizeof(wchar_t), 0, POS_CHARACTER, 0, espeakCHARS_WCHAR,
                     nullptr, nullptr);
            if (i == 0)
                continue;
            stem.push_back(s);
            kaal.push_back(eersteKlank);
            verhouding.push_back(s / eersteKlank);
        }
        std::printf("first sound, %-16s %s   bare eSpeak %s   ratio %s\n", naam, qPrintable(mediaan(stem)),
                    qPrintable(mediaan(kaal)), qPrintable(mediaan(verhouding, "×")));
    }
    return 0;
}

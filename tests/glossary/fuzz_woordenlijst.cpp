// Fuzzing the word file. Built with clang's libFuzzer (tools/fuzz/fuzz.sh woordenlijst) it
// explores inputs; built without it, it replays the files it is given (tests/fuzzherhaling.cpp),
// as the test suite does with the small corpus beside this file. Every input is written as
// Data/woordenlijst.txt, read, and loaded into the glossary screen, where a few letters of it are
// typed, a word is chosen and its meaning shown. No input may crash, read past a buffer, hang or
// lose a line's entry.
// One hidden glossary screen serves every input (its load step runs again on emptied lists):
// building and painting a screen for each input would leave the fuzzer a few runs a second.

#include "bericht.h"
#include "frmwoordenlijst.h"
#include "keuzelijst.h"
#include "programma.h"
#include "schermen.h"
#include "woordenlijst.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {
Programma* programma = nullptr;
QTemporaryDir* werkmap = nullptr;
frmWoordenlijst* scherm = nullptr;

void verwerk()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char naam[] = "fuzz_woordenlijst";
    static char* argv[] = {naam, nullptr};
    new QApplication(argc, argv);
    programma = new Programma;
    // The application object lives until the process ends; the program's parts go just before.
    std::atexit([] {
        scherm = nullptr;
        delete programma;
        programma = nullptr;
    });
    Bericht::zetHandler([](const QString&, const QString&, Bericht::Icoon) {});
    Schermen::zetEindeHandler([] {});
    registreerWoordenlijstSchermen();
    werkmap = new QTemporaryDir;
    QDir::setCurrent(werkmap->path());
    QDir().mkdir(Woordenlijst::map);
    scherm = static_cast<frmWoordenlijst*>(Schermen::laad(QStringLiteral("frmWoordenlijst")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray inhoud(reinterpret_cast<const char*>(data), qsizetype(size));
    QFile f(QDir(Woordenlijst::map).filePath(Woordenlijst::bestand));
    if (!f.open(QIODevice::WriteOnly))
        return 0;
    f.write(inhoud);
    f.close();

    const std::optional<QList<Woord>> woorden = Woordenlijst::LeesWoordenlijst();
    // Every line gives at most one entry; a file this small is always read.
    if (!woorden || woorden->size() > inhoud.count('\n') + 1)
        std::abort();

    scherm->cboZoek->lijst()->clear();
    scherm->lstKolom2->clear();
    scherm->cboZoek->zetTekst(QString());
    scherm->Form_Load();
    if (scherm->cboZoek->aantal() != woorden->size() || scherm->lstKolom2->count() != woorden->size())
        std::abort();
    if (!woorden->isEmpty()) {
        // Type the first letters of a word somewhere in the list, choose the word typing found
        // (or the last one), look up its meaning.
        const Woord& w = woorden->at(int(size % std::size_t(woorden->size())));
        scherm->cboZoek->zetTekst(w.woord.left(1 + int(size % 3)));
        const int rij = scherm->cboZoek->eersteMetBegin(scherm->cboZoek->tekst());
        scherm->cboZoek_Click(rij >= 0 ? rij : int(woorden->size()) - 1);
        scherm->cmdZoek_Click();
        scherm->cboZoek_Click(int(woorden->size()));  // one past the end
    }
    verwerk();
    return 0;
}

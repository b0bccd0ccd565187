// Fuzzing the question bank's reader. Built with clang's libFuzzer (tools/fuzz/fuzz.sh vragen) it
// explores inputs; built without it, it replays the files it is given (tests/fuzzherhaling.cpp),
// as the test suite does with the small corpus beside this file. Every input is read as a bank;
// then every topic is played at both levels with a seeded draw, each question answered. No input
// may crash, read past a buffer or hang, and every round must be one a screen can show: no
// question twice, a right answer among the choices, an order that is an arrangement of the items.

#include "vragenbank.h"

#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace Quiz;

namespace {

void eis(bool voorwaarde)
{
    if (!voorwaarde)
        std::abort();
}

void speel(const Ronde& ronde)
{
    Ronde r = ronde;
    QSet<int> regels;
    for (int i = 0; i < r.aantal(); ++i) {
        const RondeVraag& v = r.vraag(i);
        regels.insert(v.vraag.regel);
        eis(!v.keuzes.isEmpty());
        if (v.vraag.soort == Soort::Volgorde) {
            QList<int> gesorteerd = v.juisteVolgorde;
            std::sort(gesorteerd.begin(), gesorteerd.end());
            for (int k = 0; k < gesorteerd.size(); ++k)
                eis(gesorteerd.at(k) == k);
            eis(gesorteerd.size() == v.keuzes.size() && v.keuzes.size() >= 3 && v.keuzes.size() <= 5);
            eis(r.orden(i, v.juisteVolgorde));
        } else {
            eis(v.goed >= 0 && v.goed < v.keuzes.size());
            eis(r.kies(i, v.goed));
        }
    }
    eis(regels.size() == r.aantal() && r.aantal() <= rondeLengte);
    eis(r.klaar() && r.goed() == r.aantal());
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bekend bekend{QSet<QString>{QStringLiteral("frmBaanrijk2"), QStringLiteral("frmKijken1")},
                        QSet<QString>{QStringLiteral("kijken2.jpg"), QStringLiteral("kijken3.jpg"),
                                      QStringLiteral("kijken4.jpg"), QStringLiteral("kijken5.jpg")}};
    const QByteArrayView inhoud(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const Vragenbank& bank : {Vragenbank::ontleed(inhoud), Vragenbank::ontleed(inhoud, bekend)}) {
        for (const Melding& m : bank.meldingen())
            eis(m.regel >= 1 && !m.tekst.isEmpty());
        QRandomGenerator toeval{quint32(size)};
        for (Onderwerp o : {Onderwerp::Zonnestelsel, Onderwerp::Heelal, Onderwerp::Kijken})
            for (int niveau : {1, 2}) {
                const Ronde r = bank.ronde(o, niveau, toeval);
                eis(r.aantal() == std::min(bank.aantal(o, niveau), rondeLengte));
                speel(r);
            }
    }
    return 0;
}

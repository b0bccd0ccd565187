#include "opname.h"

#include "midi.h"
#include "synthesizer.h"

#include <QEventLoop>

namespace Opname {

std::vector<qint16> neemOp(Synthesizer& synth, const QByteArray& midi, double maxSeconden)
{
    QList<Midi::Instrument> instrumenten;
    if (!Midi::lees(midi, &instrumenten))
        return {};
    const quint64 voorbereiding = synth.bereidVoor(instrumenten);
    if (!synth.voorbereid(voorbereiding)) {
        QEventLoop lus;
        QObject::connect(&synth, &Synthesizer::voorbereidingKlaar, &lus, [&] {
            if (synth.voorbereid(voorbereiding))
                lus.quit();
        });
        lus.exec();
    }
    const quint64 deuntje = synth.speel(midi);
    if (!deuntje)
        return {};
    std::vector<qint16> geluid;
    const qint64 maxFrames = qint64(maxSeconden * Synthesizer::monsterfrequentie);
    constexpr int blok = 1024;
    for (qint64 frames = 0; frames < maxFrames && (synth.bezig(deuntje) || !synth.stil()); frames += blok) {
        geluid.resize(geluid.size() + 2 * blok);
        synth.render(geluid.data() + geluid.size() - 2 * blok, blok);
    }
    synth.stop(deuntje);
    return geluid;
}
}

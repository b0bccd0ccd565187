#include "opname.h"

#include "midi.h"
#include "synthesizer.h"

#include <QEventLoop>
#include <QList>
#include <QPair>
#include <QtEndian>

#include <algorithm>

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

double duur(const QByteArray& d)
{
    auto u32 = [&](qsizetype i) { return qFromBigEndian<quint32>(d.constData() + i); };
    auto u16 = [&](qsizetype i) { return qFromBigEndian<quint16>(d.constData() + i); };
    if (d.size() < 14 || !d.startsWith("MThd") || u32(4) != 6)
        return -1;
    const int sporen = u16(10);
    const int perKwart = u16(12);
    if (perKwart <= 0 || (perKwart & 0x8000))
        return -1;
    QList<QPair<quint64, quint32>> tempi;  // tick, microseconds per quarter
    quint64 laatste = 0;
    qsizetype pos = 14;
    for (int s = 0; s < sporen; ++s) {
        if (pos + 8 > d.size() || d.mid(pos, 4) != "MTrk")
            return -1;
        const qsizetype einde = pos + 8 + u32(pos + 4);
        if (einde > d.size())
            return -1;
        pos += 8;
        quint64 tick = 0;
        quint8 status = 0;
        auto vlq = [&]() {
            quint32 v = 0;
            for (int i = 0; i < 4 && pos < einde; ++i) {
                const quint8 b = quint8(d[pos++]);
                v = (v << 7) | (b & 0x7F);
                if (!(b & 0x80))
                    break;
            }
            return v;
        };
        while (pos < einde) {
            tick += vlq();
            quint8 b = quint8(d[pos]);
            if (b & 0x80) {
                status = b;
                ++pos;
            }
            if (status == 0xFF) {
                const quint8 soort = quint8(d[pos++]);
                const quint32 lengte = vlq();
                if (soort == 0x51 && lengte == 3)
                    tempi.append({tick, (quint32(quint8(d[pos])) << 16) | (quint32(quint8(d[pos + 1])) << 8) |
                                            quint8(d[pos + 2])});
                pos += lengte;
            } else if (status == 0xF0 || status == 0xF7) {
                pos += vlq();
            } else {
                const int hoog = status & 0xF0;
                pos += (hoog == 0xC0 || hoog == 0xD0) ? 1 : 2;
            }
        }
        laatste = std::max(laatste, tick);
        pos = einde;
    }
    std::sort(tempi.begin(), tempi.end());
    double seconden = 0;
    quint64 vanaf = 0;
    quint32 tempo = 500000;
    for (const auto& [tick, t] : tempi) {
        if (tick > laatste)
            break;
        seconden += double(tick - vanaf) * tempo / perKwart / 1e6;
        vanaf = tick;
        tempo = t;
    }
    return seconden + double(laatste - vanaf) * tempo / perKwart / 1e6;
}
}

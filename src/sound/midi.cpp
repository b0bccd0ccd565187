#include "midi.h"

#include <QFile>
#include <QtEndian>

namespace Midi {

bool lees(const QByteArray& d, QList<Instrument>* instrumenten)
{
    auto u32 = [&](qsizetype i) { return qFromBigEndian<quint32>(d.constData() + i); };
    auto u16 = [&](qsizetype i) { return qFromBigEndian<quint16>(d.constData() + i); };
    if (d.size() < 14 || d.size() > grootsteBestand || !d.startsWith("MThd") || u32(4) < 6)
        return false;
    const int sporen = u16(10);
    // A division in SMPTE frames (its top bit set) is a time the synthesizer cannot play.
    if (sporen < 1 || u16(8) > 2 || u16(12) == 0 || (u16(12) & 0x8000) != 0)
        return false;
    QList<Instrument> gevonden;
    auto voegToe = [&](const Instrument& i) {
        if (!gevonden.contains(i))
            gevonden << i;
    };
    int bank[16] = {};
    bool gekozen[16] = {};
    bool noten = false;
    qsizetype pos = 8 + qsizetype(u32(4));
    for (int s = 0; s < sporen; ++s) {
        if (pos + 8 > d.size() || d.mid(pos, 4) != "MTrk")
            return false;
        const qsizetype einde = pos + 8 + qsizetype(u32(pos + 4));
        if (einde > d.size())
            return false;
        pos += 8;
        quint8 status = 0;
        bool klaar = false;
        auto vlq = [&](quint32* v) {
            *v = 0;
            for (int i = 0; i < 4; ++i) {
                if (pos >= einde)
                    return false;
                const quint8 b = quint8(d[pos++]);
                *v = (*v << 7) | (b & 0x7F);
                if (!(b & 0x80))
                    return true;
            }
            return false;
        };
        while (pos < einde && !klaar) {
            quint32 delta;
            if (!vlq(&delta) || pos >= einde)
                return false;
            if (quint8(d[pos]) & 0x80)
                status = quint8(d[pos++]);
            else if (status == 0 || status >= 0xF0)
                return false;  // running status without a status before it
            if (status == 0xFF) {
                if (pos >= einde)
                    return false;
                const quint8 soort = quint8(d[pos++]);
                quint32 lengte;
                if (!vlq(&lengte) || lengte > quint32(einde - pos))
                    return false;
                pos += lengte;
                klaar = soort == 0x2F;
            } else if (status == 0xF0 || status == 0xF7) {
                quint32 lengte;
                if (!vlq(&lengte) || lengte > quint32(einde - pos))
                    return false;
                pos += lengte;
            } else if (status >= 0xF0) {
                return false;
            } else {
                const int hoog = status & 0xF0;
                const int kanaal = status & 0x0F;
                const int lengte = (hoog == 0xC0 || hoog == 0xD0) ? 1 : 2;
                if (pos + lengte > einde)
                    return false;
                const int a = quint8(d[pos]);
                const int b = lengte == 2 ? quint8(d[pos + 1]) : 0;
                if (a > 127 || b > 127)
                    return false;
                pos += lengte;
                if (hoog == 0xB0 && a == 0)
                    bank[kanaal] = b;
                else if (hoog == 0xC0) {
                    gekozen[kanaal] = true;
                    voegToe({kanaal == 9 ? 128 : bank[kanaal], a});
                } else if (hoog == 0x90 && b > 0) {
                    noten = true;
                    if (!gekozen[kanaal]) {  // plays the channel's first instrument
                        gekozen[kanaal] = true;
                        voegToe({kanaal == 9 ? 128 : 0, 0});
                    }
                }
            }
        }
        if (!klaar)
            return false;
        pos = einde;
    }
    if (instrumenten)
        *instrumenten = gevonden;
    return noten;
}

QByteArray leesBestand(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(grootsteBestand + 1);
}
}

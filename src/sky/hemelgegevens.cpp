#include "hemelgegevens.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <optional>

namespace Hemelgegevens {
namespace {

// The fields of every record line, without its line end.
QList<QList<QByteArray>> records(const QByteArray& inhoud)
{
    QList<QList<QByteArray>> uit;
    for (QByteArray regel : inhoud.split('\n')) {
        if (regel.endsWith('\r'))
            regel.chop(1);
        if (regel.isEmpty() || regel.startsWith('#'))
            continue;
        uit.append(regel.split('\t'));
    }
    return uit;
}

std::optional<double> getal(const QByteArray& veld, double laagste, double hoogste)
{
    bool goed = false;
    const double waarde = veld.toDouble(&goed);
    if (!goed || !std::isfinite(waarde) || waarde < laagste || waarde > hoogste)
        return std::nullopt;
    return waarde;
}

std::optional<int> hipNummer(const QByteArray& veld)
{
    bool goed = false;
    const int waarde = veld.toInt(&goed);
    // The Hipparcos catalogue numbers its stars from 1 to 120416.
    if (!goed || waarde < 1 || waarde > 120416)
        return std::nullopt;
    return waarde;
}

std::optional<QString> naam(const QByteArray& veld, bool magLeegZijn)
{
    const QString tekst = QString::fromUtf8(veld);
    if ((tekst.isEmpty() && !magLeegZijn) || tekst.size() > langsteNaam)
        return std::nullopt;
    return tekst;
}

std::optional<QByteArray> leesBestand(const QString& pad)
{
    QFile f(pad);
    if (!QFileInfo(pad).isFile() || !f.open(QIODevice::ReadOnly) || f.size() > grootsteBestand)
        return std::nullopt;
    // Up to one byte more than allowed: a file that grew since, or reports no size, is refused too.
    const QByteArray inhoud = f.read(grootsteBestand + 1);
    if (f.error() != QFileDevice::NoError || inhoud.size() > grootsteBestand)
        return std::nullopt;
    return inhoud;
}
}

QList<Ster> ontleedSterren(const QByteArray& inhoud)
{
    QList<Ster> sterren;
    for (const QList<QByteArray>& v : records(inhoud)) {
        if (v.size() != 6)
            continue;
        const auto hip = hipNummer(v[0]);
        const auto ra = getal(v[1], 0, 360);
        const auto dec = getal(v[2], -90, 90);
        const auto mag = getal(v[3], -2, 8);
        const auto bv = getal(v[4], -1, 4);
        const auto n = naam(v[5], true);
        if (!hip || !ra || !dec || !mag || !bv || !n || *ra == 360)
            continue;
        sterren.append(Ster{*hip, *ra, *dec, *mag, *bv, *n});
    }
    return sterren;
}

QList<Sterrenbeeld> ontleedSterrenbeelden(const QByteArray& inhoud)
{
    QList<Sterrenbeeld> beelden;
    for (const QList<QByteArray>& v : records(inhoud)) {
        if (v.size() != 3 || v[2].isEmpty())
            continue;
        const auto afkorting = naam(v[0], false);
        const auto n = naam(v[1], false);
        if (!afkorting || !n)
            continue;
        Sterrenbeeld beeld{*afkorting, *n, {}};
        bool goed = true;
        for (const QByteArray& paar : v[2].split(' ')) {
            const QList<QByteArray> einden = paar.split('-');
            const auto a = einden.size() == 2 ? hipNummer(einden[0]) : std::nullopt;
            const auto b = einden.size() == 2 ? hipNummer(einden[1]) : std::nullopt;
            if (!a || !b) {
                goed = false;
                break;
            }
            beeld.lijnen.append({*a, *b});
        }
        if (goed)
            beelden.append(beeld);
    }
    return beelden;
}

QList<Plaats> ontleedPlaatsen(const QByteArray& inhoud)
{
    QList<Plaats> plaatsen;
    for (const QList<QByteArray>& v : records(inhoud)) {
        if (v.size() != 4)
            continue;
        const auto n = naam(v[0], false);
        const auto land = naam(v[1], false);
        const auto breedte = getal(v[2], -90, 90);
        const auto lengte = getal(v[3], -180, 180);
        if (!n || !land || !breedte || !lengte)
            continue;
        plaatsen.append(Plaats{*n, *land, *breedte, *lengte});
    }
    return plaatsen;
}

QList<Ster> leesSterren(const QString& pad)
{
    const auto inhoud = leesBestand(pad);
    return inhoud ? ontleedSterren(*inhoud) : QList<Ster>{};
}

QList<Sterrenbeeld> leesSterrenbeelden(const QString& pad)
{
    const auto inhoud = leesBestand(pad);
    return inhoud ? ontleedSterrenbeelden(*inhoud) : QList<Sterrenbeeld>{};
}

QList<Plaats> leesPlaatsen(const QString& pad)
{
    const auto inhoud = leesBestand(pad);
    return inhoud ? ontleedPlaatsen(*inhoud) : QList<Plaats>{};
}
}

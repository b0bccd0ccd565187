#include "woordenlijst.h"

#include "paden.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace Woordenlijst {

QString vanWindows1252(const QByteArray& bytes)
{
    // 0x80 to 0x9F; the five unused codes stay the control characters Windows gives them.
    static const char16_t middenstuk[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString tekst;
    tekst.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        tekst.append(b >= 0x80 && b <= 0x9F ? QChar(middenstuk[b - 0x80]) : QChar(b));
    }
    return tekst;
}

QList<Woord> ontleed(const QByteArray& inhoud)
{
    QList<Woord> woorden;
    QByteArrayList regels = inhoud.split('\n');
    // A final line end leaves an empty piece behind it, which is no line.
    if (!regels.isEmpty() && regels.last().isEmpty())
        regels.removeLast();
    for (QByteArray regel : regels) {
        if (regel.endsWith('\r'))
            regel.chop(1);
        if (regel.isEmpty())
            continue;
        const QStringList velden = vanWindows1252(regel).split(QLatin1Char('|'));
        woorden.append({velden.value(0), velden.value(1)});
    }
    return woorden;
}

std::optional<QList<Woord>> LeesWoordenlijst()
{
    QFile f(Paden::werkPad(map, bestand));
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (f.size() > grootsteBestand)
        return std::nullopt;
    // In pieces, up to one byte more than allowed: that byte tells a file that grew since, or
    // that reports no size, from one that fits.
    QByteArray inhoud;
    while (inhoud.size() <= grootsteBestand) {
        const QByteArray stuk = f.read(std::min<qint64>(64 * 1024, grootsteBestand + 1 - inhoud.size()));
        if (stuk.isEmpty())
            break;
        inhoud += stuk;
    }
    if (f.error() != QFileDevice::NoError || inhoud.size() > grootsteBestand)
        return std::nullopt;
    return ontleed(inhoud);
}
}

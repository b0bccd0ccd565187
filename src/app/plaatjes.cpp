#include "plaatjes.h"

#include "paden.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

namespace Plaatjes {

namespace {
// The store holds decoded pictures and their scaled copies as QImage only (QPixmap belongs to the
// main thread): a pixmap made from a stored picture shares its pixels, so a page showing it costs
// nothing extra. Enough for the next page's pictures at twice their box with their copies; more
// cost memory without making page changes quicker.
constexpr qint64 limiet = 16LL * 1024 * 1024;

// What a file is known by besides its path: a file that changed is decoded anew.
struct Kenmerk {
    qint64 tijd = -1;
    qint64 grootte = -1;
    bool operator==(const Kenmerk&) const = default;
    bool geldig() const { return grootte >= 0; }
};

Kenmerk kenmerkVan(const QString& pad)
{
    const QFileInfo info(pad);
    if (!info.isFile())
        return {};
    return {info.lastModified().toMSecsSinceEpoch(), info.size()};
}

struct Ingang {
    Kenmerk kenmerk;
    QImage beeld;
    QImage geschaald;  // empty, or beeld scaled to a box
    quint64 gebruikt = 0;
    quint64 verzoek = 0;  // the preparation it was made for (0: a load)
    qint64 bytes() const { return beeld.sizeInBytes() + geschaald.sizeInBytes(); }
};

struct Opslag {
    QMutex slot;
    QWaitCondition veranderd;
    QHash<QString, Ingang> ingangen;
    qint64 bytes = 0;
    quint64 teller = 0;
    // The worker: what is still to do, the file it is decoding now, whether it runs.
    QList<Voorbereiding> wachtrij;
    quint64 verzoek = 0;
    QString bezigMet;
    bool werkerLoopt = false;
};

Opslag& opslag()
{
    static Opslag o;
    return o;
}

// Decodes a file into the display's own format, once, so that pixmaps made from it share it.
QImage decodeer(const QString& pad)
{
    QImageReader lezer(pad);
    lezer.setDecideFormatFromContent(true);
    QImage beeld = lezer.read();
    if (beeld.isNull())
        return {};
    const QImage::Format doel = beeld.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (beeld.format() != doel)
        beeld.convertTo(doel);
    return beeld;
}

void verwijder(Opslag& o, QHash<QString, Ingang>::iterator it)
{
    o.bytes -= it->bytes();
    o.ingangen.erase(it);
}

// Makes room, least recently used first. What the running preparation made is kept; when only
// that is left, the rest of the preparation is dropped instead.
void maakRuimte(Opslag& o, const QString& behoud)
{
    while (o.bytes > limiet) {
        auto oudste = o.ingangen.end();
        for (auto it = o.ingangen.begin(); it != o.ingangen.end(); ++it) {
            if (it.key() == behoud || (o.verzoek != 0 && it->verzoek == o.verzoek))
                continue;
            if (oudste == o.ingangen.end() || it->gebruikt < oudste->gebruikt)
                oudste = it;
        }
        if (oudste == o.ingangen.end()) {
            o.wachtrij.clear();
            return;
        }
        verwijder(o, oudste);
    }
}

void bewaar(Opslag& o, const QString& pad, Ingang ingang)
{
    if (auto it = o.ingangen.find(pad); it != o.ingangen.end())
        verwijder(o, it);
    if (ingang.bytes() > limiet / 4)
        return;
    ingang.gebruikt = ++o.teller;
    o.bytes += ingang.bytes();
    o.ingangen.insert(pad, std::move(ingang));
    maakRuimte(o, pad);
}

void werk()
{
    Opslag& o = opslag();
    QMutexLocker slot(&o.slot);
    while (!o.wachtrij.isEmpty()) {
        const Voorbereiding v = o.wachtrij.takeFirst();
        const quint64 verzoek = o.verzoek;
        o.bezigMet = v.pad;
        slot.unlock();
        // Known before the file is read: a change after this moment makes the load decode anew.
        const Kenmerk kenmerk = kenmerkVan(v.pad);
        slot.relock();
        QImage beeld;
        if (auto it = o.ingangen.find(v.pad); it != o.ingangen.end() && kenmerk.geldig() && it->kenmerk == kenmerk) {
            beeld = it->beeld;
            it->verzoek = verzoek;
            it->gebruikt = ++o.teller;
        } else if (kenmerk.geldig()) {
            slot.unlock();
            beeld = decodeer(v.pad);
            slot.relock();
            if (!beeld.isNull())
                bewaar(o, v.pad, Ingang{kenmerk, beeld, {}, 0, verzoek});
        }
        // A load waiting for this file goes on now; the copy is made after.
        o.bezigMet.clear();
        o.veranderd.wakeAll();
        if (beeld.isNull() || v.maat.isEmpty() || v.maat == beeld.size())
            continue;
        if (auto it = o.ingangen.find(v.pad); it == o.ingangen.end() || it->geschaald.size() == v.maat)
            continue;
        slot.unlock();
        const QImage geschaald = beeld.scaled(v.maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        slot.relock();
        // Only beside the very picture it was made from.
        if (auto it = o.ingangen.find(v.pad); it != o.ingangen.end() && it->beeld.constBits() == beeld.constBits()) {
            o.bytes += geschaald.sizeInBytes() - it->geschaald.sizeInBytes();
            it->geschaald = geschaald;
            maakRuimte(o, v.pad);
        }
    }
    o.werkerLoopt = false;
    o.veranderd.wakeAll();
}
}

QPixmap laadBestand(const QString& pad)
{
    if (pad.isEmpty())
        return {};
    const Kenmerk kenmerk = kenmerkVan(pad);
    if (!kenmerk.geldig())
        return {};
    Opslag& o = opslag();
    QMutexLocker slot(&o.slot);
    // The worker may be decoding this very file: waiting for it is quicker than decoding it twice.
    while (o.bezigMet == pad)
        o.veranderd.wait(&o.slot);
    if (auto it = o.ingangen.find(pad); it != o.ingangen.end()) {
        if (it->kenmerk == kenmerk) {
            it->gebruikt = ++o.teller;
            return QPixmap::fromImage(it->beeld);
        }
        verwijder(o, it);
    }
    slot.unlock();
    const QImage beeld = decodeer(pad);
    if (beeld.isNull())
        return {};
    slot.relock();
    bewaar(o, pad, Ingang{kenmerk, beeld, {}, 0, 0});
    return QPixmap::fromImage(beeld);
}

QPixmap LaadPlaatje(const QString& map, const QString& bestand)
{
    return laadBestand(Paden::programmaPad(map, bestand));
}

void bereidVoor(const QList<Voorbereiding>& plaatjes)
{
    Opslag& o = opslag();
    QMutexLocker slot(&o.slot);
    o.wachtrij = plaatjes;
    ++o.verzoek;
    if (o.wachtrij.isEmpty() || o.werkerLoopt)
        return;
    o.werkerLoopt = true;
    QThreadPool::globalInstance()->start(werk);
}

QPixmap opMaat(const QPixmap& plaatje, const QSize& maat)
{
    if (plaatje.isNull() || maat.isEmpty())
        return {};
    // A pixmap made from a stored picture shares its pixels: that is how its entry is found.
    const QImage beeld = plaatje.toImage();
    const uchar* pixels = beeld.constBits();
    Opslag& o = opslag();
    QMutexLocker slot(&o.slot);
    for (auto it = o.ingangen.begin(); it != o.ingangen.end(); ++it) {
        if (it->beeld.constBits() != pixels)
            continue;
        if (it->geschaald.size() != maat)
            return {};
        it->gebruikt = ++o.teller;
        return QPixmap::fromImage(it->geschaald);
    }
    return {};
}

void wachtOpVoorbereiding()
{
    Opslag& o = opslag();
    QMutexLocker slot(&o.slot);
    while (o.werkerLoopt)
        o.veranderd.wait(&o.slot);
}

qint64 opgeslagenBytes()
{
    Opslag& o = opslag();
    QMutexLocker slot(&o.slot);
    return o.bytes;
}

qint64 limietBytes() { return limiet; }
}

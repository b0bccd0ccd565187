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
    QImage beeld;      // null when only the copy could be kept
    QImage geschaald;  // empty, or the picture scaled to a box
    quint64 nummer = 0;  // which decoding of the file beeld is: a copy belongs to that one only
    quint64 gebruikt = 0;
    quint64 verzoek = 0;  // the preparation it was made for (0: a load)
    qint64 bytes() const { return beeld.sizeInBytes() + geschaald.sizeInBytes(); }
};

}
}

struct Plaatjesopslag::Staat {
    QMutex slot;
    QWaitCondition veranderd;
    QHash<QString, Plaatjes::Ingang> ingangen;
    qint64 bytes = 0;
    quint64 teller = 0;
    quint64 nummers = 0;
    // The worker: what is still to do, the file it is decoding or scaling now, whether it runs.
    QList<Plaatjes::Voorbereiding> wachtrij;
    quint64 verzoek = 0;
    QString bezigMet;
    bool werkerLoopt = false;
    // One worker of the store's own, which ends with the store.
    QThreadPool werkers;
};

namespace Plaatjes {

namespace {
using Opslag = Plaatjesopslag::Staat;

Opslag* opslag()
{
    Plaatjesopslag* p = Plaatjesopslag::vanHetProgramma();
    return p ? p->staat.get() : nullptr;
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

// Makes room, least recently used first: first whole entries other than the one just stored
// (behoud) and those the running preparation made; then the pictures beside copies, of which the
// copy stays (it is what a page paints; its load decodes the picture again); and when that is
// not enough, the rest of the preparation is dropped and its older entries go too.
void maakRuimte(Opslag& o, const QString& behoud)
{
    enum class Stap { Anderen, Beelden, Voorbereiding };
    for (Stap stap : {Stap::Anderen, Stap::Beelden, Stap::Voorbereiding}) {
        while (o.bytes > limiet) {
            auto oudste = o.ingangen.end();
            for (auto it = o.ingangen.begin(); it != o.ingangen.end(); ++it) {
                const bool beschermd = it.key() == behoud || (o.verzoek != 0 && it->verzoek == o.verzoek);
                const bool kan = stap == Stap::Anderen        ? !beschermd
                                 : stap == Stap::Beelden      ? !it->beeld.isNull() && !it->geschaald.isNull()
                                                              : it.key() != behoud;
                if (kan && (oudste == o.ingangen.end() || it->gebruikt < oudste->gebruikt))
                    oudste = it;
            }
            if (oudste == o.ingangen.end())
                break;
            if (stap == Stap::Beelden) {
                o.bytes -= oudste->beeld.sizeInBytes();
                oudste->beeld = QImage();
            } else {
                verwijder(o, oudste);
            }
        }
        if (o.bytes <= limiet)
            return;
        if (stap == Stap::Beelden)
            o.wachtrij.clear();
    }
}

// Stores an entry in place of what the store held for the path. A picture and its copy are kept
// together when they fit in the store; otherwise the copy alone, which is what a page paints; a
// copy larger than the whole store is not kept at all.
void bewaar(Opslag& o, const QString& pad, Ingang ingang)
{
    if (auto it = o.ingangen.find(pad); it != o.ingangen.end())
        verwijder(o, it);
    if (ingang.bytes() > limiet)
        ingang.beeld = QImage();
    if ((ingang.beeld.isNull() && ingang.geschaald.isNull()) || ingang.bytes() > limiet)
        return;
    ingang.gebruikt = ++o.teller;
    o.bytes += ingang.bytes();
    o.ingangen.insert(pad, std::move(ingang));
    maakRuimte(o, pad);
}

// One picture of a preparation, with the store locked (unlocked while decoding and scaling).
void bereidEenVoor(Opslag& o, QMutexLocker<QMutex>& slot, const Voorbereiding& v, quint64 verzoek)
{
    slot.unlock();
    // Known before the file is read: a change after this moment makes the load decode anew.
    const Kenmerk kenmerk = kenmerkVan(v.pad);
    slot.relock();
    if (!kenmerk.geldig())
        return;
    const bool kopieGevraagd = !v.maat.isEmpty();
    QImage beeld;
    quint64 nummer = 0;
    if (auto it = o.ingangen.find(v.pad); it != o.ingangen.end() && it->kenmerk == kenmerk) {
        it->verzoek = verzoek;
        it->gebruikt = ++o.teller;
        if (!kopieGevraagd || it->geschaald.size() == v.maat || (it->beeld.size() == v.maat && !it->beeld.isNull()))
            return;
        beeld = it->beeld;
        nummer = it->nummer;
    }
    if (beeld.isNull()) {
        slot.unlock();
        beeld = decodeer(v.pad);
        slot.relock();
        if (beeld.isNull())
            return;
        nummer = ++o.nummers;
        bewaar(o, v.pad, Ingang{kenmerk, beeld, {}, nummer, 0, verzoek});
    }
    if (!kopieGevraagd || v.maat == beeld.size())
        return;
    slot.unlock();
    const QImage geschaald = beeld.scaled(v.maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    slot.relock();
    // Beside the very picture it was made from; alone when that picture was too large to keep.
    // A load that decoded the file again in the meantime has an entry of its own.
    const auto it = o.ingangen.find(v.pad);
    if (it != o.ingangen.end() && it->nummer != nummer)
        return;
    Ingang ingang = it != o.ingangen.end() ? *it : Ingang{kenmerk, {}, {}, nummer, 0, verzoek};
    ingang.geschaald = geschaald;
    bewaar(o, v.pad, std::move(ingang));
}

void werk(Opslag& o)
{
    QMutexLocker slot(&o.slot);
    while (!o.wachtrij.isEmpty()) {
        const Voorbereiding v = o.wachtrij.takeFirst();
        o.bezigMet = v.pad;
        bereidEenVoor(o, slot, v, o.verzoek);
        // A load waiting for this file goes on now, and finds its copy too.
        o.bezigMet.clear();
        o.veranderd.wakeAll();
    }
    o.werkerLoopt = false;
    o.veranderd.wakeAll();
}
}

Plaatje laad(const QString& pad)
{
    if (pad.isEmpty())
        return {};
    const Kenmerk kenmerk = kenmerkVan(pad);
    if (!kenmerk.geldig())
        return {};
    Opslag* opgeslagen = opslag();
    if (!opgeslagen) {
        const QImage beeld = decodeer(pad);
        return {QPixmap::fromImage(beeld), {}};
    }
    Opslag& o = *opgeslagen;
    QMutexLocker slot(&o.slot);
    // The worker may be preparing this very file: waiting for it is quicker than decoding it
    // twice, and brings the copy for its box.
    while (o.bezigMet == pad)
        o.veranderd.wait(&o.slot);
    QImage geschaald;
    if (auto it = o.ingangen.find(pad); it != o.ingangen.end()) {
        if (it->kenmerk == kenmerk) {
            it->gebruikt = ++o.teller;
            if (!it->beeld.isNull())
                return {QPixmap::fromImage(it->beeld), QPixmap::fromImage(it->geschaald)};
            geschaald = it->geschaald;  // the copy alone was kept: the picture is decoded again
        } else {
            verwijder(o, it);
        }
    }
    slot.unlock();
    const QImage beeld = decodeer(pad);
    if (beeld.isNull())
        return {};
    slot.relock();
    bewaar(o, pad, Ingang{kenmerk, beeld, geschaald, ++o.nummers, 0, 0});
    return {QPixmap::fromImage(beeld), QPixmap::fromImage(geschaald)};
}

QPixmap laadBestand(const QString& pad) { return laad(pad).beeld; }

Plaatje LaadPlaatje(const QString& map, const QString& bestand) { return laad(Paden::programmaPad(map, bestand)); }

void bereidVoor(const QList<Voorbereiding>& plaatjes)
{
    Opslag* opgeslagen = opslag();
    if (!opgeslagen)
        return;
    Opslag& o = *opgeslagen;
    QMutexLocker slot(&o.slot);
    o.wachtrij = plaatjes;
    ++o.verzoek;
    if (o.wachtrij.isEmpty() || o.werkerLoopt)
        return;
    o.werkerLoopt = true;
    o.werkers.start([&o] { werk(o); });
}

void wachtOpVoorbereiding()
{
    Opslag* o = opslag();
    if (!o)
        return;
    QMutexLocker slot(&o->slot);
    while (o->werkerLoopt)
        o->veranderd.wait(&o->slot);
}

qint64 opgeslagenBytes()
{
    Opslag* o = opslag();
    if (!o)
        return 0;
    QMutexLocker slot(&o->slot);
    return o->bytes;
}

qint64 limietBytes() { return limiet; }
}

Plaatjesopslag::Plaatjesopslag() : staat(std::make_unique<Staat>())
{
    staat->werkers.setMaxThreadCount(1);
    staat->werkers.setExpiryTimeout(-1);
}

Plaatjesopslag::~Plaatjesopslag()
{
    {
        QMutexLocker slot(&staat->slot);
        staat->wachtrij.clear();
    }
    staat->werkers.waitForDone();
}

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

#include <cstring>
#include <sys/mman.h>

namespace Plaatjes {

namespace {
// The store holds pictures as QImage only (QPixmap belongs to the main thread): a pixmap made from
// a stored picture shares its pixels, so a page showing it costs nothing extra. Enough for the
// next pages' copies at full HD; more cost memory without making page changes quicker.
constexpr qint64 limiet = 16LL * 1024 * 1024;

// From this size on, a picture's pixels get a mapping of their own (see eigenGeheugen).
constexpr qsizetype eigenVanaf = 256 * 1024;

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

// One picture of a file: the whole picture (an empty size) or its copy for a box of that size.
QString sleutelVan(const QString& pad, const QSize& maat)
{
    return maat.isEmpty() ? pad : pad + QStringLiteral("\n%1x%2").arg(maat.width()).arg(maat.height());
}

struct Ingang {
    Kenmerk kenmerk;
    QImage beeld;
    quint64 gebruikt = 0;
    quint64 verzoek = 0;  // the preparation it was made for or last asked by (0: a load)
    qint64 bytes() const { return beeld.sizeInBytes(); }
};

struct Blok {
    void* adres;
    size_t lengte;
};

void geefBlokTerug(void* info)
{
    auto* blok = static_cast<Blok*>(info);
    munmap(blok->adres, blok->lengte);
    delete blok;
}

// An image whose pixels lie in an anonymous mapping of their own, unmapped when the last image
// sharing them goes: the allocator would keep a freed picture's pages for the program (the page
// change wants its small blocks at hand), and the largest pictures come and go with the pages.
// Small ones, and any the system refuses to map, come from the allocator as usual.
QImage nieuwBeeld(const QSize& maat, QImage::Format formaat)
{
    const int diepte = QImage::toPixelFormat(formaat).bitsPerPixel();
    if (maat.isEmpty() || diepte <= 0)
        return QImage(maat, formaat);
    const qsizetype perRegel = ((qsizetype(maat.width()) * diepte + 31) / 32) * 4;
    const qsizetype lengte = perRegel * maat.height();
    if (lengte < eigenVanaf || diepte < 8)
        return QImage(maat, formaat);
    void* adres = mmap(nullptr, size_t(lengte), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (adres == MAP_FAILED)
        return QImage(maat, formaat);
    auto* blok = new Blok{adres, size_t(lengte)};
    QImage beeld(static_cast<uchar*>(adres), maat.width(), maat.height(), perRegel, formaat, geefBlokTerug, blok);
    if (beeld.isNull()) {
        geefBlokTerug(blok);
        return QImage(maat, formaat);
    }
    return beeld;
}

// The same picture in memory of its own (see nieuwBeeld), when it is large.
QImage eigenGeheugen(const QImage& bron)
{
    if (bron.isNull() || bron.sizeInBytes() < eigenVanaf)
        return bron;
    QImage doel = nieuwBeeld(bron.size(), bron.format());
    if (doel.constBits() == nullptr || doel.bytesPerLine() != bron.bytesPerLine())
        return bron;
    std::memcpy(doel.bits(), bron.constBits(), size_t(bron.sizeInBytes()));
    doel.setColorTable(bron.colorTable());
    doel.setDevicePixelRatio(bron.devicePixelRatio());
    return doel;
}

// Decodes a file into the display's own format, once, so that pixmaps made from it share it. A
// large picture is decoded straight into memory of its own.
QImage decodeer(const QString& pad)
{
    QImageReader lezer(pad);
    lezer.setDecideFormatFromContent(true);
    QImage beeld;
    const QSize maat = lezer.size();
    const QImage::Format formaat = lezer.imageFormat();
    if (maat.isValid() && formaat != QImage::Format_Invalid)
        beeld = nieuwBeeld(maat, formaat);
    if (!lezer.read(&beeld) || beeld.isNull())
        return {};
    const QImage::Format doel = beeld.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (beeld.format() != doel)
        beeld = eigenGeheugen(beeld.convertToFormat(doel));
    return beeld;
}

// The picture scaled to a box, in memory of its own when it is large.
QImage schaal(const QImage& beeld, const QSize& maat)
{
    if (beeld.size() == maat)
        return beeld;
    return eigenGeheugen(beeld.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
}
}

struct Plaatjesopslag::Staat {
    QMutex slot;
    QWaitCondition veranderd;
    QHash<QString, Plaatjes::Ingang> ingangen;
    qint64 bytes = 0;
    quint64 teller = 0;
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

void verwijder(Opslag& o, QHash<QString, Ingang>::iterator it)
{
    o.bytes -= it->bytes();
    o.ingangen.erase(it);
}

// Makes room, least recently used first: first the pictures other than the one just stored
// (behoud) and those the running preparation made or asked for; when that is not enough, the
// rest of the preparation is dropped and its own pictures go too.
void maakRuimte(Opslag& o, const QString& behoud)
{
    for (const bool ookVoorbereiding : {false, true}) {
        while (o.bytes > limiet) {
            auto oudste = o.ingangen.end();
            for (auto it = o.ingangen.begin(); it != o.ingangen.end(); ++it) {
                const bool beschermd =
                    it.key() == behoud || (!ookVoorbereiding && o.verzoek != 0 && it->verzoek == o.verzoek);
                if (!beschermd && (oudste == o.ingangen.end() || it->gebruikt < oudste->gebruikt))
                    oudste = it;
            }
            if (oudste == o.ingangen.end())
                break;
            verwijder(o, oudste);
        }
        if (o.bytes <= limiet)
            return;
        o.wachtrij.clear();
    }
}

// Stores a picture in place of what the store held under its key; one larger than the whole store
// is not kept.
void bewaar(Opslag& o, const QString& sleutel, Ingang ingang)
{
    if (auto it = o.ingangen.find(sleutel); it != o.ingangen.end())
        verwijder(o, it);
    if (ingang.beeld.isNull() || ingang.bytes() > limiet)
        return;
    ingang.gebruikt = ++o.teller;
    o.bytes += ingang.bytes();
    o.ingangen.insert(sleutel, std::move(ingang));
    maakRuimte(o, sleutel);
}

// The stored picture under a key for the file as it is now; a picture of the file as it was is
// dropped. Marks it as used (by a preparation, when verzoek is not 0).
QImage opgeslagen(Opslag& o, const QString& sleutel, const Kenmerk& kenmerk, quint64 verzoek)
{
    const auto it = o.ingangen.find(sleutel);
    if (it == o.ingangen.end())
        return {};
    if (it->kenmerk != kenmerk) {
        verwijder(o, it);
        return {};
    }
    it->gebruikt = ++o.teller;
    if (verzoek != 0)
        it->verzoek = verzoek;
    return it->beeld;
}

// The picture of a file at a size (empty: whole) with the store locked, unlocked while decoding
// and scaling: from the store, else made from the stored whole picture, else decoded; what is
// made is stored. Null when the file cannot be read as a picture.
QImage maak(Opslag& o, QMutexLocker<QMutex>& slot, const QString& pad, const QSize& maat, const Kenmerk& kenmerk,
            quint64 verzoek)
{
    const QString sleutel = sleutelVan(pad, maat);
    if (QImage b = opgeslagen(o, sleutel, kenmerk, verzoek); !b.isNull())
        return b;
    QImage heel = maat.isEmpty() ? QImage() : opgeslagen(o, pad, kenmerk, verzoek);
    slot.unlock();
    if (heel.isNull())
        heel = decodeer(pad);
    const QImage beeld = heel.isNull() || maat.isEmpty() ? heel : schaal(heel, maat);
    heel = QImage();
    slot.relock();
    if (!beeld.isNull())
        bewaar(o, sleutel, Ingang{kenmerk, beeld, 0, verzoek});
    return beeld;
}

void werk(Opslag& o)
{
    QMutexLocker slot(&o.slot);
    while (!o.wachtrij.isEmpty()) {
        const Voorbereiding v = o.wachtrij.takeFirst();
        o.bezigMet = v.pad;
        const quint64 verzoek = o.verzoek;
        slot.unlock();
        // Known before the file is read: a change after this moment makes the load decode anew.
        const Kenmerk kenmerk = kenmerkVan(v.pad);
        slot.relock();
        if (kenmerk.geldig())
            maak(o, slot, v.pad, v.maat, kenmerk, verzoek);
        // A load waiting for this file goes on now, and finds its copy.
        o.bezigMet.clear();
        o.veranderd.wakeAll();
    }
    o.werkerLoopt = false;
    o.veranderd.wakeAll();
}
}

Plaatje laad(const QString& pad, const QSize& maat)
{
    if (pad.isEmpty())
        return {};
    const Kenmerk kenmerk = kenmerkVan(pad);
    if (!kenmerk.geldig())
        return {};
    QImage beeld;
    if (Opslag* opgeslagen = opslag()) {
        Opslag& o = *opgeslagen;
        QMutexLocker slot(&o.slot);
        // The worker may be preparing this very file: waiting for it is quicker than decoding it
        // twice, and brings the copy for its box.
        while (o.bezigMet == pad)
            o.veranderd.wait(&o.slot);
        beeld = maak(o, slot, pad, maat, kenmerk, 0);
    } else {
        beeld = decodeer(pad);
        if (!maat.isEmpty() && !beeld.isNull())
            beeld = schaal(beeld, maat);
    }
    if (beeld.isNull())
        return {};
    const QPixmap pixmap = QPixmap::fromImage(beeld);
    return maat.isEmpty() ? Plaatje{pixmap, {}, pad} : Plaatje{{}, pixmap, pad};
}

Plaatje laad(const QString& pad) { return laad(pad, QSize()); }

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

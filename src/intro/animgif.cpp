#include "animgif.h"

#include "afbeelding.h"
#include "bericht.h"
#include "twips.h"
#include "werkmap.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

BeeldReeks::BeeldReeks(Afbeelding* element0) { m_elementen.append(element0); }

Afbeelding* BeeldReeks::voegToe()
{
    Afbeelding* eerste = m_elementen.first();
    auto* nieuw = new Afbeelding(eerste->parentWidget(), eerste->objectName(), eerste->twips());
    nieuw->hide();
    nieuw->stackUnder(m_elementen.last());
    m_elementen.append(nieuw);
    return nieuw;
}

void BeeldReeks::ruimOp()
{
    while (m_elementen.size() > 1)
        delete m_elementen.takeLast();
}

namespace AnimGif {

std::int32_t laatsteFrame = 0;

namespace {

const QByteArray merkteken("\x00\x21\xF9", 3);

std::function<void(const QByteArray&)>& schrijfWaarnemer()
{
    static std::function<void(const QByteArray&)> w;
    return w;
}

struct Mislukt {
    Fout nummer;
};

// Writes the whole file without following a symbolic link of that name. A working folder the
// program was not given to work in (see werkmap.h) is never written: as in a folder that cannot
// be written.
void schrijfTijdelijk(const QByteArray& inhoud)
{
    if (schrijfWaarnemer())
        schrijfWaarnemer()(inhoud);
    if (!Werkmapregel::magSchrijven())
        throw Mislukt{FoutSchrijven};
    const QByteArray naam = QFile::encodeName(tijdelijkBestand);
    const int fd = ::open(naam.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        throw Mislukt{FoutSchrijven};
    qsizetype geschreven = 0;
    while (geschreven < inhoud.size()) {
        const ssize_t n = ::write(fd, inhoud.constData() + geschreven, size_t(inhoud.size() - geschreven));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            throw Mislukt{FoutSchrijven};
        }
        geschreven += n;
    }
    if (::close(fd) != 0)
        throw Mislukt{FoutSchrijven};
}

int woord(const QByteArray& b, qsizetype i) { return quint8(b[i]) + 256 * quint8(b[i + 1]); }

// The memory a decoded picture of this size takes, four bytes a pixel.
qint64 beeldGeheugen(qint64 breedte, qint64 hoogte) { return breedte * hoogte * 4; }

// One frame: the header and its bytes into "temp.gif", its delay and (from frame 2 on) its
// position into element m - 1, the decoded picture too, then "temp.gif" goes again. geheugen
// counts the memory of the decoded frames so far; no frame is decoded past grootsteGeheugen.
void maakFrame(const QByteArray& kop, const QByteArray& frame, int m, BeeldReeks& frames, qint64& geheugen)
{
    const QByteArray bytes = kop + frame;
    schrijfTijdelijk(bytes);
    if (frame.size() < 5)
        throw Mislukt{FoutTeKort};
    const std::int32_t vertraging = std::int32_t(woord(frame, 3)) * 10;
    Afbeelding* element = frames[0];
    if (m > 1) {
        if (frame.size() < 12)
            throw Mislukt{FoutTeKort};
        const int x = woord(frame, 8);
        const int y = woord(frame, 10);
        const Twips basis = frames[0]->twips();
        element = frames.voegToe();
        element->zetTwips({int(basis.links + x * TwipsOmrekening::perPixel),
                           int(basis.boven + y * TwipsOmrekening::perPixel), basis.breedte, basis.hoogte});
    }
    element->tag = QString::number(vertraging);
    // The picture of "temp.gif" is decoded from the very bytes just written to it: reading the
    // file back would give the same bytes, only later.
    QBuffer bron;
    bron.setData(bytes);
    bron.open(QIODevice::ReadOnly);
    QImageReader lezer(&bron);
    // Before decoding: the logical screen the header gives, and the size the reader reports.
    qint64 verwacht = kop.size() >= 10 ? beeldGeheugen(woord(kop, 6), woord(kop, 8)) : 0;
    const QSize grootte = lezer.size();
    if (grootte.isValid())
        verwacht = std::max(verwacht, beeldGeheugen(grootte.width(), grootte.height()));
    if (geheugen + verwacht > grootsteGeheugen)
        throw Mislukt{FoutTeGroot};
    QImage beeld = lezer.read();
    if (beeld.isNull())
        throw Mislukt{FoutDecoderen};
    geheugen += std::max(qint64(beeld.sizeInBytes()), beeldGeheugen(beeld.width(), beeld.height()));
    if (geheugen > grootsteGeheugen)
        throw Mislukt{FoutTeGroot};
    element->zetPlaatje(QPixmap::fromImage(std::move(beeld)));
    if (!QFile::remove(tijdelijkBestand))
        throw Mislukt{FoutVerwijderen};
}
}

bool LaadAnimGif(const QString& pad, BeeldReeks& frames)
{
    if (pad.isEmpty() || !QFileInfo(pad).isFile()) {
        Bericht::toon(QStringLiteral("File ") + pad + QStringLiteral(" not found"), Bericht::programmaTitel,
                      Bericht::Icoon::Fout);
        return false;
    }
    try {
        frames.ruimOp();

        QFile bestand(pad);
        if (!bestand.open(QIODevice::ReadOnly))
            throw Mislukt{FoutLezen};
        if (bestand.size() > grootsteBestand)
            throw Mislukt{FoutTeGroot};
        const QByteArray inhoud = bestand.readAll();
        if (bestand.error() != QFileDevice::NoError)
            throw Mislukt{FoutLezen};
        bestand.close();
        const qsizetype lengte = inhoud.size();

        const qsizetype k1 = inhoud.indexOf(merkteken);
        const QByteArray kop = k1 >= 0 ? inhoud.left(k1 + 2) : inhoud.left(1);
        if (!kop.startsWith("GIF")) {
            Bericht::toon(QStringLiteral("This file is not a *.gif file"), Bericht::programmaTitel, Bericht::Icoon::Fout);
            return false;
        }

        int m = 0;
        qint64 geheugen = 0;
        qsizetype s = k1 + 3;
        bool gevonden = true;
        while (gevonden) {
            ++m;
            const qsizetype k = inhoud.indexOf(merkteken, s);
            gevonden = k >= 0;
            if (gevonden) {
                if (m > meesteFrames)
                    throw Mislukt{FoutTeVeelFrames};
                maakFrame(kop, inhoud.mid(s - 1, k + 2 - (s - 1)), m, frames, geheugen);
                s = k + 3;
            }
            QCoreApplication::processEvents();
        }
        // The last frame runs to the end of the file, if at least two bytes follow its label.
        if (s + 1 < lengte)
            maakFrame(kop, inhoud.mid(s - 1), m, frames, geheugen);

        laatsteFrame = frames.aantal() - 1;
        return true;
    } catch (const Mislukt& fout) {
        Bericht::toon(QStringLiteral("Error No. %1 when reading file").arg(int(fout.nummer)), Bericht::programmaTitel,
                      Bericht::Icoon::Fout);
    } catch (const std::bad_alloc&) {
        Bericht::toon(QStringLiteral("Error No. %1 when reading file").arg(int(FoutTeGroot)), Bericht::programmaTitel,
                      Bericht::Icoon::Fout);
    }
    return false;
}

void zetSchrijfWaarnemer(std::function<void(const QByteArray&)> waarnemer) { schrijfWaarnemer() = std::move(waarnemer); }
}

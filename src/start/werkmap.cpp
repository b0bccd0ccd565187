#include "werkmap.h"

#include "paden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Werkmapregel {

namespace {

const char* const inhoudsmappen[] = {"Geluid", "Beeld2", "Data"};
const char tijdelijkBestand[] = "temp.gif";

QByteArray bytes(const QString& pad) { return QFile::encodeName(pad); }

bool isMap(const QString& pad)
{
    struct stat st {};
    return ::stat(bytes(pad).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The start folder is taken only when it is the user's own and no one else can add or replace a
// file in it: a shared folder could hold files that someone else planted for the readers.
bool geschiktAlsStartmap(const QString& map)
{
    struct stat st {};
    if (map.isEmpty() || ::stat(bytes(map).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return false;
    for (const char* naam : inhoudsmappen)
        if (!isMap(map + QLatin1Char('/') + QLatin1String(naam)))
            return false;
    return ::access(bytes(map).constData(), W_OK | X_OK) == 0;
}

// Makes each missing folder of an absolute path, with mode 0700.
bool maakPad(const QByteArray& pad)
{
    for (qsizetype i = 1; i <= pad.size(); ++i) {
        if (i < pad.size() && pad[i] != '/')
            continue;
        if (pad[i - 1] == '/')
            continue;
        const QByteArray deel = pad.left(i);
        if (::mkdir(deel.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// The text of the symbolic link naam in the folder, or a null array when naam is no link.
QByteArray leesLink(int map, const char* naam)
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlinkat(map, naam, buffer, sizeof buffer);
    if (n < 0 || size_t(n) >= sizeof buffer)
        return {};
    return QByteArray(buffer, n);
}

// Makes naam in the folder a symbolic link to doel. A link to somewhere else or a file in its
// place is replaced in one step (a new link under a temporary name renamed over it); an empty
// folder in its place is removed first; anything else is refused.
bool zetLink(int map, const char* naam, const QByteArray& doel)
{
    if (leesLink(map, naam) == doel)
        return true;
    struct stat st {};
    if (::fstatat(map, naam, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)
        && ::unlinkat(map, naam, AT_REMOVEDIR) != 0)
        return false;
    const QByteArray nieuw = QByteArray(".") + naam + ".nieuw." + QByteArray::number(::getpid());
    ::unlinkat(map, nieuw.constData(), 0);
    if (::symlinkat(doel.constData(), map, nieuw.constData()) != 0)
        return false;
    if (::renameat(map, nieuw.constData(), map, naam) != 0) {
        ::unlinkat(map, nieuw.constData(), 0);
        return false;
    }
    return true;
}

// Links Geluid, Beeld2 and Data in the opened folder to where the program folder's content really
// lies (so an installed program folder whose content folders are themselves links adds no
// step), and removes whatever is named temp.gif, so the intro starts with a fresh file. False
// when a link cannot be made.
bool zetInhoudslinks(int map, const QString& programmamap)
{
    bool gelukt = true;
    for (const char* naam : inhoudsmappen) {
        const QString doel = QFileInfo(programmamap + QLatin1Char('/') + QLatin1String(naam)).canonicalFilePath();
        if (doel.isEmpty() || !isMap(doel)) {
            // Missing in the program folder: no link (an old one goes), as with missing files.
            if (!leesLink(map, naam).isNull())
                ::unlinkat(map, naam, 0);
            continue;
        }
        gelukt = zetLink(map, naam, bytes(doel)) && gelukt;
    }
    ::unlinkat(map, tijdelijkBestand, 0);
    return gelukt;
}

// Opens the per-user folder, made when missing, checked to be a real folder of this user and
// set up; -1 with the reason when it cannot be used.
int openEigenMap(const QString& programmamap, const Omgeving& omgeving, QString* pad, QString* reden)
{
    // $XDG_CACHE_HOME counts only as an absolute path; otherwise ~/.cache.
    QString cache = omgeving.xdgCacheHome;
    if (!cache.startsWith(QLatin1Char('/'))) {
        if (!omgeving.home.startsWith(QLatin1Char('/'))) {
            *reden = QStringLiteral("geen $HOME");
            return -1;
        }
        cache = omgeving.home + QStringLiteral("/.cache");
    }
    *pad = QDir::cleanPath(cache + QStringLiteral("/sterrenpad"));
    const QByteArray eigenBytes = bytes(*pad);
    if (!maakPad(eigenBytes)) {
        *reden = QStringLiteral("de map kan niet gemaakt worden");
        return -1;
    }
    // From here on everything happens relative to this one opened folder, which must be a real
    // folder (not a link) of this user.
    const int map = ::open(eigenBytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (map < 0) {
        *reden = QStringLiteral("geen echte map");
        return -1;
    }
    struct stat st {};
    const bool vanMij = ::fstat(map, &st) == 0 && st.st_uid == ::geteuid();
    if (!vanMij || ((st.st_mode & 077) != 0 && ::fchmod(map, 0700) != 0)) {
        ::close(map);
        *reden = QStringLiteral("de map is van een andere gebruiker");
        return -1;
    }
    if (!zetInhoudslinks(map, programmamap)) {
        ::close(map);
        *reden = QStringLiteral("een inhoudsmap kan niet gelinkt worden");
        return -1;
    }
    return map;
}

// The private temporary folder of this run, while it exists.
struct TijdelijkeMap {
    int map = -1;
    QByteArray pad;
};

TijdelijkeMap& tijdelijk()
{
    static TijdelijkeMap t;
    return t;
}

bool& schrijfverbod()
{
    static bool verbod = false;
    return verbod;
}

// Removes the temporary folder. The links and a temp.gif are the only names the program puts
// there, and no one else can put anything there; should anything else be found, the folder stays.
void verwijderTijdelijk()
{
    TijdelijkeMap& t = tijdelijk();
    if (t.map < 0)
        return;
    for (const char* naam : inhoudsmappen)
        ::unlinkat(t.map, naam, 0);
    ::unlinkat(t.map, tijdelijkBestand, 0);
    ::close(t.map);
    ::rmdir(t.pad.constData());
    t = {};
}

// Makes the private temporary folder under $TMPDIR (or /tmp), mode 0700, with the three links;
// returns its opened descriptor (which stays the property of tijdelijk()), or -1.
int maakTijdelijkeMap(const QString& programmamap, const QString& tmpdir, QString* pad)
{
    verwijderTijdelijk();
    const QString basis = tmpdir.startsWith(QLatin1Char('/')) ? tmpdir : QStringLiteral("/tmp");
    QByteArray sjabloon = bytes(QDir::cleanPath(basis + QStringLiteral("/sterrenpad-XXXXXX")));
    if (!::mkdtemp(sjabloon.data()))
        return -1;
    const int map = ::open(sjabloon.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (map < 0) {
        ::rmdir(sjabloon.constData());
        return -1;
    }
    tijdelijk() = {map, sjabloon};
    // mkdtemp made it 0700 less the umask; the user needs all three.
    if (::fchmod(map, 0700) != 0 || !zetInhoudslinks(map, programmamap)) {
        verwijderTijdelijk();
        return -1;
    }
    *pad = QFile::decodeName(sjabloon);
    return map;
}

std::function<void(const QString&)>& tussenstap()
{
    static std::function<void(const QString&)> stap;
    return stap;
}

// Enters the opened folder (when asked to): by its descriptor, so the folder entered is the one
// checked, whatever has come to stand under its name since.
bool betreed(int map, const QString& pad, bool betreden)
{
    if (tussenstap())
        tussenstap()(pad);
    return !betreden || ::fchdir(map) == 0;
}

// The rule; with betreden, the chosen folder is entered through the very descriptor that was
// checked or made.
Uitkomst kies(const QString& startmap, const QString& programmamap, const Omgeving& omgeving, bool betreden)
{
    if (geschiktAlsStartmap(startmap))
        return {Keuze::Startmap, startmap, {}};

    QString pad, reden;
    if (const int map = openEigenMap(programmamap, omgeving, &pad, &reden); map >= 0) {
        const bool binnen = betreed(map, pad, betreden);
        ::close(map);
        if (binnen)
            return {Keuze::EigenMap, pad, {}};
        reden = QStringLiteral("de map kan niet geopend worden");
    }
    // Never the start folder: it may be the pupil's home, with a temp.gif of the pupil's own.
    if (const int map = maakTijdelijkeMap(programmamap, omgeving.tmpdir, &pad); map >= 0) {
        if (betreed(map, pad, betreden))
            return {Keuze::TijdelijkeMap, pad, reden};
        verwijderTijdelijk();
    }
    return {Keuze::Geen, startmap, reden + QStringLiteral("; geen tijdelijke map")};
}

} // namespace

Uitkomst richtIn(const QString& startmap, const QString& programmamap, const Omgeving& omgeving)
{
    return kies(startmap, programmamap, omgeving, false);
}

Omgeving leesOmgeving()
{
    return {qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_CACHE_HOME"), qEnvironmentVariable("TMPDIR")};
}

Uitkomst pasToe()
{
    const Uitkomst uitkomst = kies(QDir::currentPath(), Paden::programmaMap(), leesOmgeving(), true);
    schrijfverbod() = uitkomst.keuze == Keuze::Geen;
    if (uitkomst.keuze == Keuze::TijdelijkeMap) {
        // exit() too: Qt ends the program that way when the connection to the display breaks.
        static const bool opgegeven = std::atexit(verwijderTijdelijk) == 0;
        Q_UNUSED(opgegeven);
    }
    return uitkomst;
}

bool magSchrijven() { return !schrijfverbod(); }

void zetTussenstap(std::function<void(const QString& map)> stap) { tussenstap() = std::move(stap); }

void ruimOp()
{
    verwijderTijdelijk();
    schrijfverbod() = false;
}
}

#include "werkmap.h"

#include "paden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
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

bool geschiktAlsStartmap(const QString& map)
{
    if (map.isEmpty() || !isMap(map))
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

Uitkomst nietBruikbaar(const QString& startmap, const char* reden)
{
    return {Keuze::Geen, startmap, QString::fromLatin1(reden)};
}

} // namespace

Uitkomst richtIn(const QString& startmap, const QString& programmamap, const Omgeving& omgeving)
{
    if (geschiktAlsStartmap(startmap))
        return {Keuze::Startmap, startmap, {}};

    // $XDG_CACHE_HOME counts only as an absolute path; otherwise ~/.cache.
    QString cache = omgeving.xdgCacheHome;
    if (!cache.startsWith(QLatin1Char('/'))) {
        if (!omgeving.home.startsWith(QLatin1Char('/')))
            return nietBruikbaar(startmap, "geen $HOME");
        cache = omgeving.home + QStringLiteral("/.cache");
    }
    const QString eigen = QDir::cleanPath(cache + QStringLiteral("/sterrenpad"));
    const QByteArray eigenBytes = bytes(eigen);
    if (!maakPad(eigenBytes))
        return nietBruikbaar(startmap, "de map kan niet gemaakt worden");

    // From here on everything happens relative to this one opened folder, which must be a real
    // folder (not a link) of this user.
    const int map = ::open(eigenBytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (map < 0)
        return nietBruikbaar(startmap, "geen echte map");
    struct stat st {};
    const bool vanMij = ::fstat(map, &st) == 0 && st.st_uid == ::geteuid();
    if (!vanMij || ((st.st_mode & 077) != 0 && ::fchmod(map, 0700) != 0)) {
        ::close(map);
        return nietBruikbaar(startmap, "de map is van een andere gebruiker");
    }

    bool gelukt = true;
    for (const char* naam : inhoudsmappen) {
        // Linked to where the content really lies, so an installed program folder whose
        // content folders are themselves links adds no step.
        const QString doel = QFileInfo(programmamap + QLatin1Char('/') + QLatin1String(naam)).canonicalFilePath();
        if (doel.isEmpty() || !isMap(doel)) {
            // Missing in the program folder: no link (an old one goes), as with missing files.
            if (!leesLink(map, naam).isNull())
                ::unlinkat(map, naam, 0);
            continue;
        }
        gelukt = zetLink(map, naam, bytes(doel)) && gelukt;
    }
    // The intro writes temp.gif here without following links; whatever has that name now (a
    // leftover or a link) goes, so the intro starts with a fresh file.
    ::unlinkat(map, tijdelijkBestand, 0);
    ::close(map);

    if (!gelukt)
        return nietBruikbaar(startmap, "een inhoudsmap kan niet gelinkt worden");
    return {Keuze::EigenMap, eigen, {}};
}

Omgeving leesOmgeving()
{
    return {qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_CACHE_HOME")};
}

Uitkomst pasToe()
{
    const QString start = QDir::currentPath();
    Uitkomst uitkomst = richtIn(start, Paden::programmaMap(), leesOmgeving());
    if (uitkomst.keuze == Keuze::EigenMap && !QDir::setCurrent(uitkomst.map))
        uitkomst = {Keuze::Geen, start, QStringLiteral("de map kan niet geopend worden")};
    return uitkomst;
}
}

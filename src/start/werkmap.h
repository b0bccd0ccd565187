#pragma once

#include <QString>

#include <functional>

// The working folder, chosen once at start before the first screen.
//
// The folder the program is started from is its working folder when it holds the folders
// Geluid, Beeld2 and Data, belongs to the user, and only the user can write it (a build's
// program folder, started by ./run.sh). A folder of another user, or one that others may write
// into (a shared /tmp, a class share), is not taken: files planted there would reach the
// program's readers. Otherwise (home, /, a read-only folder, the installed program folder, the
// desktop menu) the program works from a folder of its own per user, $XDG_CACHE_HOME/sterrenpad
// (by default ~/.cache/sterrenpad): a real folder owned by the user, mode 0700, with symbolic
// links Geluid, Beeld2 and Data to the program folder's content (to where it really lies). A
// wrong link or a file in a link's place is replaced atomically; a link or a stale file named
// temp.gif is removed, so the intro writes a fresh file there. Nothing is ever written through a
// link, and the folder that was checked is the one entered (through its descriptor).
// When that folder cannot be used (no $HOME, a read-only cache, a folder of another user, a link
// or a folder of the user's own in its place), the program works from a private temporary folder
// ($TMPDIR, by default /tmp, sterrenpad-XXXXXX, mode 0700) with the same three links, which goes
// again when the program ends. If even that cannot be made, the program stays where it was
// started, reads what lies there, and writes nothing: the intro then runs as in a folder that
// cannot be written.
namespace Werkmapregel {

// What the rule reads from the environment.
struct Omgeving {
    QString home;         // $HOME
    QString xdgCacheHome; // $XDG_CACHE_HOME
    QString tmpdir;       // $TMPDIR
};

enum class Keuze {
    Startmap,      // the start folder holds the content, is the user's and only the user's to write
    EigenMap,      // the per-user folder, set up
    TijdelijkeMap, // the per-user folder cannot be used: a private temporary folder, set up
    Geen,          // neither can be used: stay in the start folder and write nothing there
};

struct Uitkomst {
    Keuze keuze = Keuze::Geen;
    QString map;   // the folder to work from (the start folder with Geen)
    QString reden; // why the per-user folder could not be used (empty with Startmap and EigenMap)
};

// Decides, and sets up the per-user or the temporary folder when one is needed; changes no
// folder. A temporary folder stays until ruimOp().
Uitkomst richtIn(const QString& startmap, const QString& programmamap, const Omgeving& omgeving);

// The environment of this process.
Omgeving leesOmgeving();

// Applies the rule to this process: start folder = the current folder, program folder =
// Paden::programmaMap() (the executable's folder); enters the chosen folder. A temporary folder
// is removed when the program ends (also through exit()). Needs the application object.
Uitkomst pasToe();

// Whether the program may write into its working folder (false only after pasToe() gave Geen).
bool magSchrijven();

// For tests: called with the path of the per-user or temporary folder once it has been checked
// and set up, before pasToe() enters it.
void zetTussenstap(std::function<void(const QString& map)> stap);

// Removes the temporary folder, if one was made (its links and a temp.gif the intro left), and
// allows writing again. Runs by itself at the end of the program; tests call it themselves.
void ruimOp();
}

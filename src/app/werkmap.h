#pragma once

#include <QString>

// The working folder, chosen once at start before the first screen.
//
// The folder the program is started from is its working folder when it holds the folders
// Geluid, Beeld2 and Data and can be written (a build's program folder, started by ./run.sh).
// Otherwise (home, /, a read-only folder, the installed program folder, the desktop menu) the
// program works from a folder of its own per user, $XDG_CACHE_HOME/sterrenpad (by default
// ~/.cache/sterrenpad): a real folder owned by the user, mode 0700, with symbolic links Geluid,
// Beeld2 and Data to the program folder's content (to where it really lies). A wrong link or a
// file in a link's place is replaced atomically; a link or a stale file named temp.gif is
// removed, so the intro writes a fresh file there. Nothing is ever written through a link.
// When that folder cannot be used (no $HOME, a read-only cache, a folder of another user or a
// link in its place), the program stays where it was started and runs as with missing files.
namespace Werkmapregel {

// What the rule reads from the environment.
struct Omgeving {
    QString home;         // $HOME
    QString xdgCacheHome; // $XDG_CACHE_HOME
};

enum class Keuze {
    Startmap, // the start folder holds the content and can be written
    EigenMap, // the per-user folder, set up
    Geen,     // the per-user folder cannot be used: stay in the start folder
};

struct Uitkomst {
    Keuze keuze = Keuze::Geen;
    QString map;   // the folder to work from (the start folder with Geen)
    QString reden; // why the per-user folder could not be used (empty otherwise)
};

// Decides, and sets up the per-user folder when it is needed; changes no folder.
Uitkomst richtIn(const QString& startmap, const QString& programmamap, const Omgeving& omgeving);

// The environment of this process.
Omgeving leesOmgeving();

// Applies the rule to this process: start folder = the current folder, program folder =
// Paden::programmaMap() (the executable's folder); changes to the chosen folder. Needs the
// application object.
Uitkomst pasToe();
}

#pragma once

#include "programmadeel.h"
#include "scherm.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

// The registry itself: the screen kinds and their factories, the loaded screens in load order,
// the preparer and what happens when no screen is left. The program has one (see
// Programmadeel); the operations below act on it.
class Schermregister : public Programmadeel<Schermregister> {
public:
    Schermregister();
    ~Schermregister();

    struct Staat;
    const std::unique_ptr<Staat> staat;
};

// The registry of loaded screens. At most one screen of each kind is loaded at a time; the
// loaded screens are kept in the order in which they were loaded. After a handler has unloaded
// a screen, the program ends as soon as control is back in the event loop with no screen loaded.
namespace Schermen {

using Fabriek = std::function<Scherm*()>;

// Screen kinds are registered once, at start-up, by name.
void registreer(const QString& soort, Fabriek fabriek);
bool isBekend(const QString& soort);

// The loaded screen of a kind, or nullptr.
Scherm* geladen(const QString& soort);
QList<Scherm*> alleGeladen();

// Load: builds the screen hidden, enters it in the registry and runs its load step.
// Returns the loaded screen (the one already loaded, if any); nullptr for an unknown kind.
Scherm* laad(const QString& soort);
// Show: loads if needed, then makes the screen visible, brings it to the front and gives it
// the keyboard focus. An unknown kind does nothing and gives nullptr.
Scherm* toon(const QString& soort);
// Create and show; never makes a second screen of a kind that is loaded.
Scherm* maakEnToon(const QString& soort);
void verberg(Scherm* scherm);
// Unload: out of the registry, timers and players stopped, window hidden; its memory goes once
// the running handler has returned.
void ontlaad(Scherm* scherm);

// The three ways of moving from screen to screen. Nothing happens at all when the target is
// not a known screen kind.
// Leave: unload this screen, then show the target.
void verlaat(Scherm* van, const QString& naar);
// Branch: show the target, created new, then unload this screen.
void takAf(Scherm* van, const QString& naar);
// Side trip: show the side screen, created new, then hide this screen, which stays as it is
// until the side screen returns to it.
void zijreis(Scherm* van, const QString& naar);

// Reach a control of a kind's screen, loading the screen (hidden) first if needed.
QObject* bereikControl(const QString& soort, const QString& naam);
template <class T>
T* bereik(const QString& soort, const QString& naam)
{
    return qobject_cast<T*>(bereikControl(soort, naam));
}

// Screens that may come next can have what their load step loads (their pictures) prepared while
// the pupil reads the screen on screen. The lesson pages register the one preparer; a screen
// names the kinds that can follow it, the most likely first, and each new request replaces the
// one before. Nothing is loaded or shown by this, and the order of load, show and unload stays.
void zetVoorbereider(std::function<void(const QStringList& soorten)> voorbereider);
void bereidVoor(const QStringList& soorten);

// What happens when no screen is loaded any more: by default the event loop ends.
// Tests install their own.
void zetEindeHandler(std::function<void()> handler);
}

// Operations on the whole program.
namespace Algemeen {
// Unloads every loaded screen, visible or hidden, in registry order.
void SluitAlles();
}
using Algemeen::SluitAlles;

/*
 * Keeps the loaded screens and moves the program between them. Showing a screen goes through
 * laad(), which returns the loaded one or builds it with its factory, so each kind has at most one
 * screen in the list. Unloading takes a screen off the list at once, but its deletion and the
 * check whether the program ends wait for the event loop. That delay lets one handler unload the
 * last screen and show another without ending the program.
 */
#include "schermen.h"

#include "timer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>

// Friend of Scherm: the only code that changes a screen's life state.
class SchermBeheer {
public:
    static void markeerOntladen(Scherm* s) { s->m_ontladen = true; }
    // True on the first call for a screen only. The flag it sets also lets Scherm::changeEvent
    // start undoing a restore.
    static bool eersteKeer(Scherm* s)
    {
        const bool eerste = !s->m_getoond;
        s->m_getoond = true;
        return eerste;
    }
};

struct Schermregister::Staat {
    QHash<QString, Schermen::Fabriek> fabrieken;
    // A QPointer turns null when its screen is deleted without ontlaad(), so readers of this list
    // skip null entries.
    QList<QPointer<Scherm>> geladen;
    std::function<void(const QStringList&)> voorbereider;
    std::function<void()> eindeHandler = [] { QCoreApplication::exit(0); };
    bool eindeControleGepland = false;
};

Schermregister::Schermregister() : staat(std::make_unique<Staat>()) {}

Schermregister::~Schermregister() = default;

namespace Schermen {

namespace {
// The program's registry. Without one (a program that made no Programma) nothing is known or
// loaded.
Schermregister::Staat* staat()
{
    Schermregister* r = Schermregister::vanHetProgramma();
    return r ? r->staat.get() : nullptr;
}

void planEindeControle()
{
    Schermregister::Staat* st = staat();
    // One check serves all unloads of a handler: SluitAlles() with three screens plans it once.
    if (!st || st->eindeControleGepland)
        return;
    st->eindeControleGepland = true;
    // Queued: runs once the handler that unloaded has returned to the event loop.
    QTimer::singleShot(0, [] {
        // Fetched again, as the registry may be gone by the time this runs.
        Schermregister::Staat* st = staat();
        if (!st)
            return;
        // Cleared before the end handler runs, so that an unload in there can plan a new check.
        st->eindeControleGepland = false;
        if (alleGeladen().isEmpty())
            st->eindeHandler();
    });
}

void plaatsVenster(Scherm* s)
{
    if (s->stijl() != Scherm::Stijl::Splash)
        return;
    if (const QScreen* scherm = QGuiApplication::primaryScreen()) {
        QRect vak = s->frameGeometry();
        vak.moveCenter(scherm->availableGeometry().center());
        s->move(vak.topLeft());
    }
}
}

void registreer(const QString& soort, Fabriek fabriek)
{
    Schermregister::Staat* st = staat();
    // qFatal ends the program: registering needs the registry to exist already.
    if (!st)
        qFatal("Sterrenpad: screen kind %s registered before the program's parts were made", qPrintable(soort));
    st->fabrieken.insert(soort, std::move(fabriek));
}

bool isBekend(const QString& soort)
{
    const Schermregister::Staat* st = staat();
    return st && st->fabrieken.contains(soort);
}

Scherm* geladen(const QString& soort)
{
    if (const Schermregister::Staat* st = staat())
        for (const auto& s : st->geladen)
            if (s && s->soort() == soort)
                return s;
    return nullptr;
}

QList<Scherm*> alleGeladen()
{
    QList<Scherm*> lijst;
    if (const Schermregister::Staat* st = staat())
        for (const auto& s : st->geladen)
            if (s)
                lijst.append(s);
    return lijst;
}

Scherm* laad(const QString& soort)
{
    if (Scherm* s = geladen(soort))
        return s;
    Schermregister::Staat* st = staat();
    if (!st)
        return nullptr;
    const auto it = st->fabrieken.constFind(soort);
    if (it == st->fabrieken.constEnd())
        return nullptr;
    Scherm* s = (*it)();
    // Entered before the load step runs: if Form_Load asks for its own kind, it finds this screen
    // instead of building a second one.
    st->geladen.append(s);
    s->Form_Load();
    // The load step may have unloaded the screen itself.
    return s->isOntladen() ? nullptr : s;
}

Scherm* toon(const QString& soort)
{
    Scherm* s = laad(soort);
    if (!s)
        return nullptr;
    // Taken before the screen is shown, so placing and first focus happen once; a screen shown
    // again keeps its position and its focus.
    const bool eerste = SchermBeheer::eersteKeer(s);
    if (eerste)
        plaatsVenster(s);
    switch (s->stijl()) {
    case Scherm::Stijl::VolScherm:
    case Scherm::Stijl::VolSchermVast:
        s->showMaximized();
        break;
    default:
        s->show();
    }
    s->raise();
    s->activateWindow();
    if (eerste && s->eersteFocus)
        s->eersteFocus->setFocus(Qt::OtherFocusReason);
    return s;
}

Scherm* maakEnToon(const QString& soort) { return toon(soort); }

void verberg(Scherm* scherm)
{
    if (scherm && !scherm->isOntladen())
        scherm->hide();
}

void ontlaad(Scherm* scherm)
{
    if (!scherm || scherm->isOntladen())
        return;
    // Off the list before the signal goes out, so a slot that looks up this kind no longer finds
    // the dying screen.
    if (Schermregister::Staat* st = staat())
        st->geladen.removeAll(QPointer<Scherm>(scherm));
    // From here a nested ontlaad() for this screen returns at the top, so the signal is emitted
    // once.
    SchermBeheer::markeerOntladen(scherm);
    for (Timer* t : scherm->findChildren<Timer*>())
        t->stopDefinitief();
    emit scherm->wordtOntladen();
    scherm->hide();
    // Deferred because the caller may be a handler of this very screen or of one of its controls.
    scherm->deleteLater();
    planEindeControle();
}

void verlaat(Scherm* van, const QString& naar)
{
    if (!isBekend(naar))
        return;
    // The list may be empty between these two calls; the end check is queued and sees the target
    // once it is loaded.
    ontlaad(van);
    toon(naar);
}

void takAf(Scherm* van, const QString& naar)
{
    if (!isBekend(naar))
        return;
    toon(naar);
    ontlaad(van);
}

void zijreis(Scherm* van, const QString& naar)
{
    if (!isBekend(naar))
        return;
    toon(naar);
    verberg(van);
}

QObject* bereikControl(const QString& soort, const QString& naam)
{
    // Loading runs the load step, so merely reaching for a control can have the effects of
    // Form_Load.
    Scherm* s = laad(soort);
    if (!s)
        return nullptr;
    return s->findChild<QObject*>(naam);
}

void zetVoorbereider(std::function<void(const QStringList& soorten)> v)
{
    if (Schermregister::Staat* st = staat())
        st->voorbereider = std::move(v);
}

void bereidVoor(const QStringList& soorten)
{
    const Schermregister::Staat* st = staat();
    if (st && st->voorbereider)
        st->voorbereider(soorten);
}

void zetEindeHandler(std::function<void()> handler)
{
    if (Schermregister::Staat* st = staat())
        st->eindeHandler = std::move(handler);
}
}

namespace Algemeen {
void SluitAlles()
{
    // A list of its own, since ontlaad() shortens the registry's list during the loop.
    const QList<Scherm*> kopie = Schermen::alleGeladen();
    for (Scherm* s : kopie)
        Schermen::ontlaad(s);
}
}

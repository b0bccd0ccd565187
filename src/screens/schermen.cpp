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
    static bool eersteKeer(Scherm* s)
    {
        const bool eerste = !s->m_getoond;
        s->m_getoond = true;
        return eerste;
    }
};

namespace Schermen {

namespace {
QHash<QString, Fabriek>& fabrieken()
{
    static QHash<QString, Fabriek> f;
    return f;
}

QList<QPointer<Scherm>>& register_()
{
    static QList<QPointer<Scherm>> r;
    return r;
}

std::function<void(const QStringList&)>& voorbereider()
{
    static std::function<void(const QStringList&)> v;
    return v;
}

QHash<QString, Aanbod>& aanbiedingen()
{
    static QHash<QString, Aanbod> a;
    return a;
}

std::function<void()>& eindeHandler()
{
    static std::function<void()> h = [] { QCoreApplication::exit(0); };
    return h;
}

bool& eindeControleGepland()
{
    static bool gepland = false;
    return gepland;
}

void planEindeControle()
{
    if (eindeControleGepland())
        return;
    eindeControleGepland() = true;
    // Queued: runs once the handler that unloaded has returned to the event loop.
    QTimer::singleShot(0, [] {
        eindeControleGepland() = false;
        if (alleGeladen().isEmpty())
            eindeHandler()();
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

void registreer(const QString& soort, Fabriek fabriek) { fabrieken().insert(soort, std::move(fabriek)); }

bool isBekend(const QString& soort) { return fabrieken().contains(soort); }

Scherm* geladen(const QString& soort)
{
    for (const auto& s : register_())
        if (s && s->soort() == soort)
            return s;
    return nullptr;
}

QList<Scherm*> alleGeladen()
{
    QList<Scherm*> lijst;
    for (const auto& s : register_())
        if (s)
            lijst.append(s);
    return lijst;
}

Scherm* laad(const QString& soort)
{
    if (Scherm* s = geladen(soort))
        return s;
    const auto it = fabrieken().constFind(soort);
    if (it == fabrieken().constEnd())
        return nullptr;
    Scherm* s = (*it)();
    register_().append(s);
    s->Form_Load();
    // The load step may have unloaded the screen itself.
    return s->isOntladen() ? nullptr : s;
}

Scherm* toon(const QString& soort)
{
    Scherm* s = laad(soort);
    if (!s)
        return nullptr;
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
    register_().removeAll(QPointer<Scherm>(scherm));
    SchermBeheer::markeerOntladen(scherm);
    for (Timer* t : scherm->findChildren<Timer*>())
        t->stopDefinitief();
    emit scherm->wordtOntladen();
    scherm->hide();
    scherm->deleteLater();
    planEindeControle();
}

void verlaat(Scherm* van, const QString& naar)
{
    if (!isBekend(naar))
        return;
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
    Scherm* s = laad(soort);
    if (!s)
        return nullptr;
    return s->findChild<QObject*>(naam);
}

void zetAanbod(const QString& soort, Aanbod aanbod) { aanbiedingen().insert(soort, std::move(aanbod)); }

bool heeftAanbod(const QString& soort, const QString& waarover)
{
    if (!isBekend(soort))
        return false;
    const auto it = aanbiedingen().constFind(soort);
    return it == aanbiedingen().cend() || !*it || (*it)(waarover);
}

void zetVoorbereider(std::function<void(const QStringList& soorten)> v) { voorbereider() = std::move(v); }

void bereidVoor(const QStringList& soorten)
{
    if (voorbereider())
        voorbereider()(soorten);
}

void zetEindeHandler(std::function<void()> handler) { eindeHandler() = std::move(handler); }
}

namespace Algemeen {
void SluitAlles()
{
    const QList<Scherm*> kopie = Schermen::alleGeladen();
    for (Scherm* s : kopie)
        Schermen::ontlaad(s);
}
}

#include "aandrijving.h"

#include "alleschermen.h"
#include "clipschermen.h"
#include "frmroteren2.h"
#include "frmwoordenlijst.h"
#include "introschermen.h"
#include "lesscherm.h"
#include "menuschermen.h"
#include "schermen.h"
#include "testhulp.h"
#include "timer.h"

#include <QApplication>
#include <QTimer>
#include <QTimerEvent>
#include <limits>

namespace Aandrijving {

namespace {
const char* const merk = "aandrijvingKentTimer";
}

void registreerAlles()
{
    registreerAlleSchermen();
}

void zwijgOverRaise()
{
    static const QtMessageHandler standaard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType soort, const QMessageLogContext& plek, const QString& tekst) {
        if (!tekst.startsWith(QLatin1String("This plugin does not support")))
            standaard(soort, plek, tekst);
    });
}

QStringList geladenSoorten()
{
    QStringList soorten;
    for (Scherm* s : Schermen::alleGeladen())
        soorten << s->soort();
    return soorten;
}

Klok::Klok() { qApp->installEventFilter(this); }

Klok::~Klok() { qApp->removeEventFilter(this); }

QList<Timer*> Klok::lopendeTimers()
{
    QList<Timer*> timers;
    for (Scherm* s : Schermen::alleGeladen())
        for (Timer* t : s->findChildren<Timer*>())
            if (t->isActief())
                timers << t;
    return timers;
}

bool Klok::eventFilter(QObject* o, QEvent* e)
{
    // The clock of a Timer is a QTimer member of it, without parent: its ticks are swallowed,
    // wacht() fires the Timer instead.
    if (e->type() != QEvent::Timer || o->parent() || !qobject_cast<QTimer*>(o))
        return false;
    const char* adres = reinterpret_cast<const char*>(o);
    for (QWidget* w : QApplication::topLevelWidgets())
        for (Timer* t : w->findChildren<Timer*>()) {
            const char* begin = reinterpret_cast<const char*>(t);
            if (adres >= begin && adres < begin + sizeof(Timer))
                return true;
        }
    return false;
}

void Klok::herstel() { m_fasen.clear(); }

int Klok::wacht(int ms, int maxTikken)
{
    int tikken = 0;
    int over = ms;
    while (tikken < maxTikken) {
        const QList<Timer*> timers = lopendeTimers();
        // Timers that are new, or whose interval changed (a restart), begin their phase now.
        // A timer is known by a mark it carries, not by its address, which a new timer may
        // get after the old one went.
        QHash<Timer*, Fase> fasen;
        for (Timer* t : timers) {
            Fase f = m_fasen.value(t);
            if (!m_fasen.contains(t) || !t->property(merk).toBool() || f.interval != t->interval())
                f = {0, t->interval()};
            t->setProperty(merk, true);
            fasen.insert(t, f);
        }
        m_fasen = fasen;
        Timer* eerste = nullptr;
        int kortste = std::numeric_limits<int>::max();
        for (Timer* t : timers) {
            const int nog = t->interval() - m_fasen[t].verstreken;
            if (nog < kortste) {
                kortste = nog;
                eerste = t;
            }
        }
        if (!eerste || kortste > over)
            break;
        over -= kortste;
        for (Fase& f : m_fasen)
            f.verstreken += kortste;
        m_fasen[eerste].verstreken = 0;
        emit eerste->tik();
        ++tikken;
        Testhulp::verwerkWachtrij();
    }
    for (Fase& f : m_fasen)
        f.verstreken += over;
    return tikken;
}
}

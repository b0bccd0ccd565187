#include "klok.h"

#include "scherm.h"
#include "schermen.h"
#include "testhulp.h"

#include <algorithm>
#include <limits>

namespace Testhulp {

Klok::Klok() { Timer::gebruikKlok(this); }

Klok::~Klok()
{
    if (Timer::klok() == this)
        Timer::gebruikKlok(nullptr);
}

void Klok::begint(Timer* timer) { m_verstreken.insert(timer, 0); }

void Klok::stopt(Timer* timer) { m_verstreken.remove(timer); }

QList<Timer*> Klok::lopendeTimers()
{
    QList<Timer*> timers;
    for (Scherm* s : Schermen::alleGeladen())
        for (Timer* t : s->findChildren<Timer*>())
            if (t->isActief())
                timers << t;
    return timers;
}

int Klok::wacht(int ms, int maxTikken)
{
    int tikken = 0;
    int over = ms;
    while (tikken < maxTikken) {
        Timer* eerste = nullptr;
        int kortste = std::numeric_limits<int>::max();
        for (Timer* t : lopendeTimers()) {
            const auto fase = m_verstreken.constFind(t);
            if (fase == m_verstreken.cend())
                continue;
            const int nog = std::max(0, t->interval() - *fase);
            if (nog < kortste) {
                kortste = nog;
                eerste = t;
            }
        }
        if (!eerste || kortste > over)
            break;
        over -= kortste;
        for (int& verstreken : m_verstreken)
            verstreken += kortste;
        // A firing starts the next interval; a restart inside the tick starts it again (at 0).
        m_verstreken[eerste] = 0;
        eerste->vuur();
        ++tikken;
        verwerkWachtrij();
    }
    for (int& verstreken : m_verstreken)
        verstreken += over;
    return tikken;
}
}

#pragma once

#include "timer.h"

#include <QHash>
#include <QList>

namespace Testhulp {

// Time as the test makes it pass. While a Klok lives, the screens' timers do not run on the
// system's clock; wacht() fires them as that clock would have, in order, so a run is the same
// every time, however busy the machine.
class Klok : public Timerklok {
public:
    Klok();
    ~Klok();
    Klok(const Klok&) = delete;
    Klok& operator=(const Klok&) = delete;

    // Lets ms milliseconds pass: every timer of a loaded screen that counts (hidden screens too)
    // fires when it is due, earliest first, and at the same moment in registry order and then in
    // order of creation; events are processed after every firing. At most maxTikken firings (fast
    // timers would otherwise make a long wait slow). Returns the firings.
    int wacht(int ms, int maxTikken = 400);

    // The timers that count, in registry order and then in order of creation.
    static QList<Timer*> lopendeTimers();

    void begint(Timer* timer) override;
    void stopt(Timer* timer) override;

private:
    QHash<Timer*, int> m_verstreken;  // of each timer that counts: the time since it began or fired
};
}

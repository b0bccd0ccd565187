/*
 * Runs each timer on its own QTimer or, once a clock is given, on that clock. Every change of
 * state ends in herstart(), which starts or stops the counting on whichever of the two is in use.
 */
#include "timer.h"

#include <QList>
#include <algorithm>

namespace {
Timerklok* gegevenKlok = nullptr;

// Every timer that exists, so that a clock given later reaches them too.
QList<Timer*>& alleTimers()
{
    static QList<Timer*> timers;
    return timers;
}
}

// The interval is clamped: 70000 becomes 65535, and -5 becomes 0, which does not fire.
Timer::Timer(QObject* ouder, const QString& naam, int interval, bool aan)
    : QObject(ouder), m_interval(std::clamp(interval, 0, 65535)), m_aan(aan)
{
    setObjectName(naam);
    m_systeemklok.setTimerType(Qt::PreciseTimer);
    connect(&m_systeemklok, &QTimer::timeout, this, &Timer::tik);
    alleTimers().append(this);
    herstart();
}

Timer::~Timer()
{
    alleTimers().removeOne(this);
    // A timer that doesn't count was already reported as stopped by herstart().
    if (gegevenKlok && isActief())
        gegevenKlok->stopt(this);
}

void Timer::setInterval(int ms)
{
    m_interval = std::clamp(ms, 0, 65535);
    herstart();
}

void Timer::setEnabled(bool aan)
{
    // Enabling a running timer again must not restart its interval.
    if (aan == m_aan)
        return;
    m_aan = aan;
    herstart();
}

void Timer::stopDefinitief()
{
    m_gestopt = true;
    herstart();
}

void Timer::herstart()
{
    if (gegevenKlok) {
        m_systeemklok.stop();
        if (isActief())
            gegevenKlok->begint(this);
        else
            gegevenKlok->stopt(this);
    } else if (isActief()) {
        m_systeemklok.start(m_interval);
    } else {
        m_systeemklok.stop();
    }
}

void Timer::gebruikKlok(Timerklok* klok)
{
    if (klok == gegevenKlok)
        return;
    gegevenKlok = klok;
    for (Timer* t : alleTimers())
        t->herstart();
}

Timerklok* Timer::klok() { return gegevenKlok; }

void Timer::vuur()
{
    // A clock may call this late; a stopped timer stays silent.
    if (isActief())
        emit tik();
}

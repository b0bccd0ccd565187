#include "timer.h"

#include <algorithm>

Timer::Timer(QObject* ouder, const QString& naam, int interval, bool aan)
    : QObject(ouder), m_interval(std::clamp(interval, 0, 65535)), m_aan(aan)
{
    setObjectName(naam);
    m_klok.setTimerType(Qt::PreciseTimer);
    connect(&m_klok, &QTimer::timeout, this, &Timer::tik);
    herstart();
}

void Timer::setInterval(int ms)
{
    m_interval = std::clamp(ms, 0, 65535);
    herstart();
}

void Timer::setEnabled(bool aan)
{
    if (aan == m_aan)
        return;
    m_aan = aan;
    herstart();
}

void Timer::stopDefinitief()
{
    m_gestopt = true;
    m_klok.stop();
}

void Timer::herstart()
{
    if (m_gestopt || !m_aan || m_interval <= 0)
        m_klok.stop();
    else
        m_klok.start(m_interval);
}

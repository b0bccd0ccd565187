#pragma once

#include <QObject>
#include <QTimer>

class Timer;

// A clock given to the timers in place of the system's, so that time passes as the one who gives
// it wants (the tests: a run that is the same every time, however busy the machine). While one is
// given, a timer does not run by itself: it tells the clock when it starts counting its interval
// and when it stops, and fires when the clock calls its vuur().
class Timerklok {
public:
    // The timer starts counting its interval from now: it was made or enabled, it was given an
    // interval, or the clock was given while it counted.
    virtual void begint(Timer* timer) = 0;
    // The timer no longer counts: disabled, interval 0, its screen unloaded, or destroyed.
    virtual void stopt(Timer* timer) = 0;

protected:
    ~Timerklok() = default;
};

// A periodic timer of a screen. It fires every interval (1 to 65535 ms) while it is enabled;
// an interval of 0 means it does not fire. A new interval takes effect for the next firing.
// It starts counting when it is made (its screen is being loaded) and stops for good when its
// screen is unloaded.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* ouder, const QString& naam, int interval, bool aan = true);
    ~Timer() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isEnabled() const { return m_aan; }
    void setEnabled(bool aan);
    // Counting its interval: enabled, with an interval, and its screen not unloaded.
    bool isActief() const { return !m_gestopt && m_aan && m_interval > 0; }

    // For good: unloading the screen.
    void stopDefinitief();

    // Every timer, those there are and those still to be made, runs on this clock from now on;
    // nullptr gives them the system's clock again. Timers that count start their interval anew.
    static void gebruikKlok(Timerklok* klok);
    static Timerklok* klok();
    // Fires once, as at the end of an interval, if the timer counts (for a given clock).
    void vuur();

signals:
    void tik();

private:
    void herstart();

    QTimer m_systeemklok;
    int m_interval;
    bool m_aan;
    bool m_gestopt = false;
};

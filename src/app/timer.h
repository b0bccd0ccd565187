#pragma once

#include <QObject>
#include <QTimer>

// A periodic timer of a screen. It fires every interval (1 to 65535 ms) while it is enabled;
// an interval of 0 means it does not fire. A new interval takes effect for the next firing.
// It starts counting when it is made (its screen is being loaded) and stops for good when its
// screen is unloaded.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* ouder, const QString& naam, int interval, bool aan = true);

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isEnabled() const { return m_aan; }
    void setEnabled(bool aan);
    bool isActief() const { return m_klok.isActive(); }

    // For good: unloading the screen.
    void stopDefinitief();

signals:
    void tik();

private:
    void herstart();

    QTimer m_klok;
    int m_interval;
    bool m_aan;
    bool m_gestopt = false;
};

#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class Timer;

// Drives the whole program in one process, as main.cpp starts it, with time under the test's
// control: the screens' timers do not run on the clock; a wait fires them as the clock would
// have, in order, so a run is the same every time.
namespace Aandrijving {

// Registers every screen kind, as main.cpp does.
void registreerAlles();

// The offscreen platform warns at every raise of a window, which drowns what matters: this
// silences that one warning.
void zwijgOverRaise();

// The kinds of the loaded screens, in registry order.
QStringList geladenSoorten();

// Time as the test makes it pass. While a Klok lives, the screens' timers fire only through
// wacht(); each keeps its phase (the time since it started or last fired).
class Klok : public QObject {
public:
    Klok();
    ~Klok() override;

    // Lets ms milliseconds pass: every running timer of a loaded screen (hidden screens too)
    // fires when it is due, earliest first; events are processed after every firing. At most
    // maxTikken firings (fast timers would otherwise make a long wait slow). Returns the firings.
    int wacht(int ms, int maxTikken = 400);
    // Forgets all phases (a new start of the program).
    void herstel();

    // The timers that would fire, in registry order and then in order of creation.
    static QList<Timer*> lopendeTimers();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Fase {
        int verstreken = 0;
        int interval = 0;
    };
    QHash<Timer*, Fase> m_fasen;
};
}

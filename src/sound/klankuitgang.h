#pragma once

#include "menger.h"
#include "programmadeel.h"

#include <QObject>
#include <QThread>

#include <atomic>

class Klankbron;
class Uitgangsklok;

// The program's one sound output: a thread of its own that pulls the sound of its sources (the
// music now, a voice too), mixes them and feeds the mix into Qt Multimedia's audio output. Without
// a sound device (or when it fails) the thread takes the sound in real time into nothing, so that
// every source keeps its time and ends as it would with sound; tests and headless runs depend on
// that. When no source has sound left it stops until a source wakes it. The program has one (see
// Programmadeel).
class Klankuitgang : public QObject, public Programmadeel<Klankuitgang> {
    Q_OBJECT
public:
    Klankuitgang();
    // Stops taking sound; the sources given to it are no longer asked, nor can they wake it.
    ~Klankuitgang() override;

    // The output asks this source for sound from now on. The source must stay until it is taken
    // away again (or the output ends).
    void voegToe(Klankbron* bron);
    void haalWeg(Klankbron* bron);

    // Looks for the sound device ahead of the first sound (on the output thread).
    void bereidVoor();
    // Sound has gone to the device, and it has not failed since.
    bool opApparaat() const { return m_opApparaat.load(); }

private:
    void wek();

    Menger m_menger;
    QThread m_draad;
    Uitgangsklok* m_klok;
    std::atomic<bool> m_opApparaat{false};
};

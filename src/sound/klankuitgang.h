#pragma once

#include <QObject>
#include <QThread>

#include <atomic>

class Synthesizer;
class KlankBron;

// The program's sound output: a thread of its own that feeds rendered sound from the synthesizer
// into Qt Multimedia's audio output. Without a sound device (or when it fails) the thread renders
// in real time into nothing, so that tunes keep their time and end as they would with sound.
// After some seconds of silence it stops rendering until a tune starts again.
class Klankuitgang : public QObject {
    Q_OBJECT
public:
    explicit Klankuitgang(Synthesizer* synth);
    ~Klankuitgang() override;

    // Looks for the sound device early (on the output thread).
    void bereidVoor();
    // Starts rendering (on the output thread); harmless when it renders already.
    void aan();
    // Sound has gone to the device, and it has not failed since.
    bool opApparaat() const { return m_opApparaat.load(); }

private:
    QThread m_draad;
    KlankBron* m_bron;
    std::atomic<bool> m_opApparaat{false};
};

#pragma once

#include "programmadeel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class Klankbron;
class Klankuitgang;
class Stem;
class Voorlezing;

// Reads the program's texts aloud, one at a time, for the controls that show them: the voice
// speaks through the program's one sound output, the music plays softer meanwhile, and the
// control being read hears which word is being said, in time with the sound. The program has
// one (see Programmadeel).
class Voorlezer : public QObject, public Programmadeel<Voorlezer> {
    Q_OBJECT
public:
    // The music's level while a text is read: a quarter (-12 dB), so the voice stands out.
    static constexpr float muziekTijdensLezen = 0.25f;

    // Reads with this voice into this output; `muziek` (may be null) is the source whose level
    // goes down while a text is read. All three must outlive the reader.
    Voorlezer(Stem* stem, Klankuitgang* uitgang, Klankbron* muziek);
    ~Voorlezer() override;

    // Starts the voice on its own thread (the program does it while the splash is on screen).
    void bereidVoor();
    // Starts the voice and waits at most this long for it; true when it can read.
    bool wachtOpStem(int milliseconden);

    // The voice has started and can read (false while it starts, and without eSpeak NG or
    // its Dutch voice).
    bool kanLezen() const;

    // Reads a text from its start for a control, after stopping what was read before. Does
    // nothing when there is no voice; an empty text only stops.
    void lees(QObject* wie, const QString& tekst);
    // Stops reading at once (nothing when nothing is read).
    void stop();
    // The control being read, or null.
    QObject* leest() const { return m_wie; }
    // Frames of the voice handed to the output so far in the reading in progress (0 without one).
    qint64 uitgegeven() const;

signals:
    // A word begins to be heard: its place in the control's text. Every word of the text comes,
    // in order.
    void woord(QObject* wie, int begin, int lengte);
    // Reading for this control ended: read to the end, stopped, or another text was started.
    void gestopt(QObject* wie);

private:
    class Bron;
    void volg();      // on the clock: the word being heard, and the end
    void houdOp();    // ends the reading in progress (without a new one)

    Stem* m_stem;
    Klankuitgang* m_uitgang;
    Klankbron* m_muziek;
    std::unique_ptr<Bron> m_bron;
    std::shared_ptr<Voorlezing> m_lezing;
    QPointer<QObject> m_wie;
    QObject* m_wieAdres = nullptr;  // for the signal when the control is already gone
    qsizetype m_volgende = 0;  // the first word not yet reported
    QTimer m_klok;
};

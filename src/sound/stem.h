#pragma once

#include "uitspraak.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

// The moment a word of the text is spoken: its place in the text as the screen shows it (in
// QString characters) and the output frame, counted from the reading's first frame, at which
// the voice begins to say it.
struct Woordmoment {
    int begin = 0;
    int lengte = 0;
    qint64 frame = 0;
    friend bool operator==(const Woordmoment&, const Woordmoment&) = default;
};

// One reading of a text: a source of sound for the program's output, which calls geefFrames
// on its own thread, and the words as they are spoken. Every call may come from any thread.
// Letting go of the last handle stops the reading.
class Voorlezing {
public:
    struct Stroom;  // shared with the voice's thread
    explicit Voorlezing(std::shared_ptr<Stroom> stroom);
    ~Voorlezing();
    Voorlezing(const Voorlezing&) = delete;
    Voorlezing& operator=(const Voorlezing&) = delete;

    // The text as it was given.
    const QString& tekst() const;

    // Copies the next frames (mono, float, 48 kHz, within -1 to 1) into `uit`, at most `frames`
    // of them, and returns how many. Fewer, or none, while the voice has not yet made them
    // (at the very start); none once the reading has ended or was stopped. Never waits longer
    // than it takes to copy.
    int geefFrames(float* uit, int frames);
    // Frames handed out so far.
    qint64 uitgegeven() const;

    // The word being spoken at a frame (counted from 0, like uitgegeven()): the last word that
    // began at or before it. Null (lengte 0) before the first word, and once the reading has
    // ended or was stopped.
    Woordmoment woordBij(qint64 frame) const;
    // The word being spoken in the last frame handed out (null before the first).
    Woordmoment woord() const { return woordBij(uitgegeven() - 1); }
    // Every word whose moment is known so far, in the order of the text.
    QList<Woordmoment> woorden() const;

    // Stops at once: no more frames, and the voice leaves the text.
    void stop();
    bool gestopt() const;
    // Every frame has been handed out, or the reading was stopped, or there was no voice.
    bool klaar() const;

    // Waits at most the given time until frames are ready to be handed out or the reading has
    // ended (for a render that does not keep time, such as a test's). True when one of those.
    bool wacht(int milliseconden) const;

private:
    std::shared_ptr<Stroom> m_stroom;
};

// The voice that reads texts aloud: eSpeak NG with its Dutch voice, opened at run time on a
// thread of its own (eSpeak is not thread-safe: that thread alone calls it). The library is not
// linked, so the program runs without it; without it, or without the Dutch voice, the voice
// reports that there is none and does nothing.
//
// A text is read into a Voorlezing, a source of sound that the program's sound output pulls:
// mono float frames at 48 kHz, with the moment of every word. Reading a new text stops the one
// before: the voice reads one text at a time.
//
// Only one Stem may be alive at a time (eSpeak keeps its state in the process); a second one
// waits until the first has gone before it opens the library.
class Stem : public QObject {
    Q_OBJECT
public:
    static constexpr int monsterfrequentie = 48000;
    static inline const QString standaardBibliotheek = QStringLiteral("libespeak-ng.so.1");
    static inline const QString standaardTaal = QStringLiteral("nl");

    enum class Toestand {
        Uit,    // not started
        Bezig,  // opening the library and loading the voice
        Klaar,  // the voice can read
        Geen,   // no library, or no such voice: nothing is read
    };

    // The library and the voice can be named for tests (a library that does not exist gives
    // a Stem without a voice). Nothing happens before start() or the first text.
    explicit Stem(const QString& bibliotheek = standaardBibliotheek, const QString& taal = standaardTaal,
                  QObject* ouder = nullptr);
    ~Stem() override;

    // Opens the library and loads the voice on the voice's thread, once. Never blocks.
    void start();
    Toestand toestand() const { return m_toestand.load(); }
    bool heeftStem() const { return toestand() == Toestand::Klaar; }
    // Waits at most the given time for the start to end; true when the voice can read.
    bool wachtOpStart(int milliseconden);

    // Reads a text from its start, after stopping the reading before it; starts the voice if
    // needed. Never blocks. Null when there is no voice; a text given while the voice is still
    // starting is read once it has started (or ends at once, if it turns out there is none).
    std::shared_ptr<Voorlezing> lees(const QString& tekst);

    // The phonemes (eSpeak's own notation) of a text as the voice says it, with the
    // pronunciation list applied, or as it stands (metLijst false). Blocks until the voice's
    // thread has done it, after the reading in progress, if any; empty without a voice.
    QString klanken(const QString& tekst, bool metLijst = true);

    const Uitspraaklijst& lijst() const { return m_lijst; }

signals:
    // The start has ended (sent from the voice's thread): heeftStem() tells how.
    void gestart();

private:
    struct Werker;
    void meldStart(bool gelukt);  // on the voice's thread

    const QString m_bibliotheek;
    const QString m_taal;
    const Uitspraaklijst& m_lijst;
    std::atomic<Toestand> m_toestand{Toestand::Uit};
    std::mutex m_startSlot;
    std::condition_variable m_startWakker;
    std::weak_ptr<Voorlezing::Stroom> m_vorige;  // the last reading handed out
    std::unique_ptr<Werker> m_werker;
};

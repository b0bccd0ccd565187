#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <mutex>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

class QThread;
class Klankuitgang;

// What a Standard MIDI File needs from the synthesizer: whether it is one at all, and which
// instruments (bank and program) its channels play.
namespace Midi {
struct Instrument {
    int bank = 0;
    int programma = 0;
    friend bool operator==(const Instrument&, const Instrument&) = default;
};
// The largest tune file the program reads, twenty times the largest shipped tune (cooleys.mid,
// 49.5 KB): a larger file counts as broken.
inline constexpr qint64 grootsteBestand = 1024 * 1024;
// The instruments of a file, in the order they first sound; false when the bytes are no complete,
// well-formed Standard MIDI File with at least one note, timed in ticks (not SMPTE frames), or
// more than grootsteBestand of them.
bool lees(const QByteArray& bestand, QList<Instrument>* instrumenten);
// The bytes of a tune file, but never more than grootsteBestand + 1 of them: enough to know a
// larger file for what it is. Empty when the file cannot be read.
QByteArray leesBestand(const QString& pad);
}

// The program's one synthesizer: the General MIDI soundfont, loaded once on a worker thread
// (only the instruments a tune uses come into memory), and the tune that plays on it. The sound
// goes out through one output for the whole program (see Klankuitgang), or is rendered offline.
// Lives in the GUI thread; rendering may happen on the output's thread.
class Synthesizer : public QObject {
    Q_OBJECT
public:
    // The synthesizer's settings as the tunes were levelled: 48 kHz, FluidSynth's own gain, reverb
    // and chorus (those of the `fluidsynth` command line).
    static constexpr int monsterfrequentie = 48000;
    static constexpr double versterking = 0.2;

    // The program's synthesizer, made on first use; it belongs to the application object.
    static Synthesizer& programma();
    // The program's synthesizer if it has been made and not yet taken down with the application.
    static Synthesizer* bestaand();

    explicit Synthesizer(QObject* ouder = nullptr);
    ~Synthesizer() override;

    // The soundfont the synthesizer loads: $STERRENPAD_SOUNDFONT when set, else the General MIDI
    // soundfont where Debian's packages put it. Empty when there is none.
    static QString soundfont();

    // Loads the soundfont on the worker thread (once), then holds the given instruments in
    // memory (and lets go of those held before). Returns a number that `voorbereid` reports
    // when it is done. Never blocks.
    quint64 bereidVoor(const QList<Midi::Instrument>& instrumenten);
    // The preparation with this number (or a later one) is done.
    bool voorbereid(quint64 nummer) const { return m_klaarNummer.load() >= nummer; }
    // Holds these instruments already (nothing to load before they sound).
    bool houdt(const QList<Midi::Instrument>& instrumenten) const;
    // The soundfont is loaded (false before loading ended, and when there is no soundfont).
    bool heeftKlank() const { return m_heeftKlank.load(); }

    // Starts a tune (the bytes of a MIDI file) from its beginning; a tune playing before ends.
    // Returns the tune's number, 0 when it cannot play.
    quint64 speel(const QByteArray& midi);
    // Ends the tune with this number, if it is still the one playing; its notes die away.
    void stop(quint64 deuntje);
    // The tune with this number is playing and sound of it has been rendered.
    bool klinkt(quint64 deuntje) const;
    // The tune with this number is playing, or waits for its first sound.
    bool bezig(quint64 deuntje) const;
    // Some tune is playing, or waits for its first sound.
    bool speeltIets() const;
    // Nothing plays and the last notes have died away: rendering more gives silence.
    bool stil() const;

    // The tunes' sound goes to a sound device (false without one, or after it failed).
    bool opApparaat() const;

    // Renders the next frames (interleaved stereo, 16 bits) and advances the tune playing.
    void render(qint16* uit, int frames);

    // Prepares and plays a tune from its start and renders it at once, without sounding it,
    // until it has ended and its last notes have died away, or for at most the given seconds.
    // Empty when it cannot play (no soundfont, no tune).
    std::vector<qint16> neemOp(const QByteArray& midi, double maxSeconden);

signals:
    // A preparation has ended (in the GUI thread).
    void klaar();
    // A tune was started.
    void begonnen();

private:
    void laad();  // on the worker thread
    void houdVast(const QList<Midi::Instrument>& instrumenten);  // on the worker thread

    bool m_geenBibliotheek = false;  // libfluidsynth could not be opened
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    int m_font = -1;
    Klankuitgang* m_uitgang = nullptr;  // only the program's synthesizer sounds
    QThread* m_werker = nullptr;
    QObject* m_werk = nullptr;  // lives on the worker thread
    std::atomic<bool> m_heeftKlank{false};
    std::atomic<quint64> m_klaarNummer{0};
    quint64 m_laatsteNummer = 0;
    QList<Midi::Instrument> m_gevraagd;  // what the last preparation asked for
    QList<Midi::Instrument> m_gehouden;  // what the worker holds (GUI thread copy)

    // The tune and the render position; the lock keeps rendering and starting or ending a tune
    // apart.
    mutable std::mutex m_slot;
    fluid_player_t* m_speler = nullptr;
    quint64 m_deuntje = 0;
    quint64 m_nummers = 0;
    std::atomic<quint64> m_klinkt{0};   // the tune of which sound was rendered
    qint64 m_stilSinds = 0;              // frames rendered since the last tune ended
};

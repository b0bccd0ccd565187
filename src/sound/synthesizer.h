#pragma once

#include "klankbron.h"
#include "midi.h"
#include "programmadeel.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

class QThread;

// A synthesizer: the General MIDI soundfont, loaded once on a worker thread (only the instruments
// a tune uses come into memory), and the tune that plays on it. It renders sound for whoever asks
// (a sound output, see Klankbron) and knows nothing of where it goes. The program has one, which
// the tunes of the media players play on (see Programmadeel). Lives in the GUI thread; rendering
// may happen on another.
class Synthesizer : public QObject, public Klankbron, public Programmadeel<Synthesizer> {
    Q_OBJECT
public:
    // The synthesizer's settings as the tunes were levelled: 48 kHz, FluidSynth's own gain, reverb
    // and chorus (those of the `fluidsynth` command line).
    static constexpr int monsterfrequentie = Klankbron::frequentie;
    static constexpr double fluidVersterking = 0.2;

    explicit Synthesizer(QObject* ouder = nullptr);
    ~Synthesizer() override;

    // The soundfont the synthesizer loads: $STERRENPAD_SOUNDFONT when set; else the reduced copy
    // beside the tunes in the program folder (Geluid/klankbank.sf2, which the build makes from the
    // General MIDI soundfont with only what the shipped tunes play, see tools/muziek/klankbank.py);
    // else the General MIDI soundfont where Debian's packages put it. Empty when there is none.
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

    // Renders the next frames (interleaved stereo, 16 bits) and advances the tune playing.
    void render(qint16* uit, int frames) override;
    // As a source of sound: done when it is silent, until the next tune starts.
    bool klaar() const override { return stil(); }

signals:
    // A preparation has ended (in the GUI thread).
    void voorbereidingKlaar();

private:
    void laad(const QString& soundfont);  // on the worker thread
    void houdVast(const QList<Midi::Instrument>& instrumenten);  // on the worker thread

    bool m_geenBibliotheek = false;  // libfluidsynth could not be opened
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    int m_font = -1;
    int m_bestand = -1;  // the soundfont's file, open while the synthesizer lives (see laad)
    QThread* m_werker = nullptr;
    QObject* m_werk = nullptr;  // lives on the worker thread
    std::atomic<bool> m_heeftKlank{false};
    std::atomic<quint64> m_klaarNummer{0};
    quint64 m_laatsteNummer = 0;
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

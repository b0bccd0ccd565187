#pragma once

#include "mediadeel.h"
#include "midi.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;

// The media player of a screen: plays a tune invisibly, or a clip inside a rectangle of the
// screen. It offers four operations: set the file name, play, stop and read the play state.
// It lives as long as its screen: when the screen is unloaded it stops and lets go of its file.
// Tunes (MIDI files) play on the program's one synthesizer, which plays one tune at a time (a tune
// started by another player ends this one's, which then reads stopped); clips play through Qt
// Multimedia (see mediadeel.h), whose player is only made for a player that is given a clip.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    // Play states as the screens read them.
    enum Toestand : int {
        Gestopt = 0,     // a file is held and not playing: it ended or was stopped
        Gepauzeerd = 1,
        Speelt = 2,      // the held file is playing
        Wacht = 3,       // the file is being opened
        Leeg = 6,        // nothing held, or the file could not be played
    };

    // A player with a picture gets a video area on the given screen (no controls of its own).
    MediaPlayer(QObject* ouder, const QString& naam, QWidget* beeldScherm = nullptr);
    ~MediaPlayer() override;

    // Lets go of what it held and takes this file; a name that is no file leaves it holding
    // nothing, silently.
    void setFileName(const QString& pad);
    QString fileName() const { return m_pad; }
    // Starts the held file; a file that has ended plays again from its start.
    void Play();
    // Playing ends and the state reads 0 at once; harmless when nothing is held.
    void Stop();
    int PlayState() const;

    // The video area (without Qt Multimedia's library a black area where no clip can play).
    QWidget* beeld() const { return m_beeld; }

private:
    void maakSpeler();
    void laatLos();
    void voorbereidingKlaar();
    void begin();  // the tune's instruments are ready: sound it

    bool midi() const { return m_route == Route::Midi; }

    QString m_pad;
    std::unique_ptr<Mediadeel::Clipspeler> m_speler;
    QWidget* m_beeld = nullptr;
    bool m_houdt = false;      // a file is held
    bool m_speelVerzocht = false;  // play was asked and neither stop nor the end came since
    bool m_fout = false;

    enum class Route { Geen, Midi, Clip };
    Route m_route = Route::Geen;
    QByteArray m_midi;                        // the held tune
    QList<Midi::Instrument> m_instrumenten;   // and what it plays on
    quint64 m_voorbereiding = 0;              // the synthesizer's preparation asked for
    quint64 m_deuntje = 0;                    // the tune started on the synthesizer
};

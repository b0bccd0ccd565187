#include "mediaplayer.h"

#include "maak.h"
#include "klankuitgang.h"
#include "scherm.h"
#include "synthesizer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

MediaPlayer::MediaPlayer(QObject* ouder, const QString& naam, QWidget* beeldScherm) : QObject(ouder)
{
    setObjectName(naam);
    if (beeldScherm) {
        m_beeld = new QVideoWidget(beeldScherm);
        m_beeld->setObjectName(naam + QStringLiteral("Beeld"));
        m_beeld->setAspectRatioMode(Qt::KeepAspectRatio);
        Maak::zetKleuren(m_beeld, {{QPalette::Window, Kleur::zwart}});
        m_beeld->setAutoFillBackground(true);
    }
    // Unloading the screen ends what it plays.
    if (auto* scherm = qobject_cast<Scherm*>(ouder))
        connect(scherm, &Scherm::wordtOntladen, this, &MediaPlayer::laatLos);
}

MediaPlayer::~MediaPlayer()
{
    if (Synthesizer* synth = Synthesizer::vanHetProgramma(); synth && m_deuntje)
        synth->stop(m_deuntje);
}

void MediaPlayer::maakSpeler()
{
    // After a failure the backend may refuse the next file, so a player that failed is
    // replaced by a fresh one.
    if (m_speler) {
        m_speler->disconnect(this);
        m_speler->stop();
        m_speler->deleteLater();
        m_geluid->deleteLater();
    }
    m_speler = new QMediaPlayer(this);
    m_geluid = new QAudioOutput(this);
    m_speler->setAudioOutput(m_geluid);
    if (m_beeld)
        m_speler->setVideoOutput(m_beeld);
    m_fout = false;
    connect(m_speler, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error fout, const QString&) {
        if (fout != QMediaPlayer::NoError)
            m_fout = true;
    });
    connect(m_speler, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            m_speelVerzocht = false;
        else if (status == QMediaPlayer::InvalidMedia)
            m_fout = true;
    });
}

void MediaPlayer::laatLos()
{
    Stop();
    if (m_speler)
        m_speler->setSource(QUrl());
    m_houdt = false;
    m_route = Route::Geen;
    m_midi.clear();
}

void MediaPlayer::setFileName(const QString& pad)
{
    m_pad = pad;
    laatLos();
    // After a failure the clip backend may refuse the next file: a fresh one.
    if (m_fout && m_speler)
        maakSpeler();
    m_fout = false;
    // A name that is no file never reaches a backend. The no-file name (a lone double quote)
    // means "let go of the file", whatever happens to lie on disk under that name.
    const QFileInfo bestand(pad);
    if (pad.isEmpty() || bestand.fileName() == QLatin1String("\"") || !bestand.isFile())
        return;
    m_houdt = true;
    const QString soort = bestand.suffix().toLower();
    if (soort == QLatin1String("mid") || soort == QLatin1String("midi")) {
        // A tune is small: read and checked at once, so a broken one, or one too large to be a
        // tune, never reaches the synthesizer.
        m_route = Route::Midi;
        m_midi = Midi::leesBestand(pad);
        m_fout = !Midi::lees(m_midi, &m_instrumenten);
        return;
    }
    m_route = Route::Clip;
    if (!m_speler)
        maakSpeler();
    m_speler->setSource(QUrl::fromLocalFile(pad));
}

void MediaPlayer::Play()
{
    if (!m_houdt || m_fout)
        return;
    if (midi()) {
        Synthesizer* synth = Synthesizer::vanHetProgramma();
        if (!synth) {
            // No synthesizer: the tunes stay silent, as if their files could not be played.
            m_fout = true;
            return;
        }
        if (m_deuntje && synth->bezig(m_deuntje))
            return;
        m_speelVerzocht = true;
        m_deuntje = 0;
        if (synth->houdt(m_instrumenten)) {
            begin();
            return;
        }
        // First the soundfont and the tune's instruments, on the synthesizer's worker thread;
        // meanwhile the sound output looks for its device.
        m_voorbereiding = synth->bereidVoor(m_instrumenten);
        if (Klankuitgang* uitgang = Klankuitgang::vanHetProgramma())
            uitgang->bereidVoor();
        connect(synth, &Synthesizer::voorbereidingKlaar, this, &MediaPlayer::voorbereidingKlaar, Qt::UniqueConnection);
        return;
    }
    if (m_speler->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_speler->setPosition(0);
    m_speelVerzocht = true;
    m_speler->play();
}

void MediaPlayer::voorbereidingKlaar()
{
    Synthesizer* synth = Synthesizer::vanHetProgramma();
    if (!synth || !synth->voorbereid(m_voorbereiding))
        return;
    disconnect(synth, &Synthesizer::voorbereidingKlaar, this, &MediaPlayer::voorbereidingKlaar);
    begin();
}

void MediaPlayer::begin()
{
    if (!m_speelVerzocht || !midi() || m_fout || m_deuntje)
        return;
    Synthesizer* synth = Synthesizer::vanHetProgramma();
    if (!synth || !synth->heeftKlank()) {
        // No soundfont: the tunes stay silent, as if their files could not be played.
        m_fout = true;
        return;
    }
    m_deuntje = synth->speel(m_midi);
    if (!m_deuntje)
        m_fout = true;
}

void MediaPlayer::Stop()
{
    m_speelVerzocht = false;
    if (Synthesizer* synth = Synthesizer::vanHetProgramma(); synth && m_deuntje)
        synth->stop(m_deuntje);
    m_deuntje = 0;
    if (m_speler)
        m_speler->stop();
}

int MediaPlayer::PlayState() const
{
    if (!m_houdt || m_fout)
        return Leeg;
    if (midi()) {
        if (m_deuntje) {
            const Synthesizer* synth = Synthesizer::vanHetProgramma();
            if (synth && synth->klinkt(m_deuntje))
                return Speelt;
            // Started and not yet sounding; or ended (or ended by another player's tune).
            return synth && synth->bezig(m_deuntje) ? Wacht : Gestopt;
        }
        return m_speelVerzocht ? Wacht : Gestopt;
    }
    switch (m_speler->playbackState()) {
    case QMediaPlayer::PlayingState:
        return m_speler->mediaStatus() == QMediaPlayer::LoadingMedia ? Wacht : Speelt;
    case QMediaPlayer::PausedState:
        return Gepauzeerd;
    case QMediaPlayer::StoppedState:
        break;
    }
    // Asked to play, and neither ended nor stopped yet: still opening.
    if (m_speelVerzocht)
        return Wacht;
    return Gestopt;
}

#include "mediaplayer.h"

#include "maak.h"
#include "klankuitgang.h"
#include "scherm.h"
#include "synthesizer.h"

#include <QFileInfo>
#include <QWidget>

MediaPlayer::MediaPlayer(QObject* ouder, const QString& naam, QWidget* beeldScherm) : QObject(ouder)
{
    setObjectName(naam);
    if (beeldScherm) {
        Mediadeel::Deel* deel = Mediadeel::deel();
        m_beeld = deel ? deel->maakBeeld(beeldScherm) : new QWidget(beeldScherm);
        m_beeld->setObjectName(naam + QStringLiteral("Beeld"));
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
    m_speler.reset();
    m_fout = false;
    Mediadeel::Deel* deel = Mediadeel::deel();
    if (!deel)
        return;
    m_speler = deel->maakClipspeler(m_beeld);
    m_speler->bijFout = [this] { m_fout = true; };
    m_speler->bijEinde = [this] { m_speelVerzocht = false; };
}

void MediaPlayer::laatLos()
{
    Stop();
    if (m_speler)
        m_speler->zetBron(QString());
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
    if (!m_speler) {
        // Without Qt Multimedia's library no clip plays: as a file that cannot be played.
        m_fout = true;
        return;
    }
    m_speler->zetBron(pad);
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
    if (m_speler->aanHetEinde())
        m_speler->naarBegin();
    m_speelVerzocht = true;
    m_speler->speel();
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
    switch (m_speler->stand()) {
    case Mediadeel::Clipspeler::Stand::Speelt:
        return m_speler->laadt() ? Wacht : Speelt;
    case Mediadeel::Clipspeler::Stand::Gepauzeerd:
        return Gepauzeerd;
    case Mediadeel::Clipspeler::Stand::Gestopt:
        break;
    }
    // Asked to play, and neither ended nor stopped yet: still opening.
    if (m_speelVerzocht)
        return Wacht;
    return Gestopt;
}

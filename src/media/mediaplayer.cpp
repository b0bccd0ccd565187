#include "mediaplayer.h"

#include "besturing.h"
#include "scherm.h"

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
    maakSpeler();
    // Unloading the screen ends what it plays.
    if (auto* scherm = qobject_cast<Scherm*>(ouder))
        connect(scherm, &Scherm::wordtOntladen, this, &MediaPlayer::laatLos);
}

MediaPlayer::~MediaPlayer() = default;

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
    m_speler->stop();
    m_speler->setSource(QUrl());
    m_houdt = false;
    m_speelVerzocht = false;
}

void MediaPlayer::setFileName(const QString& pad)
{
    m_pad = pad;
    if (m_fout)
        maakSpeler();
    m_speler->stop();
    m_speelVerzocht = false;
    // A name that is no file never reaches the backend. The no-file name (a lone double quote)
    // means "let go of the file", whatever happens to lie on disk under that name.
    const QFileInfo bestand(pad);
    if (pad.isEmpty() || bestand.fileName() == QLatin1String("\"") || !bestand.isFile()) {
        m_speler->setSource(QUrl());
        m_houdt = false;
        return;
    }
    m_speler->setSource(QUrl::fromLocalFile(pad));
    m_houdt = true;
}

void MediaPlayer::Play()
{
    if (!m_houdt || m_fout)
        return;
    if (m_speler->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_speler->setPosition(0);
    m_speelVerzocht = true;
    m_speler->play();
}

void MediaPlayer::Stop()
{
    m_speelVerzocht = false;
    m_speler->stop();
}

int MediaPlayer::PlayState() const
{
    if (!m_houdt || m_fout)
        return Leeg;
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

// The library sterrenpad-media.so: the sound device and the clips' player on Qt Multimedia (see
// mediadeel.h). It uses nothing of the program but that header.

#include "mediadeel.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace {

// Owns the sink and deletes it. m_schrijf is not deleted here, because the device that start()
// returns belongs to the sink and is of no use once the sink is gone.
class QtGeluid final : public Mediadeel::Geluidsapparaat {
public:
    // Takes a sink that has started; `schrijf` is where it takes its sound.
    QtGeluid(QAudioSink* sink, QIODevice* schrijf) : m_sink(sink), m_schrijf(schrijf) {}
    ~QtGeluid() override
    {
        m_sink->stop();
        delete m_sink;
    }

    qint64 vrij() const override { return m_sink->bytesFree(); }
    qint64 grootte() const override { return m_sink->bufferSize(); }
    // The number of bytes really taken is not reported back, so the caller keeps lengte within
    // vrij().
    void schrijf(const char* data, qint64 lengte) override { m_schrijf->write(data, lengte); }
    void pauzeer() override { m_sink->suspend(); }
    void hervat() override { m_sink->resume(); }
    bool gepauzeerd() const override { return m_sink->state() == QAudio::SuspendedState; }
    bool mislukt() const override
    {
        // Both tests are needed: a sink that was stopped normally has no error, and one that
        // merely ran out of samples reports an underrun while idle, not stopped.
        return m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError;
    }

private:
    QAudioSink* m_sink;
    QIODevice* m_schrijf;
};

// Turns the signals of a QMediaPlayer into bijFout and bijEinde. It owns the player and the sound
// output, but not the video area, which it only borrows.
class QtClipspeler final : public Mediadeel::Clipspeler {
public:
    explicit QtClipspeler(QWidget* beeld) : m_speler(new QMediaPlayer), m_geluid(new QAudioOutput)
    {
        m_speler->setAudioOutput(m_geluid);
        // With a null beeld, or a widget of another kind, the cast gives null and the clip is only
        // heard.
        if (auto* video = qobject_cast<QVideoWidget*>(beeld))
            m_speler->setVideoOutput(video);
        QObject::connect(m_speler, &QMediaPlayer::errorOccurred, m_speler, [this](QMediaPlayer::Error fout) {
            if (fout != QMediaPlayer::NoError)
                meld(bijFout);
        });
        // bijFout hangs on two signals, so one unplayable file may call it twice; its receiver
        // must bear that.
        QObject::connect(m_speler, &QMediaPlayer::mediaStatusChanged, m_speler, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                meld(bijEinde);
            else if (status == QMediaPlayer::InvalidMedia)
                meld(bijFout);
        });
    }
    ~QtClipspeler() override
    {
        // Disconnected before stopping, since stopping can send signals that would call back into
        // an owner that is itself being taken down. The player goes before the sound output it
        // uses.
        m_speler->disconnect();
        m_speler->stop();
        delete m_speler;
        delete m_geluid;
    }

    void zetBron(const QString& pad) override
    {
        // An empty QUrl makes the player let go of its media.
        m_speler->setSource(pad.isEmpty() ? QUrl() : QUrl::fromLocalFile(pad));
    }
    void speel() override { m_speler->play(); }
    void stop() override { m_speler->stop(); }
    void naarBegin() override { m_speler->setPosition(0); }
    Stand stand() const override
    {
        switch (m_speler->playbackState()) {
        case QMediaPlayer::PlayingState:
            return Stand::Speelt;
        case QMediaPlayer::PausedState:
            return Stand::Gepauzeerd;
        case QMediaPlayer::StoppedState:
            break;
        }
        // A clip that has ended also counts as stopped; aanHetEinde tells the two apart.
        return Stand::Gestopt;
    }
    bool laadt() const override { return m_speler->mediaStatus() == QMediaPlayer::LoadingMedia; }
    bool aanHetEinde() const override { return m_speler->mediaStatus() == QMediaPlayer::EndOfMedia; }

private:
    static void meld(const std::function<void()>& wie)
    {
        // An empty std::function throws when called, and both callbacks are empty until the owner
        // sets them.
        if (wie)
            wie();
    }

    QMediaPlayer* m_speler;
    QAudioOutput* m_geluid;
};

class QtMediadeel final : public Mediadeel::Deel {
public:
    std::unique_ptr<Mediadeel::Geluidsapparaat> openGeluid(int frequentie, int kanalen, int buffer) override
    {
        if (QMediaDevices::audioOutputs().isEmpty())
            return nullptr;
        const QAudioDevice apparaat = QMediaDevices::defaultAudioOutput();
        QAudioFormat formaat;
        formaat.setSampleRate(frequentie);
        formaat.setChannelCount(kanalen);
        formaat.setSampleFormat(QAudioFormat::Int16);
        if (!apparaat.isFormatSupported(formaat))
            return nullptr;
        auto* sink = new QAudioSink(apparaat, formaat);
        // The buffer size must be set before start() to take effect. bytesForDuration counts in
        // microseconds: 100000 at 44100 Hz with two channels is 4410 frames of 4 bytes, so 17640
        // bytes.
        sink->setBufferSize(formaat.bytesForDuration(buffer));
        QIODevice* schrijf = sink->start();
        if (!schrijf || sink->error() != QAudio::NoError) {
            sink->stop();
            delete sink;
            return nullptr;
        }
        // The device is handed over paused; nothing sounds until the caller uses hervat.
        sink->suspend();
        return std::make_unique<QtGeluid>(sink, schrijf);
    }

    QWidget* maakBeeld(QWidget* ouder) override
    {
        auto* beeld = new QVideoWidget(ouder);
        beeld->setAspectRatioMode(Qt::KeepAspectRatio);
        return beeld;
    }

    std::unique_ptr<Mediadeel::Clipspeler> maakClipspeler(QWidget* beeld) override
    {
        return std::make_unique<QtClipspeler>(beeld);
    }
};
}

// C linkage keeps the exported name exactly as written, so that deel() finds it under the text in
// ingang; the two must stay equal. The object is static and belongs to the library, so callers
// never delete it. Another version number gives null, which deel() reports as a library of another
// build.
extern "C" Q_DECL_EXPORT Mediadeel::Deel* sterrenpad_mediadeel(int versie)
{
    static QtMediadeel deel;
    return versie == Mediadeel::versie ? &deel : nullptr;
}

#include "klankuitgang.h"

#include "synthesizer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <vector>

namespace {
constexpr int frequentie = Synthesizer::monsterfrequentie;
}

// Lives on the output thread. One clock drives both ways out: with a device it fills what the
// device has room for, without one it renders as far as the time gone by (a little ahead).
class KlankBron : public QObject {
public:
    KlankBron(Synthesizer* synth, std::atomic<bool>* opApparaat) : m_synth(synth), m_opApparaat(opApparaat)
    {
        m_klok = new QTimer(this);
        m_klok->setTimerType(Qt::PreciseTimer);
        m_klok->setInterval(10);
        connect(m_klok, &QTimer::timeout, this, [this] { tik(); });
    }

    // Finds the device and opens it, paused, so that the first tune need not wait for it.
    void zoek()
    {
        if (m_gezocht)
            return;
        m_gezocht = true;
        if (QMediaDevices::audioOutputs().isEmpty())
            return;
        const QAudioDevice apparaat = QMediaDevices::defaultAudioOutput();
        QAudioFormat formaat;
        formaat.setSampleRate(frequentie);
        formaat.setChannelCount(2);
        formaat.setSampleFormat(QAudioFormat::Int16);
        if (!apparaat.isFormatSupported(formaat))
            return;
        m_sink = new QAudioSink(apparaat, formaat, this);
        // A tenth of a second in the device: what a new tune waits behind, and what the output
        // thread may fall behind before the sound stutters.
        m_sink->setBufferSize(formaat.bytesForDuration(100000));
        connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State toestand) {
            if (toestand == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError)
                valTerug();
        });
        m_schrijf = m_sink->start();
        if (!m_schrijf || m_sink->error() != QAudio::NoError) {
            valTerug();
            return;
        }
        m_sink->suspend();
    }

    void aan()
    {
        zoek();
        if (m_sink && m_sink->state() == QAudio::SuspendedState)
            m_sink->resume();
        if (!m_klok->isActive()) {
            m_tijd.start();
            m_gerenderd = 0;
            m_geschreven.start();
            m_klok->start();
        }
        tik();
    }

private:
    // The device failed (or stopped taking sound): on without it, keeping time.
    void valTerug()
    {
        if (m_sink) {
            m_sink->disconnect(this);
            m_sink->stop();
            m_sink->deleteLater();
            m_sink = nullptr;
            m_schrijf = nullptr;
        }
        m_opApparaat->store(false);
        m_tijd.start();
        m_gerenderd = 0;
    }

    void tik()
    {
        if (m_sink) {
            const int frames = int(m_sink->bytesFree() / 4);
            if (frames > 0) {
                render(frames);
                m_schrijf->write(reinterpret_cast<const char*>(m_buffer.data()), qint64(frames) * 4);
                m_geschreven.restart();
                m_opApparaat->store(true);
            } else if (m_geschreven.elapsed() > 4000) {
                // Some devices take a large block at a time (a silent PulseAudio sink starts
                // after about a second), but none keeps its room shut for seconds.
                valTerug();
            }
        } else {
            constexpr qint64 voorsprong = frequentie / 50;  // 20 ms
            const qint64 tot = m_tijd.nsecsElapsed() * frequentie / 1000000000 + voorsprong;
            // After a long stall the tune goes on from where it was rather than rushing ahead.
            if (tot - m_gerenderd > frequentie / 4)
                m_gerenderd = tot - frequentie / 4;
            if (tot > m_gerenderd) {
                render(int(tot - m_gerenderd));
                m_gerenderd = tot;
            }
        }
        if (m_synth->stil()) {
            m_klok->stop();
            if (m_sink)
                m_sink->suspend();
        }
    }

    void render(int frames)
    {
        m_buffer.resize(size_t(frames) * 2);
        m_synth->render(m_buffer.data(), frames);
    }

    Synthesizer* m_synth;
    std::atomic<bool>* m_opApparaat;
    bool m_gezocht = false;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_schrijf = nullptr;
    QTimer* m_klok;
    QElapsedTimer m_tijd;        // without a device: the time the rendering keeps to
    qint64 m_gerenderd = 0;
    QElapsedTimer m_geschreven;  // with a device: since it last took sound
    std::vector<qint16> m_buffer;
};

Klankuitgang::Klankuitgang(Synthesizer* synth) : QObject(nullptr), m_bron(new KlankBron(synth, &m_opApparaat))
{
    m_draad.setObjectName(QStringLiteral("klankuitgang"));
    m_bron->moveToThread(&m_draad);
    // The device and the clock go on their own thread, as its last act (this object may go
    // when the application no longer delivers events between threads).
    connect(&m_draad, &QThread::finished, m_bron, [bron = m_bron] { delete bron; }, Qt::DirectConnection);
    m_draad.start(QThread::HighPriority);
}

Klankuitgang::~Klankuitgang()
{
    m_draad.quit();
    m_draad.wait();
}

void Klankuitgang::bereidVoor()
{
    QMetaObject::invokeMethod(m_bron, [this] { m_bron->zoek(); }, Qt::QueuedConnection);
}

void Klankuitgang::aan()
{
    QMetaObject::invokeMethod(m_bron, [this] { m_bron->aan(); }, Qt::QueuedConnection);
}

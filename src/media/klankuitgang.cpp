/*
 * Carries the synthesizer's samples to the sound device on a thread of its own. Klankuitgang hands
 * its calls to a source object living on that thread, so the device and the clock are worked from
 * there alone. Normally the sink pulls frames through readData; without a usable device a timer
 * renders them at clock pace and discards them, so the synthesizer keeps advancing. Once it falls
 * silent, either path rests until the next aan.
 */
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

// Lives on the output thread.
class KlankBron : public QIODevice {
public:
    explicit KlankBron(Synthesizer* synth) : m_synth(synth) { open(QIODevice::ReadOnly); }

    void zoek()
    {
        if (m_gezocht)
            return;
        // Set whatever the outcome, so the search runs once; a null m_apparaat afterwards means no
        // output was found.
        m_gezocht = true;
        if (!QMediaDevices::audioOutputs().isEmpty())
            m_apparaat = QMediaDevices::defaultAudioOutput();
    }

    void aan()
    {
        zoek();
        // The sink is kept between tunes: rust only suspends it, so a new tune need not open the
        // device again.
        if (m_sink) {
            if (m_sink->state() == QAudio::SuspendedState)
                m_sink->resume();
            return;
        }
        if (!m_apparaat.isNull() && !m_apparaatKapot) {
            QAudioFormat formaat;
            formaat.setSampleRate(Synthesizer::monsterfrequentie);
            formaat.setChannelCount(2);
            formaat.setSampleFormat(QAudioFormat::Int16);
            if (m_apparaat.isFormatSupported(formaat)) {
                m_sink = new QAudioSink(m_apparaat, formaat, this);
                // A quarter of a second in the device: a busy machine does not make it stutter.
                m_sink->setBufferSize(formaat.bytesForDuration(250000));
                connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State toestand) {
                    if (toestand == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError)
                        valTerug();
                });
                m_sink->start(this);
                if (m_sink->error() == QAudio::NoError)
                    return;
                valTerug();
                return;
            }
            m_apparaatKapot = true;
        }
        startKlok();
    }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        // A frame is two 16-bit samples, 4 bytes: a request for 4098 bytes yields 1024 frames and
        // returns 4096.
        const int frames = int(max / 4);
        m_synth->render(reinterpret_cast<qint16*>(data), frames);
        // Queued, so the sink is not suspended in the middle of its own read.
        if (m_synth->stil())
            QMetaObject::invokeMethod(this, [this] { rust(); }, Qt::QueuedConnection);
        return qint64(frames) * 4;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    // A fixed amount, so data seems to be waiting at all times; the samples are only made in
    // readData.
    qint64 bytesAvailable() const override { return 1 << 20; }
    bool isSequential() const override { return true; }

private:
    // The device failed: on without it.
    void valTerug()
    {
        m_apparaatKapot = true;
        if (m_sink) {
            // Disconnected first, so the dying sink cannot call valTerug again; deleted later,
            // because this may be running inside its own signal.
            m_sink->disconnect(this);
            m_sink->deleteLater();
            m_sink = nullptr;
        }
        startKlok();
    }

    void rust()
    {
        // A tune may have begun since the call was queued; without this second look it would be
        // suspended.
        if (!m_synth->stil())
            return;
        if (m_sink && m_sink->state() == QAudio::ActiveState)
            m_sink->suspend();
        if (m_klok)
            m_klok->stop();
    }

    // Without a device: render as fast as the clock goes, a little ahead.
    void startKlok()
    {
        if (!m_klok) {
            m_klok = new QTimer(this);
            m_klok->setTimerType(Qt::PreciseTimer);
            m_klok->setInterval(20);
            connect(m_klok, &QTimer::timeout, this, [this] { tik(); });
        }
        if (m_klok->isActive())
            return;
        // Time and frame count restart together, so the time spent at rest does not count as
        // frames still owed.
        m_tijd.start();
        m_gerenderd = 0;
        m_klok->start();
        tik();
    }

    void tik()
    {
        constexpr qint64 voorsprong = Synthesizer::monsterfrequentie / 50;  // 20 ms
        // At a rate of 48000, for example, 100 ms gives 4800 frames plus 960 ahead, 5760 in all;
        // if 5000 are rendered, this tick adds 760.
        qint64 tot = m_tijd.nsecsElapsed() * Synthesizer::monsterfrequentie / 1000000000 + voorsprong;
        // After a long stall the tune goes on from where it was rather than rushing to catch up.
        if (tot - m_gerenderd > Synthesizer::monsterfrequentie / 4)
            m_gerenderd = tot - Synthesizer::monsterfrequentie / 4;
        while (m_gerenderd < tot) {
            const int frames = int(std::min<qint64>(tot - m_gerenderd, 1024));
            m_buffer.resize(size_t(frames) * 2);
            m_synth->render(m_buffer.data(), frames);
            m_gerenderd += frames;
        }
        if (m_synth->stil())
            m_klok->stop();
    }

    Synthesizer* m_synth;
    bool m_gezocht = false;
    bool m_apparaatKapot = false;
    QAudioDevice m_apparaat;
    QAudioSink* m_sink = nullptr;
    QTimer* m_klok = nullptr;
    QElapsedTimer m_tijd;
    qint64 m_gerenderd = 0;
    std::vector<qint16> m_buffer;
};

Klankuitgang::Klankuitgang(Synthesizer* synth) : QObject(nullptr), m_bron(new KlankBron(synth))
{
    m_draad.setObjectName(QStringLiteral("klankuitgang"));
    // The source has no parent, as moveToThread requires; its sink and timer are made later, on
    // the output thread itself.
    m_bron->moveToThread(&m_draad);
    m_draad.start(QThread::HighPriority);
}

// Must run on another thread than the output thread, where the blocking call would wait for
// itself.
Klankuitgang::~Klankuitgang()
{
    // The device and the clock go on their own thread.
    QMetaObject::invokeMethod(m_bron, [this] { delete m_bron; }, Qt::BlockingQueuedConnection);
    // Only after the deletion, which needs the thread's event loop still running to be carried
    // out.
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

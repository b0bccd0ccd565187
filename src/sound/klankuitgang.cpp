#include "klankuitgang.h"

#include "klankbron.h"
#include "mediadeel.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <vector>

namespace {
constexpr int frequentie = Klankbron::frequentie;
constexpr int bytesPerFrame = Klankbron::kanalen * int(sizeof(qint16));
}

// Lives on the output thread. One clock drives both ways out: with a device it fills what the
// device has room for, without one it mixes as far as the time gone by (a little ahead).
class Uitgangsklok : public QObject {
public:
    Uitgangsklok(Menger* menger, std::atomic<bool>* opApparaat, std::atomic<qint64>* vooruit)
        : m_menger(menger), m_opApparaat(opApparaat), m_vooruit(vooruit)
    {
        m_klok = new QTimer(this);
        m_klok->setTimerType(Qt::PreciseTimer);
        m_klok->setInterval(10);
        connect(m_klok, &QTimer::timeout, this, [this] { tik(); });
    }

    // Finds the device and opens it, paused, so that the first sound need not wait for it.
    void zoek()
    {
        if (m_gezocht)
            return;
        m_gezocht = true;
        if (Mediadeel::Deel* deel = Mediadeel::deel())
            // A tenth of a second in the device: what new sound waits behind, and what the output
            // thread may fall behind before the sound stutters.
            m_apparaat = deel->openGeluid(frequentie, Klankbron::kanalen, 100000);
    }

    void aan()
    {
        zoek();
        if (m_apparaat && m_apparaat->gepauzeerd())
            m_apparaat->hervat();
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
        m_apparaat.reset();
        m_opApparaat->store(false);
        m_tijd.start();
        m_gerenderd = 0;
    }

    void tik()
    {
        if (m_apparaat && m_apparaat->mislukt())
            valTerug();
        if (m_apparaat) {
            const int frames = int(m_apparaat->vrij() / bytesPerFrame);
            if (frames > 0) {
                render(frames);
                m_apparaat->schrijf(reinterpret_cast<const char*>(m_buffer.data()), qint64(frames) * bytesPerFrame);
                m_geschreven.restart();
                m_opApparaat->store(true);
            } else if (m_geschreven.elapsed() > 4000) {
                // Some devices take a large block at a time (a silent PulseAudio sink starts
                // after about a second), but none keeps its room shut for seconds.
                valTerug();
            }
            if (m_apparaat)
                m_vooruit->store((m_apparaat->grootte() - m_apparaat->vrij()) / bytesPerFrame);
        } else {
            constexpr qint64 voorsprong = frequentie / 50;  // 20 ms
            const qint64 tot = m_tijd.nsecsElapsed() * frequentie / 1000000000 + voorsprong;
            // After a long stall the sound goes on from where it was rather than rushing ahead.
            if (tot - m_gerenderd > frequentie / 4)
                m_gerenderd = tot - frequentie / 4;
            if (tot > m_gerenderd) {
                render(int(tot - m_gerenderd));
                m_gerenderd = tot;
            }
            m_vooruit->store(voorsprong);
        }
        if (m_menger->stil()) {
            m_klok->stop();
            if (m_apparaat)
                m_apparaat->pauzeer();
        }
    }

    void render(int frames)
    {
        m_buffer.resize(size_t(frames) * Klankbron::kanalen);
        m_menger->meng(m_buffer.data(), frames);
    }

    Menger* m_menger;
    std::atomic<bool>* m_opApparaat;
    std::atomic<qint64>* m_vooruit;
    bool m_gezocht = false;
    std::unique_ptr<Mediadeel::Geluidsapparaat> m_apparaat;
    QTimer* m_klok;
    QElapsedTimer m_tijd;        // without a device: the time the rendering keeps to
    qint64 m_gerenderd = 0;
    QElapsedTimer m_geschreven;  // with a device: since it last took sound
    std::vector<qint16> m_buffer;
};

Klankuitgang::Klankuitgang() : QObject(nullptr), m_klok(new Uitgangsklok(&m_menger, &m_opApparaat, &m_vooruit))
{
    m_draad.setObjectName(QStringLiteral("klankuitgang"));
    m_klok->moveToThread(&m_draad);
    // The device and the clock go on their own thread, as its last act.
    connect(&m_draad, &QThread::finished, m_klok, [klok = m_klok] { delete klok; }, Qt::DirectConnection);
    m_draad.start(QThread::HighPriority);
}

Klankuitgang::~Klankuitgang()
{
    for (Klankbron* bron : m_menger.bronnen())
        haalWeg(bron);
    m_draad.quit();
    m_draad.wait();
}

void Klankuitgang::voegToe(Klankbron* bron)
{
    {
        std::lock_guard slot(bron->m_wekkerSlot);
        bron->m_wekker = [this] { wek(); };
    }
    m_menger.voegToe(bron);
}

void Klankuitgang::haalWeg(Klankbron* bron)
{
    m_menger.haalWeg(bron);
    std::lock_guard slot(bron->m_wekkerSlot);
    bron->m_wekker = nullptr;
}

void Klankuitgang::bereidVoor()
{
    QMetaObject::invokeMethod(m_klok, [klok = m_klok] { klok->zoek(); }, Qt::QueuedConnection);
}

void Klankuitgang::wek()
{
    QMetaObject::invokeMethod(m_klok, [klok = m_klok] { klok->aan(); }, Qt::QueuedConnection);
}

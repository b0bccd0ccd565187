#include "voorlezer.h"

#include "klankbron.h"
#include "klankuitgang.h"
#include "stem.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

// The reading in progress as a source of the sound output: the voice's mono float frames, on
// both channels in 16 bits. Before the voice has made its first frames it gives silence.
class Voorlezer::Bron : public Klankbron {
public:
    void zet(std::shared_ptr<Voorlezing> lezing)
    {
        {
            std::lock_guard los(m_slot);
            m_lezing = std::move(lezing);
        }
        if (m_lezing)
            wek();
    }

    void render(qint16* uit, int frames) override
    {
        std::fill_n(uit, size_t(frames) * kanalen, qint16(0));
        std::lock_guard los(m_slot);
        if (!m_lezing)
            return;
        m_mono.resize(size_t(frames));
        const int n = m_lezing->geefFrames(m_mono.data(), frames);
        for (int i = 0; i < n; ++i) {
            const auto monster = qint16(std::lround(std::clamp(m_mono[size_t(i)], -1.0f, 1.0f) * 32767.0f));
            uit[2 * i] = monster;
            uit[2 * i + 1] = monster;
        }
    }

    bool klaar() const override
    {
        std::lock_guard los(m_slot);
        return !m_lezing || m_lezing->klaar();
    }

private:
    mutable std::mutex m_slot;
    std::shared_ptr<Voorlezing> m_lezing;
    std::vector<float> m_mono;
};

Voorlezer::Voorlezer(Stem* stem, Klankuitgang* uitgang, Klankbron* muziek)
    : m_stem(stem), m_uitgang(uitgang), m_muziek(muziek), m_bron(std::make_unique<Bron>())
{
    // Often enough that the mark keeps up with a quick voice (a word lasts 200 ms or more).
    m_klok.setInterval(15);
    connect(&m_klok, &QTimer::timeout, this, &Voorlezer::volg);
    if (m_uitgang)
        m_uitgang->voegToe(m_bron.get());
}

Voorlezer::~Voorlezer()
{
    houdOp();
    if (m_uitgang)
        m_uitgang->haalWeg(m_bron.get());
}

void Voorlezer::bereidVoor()
{
    if (m_stem)
        m_stem->start();
}

bool Voorlezer::wachtOpStem(int milliseconden) { return m_stem && m_stem->wachtOpStart(milliseconden); }

bool Voorlezer::kanLezen() const { return m_stem && m_stem->heeftStem(); }

void Voorlezer::lees(QObject* wie, const QString& tekst)
{
    stop();
    if (!kanLezen() || tekst.trimmed().isEmpty())
        return;
    m_lezing = m_stem->lees(tekst);
    if (!m_lezing)
        return;
    m_wie = wie;
    m_wieAdres = wie;
    m_volgende = 0;
    if (m_muziek)
        m_muziek->zetVersterking(muziekTijdensLezen);
    m_bron->zet(m_lezing);
    m_klok.start();
}

qint64 Voorlezer::uitgegeven() const { return m_lezing ? m_lezing->uitgegeven() : 0; }

void Voorlezer::stop()
{
    if (!m_lezing)
        return;
    QObject* wie = m_wieAdres;
    houdOp();
    emit gestopt(wie);
}

void Voorlezer::houdOp()
{
    m_klok.stop();
    if (m_lezing)
        m_lezing->stop();
    m_bron->zet(nullptr);
    m_lezing.reset();
    m_wie = nullptr;
    m_wieAdres = nullptr;
    if (m_muziek)
        m_muziek->zetVersterking(1.0f);
}

void Voorlezer::volg()
{
    if (!m_lezing)
        return;
    if (m_lezing->klaar()) {
        stop();
        return;
    }
    // What the pupil hears now lies behind what the output has taken by what it holds ahead.
    const qint64 gehoord = m_lezing->uitgegeven() - (m_uitgang ? m_uitgang->vooruit() : 0);
    // Every word begun since the last look, in order: a busy moment skips none of them.
    const QList<Woordmoment> woorden = m_lezing->woorden();
    while (m_volgende < woorden.size() && woorden[m_volgende].frame <= gehoord) {
        const Woordmoment& w = woorden[m_volgende++];
        emit woord(m_wieAdres, w.begin, w.lengte);
        if (!m_lezing)  // a receiver stopped the reading
            return;
    }
}

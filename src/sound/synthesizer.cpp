#include "synthesizer.h"

#include "paden.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QThread>

#include <fluidsynth.h>

#include <cstring>
#include <set>

#include <fcntl.h>
#include <unistd.h>

// ---------------------------------------------------------------- the library

namespace {
// libfluidsynth is opened on the worker thread when the synthesizer first loads, not linked: it
// brings some forty libraries of its own, whose loading would lengthen the program's start
// before the splash window shows.
#define SP_FLUID_FUNCTIES(X) \
    X(delete_fluid_player) \
    X(delete_fluid_settings) \
    X(delete_fluid_synth) \
    X(fluid_player_add_mem) \
    X(fluid_player_get_status) \
    X(fluid_player_play) \
    X(fluid_set_log_function) \
    X(fluid_settings_setint) \
    X(fluid_settings_setnum) \
    X(fluid_settings_setstr) \
    X(fluid_synth_all_notes_off) \
    X(fluid_synth_cc) \
    X(fluid_synth_program_select) \
    X(fluid_synth_sfload) \
    X(fluid_synth_unset_program) \
    X(fluid_synth_write_s16) \
    X(new_fluid_player) \
    X(new_fluid_settings) \
    X(new_fluid_synth)

struct Fluid {
#define SP_VELD(f) decltype(&::f) f = nullptr;
    SP_FLUID_FUNCTIES(SP_VELD)
#undef SP_VELD
};

// The library's functions; null when it cannot be opened. Opened on first use, which is the
// worker thread's loading: every other call comes after the synthesizer has been made.
const Fluid* openFluid()
{
    static Fluid f;
    static const bool gelukt = [] {
        QLibrary bibliotheek(QStringLiteral("fluidsynth"), 3);
        if (!bibliotheek.load())
            return false;
#define SP_ZOEK(n)                                                                                        \
    f.n = reinterpret_cast<decltype(f.n)>(bibliotheek.resolve(#n));                                      \
    if (!f.n)                                                                                             \
        return false;
        SP_FLUID_FUNCTIES(SP_ZOEK)
#undef SP_ZOEK
        return true;
    }();
    return gelukt ? &f : nullptr;
}

const Fluid& fl() { return *openFluid(); }
}

// ---------------------------------------------------------------- the synthesizer

namespace {
// The tune plays on the first 16 channels; the next 16 only keep the instruments of the coming
// tune selected, so that their samples are loaded on the worker thread and not while rendering.
constexpr int speelKanalen = 16;
constexpr int houdKanalen = 16;

void stilleLog(int, const char*, void*) {}
}

Synthesizer::Synthesizer(QObject* ouder) : QObject(ouder)
{
    m_werker = new QThread(this);
    m_werker->setObjectName(QStringLiteral("synthesizer"));
    m_werk = new QObject;
    m_werk->moveToThread(m_werker);
    m_werker->start(QThread::LowPriority);
}

Synthesizer::~Synthesizer()
{
    m_werker->quit();
    m_werker->wait();
    delete m_werk;  // its thread has ended
    {
        std::lock_guard slot(m_slot);
        if (m_speler)
            fl().delete_fluid_player(m_speler);
        m_speler = nullptr;
    }
    if (m_synth)
        fl().delete_fluid_synth(m_synth);
    if (m_settings)
        fl().delete_fluid_settings(m_settings);
    if (m_bestand >= 0)
        ::close(m_bestand);
}

QString Synthesizer::soundfont()
{
    const QString gekozen = qEnvironmentVariable("STERRENPAD_SOUNDFONT");
    if (qEnvironmentVariableIsSet("STERRENPAD_SOUNDFONT"))
        return QFileInfo(gekozen).isFile() ? gekozen : QString();
    const QString eigen = Paden::programmaPad(QStringLiteral("Geluid"), QStringLiteral("klankbank.sf2"));
    if (QFileInfo(eigen).isFile())
        return eigen;
    for (const char* pad : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                            "/usr/share/sounds/sf3/default-GM.sf3"}) {
        const QString p = QString::fromLatin1(pad);
        if (QFileInfo(p).isFile())
            return p;
    }
    return {};
}

void Synthesizer::laad(const QString& pad)
{
    if (m_settings || m_geenBibliotheek)
        return;
    if (!openFluid()) {
        m_geenBibliotheek = true;
        return;
    }
    // Warnings and information of the library go nowhere; errors still reach the terminal.
    fl().fluid_set_log_function(FLUID_WARN, stilleLog, nullptr);
    fl().fluid_set_log_function(FLUID_INFO, stilleLog, nullptr);
    fl().fluid_set_log_function(FLUID_DBG, stilleLog, nullptr);
    m_settings = fl().new_fluid_settings();
    fl().fluid_settings_setnum(m_settings, "synth.sample-rate", monsterfrequentie);
    fl().fluid_settings_setnum(m_settings, "synth.gain", fluidVersterking);
    fl().fluid_settings_setint(m_settings, "synth.midi-channels", speelKanalen + houdKanalen);
    fl().fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    fl().fluid_settings_setint(m_settings, "synth.lock-memory", 0);
    // The tune's clock is the rendered sound, so tune and sound never drift apart, with or
    // without a sound device.
    fl().fluid_settings_setstr(m_settings, "player.timing-source", "sample");
    // A tune's end leaves the channels alone: the next 16 hold the coming tune's instruments.
    fl().fluid_settings_setint(m_settings, "player.reset-synth", 0);
    if (pad.isEmpty())
        return;
    fluid_synth_t* synth = fl().new_fluid_synth(m_settings);
    if (!synth)
        return;
    // With dynamic sample loading FluidSynth opens the soundfont again, by the name it was given,
    // whenever an instrument is chosen whose samples are not in memory. By then that name may lead
    // to another file or to none (the package updated or removed while the program runs), and
    // samples that do not load crash the rendering. So the file is opened once, here, and
    // FluidSynth gets the name of that open file (/proc/self/fd/N), which stays this file for as
    // long as the synthesizer lives; without /proc, the path itself.
    QByteArray naam = QFile::encodeName(pad);
    m_bestand = ::open(naam.constData(), O_RDONLY | O_CLOEXEC);
    if (m_bestand >= 0) {
        const QByteArray open = "/proc/self/fd/" + QByteArray::number(m_bestand);
        if (::access(open.constData(), R_OK) == 0)
            naam = open;
    }
    // No instrument is set on the channels yet: setting one loads its samples, and the default
    // (the piano on every channel) would hold some 19 MB that most tunes never use. Each tune
    // gets its channels' defaults when it starts (see speel).
    const int font = fl().fluid_synth_sfload(synth, naam.constData(), 0);
    if (font == FLUID_FAILED) {
        fl().delete_fluid_synth(synth);
        return;
    }
    m_synth = synth;
    m_font = font;
    m_heeftKlank.store(true);
}

void Synthesizer::houdVast(const QList<Midi::Instrument>& instrumenten)
{
    if (!m_synth)
        return;
    for (int i = 0; i < houdKanalen; ++i) {
        const int kanaal = speelKanalen + i;
        if (i < instrumenten.size())
            fl().fluid_synth_program_select(m_synth, kanaal, m_font, instrumenten[i].bank, instrumenten[i].programma);
        else
            fl().fluid_synth_unset_program(m_synth, kanaal);
    }
}

quint64 Synthesizer::bereidVoor(const QList<Midi::Instrument>& instrumenten)
{
    // The soundfont is chosen here, in the GUI thread, where the program folder is known; only
    // the first preparation loads it.
    const QString pad = m_laatsteNummer == 0 ? soundfont() : QString();
    const quint64 nummer = ++m_laatsteNummer;
    QMetaObject::invokeMethod(m_werk, [this, nummer, instrumenten, pad] {
        laad(pad);
        houdVast(instrumenten);
        QMetaObject::invokeMethod(this, [this, nummer, instrumenten] {
            m_gehouden = instrumenten;
            m_klaarNummer.store(nummer);
            emit voorbereidingKlaar();
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    return nummer;
}

bool Synthesizer::houdt(const QList<Midi::Instrument>& instrumenten) const
{
    return m_klaarNummer.load() == m_laatsteNummer && m_laatsteNummer > 0 && m_gehouden == instrumenten;
}

quint64 Synthesizer::speel(const QByteArray& midi)
{
    if (!heeftKlank())
        return 0;
    quint64 nummer;
    {
        std::lock_guard slot(m_slot);
        if (m_speler)
            fl().delete_fluid_player(m_speler);
        // A channel that plays before any instrument is chosen on it plays the first of its bank
        // (the piano, the standard drum kit on channel 10), as after a reset; the tune's
        // instruments list that as the channel's first. Without it, every channel chooses its own.
        QList<Midi::Instrument> instrumenten;
        Midi::lees(midi, &instrumenten);
        const bool standaard = instrumenten.contains(Midi::Instrument{0, 0});
        const bool standaardDrums = instrumenten.contains(Midi::Instrument{128, 0});
        for (int k = 0; k < speelKanalen; ++k) {
            fl().fluid_synth_all_notes_off(m_synth, k);
            fl().fluid_synth_cc(m_synth, k, 121, 0);  // controllers back to their defaults
            if (k == 9 ? standaardDrums : standaard)
                fl().fluid_synth_program_select(m_synth, k, m_font, k == 9 ? 128 : 0, 0);
            else
                fl().fluid_synth_unset_program(m_synth, k);
        }
        m_speler = fl().new_fluid_player(m_synth);
        if (!m_speler || fl().fluid_player_add_mem(m_speler, midi.constData(), size_t(midi.size())) != FLUID_OK ||
            fl().fluid_player_play(m_speler) != FLUID_OK) {
            if (m_speler)
                fl().delete_fluid_player(m_speler);
            m_speler = nullptr;
            m_deuntje = 0;
            return 0;
        }
        nummer = m_deuntje = ++m_nummers;
        m_stilSinds = 0;
    }
    wek();
    return nummer;
}

void Synthesizer::stop(quint64 deuntje)
{
    std::lock_guard slot(m_slot);
    if (!deuntje || deuntje != m_deuntje || !m_speler)
        return;
    fl().delete_fluid_player(m_speler);
    m_speler = nullptr;
    m_deuntje = 0;
    for (int k = 0; k < speelKanalen; ++k)
        fl().fluid_synth_all_notes_off(m_synth, k);
}

bool Synthesizer::bezig(quint64 deuntje) const
{
    std::lock_guard slot(m_slot);
    return deuntje && deuntje == m_deuntje && m_speler && fl().fluid_player_get_status(m_speler) == FLUID_PLAYER_PLAYING;
}

bool Synthesizer::speeltIets() const
{
    std::lock_guard slot(m_slot);
    return m_speler && fl().fluid_player_get_status(m_speler) == FLUID_PLAYER_PLAYING;
}

bool Synthesizer::klinkt(quint64 deuntje) const { return bezig(deuntje) && m_klinkt.load() == deuntje; }

bool Synthesizer::stil() const
{
    std::lock_guard slot(m_slot);
    // Reverb and released notes ring on for a few seconds after the last note.
    return m_stilSinds > 4 * monsterfrequentie;
}

void Synthesizer::render(qint16* uit, int frames)
{
    if (!heeftKlank()) {
        std::memset(uit, 0, size_t(frames) * 2 * sizeof(qint16));
        return;
    }
    std::lock_guard slot(m_slot);
    fl().fluid_synth_write_s16(m_synth, frames, uit, 0, 2, uit, 1, 2);
    if (m_speler && fl().fluid_player_get_status(m_speler) == FLUID_PLAYER_PLAYING) {
        m_klinkt.store(m_deuntje);
        m_stilSinds = 0;
    } else {
        m_stilSinds += frames;
    }
}

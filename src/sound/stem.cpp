#include "stem.h"

#include <QLibrary>

#include <espeak-ng/speak_lib.h>
#include <soxr.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

// ---------------------------------------------------------------- the library

namespace {
// libespeak-ng is opened on the voice's thread, not linked: the program runs without it, and
// its own libraries (PulseAudio's, libsndfile's and others) do not lengthen the program's start.
#define SP_ESPEAK_FUNCTIES(X) \
    X(espeak_Initialize)      \
    X(espeak_SetSynthCallback) \
    X(espeak_SetVoiceByName)  \
    X(espeak_SetParameter)    \
    X(espeak_Synth)           \
    X(espeak_TextToPhonemes)

struct Espeak {
#define SP_VELD(f) decltype(&::f) f = nullptr;
    SP_ESPEAK_FUNCTIES(SP_VELD)
#undef SP_VELD
};

bool open(const QString& naam, Espeak* e)
{
    QLibrary bibliotheek(naam);
    if (!bibliotheek.load())
        return false;
#define SP_ZOEK(n)                                                                \
    e->n = reinterpret_cast<decltype(e->n)>(bibliotheek.resolve(#n));            \
    if (!e->n)                                                                    \
        return false;
    SP_ESPEAK_FUNCTIES(SP_ZOEK)
#undef SP_ZOEK
    return true;
}

// The speed and pitch of the voice. eSpeak's default is 175 words a minute; pupils who read with
// difficulty follow the marked word with their eyes, and a somewhat slower voice, with clear
// gaps between the words, is easier to follow without sounding drawn out: 150. The pitch stays
// at eSpeak's own middle (50) with its normal range (50), so that the Dutch voice keeps a
// natural tone and its sentence melody.
constexpr int snelheid = 150;
constexpr int toonhoogte = 50;
constexpr int toonbereik = 50;

// eSpeak hands over its sound in pieces of this length (ms): short, so that the first sound of
// a text is there soon after the text.
constexpr int stukMs = 20;

// How far the voice may run ahead of what the output has taken: the rest of a long text waits
// in eSpeak rather than in memory (ten seconds of sound are under 2 MB).
constexpr qint64 hoogstensVooruit = 10 * Stem::monsterfrequentie;

// eSpeak's volume (its default is 100). At 100 its Dutch voice is about -20.7 LUFS and its
// loudest vowels reach full scale, where they are clipped; at 75 it is levelled as the tunes
// are: the agreement read whole is -23.3 LUFS with a true peak of -1.9 dBTP.
constexpr int volume = 75;

// eSpeak keeps its state in the process: one voice at a time may own it. It is initialised once
// and stays until the process ends: eSpeak NG 1.51 is not safe to initialise again after
// espeak_Terminate (a second espeak_Terminate after asking for a voice it does not have hangs,
// and so does espeak_ListVoices after a second espeak_Initialize). Its memory stays reachable
// from the library's own data.
std::mutex eenEspeak;
int espeakFrequentie = 0;  // what espeak_Initialize gave; 0 before it was called
}

// ---------------------------------------------------------------- what a reading shares with the voice's thread

struct Voorlezing::Stroom {
    explicit Stroom(const QString& t) : tekst(t) {}

    const QString tekst;

    // Set by the voice's thread before it speaks; only it reads them.
    Voorleestekst voor;
    QList<Tekstwoord> woorden;
    std::vector<int> woordVanTeken;  // per character of the text: its word, or -1
    std::vector<bool> gezegd;        // per word: something is said for it
    int laatsteWoord = -1;
    qint64 laatsteFrame = 0;

    mutable std::mutex slot;
    mutable std::condition_variable wakker;  // more sound, room for more, or the end
    std::deque<float> klank;                 // made and not yet handed out
    QList<Woordmoment> momenten;
    qint64 gemaakt = 0;
    bool afgelopen = false;  // the voice has said all it will say
    std::atomic<qint64> uitgegeven{0};
    std::atomic<bool> gestopt{false};

    void stop()
    {
        {
            std::lock_guard los(slot);
            gestopt = true;
            klank.clear();
        }
        wakker.notify_all();
    }

    void eindig()
    {
        {
            std::lock_guard los(slot);
            afgelopen = true;
        }
        wakker.notify_all();
    }

    // Words eSpeak gave no moment of (it says "Hale-Bopp" as one word, some numbers in pieces)
    // get one between the moments around them, so that the mark passes every word said.
    void tussenvoegen(int totWoord, qint64 totFrame)
    {
        std::vector<int> overgeslagen;
        for (int w = laatsteWoord + 1; w < totWoord; ++w)
            if (gezegd[w])
                overgeslagen.push_back(w);
        const qint64 stap = (totFrame - laatsteFrame) / qint64(overgeslagen.size() + 1);
        for (size_t k = 0; k < overgeslagen.size(); ++k) {
            const Tekstwoord& w = woorden[overgeslagen[k]];
            momenten.append({w.begin, w.lengte, laatsteFrame + stap * qint64(k + 1)});
        }
    }

    // eSpeak's word event: a place in what is said (counting from 0) and its time in ms.
    void woordBegint(int gesprokenPlek, int ms)
    {
        const int plek = voor.naarOrigineel(gesprokenPlek);
        const int w = plek >= 0 && plek < int(woordVanTeken.size()) ? woordVanTeken[plek] : -1;
        // eSpeak also reports the punctuation after a word and the pieces of a number: a word is
        // marked once, and the mark never goes back.
        if (w <= laatsteWoord)
            return;
        const qint64 frame = std::max(laatsteFrame, qint64(ms) * Stem::monsterfrequentie / 1000);
        std::lock_guard los(slot);
        tussenvoegen(w, frame);
        momenten.append({woorden[w].begin, woorden[w].lengte, frame});
        laatsteWoord = w;
        laatsteFrame = frame;
    }

    void sluitWoordenAf()
    {
        std::lock_guard los(slot);
        tussenvoegen(int(woorden.size()), gemaakt);
    }

    qint64 voorraad() const { return qint64(klank.size()); }
};

Voorlezing::Voorlezing(std::shared_ptr<Stroom> stroom) : m_stroom(std::move(stroom)) {}

Voorlezing::~Voorlezing() { m_stroom->stop(); }

const QString& Voorlezing::tekst() const { return m_stroom->tekst; }

int Voorlezing::geefFrames(float* uit, int frames)
{
    Stroom& s = *m_stroom;
    int n = 0;
    {
        std::lock_guard los(s.slot);
        if (s.gestopt || frames <= 0)
            return 0;
        n = int(std::min<qint64>(frames, s.voorraad()));
        std::copy_n(s.klank.begin(), n, uit);
        s.klank.erase(s.klank.begin(), s.klank.begin() + n);
        s.uitgegeven += n;
    }
    s.wakker.notify_all();
    return n;
}

qint64 Voorlezing::uitgegeven() const { return m_stroom->uitgegeven.load(); }

Woordmoment Voorlezing::woordBij(qint64 frame) const
{
    const Stroom& s = *m_stroom;
    std::lock_guard los(s.slot);
    if (s.gestopt || (s.afgelopen && s.klank.empty()) || frame < 0)
        return {};
    const auto na = std::upper_bound(s.momenten.begin(), s.momenten.end(), frame,
                                     [](qint64 f, const Woordmoment& m) { return f < m.frame; });
    return na == s.momenten.begin() ? Woordmoment{} : *(na - 1);
}

QList<Woordmoment> Voorlezing::woorden() const
{
    std::lock_guard los(m_stroom->slot);
    return m_stroom->momenten;
}

void Voorlezing::stop() { m_stroom->stop(); }

bool Voorlezing::gestopt() const { return m_stroom->gestopt.load(); }

bool Voorlezing::klaar() const
{
    const Stroom& s = *m_stroom;
    std::lock_guard los(s.slot);
    return s.gestopt || (s.afgelopen && s.klank.empty());
}

bool Voorlezing::wacht(int milliseconden) const
{
    const Stroom& s = *m_stroom;
    std::unique_lock los(s.slot);
    return s.wakker.wait_for(los, std::chrono::milliseconds(milliseconden),
                             [&] { return s.gestopt || s.afgelopen || !s.klank.empty(); });
}

// ---------------------------------------------------------------- the voice's thread

struct Stem::Werker {
    explicit Werker(Stem* s) : stem(s) {}

    Stem* const stem;
    std::thread draad;

    std::mutex slot;
    std::condition_variable wakker;
    std::deque<std::function<void()>> taken;
    bool ophouden = false;

    // Only on the voice's thread:
    Espeak e;
    bool open = false;
    int bronfrequentie = 0;
    soxr_t omzetter = nullptr;
    std::shared_ptr<Voorlezing::Stroom> huidige;  // the reading being spoken
    std::vector<float> omgezet;

    static thread_local Werker* dezeDraad;  // for eSpeak's callback

    void doe(std::function<void()> taak)
    {
        {
            std::lock_guard los(slot);
            taken.push_back(std::move(taak));
        }
        wakker.notify_all();
    }

    void loop()
    {
        dezeDraad = this;
        std::unique_lock eigenaar(eenEspeak);
        begin();
        for (;;) {
            std::function<void()> taak;
            {
                std::unique_lock los(slot);
                wakker.wait(los, [&] { return ophouden || !taken.empty(); });
                if (taken.empty())
                    break;
                taak = std::move(taken.front());
                taken.pop_front();
            }
            taak();
        }
        if (omzetter)
            soxr_delete(omzetter);
    }

    void begin()
    {
        open = ::open(stem->m_bibliotheek, &e);
        if (open && espeakFrequentie == 0)
            // DONT_EXIT: without its data eSpeak would end the process.
            espeakFrequentie = e.espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, stukMs, nullptr,
                                                   espeakINITIALIZE_DONT_EXIT);
        bronfrequentie = espeakFrequentie;
        const QByteArray taal = stem->m_taal.toUtf8();
        open = open && bronfrequentie > 0 && e.espeak_SetVoiceByName(taal.constData()) == EE_OK;
        if (open) {
            e.espeak_SetSynthCallback(&Werker::terugroep);
            e.espeak_SetParameter(espeakRATE, snelheid, 0);
            e.espeak_SetParameter(espeakPITCH, toonhoogte, 0);
            e.espeak_SetParameter(espeakRANGE, toonbereik, 0);
            e.espeak_SetParameter(espeakVOLUME, volume, 0);
            const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_FLOAT32_I);
            const soxr_quality_spec_t kwaliteit = soxr_quality_spec(SOXR_HQ, 0);
            const soxr_runtime_spec_t draden = soxr_runtime_spec(1);
            soxr_error_t fout = nullptr;
            omzetter = soxr_create(bronfrequentie, Stem::monsterfrequentie, 1, &fout, &io, &kwaliteit, &draden);
            open = !fout && omzetter;
        }
        stem->meldStart(open);
    }

    // Hands resampled sound to the reading, and waits while it is far enough ahead.
    void geefDoor(const short* monsters, size_t aantal)
    {
        Voorlezing::Stroom& s = *huidige;
        omgezet.resize(std::max<size_t>(aantal * Stem::monsterfrequentie / size_t(bronfrequentie) + 64, 1024));
        size_t gebruikt = 0;
        for (;;) {
            size_t klaar = 0, genomen = 0;
            soxr_process(omzetter, monsters ? monsters + gebruikt : nullptr, aantal - gebruikt, &genomen,
                         omgezet.data(), omgezet.size(), &klaar);
            gebruikt += genomen;
            if (klaar > 0) {
                std::lock_guard los(s.slot);
                if (!s.gestopt)
                    for (size_t i = 0; i < klaar; ++i)
                        s.klank.push_back(std::clamp(omgezet[i], -1.0f, 1.0f));
                s.gemaakt += qint64(klaar);
            }
            if (klaar > 0)
                s.wakker.notify_all();
            // Without input (the end) soxr gives what it still holds, until nothing is left.
            if (monsters ? gebruikt >= aantal && klaar < omgezet.size() : klaar == 0)
                break;
        }
        if (!monsters)
            return;
        std::unique_lock los(s.slot);
        s.wakker.wait(los, [&] { return s.gestopt || s.voorraad() < hoogstensVooruit; });
    }

    static int terugroep(short* monsters, int aantal, espeak_EVENT* gebeurtenissen)
    {
        Werker* w = dezeDraad;
        if (!w || !w->huidige || w->huidige->gestopt)
            return 1;
        Voorlezing::Stroom& s = *w->huidige;
        for (const espeak_EVENT* g = gebeurtenissen; g && g->type != espeakEVENT_LIST_TERMINATED; ++g)
            if (g->type == espeakEVENT_WORD)
                s.woordBegint(w->naarQString(g->text_position - 1), g->audio_position);
        if (monsters && aantal > 0)
            w->geefDoor(monsters, size_t(aantal));
        return s.gestopt ? 1 : 0;
    }

    // eSpeak counts characters (code points) of what it was given; a QString counts UTF-16 units.
    std::vector<int> codepuntNaarQString;
    int naarQString(int codepunt) const
    {
        if (codepuntNaarQString.empty())
            return 0;
        return codepuntNaarQString[std::clamp<size_t>(size_t(std::max(codepunt, 0)), 0,
                                                      codepuntNaarQString.size() - 1)];
    }

    void spreek(const std::shared_ptr<Voorlezing::Stroom>& stroom)
    {
        Voorlezing::Stroom& s = *stroom;
        if (!open || s.gestopt) {
            s.eindig();
            return;
        }
        s.voor = stem->m_lijst.pasToe(s.tekst);
        s.woorden = tekstwoorden(s.tekst);
        s.woordVanTeken.assign(size_t(s.tekst.size()), -1);
        s.gezegd.assign(size_t(s.woorden.size()), false);
        for (int i = 0; i < s.woorden.size(); ++i) {
            const Tekstwoord& w = s.woorden[i];
            // The blanks around a word are no part of it, but the punctuation is: eSpeak puts the
            // event of a quoted word on its opening quotation mark.
            int begin = w.begin, einde = w.begin + w.lengte;
            while (begin > 0 && !s.tekst[begin - 1].isSpace())
                --begin;
            while (einde < s.tekst.size() && !s.tekst[einde].isSpace())
                ++einde;
            for (int t = begin; t < einde; ++t)
                s.woordVanTeken[size_t(t)] = i;
            s.gezegd[size_t(i)] = s.voor.wordtGezegd(w.begin, w.lengte);
        }

        const std::u32string tekst = s.voor.gesproken.toStdU32String();
        codepuntNaarQString.clear();
        for (int i = 0; i < s.voor.gesproken.size(); ++i) {
            codepuntNaarQString.push_back(i);
            if (s.voor.gesproken[i].isHighSurrogate() && i + 1 < s.voor.gesproken.size())
                ++i;
        }
        codepuntNaarQString.push_back(int(s.voor.gesproken.size()));
        std::wstring breed(tekst.begin(), tekst.end());

        huidige = stroom;
        soxr_clear(omzetter);
        e.espeak_Synth(breed.c_str(), (breed.size() + 1) * sizeof(wchar_t), 0, POS_CHARACTER, 0,
                       espeakCHARS_WCHAR, nullptr, nullptr);
        if (!s.gestopt) {
            geefDoor(nullptr, 0);  // what the resampler still holds
            s.sluitWoordenAf();
        }
        huidige.reset();
        s.eindig();
    }

    QString klanken(const QString& tekst)
    {
        if (!open)
            return {};
        const QByteArray utf8 = tekst.toUtf8();
        const void* plek = utf8.constData();
        QStringList stukken;
        while (plek) {
            const char* stuk = e.espeak_TextToPhonemes(&plek, espeakCHARS_UTF8, 0);
            if (!stuk)
                break;
            const QString s = QString::fromUtf8(stuk).trimmed();
            if (!s.isEmpty())
                stukken << s;
        }
        return stukken.join(u' ');
    }
};

thread_local Stem::Werker* Stem::Werker::dezeDraad = nullptr;

// ---------------------------------------------------------------- the voice

Stem::Stem(const QString& bibliotheek, const QString& taal, QObject* ouder)
    : QObject(ouder), m_bibliotheek(bibliotheek), m_taal(taal), m_lijst(Uitspraaklijst::programma())
{
}

Stem::~Stem()
{
    if (auto vorige = m_vorige.lock())
        vorige->stop();
    if (m_werker) {
        {
            std::lock_guard los(m_werker->slot);
            m_werker->ophouden = true;
        }
        m_werker->wakker.notify_all();
        m_werker->draad.join();
    }
}

void Stem::start()
{
    if (m_werker)
        return;
    m_toestand = Toestand::Bezig;
    m_werker = std::make_unique<Werker>(this);
    m_werker->draad = std::thread([w = m_werker.get()] { w->loop(); });
}

void Stem::meldStart(bool gelukt)
{
    {
        std::lock_guard los(m_startSlot);
        m_toestand = gelukt ? Toestand::Klaar : Toestand::Geen;
    }
    m_startWakker.notify_all();
    emit gestart();
}

bool Stem::wachtOpStart(int milliseconden)
{
    start();
    std::unique_lock los(m_startSlot);
    m_startWakker.wait_for(los, std::chrono::milliseconds(milliseconden),
                           [&] { return m_toestand != Toestand::Bezig; });
    return m_toestand == Toestand::Klaar;
}

std::shared_ptr<Voorlezing> Stem::lees(const QString& tekst)
{
    start();
    if (toestand() == Toestand::Geen)
        return nullptr;
    if (auto vorige = m_vorige.lock())
        vorige->stop();
    auto stroom = std::make_shared<Voorlezing::Stroom>(tekst);
    m_vorige = stroom;
    m_werker->doe([w = m_werker.get(), stroom] { w->spreek(stroom); });
    return std::make_shared<Voorlezing>(stroom);
}

QString Stem::klanken(const QString& tekst, bool metLijst)
{
    start();
    const QString gezegd = metLijst ? m_lijst.pasToe(tekst).gesproken : tekst;
    std::promise<QString> uitkomst;
    m_werker->doe([w = m_werker.get(), &uitkomst, gezegd] { uitkomst.set_value(w->klanken(gezegd)); });
    return uitkomst.get_future().get();
}

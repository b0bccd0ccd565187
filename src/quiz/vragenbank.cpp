#include "vragenbank.h"

#include "opmaak.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <numeric>

namespace Quiz {

namespace {

enum class Veld { Vraag, Soort, Niveau, Goed, Fout, Stap, Pagina, Citaat, Waarom };

constexpr std::pair<const char*, Veld> veldnamen[] = {
    {"vraag", Veld::Vraag}, {"soort", Veld::Soort},   {"niveau", Veld::Niveau},
    {"goed", Veld::Goed},   {"fout", Veld::Fout},     {"stap", Veld::Stap},
    {"pagina", Veld::Pagina}, {"citaat", Veld::Citaat}, {"waarom", Veld::Waarom},
};

constexpr std::pair<const char*, Soort> soortnamen[] = {
    {"woorden", Soort::Woorden},
    {"plaatjes", Soort::Plaatjes},
    {"juistfout", Soort::JuistFout},
    {"volgorde", Soort::Volgorde},
};

// Texts that are never shown have a limit of their own: a page name, a picture file, the quote.
constexpr int langsteNaam = 60;
constexpr int langsteCitaat = 1000;

// The longest texts the screen takes, from its layout.
struct Grenzen {
    int vraag;
    int antwoord;
    int stap;
    int waarom;
};

Grenzen grenzen()
{
    const Opmaak opmaak = Opmaak::quizscherm();
    return {opmaak.vak(QStringLiteral("lblVraag")).tekens, opmaak.vak(QStringLiteral("cmdAntwoord")).tekens,
            opmaak.vak(QStringLiteral("lblStap")).tekens, opmaak.vak(QStringLiteral("lblWaarom")).tekens};
}

// Two answers are alike when they differ only in capitals, blanks or a closing full stop.
QString vergelijkbaar(const QString& tekst)
{
    QString t = tekst.simplified().toCaseFolded();
    while (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

bool heeftStuurteken(const QString& tekst)
{
    return std::any_of(tekst.cbegin(), tekst.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
               || c == QChar::ReplacementCharacter;
    });
}

// A question as it is read, with the line of each field, until it is complete.
class InBouw {
public:
    InBouw(int regel, std::optional<Onderwerp> onderwerp) : m_eerste(regel)
    {
        m_vraag.regel = regel;
        if (onderwerp)
            m_vraag.onderwerp = *onderwerp;
        else
            fout(regel, QStringLiteral("de vraag staat niet onder een bekend onderwerp"));
    }

    void fout(int regel, const QString& tekst) { m_meldingen.append({regel, tekst}); }

    void veld(Veld veld, const QString& waarde, int regel)
    {
        if (waarde.isEmpty())
            fout(regel, QStringLiteral("leeg veld"));
        const bool eerder = gezien(veld);
        if (!eerder)
            m_regel[std::size_t(veld)] = regel;
        switch (veld) {
        case Veld::Fout:
            m_vraag.fout.append(waarde);
            m_foutRegels.append(regel);
            return;
        case Veld::Stap:
            m_vraag.stappen.append(waarde);
            m_stapRegels.append(regel);
            return;
        default:
            break;
        }
        if (eerder) {
            // A second right answer is a fault of its own, named at its line.
            fout(regel, veld == Veld::Goed ? QStringLiteral("een tweede goed antwoord")
                                           : QStringLiteral("\"%1\" staat er twee keer").arg(naam(veld)));
            return;
        }
        switch (veld) {
        case Veld::Vraag: m_vraag.tekst = waarde; break;
        case Veld::Soort: m_soort = waarde; break;
        case Veld::Niveau: m_niveau = waarde; break;
        case Veld::Goed: m_vraag.goed = waarde; break;
        case Veld::Pagina: m_vraag.pagina = waarde; break;
        case Veld::Citaat: m_vraag.citaat = waarde; break;
        case Veld::Waarom: m_vraag.waarom = waarde; break;
        case Veld::Fout:
        case Veld::Stap: break;
        }
    }

    // Checks the whole question; true when it can be asked.
    bool controleer(const Bekend& bekend, const Grenzen& grens)
    {
        for (Veld v : {Veld::Soort, Veld::Niveau, Veld::Pagina, Veld::Citaat, Veld::Waarom})
            if (!gezien(v))
                fout(m_eerste, QStringLiteral("\"%1\" ontbreekt").arg(naam(v)));
        te(m_vraag.tekst, grens.vraag, regel(Veld::Vraag), QStringLiteral("de vraag is te lang"));
        te(m_vraag.waarom, grens.waarom, regel(Veld::Waarom), QStringLiteral("\"waarom\" is te lang"));
        te(m_vraag.citaat, langsteCitaat, regel(Veld::Citaat), QStringLiteral("het citaat is te lang"));
        if (gezien(Veld::Niveau))
            leesNiveaus();
        if (gezien(Veld::Pagina))
            controleerPagina(bekend);
        if (gezien(Veld::Soort))
            controleerAntwoorden(bekend, grens);
        return m_meldingen.isEmpty();
    }

    const Vraag& vraag() const { return m_vraag; }
    const QList<Melding>& meldingen() const { return m_meldingen; }

private:
    static QString naam(Veld v)
    {
        for (const auto& [n, veld] : veldnamen)
            if (veld == v)
                return QString::fromLatin1(n);
        return {};
    }

    bool gezien(Veld v) const { return m_regel[std::size_t(v)] > 0; }
    int regel(Veld v) const { return gezien(v) ? m_regel[std::size_t(v)] : m_eerste; }

    void te(const QString& tekst, int grens, int regel, const QString& melding)
    {
        if (grens > 0 && tekst.size() > grens)
            fout(regel, melding);
    }

    void leesNiveaus()
    {
        for (const QString& deel : m_niveau.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int n = deel == QLatin1String("1") ? 1 : deel == QLatin1String("2") ? 2 : 0;
            if (n == 0 || m_vraag.niveaus.contains(n)) {
                fout(regel(Veld::Niveau), QStringLiteral("niveau moet 1, 2 of \"1 2\" zijn"));
                return;
            }
            m_vraag.niveaus.append(n);
        }
    }

    void controleerPagina(const Bekend& bekend)
    {
        static const QRegularExpression paginanaam(QStringLiteral("^frm[A-Za-z0-9]+$"));
        if (m_vraag.pagina.size() > langsteNaam || !paginanaam.match(m_vraag.pagina).hasMatch())
            fout(regel(Veld::Pagina), QStringLiteral("geen naam van een lespagina"));
        else if (bekend.paginas && !bekend.paginas->contains(m_vraag.pagina))
            fout(regel(Veld::Pagina), QStringLiteral("onbekende pagina %1").arg(m_vraag.pagina));
    }

    void controleerAntwoorden(const Bekend& bekend, const Grenzen& grens)
    {
        static const QRegularExpression plaatjesnaam(QStringLiteral("^[a-z0-9_-]+\\.(jpg|gif|png)$"));
        const auto soort = std::find_if(std::begin(soortnamen), std::end(soortnamen),
                                        [&](const auto& s) { return m_soort == QLatin1String(s.first); });
        if (soort == std::end(soortnamen)) {
            fout(regel(Veld::Soort), QStringLiteral("onbekende soort \"%1\"").arg(m_soort));
            return;
        }
        m_vraag.soort = soort->second;
        const bool metKeuzes = m_vraag.soort == Soort::Woorden || m_vraag.soort == Soort::Plaatjes;
        const bool metStappen = m_vraag.soort == Soort::Volgorde;

        // Fields that do not belong to this kind of question.
        if (metStappen && gezien(Veld::Goed))
            fout(regel(Veld::Goed), QStringLiteral("\"goed\" hoort niet bij een vraag naar de volgorde"));
        if (!metKeuzes)
            for (int r : m_foutRegels)
                fout(r, QStringLiteral("\"fout\" hoort niet bij deze soort vraag"));
        if (!metStappen)
            for (int r : m_stapRegels)
                fout(r, QStringLiteral("\"stap\" hoort alleen bij een vraag naar de volgorde"));

        if (!metStappen && !gezien(Veld::Goed))
            fout(m_eerste, QStringLiteral("geen goed antwoord"));
        const int minFout = m_vraag.soort == Soort::Woorden ? 2 : 3;
        if (metKeuzes && (m_vraag.fout.size() < minFout || m_vraag.fout.size() > 3))
            fout(m_eerste, minFout == 3 ? QStringLiteral("er horen 3 foute plaatjes bij")
                                        : QStringLiteral("er horen 2 of 3 foute antwoorden bij"));
        if (metStappen && (m_vraag.stappen.size() < 3 || m_vraag.stappen.size() > 5))
            fout(m_eerste, QStringLiteral("er horen 3 tot 5 stappen bij"));

        QStringList keuzes;
        QList<int> regels;
        switch (m_vraag.soort) {
        case Soort::Woorden:
        case Soort::Plaatjes:
            if (gezien(Veld::Goed)) {
                keuzes.append(m_vraag.goed);
                regels.append(regel(Veld::Goed));
            }
            keuzes += m_vraag.fout;
            regels += m_foutRegels;
            break;
        case Soort::JuistFout:
            if (gezien(Veld::Goed) && m_vraag.goed != QLatin1String("juist") && m_vraag.goed != QLatin1String("fout"))
                fout(regel(Veld::Goed), QStringLiteral("het goede antwoord is \"juist\" of \"fout\""));
            break;
        case Soort::Volgorde:
            keuzes = m_vraag.stappen;
            regels = m_stapRegels;
            break;
        }
        QSet<QString> eerder;
        for (int k = 0; k < keuzes.size(); ++k) {
            const QString& keuze = keuzes.at(k);
            const int r = regels.at(k);
            if (m_vraag.soort == Soort::Plaatjes) {
                if (keuze.size() > langsteNaam || !plaatjesnaam.match(keuze).hasMatch())
                    fout(r, QStringLiteral("geen naam van een plaatje"));
                else if (bekend.plaatjes && !bekend.plaatjes->contains(keuze))
                    fout(r, QStringLiteral("onbekend plaatje %1").arg(keuze));
            } else {
                te(keuze, metStappen ? grens.stap : grens.antwoord, r,
                   metStappen ? QStringLiteral("de stap is te lang") : QStringLiteral("het antwoord is te lang"));
            }
            const QString v = vergelijkbaar(keuze);
            if (!v.isEmpty() && eerder.contains(v))
                fout(r, QStringLiteral("hetzelfde antwoord staat er al"));
            eerder.insert(v);
        }
    }

    int m_eerste;
    Vraag m_vraag;
    QString m_soort;
    QString m_niveau;
    std::array<int, std::size(veldnamen)> m_regel{};
    QList<int> m_foutRegels;
    QList<int> m_stapRegels;
    QList<Melding> m_meldingen;
};

// The order in which n things are shown: a random arrangement of 0 .. n-1.
QList<int> schud(int n, QRandomGenerator& toeval)
{
    QList<int> orde(n);
    std::iota(orde.begin(), orde.end(), 0);
    std::shuffle(orde.begin(), orde.end(), toeval);
    return orde;
}

RondeVraag stel(const Vraag& vraag, QRandomGenerator& toeval)
{
    RondeVraag r{vraag, {}, -1, {}, std::nullopt};
    switch (vraag.soort) {
    case Soort::Woorden:
    case Soort::Plaatjes: {
        const QStringList alle = QStringList{vraag.goed} + vraag.fout;
        const QList<int> orde = schud(int(alle.size()), toeval);
        for (int k = 0; k < orde.size(); ++k) {
            r.keuzes.append(alle.at(orde.at(k)));
            if (orde.at(k) == 0)
                r.goed = k;
        }
        break;
    }
    case Soort::JuistFout:
        // Always in this order, as pupils know it from paper.
        r.keuzes = {juist, nietJuist};
        r.goed = vraag.goed == QLatin1String("juist") ? 0 : 1;
        break;
    case Soort::Volgorde: {
        QList<int> orde = schud(int(vraag.stappen.size()), toeval);
        // Items that already stand in the right order ask nothing: move each one place on.
        if (std::is_sorted(orde.cbegin(), orde.cend()))
            std::rotate(orde.begin(), orde.begin() + 1, orde.end());
        r.juisteVolgorde.resize(orde.size());
        for (int k = 0; k < orde.size(); ++k) {
            r.keuzes.append(vraag.stappen.at(orde.at(k)));
            r.juisteVolgorde[orde.at(k)] = k;
        }
        break;
    }
    }
    return r;
}
}

Vragenbank Vragenbank::lees(const QString& pad, const Bekend& bekend)
{
    QFile f(pad);
    if (!QFileInfo(pad).isFile() || !f.open(QIODevice::ReadOnly) || f.size() > grootsteBestand)
        return {};
    // One byte more than allowed tells a file that grew since, or reports no size, from one that fits.
    const QByteArray inhoud = f.read(grootsteBestand + 1);
    if (inhoud.size() > grootsteBestand)
        return {};
    return ontleed(inhoud, bekend);
}

Vragenbank Vragenbank::ontleed(QByteArrayView inhoud, const Bekend& bekend)
{
    Vragenbank bank;
    if (inhoud.size() > grootsteBestand)
        return bank;
    bank.m_gevonden = true;
    const Grenzen grens = grenzen();

    std::optional<Onderwerp> onderwerp;
    std::optional<InBouw> vraag;
    // The questions so far by topic and text, to leave out one that is asked twice.
    QHash<QString, int> gesteld;
    auto sluit = [&] {
        if (!vraag)
            return;
        if (vraag->controleer(bekend, grens)) {
            const Vraag& nieuw = vraag->vraag();
            const QString sleutel = QString::number(int(nieuw.onderwerp)) + QLatin1Char(' ') + vergelijkbaar(nieuw.tekst);
            const auto eerder = gesteld.constFind(sleutel);
            if (eerder == gesteld.cend()) {
                gesteld.insert(sleutel, nieuw.regel);
                bank.m_vragen.append(nieuw);
            } else {
                bank.m_meldingen.append({nieuw.regel, QStringLiteral("dezelfde vraag staat al op regel %1").arg(*eerder)});
            }
        } else {
            bank.m_meldingen.append(vraag->meldingen());
        }
        vraag.reset();
    };

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    qsizetype begin = 0;
    int nummer = 0;
    while (begin < inhoud.size()) {
        qsizetype einde = inhoud.indexOf('\n', begin);
        if (einde < 0)
            einde = inhoud.size();
        QByteArrayView ruw = inhoud.sliced(begin, einde - begin);
        begin = einde + 1;
        ++nummer;
        if (nummer == 1 && ruw.startsWith("\xEF\xBB\xBF"))
            ruw = ruw.sliced(3);
        utf8.resetState();
        const QString regel = QString(utf8.decode(ruw)).trimmed();
        const bool onleesbaar = utf8.hasError();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;

        auto breek = [&](const QString& tekst) {
            if (vraag)
                vraag->fout(nummer, tekst);
            else
                bank.m_meldingen.append({nummer, tekst});
        };
        if (regel.startsWith(QLatin1Char('[')) && regel.endsWith(QLatin1Char(']'))) {
            sluit();
            onderwerp = onderwerpVan(regel.mid(1, regel.size() - 2).trimmed());
            if (!onderwerp || onleesbaar)
                bank.m_meldingen.append({nummer, QStringLiteral("onbekend onderwerp %1").arg(regel)});
            continue;
        }
        const qsizetype dubbelepunt = regel.indexOf(QLatin1Char(':'));
        const QString sleutel = dubbelepunt < 0 ? QString() : regel.left(dubbelepunt).trimmed();
        const auto veld = std::find_if(std::begin(veldnamen), std::end(veldnamen),
                                       [&](const auto& v) { return sleutel == QLatin1String(v.first); });
        if (veld == std::end(veldnamen)) {
            breek(QStringLiteral("geen regel van de vorm \"veld: waarde\" met een bekend veld"));
            continue;
        }
        if (veld->second == Veld::Vraag) {
            sluit();
            vraag.emplace(nummer, onderwerp);
        } else if (!vraag) {
            breek(QStringLiteral("een veld buiten een vraag (een vraag begint met \"vraag:\")"));
            continue;
        }
        const QString waarde = regel.mid(dubbelepunt + 1).trimmed();
        if (onleesbaar)
            vraag->fout(nummer, QStringLiteral("geen geldige UTF-8"));
        else if (heeftStuurteken(waarde))
            vraag->fout(nummer, QStringLiteral("een stuurteken in de tekst"));
        vraag->veld(veld->second, waarde, nummer);
    }
    sluit();
    std::stable_sort(bank.m_meldingen.begin(), bank.m_meldingen.end(),
                     [](const Melding& a, const Melding& b) { return a.regel < b.regel; });
    return bank;
}

int Vragenbank::aantal(Onderwerp onderwerp, int niveau) const
{
    return int(std::count_if(m_vragen.cbegin(), m_vragen.cend(), [&](const Vraag& v) {
        return v.onderwerp == onderwerp && v.niveaus.contains(niveau);
    }));
}

Ronde Vragenbank::ronde(Onderwerp onderwerp, int niveau, QRandomGenerator& toeval) const
{
    QList<const Vraag*> pot;
    for (const Vraag& v : m_vragen)
        if (v.onderwerp == onderwerp && v.niveaus.contains(niveau))
            pot.append(&v);
    std::shuffle(pot.begin(), pot.end(), toeval);
    QList<RondeVraag> vragen;
    for (const Vraag* v : pot.first(std::min<qsizetype>(pot.size(), rondeLengte)))
        vragen.append(stel(*v, toeval));
    return Ronde(onderwerp, niveau, std::move(vragen));
}
}

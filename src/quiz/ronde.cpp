#include "ronde.h"

#include <algorithm>
#include <iterator>

namespace Quiz {

namespace {

struct Naam {
    Onderwerp onderwerp;
    const char* sleutel;
    const char* titel;
};

constexpr Naam namen[] = {
    {Onderwerp::Zonnestelsel, "zonnestelsel", "Het zonnestelsel"},
    {Onderwerp::Heelal, "heelal", "Het heelal en de sterrenstelsels"},
    {Onderwerp::Kijken, "kijken", "Naar de sterrenhemel kijken"},
};

const Naam& naamVan(Onderwerp onderwerp)
{
    for (const Naam& n : namen)
        if (n.onderwerp == onderwerp)
            return n;
    return namen[0];
}
}

QString sleutel(Onderwerp onderwerp)
{
    return QString::fromLatin1(naamVan(onderwerp).sleutel);
}

std::optional<Onderwerp> onderwerpVan(const QString& sleutel)
{
    for (const Naam& n : namen)
        if (sleutel == QLatin1String(n.sleutel))
            return n.onderwerp;
    return std::nullopt;
}

QString titel(Onderwerp onderwerp)
{
    return QString::fromUtf8(naamVan(onderwerp).titel);
}

Ronde::Ronde(Onderwerp onderwerp, int niveau, QList<RondeVraag> vragen)
    : m_onderwerp(onderwerp), m_niveau(niveau), m_vragen(std::move(vragen))
{
}

bool Ronde::leg(int i, bool goed)
{
    RondeVraag& v = m_vragen[i];
    if (!v.uitkomst)
        v.uitkomst = goed;
    return goed;
}

bool Ronde::kies(int i, int keuze)
{
    if (i < 0 || i >= aantal())
        return false;
    const RondeVraag& v = m_vragen.at(i);
    if (v.vraag.soort == Soort::Volgorde || keuze < 0 || keuze >= v.keuzes.size())
        return false;
    return leg(i, keuze == v.goed);
}

bool Ronde::orden(int i, const QList<int>& volgorde)
{
    if (i < 0 || i >= aantal())
        return false;
    const RondeVraag& v = m_vragen.at(i);
    if (v.vraag.soort != Soort::Volgorde || volgorde.size() != v.keuzes.size())
        return false;
    // Only an arrangement of all the items is an answer.
    QList<int> gesorteerd = volgorde;
    std::sort(gesorteerd.begin(), gesorteerd.end());
    for (int k = 0; k < gesorteerd.size(); ++k)
        if (gesorteerd.at(k) != k)
            return false;
    return leg(i, volgorde == v.juisteVolgorde);
}

bool Ronde::beantwoord(int i) const
{
    return i >= 0 && i < aantal() && m_vragen.at(i).uitkomst.has_value();
}

bool Ronde::klaar() const
{
    return std::all_of(m_vragen.cbegin(), m_vragen.cend(), [](const RondeVraag& v) { return v.uitkomst.has_value(); });
}

int Ronde::goed() const
{
    return int(std::count_if(m_vragen.cbegin(), m_vragen.cend(), [](const RondeVraag& v) { return v.uitkomst.value_or(false); }));
}

QString Ronde::score() const
{
    return scoreTekst(goed(), aantal());
}

QString scoreTekst(int goed, int aantal)
{
    return QStringLiteral("%1 van de %2").arg(goed).arg(aantal);
}

QString woordBijScore(int goed, int aantal)
{
    if (aantal <= 0)
        return {};
    if (goed >= aantal)
        return QStringLiteral("Schitterend, alles goed!");
    // In whole numbers: three quarters, half and a quarter of the questions.
    if (4 * goed >= 3 * aantal)
        return QStringLiteral("Heel goed gedaan!");
    if (2 * goed >= aantal)
        return QStringLiteral("Goed gedaan!");
    if (4 * goed >= aantal)
        return QStringLiteral("Goed geprobeerd!");
    return QStringLiteral("Blijf oefenen, dat helpt!");
}

QString lofwoord(int n)
{
    static constexpr const char* woorden[] = {"Goed zo!", "Juist!", "Knap gedaan!", "Prima!", "Helemaal goed!"};
    constexpr int aantal = int(std::size(woorden));
    return QString::fromLatin1(woorden[((n % aantal) + aantal) % aantal]);
}

QString jammer()
{
    return QStringLiteral("Jammer, dat is niet juist.");
}
}

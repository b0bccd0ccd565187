#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Quiz {

enum class Onderwerp { Zonnestelsel, Heelal, Kijken };

// The topic's name in the bank's section headers ("zonnestelsel"), and back.
QString sleutel(Onderwerp onderwerp);
std::optional<Onderwerp> onderwerpVan(const QString& sleutel);
// The topic as the pupil reads it ("Het zonnestelsel").
QString titel(Onderwerp onderwerp);

enum class Soort {
    Woorden,    // one of three or four answers in words
    Plaatjes,   // one of four pictures
    JuistFout,  // a statement that is right or wrong
    Volgorde,   // three to five items to put in order
};

// One question of the bank.
struct Vraag {
    Onderwerp onderwerp = Onderwerp::Zonnestelsel;
    Soort soort = Soort::Woorden;
    QList<int> niveaus;    // the school levels at which it is asked
    QString tekst;
    QString goed;          // words or a picture file; JuistFout: "juist" or "fout"
    QStringList fout;      // the wrong answers (words or picture files)
    QStringList stappen;   // Volgorde: the items in the right order
    QString pagina;        // the lesson page that explains the answer
    QString citaat;        // the words on that page that answer it
    QString waarom;        // one sentence, shown after the answer
    int regel = 0;         // the line of the question in the file
};

// A question as a round asks it.
struct RondeVraag {
    Vraag vraag;
    // In the order shown: the answers, the picture files, "Juist" and "Fout", or the items to
    // put in order as they stand at the start.
    QStringList keuzes;
    // The right choice; -1 for an ordering question.
    int goed = -1;
    // Ordering: the indexes of keuzes in the right order.
    QList<int> juisteVolgorde;
    // Whether the pupil's answer was right; empty until answered.
    std::optional<bool> uitkomst;
};

inline constexpr int rondeLengte = 8;
inline const QString juist = QStringLiteral("Juist");
inline const QString nietJuist = QStringLiteral("Fout");

// The questions of one go at the quiz and what the pupil answered.
class Ronde {
public:
    Ronde() = default;
    Ronde(Onderwerp onderwerp, int niveau, QList<RondeVraag> vragen);

    Onderwerp onderwerp() const { return m_onderwerp; }
    int niveau() const { return m_niveau; }
    bool leeg() const { return m_vragen.isEmpty(); }
    int aantal() const { return int(m_vragen.size()); }
    const RondeVraag& vraag(int i) const { return m_vragen.at(i); }

    // The pupil chooses keuzes[keuze] for question i; only the first answer to a question counts.
    // Returns whether the choice is right.
    bool kies(int i, int keuze);
    // The pupil's order for an ordering question: the indexes of keuzes from first to last.
    bool orden(int i, const QList<int>& volgorde);

    bool beantwoord(int i) const;
    bool klaar() const;
    // The number of right answers so far.
    int goed() const;
    // "6 van de 8".
    QString score() const;

private:
    bool leg(int i, bool goed);

    Onderwerp m_onderwerp = Onderwerp::Zonnestelsel;
    int m_niveau = 0;
    QList<RondeVraag> m_vragen;
};

// "6 van de 8".
QString scoreTekst(int goed, int aantal);
// A short word that fits the score, shown with it at the end of a round.
QString woordBijScore(int goed, int aantal);
// A short word of praise after the n-th right answer of a round (counted from 0).
QString lofwoord(int n);
// The verdict after a wrong answer.
QString jammer();
}

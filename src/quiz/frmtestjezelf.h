#pragma once

#include "opmaak.h"
#include "ronde.h"
#include "scherm.h"
#include "vragenbank.h"

#include <QDate>
#include <QPushButton>
#include <QRandomGenerator>
#include <optional>

class Afbeelding;
class Label;
class QLineEdit;
class Tekstblok;
class Vorm;

// One answer of a question in words (or "Juist" / "Fout"): a yellow push button with its number
// at the left and the answer beside it, wrapped. Once the question is answered it shows what the
// answer was: the right one keeps its face with a green edge, the chosen wrong one a red edge,
// the others turn grey.
class Antwoordknop : public QPushButton {
    Q_OBJECT
public:
    enum class Stand { Open, Goed, Fout, Anders };

    Antwoordknop(QWidget* ouder, const QString& naam, int nummer, const Quiz::Vak& vak);

    void zetAntwoord(const QString& tekst);
    QString antwoord() const { return m_antwoord; }
    void zetStand(Stand stand);
    Stand stand() const { return m_stand; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_nummer;
    QMargins m_binnen;  // twips
    QColor m_vlak;
    QString m_antwoord;
    Stand m_stand = Stand::Open;
};

// The quiz "Test jezelf": a round of questions on one topic at the pupil's school level, one
// question at a time, each answered by mouse or keyboard; after a wrong answer the lesson page
// that explains it can be read inside this screen; at the end the score, and a certificate that
// can be saved as PDF or printed. A side trip from the page where the topic ends: the back icon
// shows that page again as it was.
//
// The page that opens it first sets two hidden fields, as the menu sets the farewell screen's
// name: txtVan, the page to go back to, and txtOnderwerp, the topic ("zonnestelsel", "heelal",
// "kijken"), which draws a round.
class frmTestJezelf : public Scherm {
    Q_OBJECT
public:
    frmTestJezelf();
    ~frmTestJezelf() override;
    void Form_Load() override;

    // The states of the screen; each shows the boxes the layout names for it.
    enum class Stand { Vraag, LeesNa, Einde, Oorkonde };
    Stand stand() const { return m_stand; }
    const Quiz::Ronde& ronde() const { return m_ronde; }
    int vraagNummer() const { return m_vraag; }

    // Where the round is drawn from: seeded anew for each screen; tests seed it themselves.
    QRandomGenerator toeval;
    // Where each new quiz screen takes that seed from: the system's random source, or, after a
    // seed was given here, a sequence that starts from it (the monkey replays a run by its seed).
    static void zetZaad(std::optional<quint64> zaad);
    // The date on the certificate: today, unless a test sets another.
    QDate datum = QDate::currentDate();

    QLineEdit* txtVan;
    QLineEdit* txtOnderwerp;

    Label* lblKop;
    Tekstblok* lblVraag;
    QList<Antwoordknop*> cmdAntwoord;
    QList<Afbeelding*> imgKeuze;
    QList<Vorm*> shpKeuze;
    QList<Label*> lblKeuzeNummer;
    QList<Label*> lblPlaats;
    QList<Label*> lblStap;
    QList<QPushButton*> cmdOmhoog;
    QList<QPushButton*> cmdOmlaag;
    Label* lblOordeel;
    Tekstblok* lblWaarom;
    QWidget* vakLeesNa;
    Vorm* shpLeesNa;
    Label* lblNaam;
    Label* lblScore;
    Label* lblWoord;
    Afbeelding* imgOorkonde;
    Tekstblok* lblOorkonde;
    Tekstblok* lblBewaard;
    Vorm* shpWerkbalk;
    Afbeelding* imgMuziek;
    Afbeelding* imgTerug;
    QPushButton* cmdLeesNa;
    QPushButton* cmdVolgende;
    QPushButton* cmdTerugNaarVraag;
    QPushButton* cmdNogEens;
    QPushButton* cmdOorkonde;
    QPushButton* cmdBewaar;
    QPushButton* cmdAfdrukken;
    QPushButton* cmdTerugNaarScore;

    // The name of the certificate's file that the save dialog proposes.
    QString voorgesteldeNaam() const;

public slots:
    void txtOnderwerp_Change();
    // Answers the present question by its choice (0 is the first answer or picture).
    void kies(int keuze);
    // Ordering: moves the item at place `plaats` one place up (-1) or down (+1).
    void schuif(int plaats, int richting);
    void cmdVolgende_Click();
    void cmdLeesNa_Click();
    void cmdTerugNaarVraag_Click();
    void cmdNogEens_Click();
    void cmdOorkonde_Click();
    void cmdBewaar_Click();
    void cmdAfdrukken_Click();
    void cmdTerugNaarScore_Click();
    void imgMuziek_Click();
    void imgTerug_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void geschaald() override;

private:
    void nieuweRonde();
    void toonStand(const QString& stand);
    void toonVraag();
    void toonUitkomst();
    void toonVolgorde();
    void toonEinde();
    void zetKnop(QPushButton* standaard, QWidget* focus);
    QString kop(const QString& aanvulling) const;
    // The answer controls of the present question, in order.
    QList<QWidget*> keuzes() const;

    Quiz::Opmaak m_opmaak;
    Quiz::Vragenbank m_bank;
    Quiz::Ronde m_ronde;
    Stand m_stand = Stand::Vraag;
    int m_vraag = 0;
    // Per question: the pupil's choice (-1: none yet); for ordering, the order on the screen.
    QList<int> m_gekozen;
    QList<QList<int>> m_volgorde;
};

// Registers the quiz screen, with the test that tells a page whether to offer its button: the
// bank has questions on the page's topic at the pupil's level.
void registreerQuizScherm();

namespace Quiz {
// The bank the program ships (Data/vragen.txt under the working folder), without the questions
// that name a lesson page the program does not have or a picture that is not there.
Vragenbank programmaBank();
}

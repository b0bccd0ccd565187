#pragma once

#include "scherm.h"

#include <memory>

class Afbeelding;
class Label;
class MediaPlayer;
class Pijlgroep;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Timer;
class Vorm;

// The main menu: the three topics, the pupil's name and school level, the music chooser, the
// sound icons, the agreement, a blinking information icon and the close button. There is one
// menu per run; it owns the pupil settings and the player of the background music.
class frmMenu : public Scherm {
    Q_OBJECT
public:
    frmMenu();
    ~frmMenu() override;
    void Form_Load() override;

    static const QString titel;
    static const QString infoTekst;

    Afbeelding* imgMenu;
    Label* lblInfo;
    Afbeelding* img01;
    Afbeelding* img06;
    Afbeelding* img04;
    Label* lbl01;
    Label* lbl06;
    Label* lbl04;
    Label* Label4;
    Label* Label6;
    Label* Label7;
    Vorm* Shape1;
    Afbeelding* imgInfo;
    Afbeelding* imgMuziek2;
    Afbeelding* imgMuziek;
    Afbeelding* imgGeluid;
    Afbeelding* imgGeluid2;
    Afbeelding* imgSluiten;
    Afbeelding* imgInfo2;
    Afbeelding* imgInfo1;
    QLineEdit* txtNaam;
    QRadioButton* opt1;
    QRadioButton* opt2;
    QGroupBox* fraMuziek;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QRadioButton* Option7;
    QRadioButton* Option8;
    QPushButton* cmdMuziekKeuze;
    MediaPlayer* MediaPlayer1;
    QLineEdit* txtOnderwijs;
    QLineEdit* txtMuziek;
    Timer* tmrTitel;
    Timer* tmrInfo;

    // Title marquee: ticks done in the current phase, and whether blanks are being added.
    int titelTeller = 0;
    bool titelRichting = true;

public slots:
    void tmrTitel_Timer();
    void tmrInfo_Timer();
    void img01_Click();
    void img06_Click();
    void img04_Click();
    void opt1_Click();
    void opt2_Click();
    void imgInfo_Click();
    void ToonInfo();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void Option_Click(int deuntje);
    void cmdMuziekKeuze_Click();
    void imgGeluid_Click();
    void imgGeluid2_Click();
    void imgSluiten_Click();

protected:
    // Alt+F4 on the menu closes the program the same way as its close button.
    void sluitVerzoek() override;
    // Each time the menu comes on screen, the first pages of the three topics are prepared.
    void showEvent(QShowEvent* e) override;
    void geschaald() override;

private:
    void bereidOnderwerpenVoor();
    void openOnderwerp(const QString& eersteScherm);
    void zetNiveau(QRadioButton* optie, int niveau);

    std::unique_ptr<Pijlgroep> m_onderwerpen;
};

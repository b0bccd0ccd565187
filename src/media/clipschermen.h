#pragma once

#include "scherm.h"

#include <QStringList>

class Afbeelding;
class MediaPlayer;
class QLineEdit;
class QPushButton;
class Timer;
class Vorm;

// What sets one clip screen apart from the others.
struct ClipDefinitie {
    QString naam;
    QString opener;     // the lesson page that opened it, and to which it returns
    QStringList clips;  // in "Beeld2" under the working folder, played one after the other
    Twips kader;        // the yellow frame
    Twips speler;       // the player area
};

// A screen that plays a short clip about the birth of stars: a star-field background, a framed
// player area and a "Start" button that comes back when the clip is over. The one with two
// clips plays them one after the other on one press.
class ClipScherm : public Scherm {
    Q_OBJECT
public:
    explicit ClipScherm(const ClipDefinitie& definitie);
    void Form_Load() override;

    const ClipDefinitie& definitie() const { return m_definitie; }
    // The folder of the clips with a file name of one double-quote character: no file bears
    // it, so the player lets go of its clip.
    static QString geenBestand();

    Afbeelding* imgPlaneet;
    Vorm* Shape2;
    Vorm* Shape1;
    Afbeelding* imgMuziek;
    Afbeelding* imgVerder;
    MediaPlayer* MediaPlayer2;
    QPushButton* cmdTonen;
    Timer* Timer1;
    // Only with two clips: the step of the sequence, "0" or "1".
    QLineEdit* txtKeuze = nullptr;

public slots:
    void cmdTonen_Click();
    void Timer1_Timer();
    void imgMuziek_Click();
    void imgVerder_Click();

private:
    const ClipDefinitie& m_definitie;
};

void registreerClipSchermen();

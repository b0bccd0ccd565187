#pragma once

#include "scherm.h"

class Afbeelding;
class QFrame;
class QLabel;
class Timer;

// The splash screen the program starts with: the maker's logo, the program's name and version,
// a hint and the acknowledgements. After 3 seconds it opens the animated intro and goes.
class frmIntro : public Scherm {
    Q_OBJECT
public:
    frmIntro();

    QFrame* FrameIntro;
    Afbeelding* imgDelvora;
    QLabel* Label3;
    QLabel* lblVersion;
    QLabel* lblIntro3;
    QLabel* lblCredits;
    Timer* Timer1;

    static const QString hint;
    static const QString dankwoord;

public slots:
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent*) override;
};

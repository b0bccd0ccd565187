#pragma once

#include "scherm.h"

class Timer;

// The animated intro: a star field on black for 3 seconds, then the main menu.
class frmIntro2 : public Scherm {
    Q_OBJECT
public:
    frmIntro2();

    Timer* Timer1;

public slots:
    void Timer1_Timer();
};

#pragma once

#include "scherm.h"

#include <array>
#include <cstdint>

class Afbeelding;
class Label;
class QPushButton;
class Timer;
class Vorm;

// The orbit screen: the sun near the top and the nine planets circling it, each driven by its
// own timer; dotted orbits to show and hide; a label that follows Pluto's revolutions.
class frmRoteren2 : public Scherm {
    Q_OBJECT
public:
    frmRoteren2();
    void Form_Load() override;

    static const QString titel;
    static const QString ontwerpTekst;

    Afbeelding* Zon;
    // Planet 1 (Mercurius) to 9 (Pluto), with their timers.
    std::array<Afbeelding*, 9> planeten{};
    std::array<Timer*, 9> timers{};
    Vorm* Pointer;
    std::array<Vorm*, 9> shpOmloop{};
    Label* lblInfo;
    QPushButton* cmdOmloop;
    Afbeelding* imgMuziek;
    Afbeelding* imgVerder;

    // The angles in counted degrees (steps of 3). Planets 1 to 8 only grow; their counters are
    // wide enough never to overflow, so the planets circle on for as long as the screen is open.
    std::array<std::int64_t, 8> hoek{};
    // Pluto's angle, wound back at 360.
    std::int16_t hoek9 = 0;
    std::int16_t rondes = 0;

    // Places planet n (1 to 9) from its angle around the sun.
    void RotatiePlaneet(int n);
    static int straal(int n);

public slots:
    void Timer_Timer(int n);  // planets 1 to 8
    void Timer9_Timer();
    void cmdOmloop_Click();
    void imgMuziek_Click();
    void imgVerder_Click();
};

void registreerBaanSchermen();

#pragma once

#include "animgif.h"
#include "scherm.h"

#include <cstdint>

class Afbeelding;
class QLineEdit;
class Timer;

// The animated intro: the star field of "Beeld2/sterren01.gif", split into frame pictures that
// a frame timer shows one after another, and after 3 seconds the main menu.
class frmIntro2 : public Scherm {
    Q_OBJECT
public:
    frmIntro2();
    void Form_Load() override;

    Afbeelding* imgAnimGif0;
    BeeldReeks imgAnimGif;
    Timer* Timer1;
    Timer* tmrAnimGif;
    QLineEdit* txtAnimGif;

    // The frame picture the frame timer shows now.
    std::int32_t huidigFrame = 0;

public slots:
    void Timer1_Timer();
    void tmrAnimGif_Timer();

private:
    void toonFrames(bool zichtbaar, int vanaf = 1);
    int vertraging(int frame) const;

    // While the load step splits the GIF, events run; the end of the intro waits for it.
    bool m_laadt = false;
    bool m_menuWacht = false;
};

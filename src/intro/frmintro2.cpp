#include "frmintro2.h"

#include "besturing.h"
#include "schermen.h"
#include "timer.h"

frmIntro2::frmIntro2() : Scherm(QStringLiteral("frmIntro2"), Stijl::VolScherm, QStringLiteral("    KOSMIDO - MENU"), Kleur::zwart)
{
    Timer1 = new Timer(this, QStringLiteral("Timer1"), 3000);
    connect(Timer1, &Timer::tik, this, &frmIntro2::Timer1_Timer);
}

void frmIntro2::Timer1_Timer()
{
    Schermen::maakEnToon(QStringLiteral("frmMenu"));
    Schermen::ontlaad(this);
}

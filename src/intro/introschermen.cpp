#include "introschermen.h"

#include "frmintro.h"
#include "frmintro2.h"
#include "schermen.h"

void registreerIntroSchermen()
{
    Schermen::registreer(QStringLiteral("frmIntro"), [] { return new frmIntro; });
    Schermen::registreer(QStringLiteral("frmIntro2"), [] { return new frmIntro2; });
}

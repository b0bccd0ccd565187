/*
 * Ties three screen names to functions that build them, so other code can ask for a screen by
 * name.
 */
#include "menuschermen.h"

#include "frmgebruik.h"
#include "frmmenu.h"
#include "schermen.h"

void registreerMenuSchermen()
{
    Schermen::registreer(QStringLiteral("frmMenu"), [] { return new frmMenu; });
    Schermen::registreer(QStringLiteral("frmGebruik"), [] { return new frmGebruik; });
    Schermen::registreer(QStringLiteral("frmEinde"), [] { return new frmEinde; });
}

#include "alleschermen.h"

#include "clipschermen.h"
#include "frmhemel.h"
#include "frmroteren2.h"
#include "frmtestjezelf.h"
#include "frmwoordenlijst.h"
#include "introschermen.h"
#include "lesscherm.h"
#include "menuschermen.h"

void registreerAlleSchermen()
{
    registreerIntroSchermen();
    registreerMenuSchermen();
    registreerLesSchermen();
    registreerWoordenlijstSchermen();
    registreerBaanSchermen();
    registreerClipSchermen();
    registreerQuizScherm();
    registreerHemelSchermen();
}

#pragma once

#include <QStringList>

// Drives the whole program in one process, as main.cpp starts it; time passes under the test's
// control with a Testhulp::Klok.
namespace Aandrijving {

// Registers every screen kind, as main.cpp does.
void registreerAlles();

// The offscreen platform warns at every raise of a window, which drowns what matters: this
// silences that one warning.
void zwijgOverRaise();

// The kinds of the loaded screens, in registry order.
QStringList geladenSoorten();
}

#pragma once

#include <QString>

// The pupil settings of this run: school level, tune number, name and the town of the sky screen.
// They are held by the main menu in its fields txtOnderwijs, txtMuziek, txtNaam and txtPlaats and
// live exactly as long as the menu; other screens reach them through the menu.
namespace Leerling {

inline constexpr int basisonderwijs = 1;
inline constexpr int secundairOnderwijs = 2;

// The school level, read as a number from the menu's field.
int schoolniveau();
// The pupil's name as typed in the menu's field (empty when none was typed).
QString naam();

// The town the pupil last chose on the sky screen; empty before any choice (or without a menu,
// as in a test of the sky screen alone, where nothing is kept).
QString plaats();
void zetPlaats(const QString& plaats);
}

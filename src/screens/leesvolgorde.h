#pragma once

#include <QList>

class QWidget;

// The reading order of a window's controls: top to bottom, then left to right, by their designed
// twips.
namespace Leesvolgorde {

// Whether control a comes before control b.
bool eerder(const QWidget* a, const QWidget* b);

// The controls of a window that take the focus by Tab, in reading order; the controls inside a
// frame or a composite control come in their own reading order at its place. Hidden and disabled
// controls are included (Qt skips them when Tab is pressed), so the order holds whatever is shown
// later.
QList<QWidget*> van(QWidget* venster);

// Chains those controls for Tab and Shift+Tab in that order; the chain wraps round.
void zet(QWidget* venster);
}

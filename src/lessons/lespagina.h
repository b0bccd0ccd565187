#pragma once

#include "lesdefinitie.h"

class QWidget;

// The controls of a lesson page, made from its record. The lesson screen builds its page with
// them; the quiz shows a page smaller inside its own screen ("Lees het na") without loading the
// lesson screen.
namespace LesPagina {

// One element as a control of `ouder`, back to front in the order of the calls. `maat` shrinks
// the page: every place, size and letter size is multiplied by it (1: as designed). A picture
// is made empty; its file is loaded by the caller.
QWidget* maakElement(QWidget* ouder, const QString& pagina, const Element& e, double maat = 1.0);

// The whole page at that size into `ouder`, its pictures loaded; the toolbar and the push button
// are not part of it.
void bouw(QWidget* ouder, const LesDefinitie& definitie, double maat);
}

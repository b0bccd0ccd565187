#pragma once

#include "hemelgegevens.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

// The sky screen keeps Belgian and Dutch time (Europe/Brussels, with summer time), whatever time
// zone the computer is set to.
namespace Hemeltijd {

// Europe/Brussels from the system's time-zone data (Debian's tzdata); where that is missing,
// winter time all year round rather than the computer's own zone.
QTimeZone belgischeTijd();

// The moment of a date and a clock time in Belgium.
QDateTime lokaal(QDate dag, QTime tijd);
// Today's date in Belgium.
QDate vandaag();
// From midnight at the start of a Belgian date to the next midnight (23, 24 or 25 hours).
QDateTime beginVan(QDate dag);

// The moment the sky screen opens on for a town and a date: 21:00, or one hour after sunset when
// that is later.
QDateTime standaardMoment(const Plaats& plaats, QDate dag);
}

#pragma once

#include "hemelgegevens.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// "Vanavond te zien": what a pupil in a town can see on the evening of a date, in plain Dutch,
// one line a subject. First the Moon (its phase, when it rises and sets), then each planet from
// Mercury to Saturn: where and how high it stands when it is highest between the end of civil
// twilight and midnight, if it climbs at least 5 degrees above the horizon then; otherwise why it
// cannot be seen (too close to the Sun when it is up only in the evening twilight, too low, or
// below the horizon). Last, when the star file is missing or broken, a line that says so.
namespace Vanavond {

inline constexpr double zichtbaarVanaf = 5;    // degrees above the horizon

QStringList teZien(const Plaats& plaats, QDate dag, bool sterrenOntbreken);

// "in het noorden", "in het noordoosten", ..., "in het noordwesten": the eighth of the compass
// around the azimuth (degrees from north through east).
QString richting(double azimut);
// "N", "NO", "O", "ZO", "Z", "ZW", "W", "NW": the same eighth, for the horizon's markings.
QString windstreek(double azimut);
// "laag" (below 20 degrees), "halfhoog" (below 45), "hoog".
QString hoogte(double hoogte);
// A clock time in Belgium as the list writes it: "21 uur", "21.15 uur", "middernacht", and
// "morgen om ..." for a time on the next day: "om 21 uur", "morgen om 4.40 uur".
QString omTijd(const QDateTime& moment, QDate dag);
}

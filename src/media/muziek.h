#pragma once

#include <QString>

// The background music. All three operations act on the one invisible player MediaPlayer1 of
// the main menu; whether the music is on is whatever that player's state says. A tune plays
// once and then stays silent until it is switched on again.
namespace Muziek {

inline const QString map = QStringLiteral("Geluid");
inline const QString startDeuntje = QStringLiteral("cooleys.mid");

// The file of tune n (1 to 8) of the chooser; empty for any other number.
QString deuntje(int n);

// Loads the synthesizer and the start tune's instruments on a worker thread, so that the tune
// sounds at once when the menu starts it. Called while the splash and the intro are on screen.
void bereidVoor();
// Sets the start tune and plays it.
void StartMuziek();
// Playing: stop. Stopped: play. Anything else: nothing.
void MuziekAanUit();
// Stops, sets tune n and plays it, also when the music was switched off. Nothing for n outside 1..8.
void SpeelMuziek(int n);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One clock for every timing of the programs: pauses, fades, the rolling
// text and the try timer all ask it how long a game duration really lasts,
// and what time it is in the game. Tests may run it faster, or stop it and
// move it by hand; the programs never do.

#include <cstdint>
#include <functional>

namespace Horloge {
// Real milliseconds for a duration of the game (at least 1 for a non-zero one).
int reel(int ms);
// Game milliseconds since the clock was first asked; never goes back.
int64_t maintenant();
// Test hook: durations are divided by facteur (1 = real time).
void accelerer(double facteur);
double facteur();
// Test hook: the game time stands still, on the next whole millisecond, and
// moves only by avancer(); liberer() lets it run on from where it stands.
void figer();
void avancer(int64_t ms);
// Test hook: the frozen clock moves on by ms while the main loop is held, as
// in a stall of the machine: nothing rings in the stretch, and the alarms
// that fell due ring late, from the loop.
void bloquer(int64_t ms);
void liberer();

// Calls quand_venu once, from the main loop, when the game time reaches
// echeance (game milliseconds, as maintenant() counts them, but exact). An
// alarm set while another rings goes through the loop before it rings, even
// when it is due already. While the clock stands still, avancer() brings
// every alarm it passes due, in the order of their times and each at its own
// time; before one set in that stretch it hands out the events posted so
// far, as the loop would between the two. An exception thrown by quand_venu is logged and goes no further.
// Returns a number for annuler(), never 0.
uint64_t programmer(double echeance, std::function<void()> quand_venu);
// The alarm will not ring; a number already rung or unknown is ignored.
void annuler(uint64_t alarme);
// Game milliseconds now, with their fraction.
double maintenant_exact();
// Whether game time is real time, running (no test hook holds or speeds it).
bool temps_reel();
// Real milliseconds now on the machine's monotonic clock (its own origin),
// and when game time t comes on it, while the clock runs at real time.
double reel_maintenant();
double reel_pour(double t);
}  // namespace Horloge

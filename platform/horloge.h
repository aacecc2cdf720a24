#pragma once
// One clock for every timing of the programs: pauses, fades, the rolling
// text and the try timer all ask it how long a game duration really lasts.
// Tests may run it faster; the programs never do.

namespace Horloge {
// Real milliseconds for a duration of the game (at least 1 for a non-zero one).
int reel(int ms);
// Test hook: durations are divided by facteur (1 = real time).
void accelerer(double facteur);
double facteur();
}  // namespace Horloge

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The factor one monitor is drawn at, changed while the program runs: the
// full-screen stage draws the game's screen as large as its monitor allows,
// sharp, and the windows already made on that monitor follow.

class QScreen;
class QWidget;

// The monitor's pixels for one of the program's pixels.
double Facteur_moniteur(const QScreen* m);

// Whether this build can change a monitor's factor at all; without, every
// call below keeps the factors as they are.
bool Facteur_moniteur_changeable();

// From now on every window on m is drawn at that factor: the windows there,
// shown or hidden, take their size and their place again in the monitor's
// pixels and are drawn anew, their text laid out at the new size. All but
// the one given, which takes a new size of its own right after.
void Changer_facteur_moniteur(QScreen* m, double facteur, const QWidget* sauf);

// The window w covers monitor m exactly, to its last pixel of the monitor's
// own (the factor may leave the monitor's size a fraction of a program's
// pixel), its state (full screen) kept.
void Couvrir_moniteur(QWidget* w, QScreen* m);

// The window w takes again, in the program's pixels, the size and place the
// window system gave it, after a change of its monitor's factor: it keeps
// its pixels on the monitor and is drawn anew at the new factor.
void Reprendre_geometrie(QWidget* w);

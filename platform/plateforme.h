// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start of either program: high-DPI scaling off (the screens are laid out in
// device pixels), resources and bundled fonts loaded, and a text caret that
// stops blinking when the player leaves it alone.

// Before the QApplication is made.
void Preparer_plateforme();
// Right after it.
void Initialiser_plateforme();

// Before the QApplication too: a scale factor set by hand (QT_SCALE_FACTOR)
// that Qt cannot draw the screens at, not a number, or out of 0.5 to 20, is
// refused, said on the error output.
bool Facteur_utilisable();
// Right after it: a display the programs can draw on, of 16 bits a pixel
// or more; else it says why on the error output.
bool Affichage_utilisable();

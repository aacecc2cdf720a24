// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start of either program: high-DPI scaling off (the screens are laid out in
// device pixels), resources and bundled fonts loaded, and a text caret that
// stops blinking when the player leaves it alone.

// Before the QApplication is made.
void Preparer_plateforme();
// Right after it.
void Initialiser_plateforme();

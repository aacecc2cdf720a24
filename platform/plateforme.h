#pragma once
// Start of either program: high-DPI scaling off (the screens are laid out in
// device pixels), resources and bundled fonts loaded.

// Before the QApplication is made.
void Preparer_plateforme();
// Right after it.
void Initialiser_plateforme();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's five windows, created once at start-up in this order and kept
// for the whole run, and what they share.

#include <cstdint>

class TForm_premiere;
class TForm_debut;
class TForm_jeu6;
class TForm_param;
class TForm_aide;

extern TForm_premiere* Form_premiere;  // title screen, the main window
extern TForm_debut* Form_debut;        // player setup
extern TForm_jeu6* Form_jeu6;          // game board
extern TForm_param* Form_param;        // settings
extern TForm_aide* Form_aide;          // help

// Words the settings window's current choices allow; the setup screen
// refuses to start a match below 1.
extern int32_t Mots_disponibles;


// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/fenetres.h"

// Defines the shared window pointers, null until each window is created and once it is destroyed.
TForm_premiere* Form_premiere = nullptr;
TForm_debut* Form_debut = nullptr;
TForm_jeu6* Form_jeu6 = nullptr;
TForm_param* Form_param = nullptr;
TForm_aide* Form_aide = nullptr;
int32_t Mots_disponibles = 0;

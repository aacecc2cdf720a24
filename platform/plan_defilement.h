// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a step of the rolling text asks of a screen that keeps a copy of the
// block (a picture in the screen's pixels) beside the area: the area shows
// the block with its top at row y, the rest black. Moving the block up
// redraws, for each band of the block that holds something, the rows from
// where it is now down to where it was: every pixel that changes lies in
// one of them. The black gaps between bands are left as they are. No pixel,
// no widget here: plain plans that the screen carries out.

#include <vector>

namespace Defilement {

// Rows of the block that hold something, in the block's pixels (bas and
// droite excluded); ordered from the top, apart.
struct Bande {
  int haut, bas;
  int gauche, droite;
};

struct Operation {
  enum Genre {
    Copie,  // the area's rows [haut, bas), columns [gauche, droite), take the
            // block's rows from source on, the same columns
    Noir,   // the rectangle turns black
  };
  Genre genre;
  int gauche, droite, haut, bas;
  int source;
};

using Plan = std::vector<Operation>;

// Sizes in the screen's pixels: the area's and the block's.
struct Tailles {
  int largeur, hauteur;
  int largeur_bloc, hauteur_bloc;
};

// The whole area with the block's top at row y.
Plan Tout(const Tailles& t, int y);

// From the block's top at row avant to row apres. A move down (the restart)
// or by half the area or more draws the whole area.
Plan Pas(const std::vector<Bande>& bandes, const Tailles& t, int avant, int apres);

}  // namespace Defilement

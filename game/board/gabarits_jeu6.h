// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the cells of the board's three grids and entry rows stand, and the
// names by which the board finds its cells and lamps again.

#include <QString>

// Cells of the grid and entry row of one length (6, 7 or 8 letters).
struct Gabarit {
  const char* prefixe;  // "Panel" + row "_" column, or with the grid's own prefix
  int cote, gauche, pas_x, haut, pas_y, hauteur_lettre;
  const char* prefixe_saisie;
  int largeur_saisie, pas_saisie;
};
const Gabarit& Gabarit_de(int lettres);

QString nom_case(int lettres, int r, int c);
QString nom_saisie(int lettres, int c);
QString nom_lampe(int joueur, int i);

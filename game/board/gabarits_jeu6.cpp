// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/gabarits_jeu6.h"

namespace {
// Ordered by length, 6, 7 then 8 letters, because Gabarit_de finds a row by its position.
const Gabarit Gabarits[3] = {
    {"Panel", 70, 8, 72, 8, 80, 64, "Panel_rep", 70, 72},
    {"Panel8_", 55, 16, 59, 16, 64, 64, "Panel2_rep", 60, 64},
    {"Panel9_", 45, 24, 51, 16, 56, 53, "Panel3_rep", 55, 56},
};
}  // namespace

// Lengths outside 6 to 8 would read past the table; Partie refuses them before it has a grid
// prepared.
const Gabarit& Gabarit_de(int lettres) { return Gabarits[lettres - 6]; }

// Row 2, column 3 gives "Panel2_3" for 6 letters, "Panel8_2_3" for 7.
QString nom_case(int lettres, int r, int c) {
  return QStringLiteral("%1%2_%3").arg(QLatin1String(Gabarit_de(lettres).prefixe)).arg(r).arg(c);
}

QString nom_saisie(int lettres, int c) {
  return QStringLiteral("%1%2").arg(QLatin1String(Gabarit_de(lettres).prefixe_saisie)).arg(c);
}

QString nom_lampe(int joueur, int i) {
  // Player 1's third lamp is named with a capital J, unlike the others.
  if (joueur == 1 && i == 3) return QStringLiteral("P3_Joueur1");
  return QStringLiteral("P%1_joueur%2").arg(i).arg(joueur);
}

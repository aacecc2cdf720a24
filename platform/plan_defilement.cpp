// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plan_defilement.h"

#include <algorithm>

namespace Defilement {

namespace {
void ajouter(Plan& plan, Operation::Genre genre, int gauche, int droite, int haut, int bas, int source = 0) {
  if (gauche < droite && haut < bas) plan.push_back({genre, gauche, droite, haut, bas, source});
}

// Rows [haut, bas) of the area, columns [gauche, droite), as they are with
// the block's top at row y: the block where it lies, black elsewhere.
void dessiner(Plan& plan, const Tailles& t, int y, int gauche, int droite, int haut, int bas) {
  haut = std::max(haut, 0);
  bas = std::min(bas, t.hauteur);
  gauche = std::max(gauche, 0);
  droite = std::min(droite, t.largeur);
  const int debut = std::clamp(y, haut, bas), fin = std::clamp(y + t.hauteur_bloc, debut, bas);
  const int bord = std::clamp(t.largeur_bloc, gauche, droite);
  ajouter(plan, Operation::Noir, gauche, droite, haut, debut);
  ajouter(plan, Operation::Copie, gauche, bord, debut, fin, debut - y);
  // A block narrower than the area leaves black on its right.
  ajouter(plan, Operation::Noir, bord, droite, debut, fin);
  ajouter(plan, Operation::Noir, gauche, droite, fin, bas);
}
}  // namespace

Plan Tout(const Tailles& t, int y) {
  Plan plan;
  dessiner(plan, t, y, 0, t.largeur, 0, t.hauteur);
  return plan;
}

Plan Pas(const std::vector<Bande>& bandes, const Tailles& t, int avant, int apres) {
  const int s = avant - apres;  // rows the block goes up
  if (s <= 0 || 2 * s >= t.hauteur) return Tout(t, apres);
  Plan plan;
  plan.reserve(bandes.size() * 4);  // at most four operations a band
  // A pixel that changes shows a band's pixel before or after the step: it
  // lies in that band's columns, between where its top is now and where
  // its bottom was.
  for (const Bande& b : bandes) dessiner(plan, t, apres, b.gauche, b.droite, apres + b.haut, avant + b.bas);
  return plan;
}

}  // namespace Defilement

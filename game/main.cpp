// SPDX-License-Identifier: GPL-3.0-or-later
// KADRO: the screen check, the opening animation, the game's windows and
// the message loop.

#include "game/demarrage.h"
#include "platform/plateforme.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  if (!Facteur_utilisable()) return 2;
  Preparer_plateforme();
  QApplication application(argc, argv);
  if (!Affichage_utilisable()) return 1;
  Initialiser_plateforme();
  return Demarrer_kadro(application);
}

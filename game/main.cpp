// SPDX-License-Identifier: GPL-3.0-or-later
// KADRO: the screen check, the opening animation, the game's windows and
// the message loop.

#include "game/demarrage.h"
#include "platform/plateforme.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  Preparer_plateforme();
  QApplication application(argc, argv);
  Initialiser_plateforme();
  return Demarrer_kadro(application);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Load while a pause of 5 s waits for its time: the thread must sleep, not spin.

#include "bench/mesure.h"
#include "bench/derouler.h"
#include "platform/plateforme.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
  Preparer_plateforme();
  QApplication app(argc, argv);
  Initialiser_plateforme();
  QWidget fenetre;
  fenetre.resize(800, 600);
  fenetre.show();
  Attendre_ms(200);  // let the window settle first

  Mesure_cpu m;
  Attendre_ms(5000);
  std::printf("pause of 5000 ms: %.1f ms wall, %.1f ms cpu, %.2f%% of a core (goal < 1%%)\n", m.mur_ms(),
              m.cpu_ms(), m.pourcentage());
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Time to create the game's five windows, the word table's load included,
// the splash's pauses left out: the wait between the end of the splash and
// the title screen. The first creation is the one the player meets (fonts and
// pictures decoded for the first time); the following ones show the steady cost.
#include "game/demarrage.h"
#include "game/fenetres.h"
#include "platform/boites.h"
#include "platform/plateforme.h"
#include "platform/systeme.h"
#include "words/table_mots.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
  Preparer_plateforme();
  QApplication application(argc, argv);
  Initialiser_plateforme();

  QTemporaryDir dossier;
  for (const char* f : {"mots", "data", "perso"})
    QFile::copy(QStringLiteral(KADRO_BIN_DIR "/") + f, dossier.filePath(QString::fromLatin1(f)));
  Systeme::Definir_repertoire_programme(dossier.path());
  int boites = 0;
  Definir_intercepteur_boites([&boites](Genre_boite, const QString&, const QString&) { ++boites; });
  Donner_titre_application();

  constexpr int Tours = 20;
  std::vector<double> ms;
  for (int i = 0; i < Tours; ++i) {
    Table_mots = Table_mots_t{};
    QElapsedTimer chrono;
    chrono.start();
    Creer_fenetres();
    ms.push_back(chrono.nsecsElapsed() / 1e6);
    Detruire_fenetres();
    application.processEvents();
  }
  const double premiere = ms.front();
  std::vector<double> suite(ms.begin() + 1, ms.end());
  std::sort(suite.begin(), suite.end());
  std::printf("creation of the five windows with the word load (%s):\n", qPrintable(application.platformName()));
  std::printf("  first %.1f ms; then median %.1f ms, min %.1f, max %.1f over %d runs; goal < 100 ms: %s\n",
              premiere, suite[suite.size() / 2], suite.front(), suite.back(), Tours - 1,
              premiere < 100 && suite.back() < 100 ? "met" : "NOT MET");
  if (boites) std::printf("  warning: %d error boxes during the runs\n", boites);
  return 0;
}

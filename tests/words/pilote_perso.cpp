// SPDX-License-Identifier: GPL-3.0-or-later
// Edits `perso` as the editor's window does, through the same load, add,
// delete and save, so that tests can run several at once as real
// processes. It loads the file, makes its change, says "pret" on its
// output, waits for a signal file to appear and then saves:
//   pilote_perso editer PERSO SIGNAL MOT [MOT_A_SUPPRIMER]
// Or, as a program that takes no lock would, appends lines to the file one
// at a time once the signal file appears:
//   pilote_perso ajouter PERSO SIGNAL PREFIXE NOMBRE
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "words/erreur_es.h"
#include "words/perso.h"

namespace {
// The signal file, for at most a minute.
void attendre(const char* signal) {
  for (int i = 0; ::access(signal, F_OK) != 0; ++i) {
    if (i > 300000) {
      std::fprintf(stderr, "no %s after a minute\n", signal);
      std::exit(3);
    }
    ::usleep(200);
  }
}

int editer(const char* perso, const char* signal, const char* mot, const char* a_supprimer) {
  Listes_perso_t listes;
  Lire_perso(listes, perso);
  if (Ajouter_mot(listes, mot) != Ajout::Fait) {
    std::fprintf(stderr, "%s not added\n", mot);
    return 2;
  }
  if (a_supprimer && !Supprimer_mot(listes, a_supprimer)) {
    std::fprintf(stderr, "%s not deleted\n", a_supprimer);
    return 2;
  }
  std::printf("pret\n");
  std::fflush(stdout);
  attendre(signal);
  // Other editors' saves come first: a minute is ample for them all.
  Ecrire_perso(listes, perso, std::chrono::minutes(1));
  return 0;
}

int ajouter(const char* perso, const char* signal, const char* prefixe, int nombre) {
  std::printf("pret\n");
  std::fflush(stdout);
  attendre(signal);
  for (int i = 0; i < nombre; ++i) {
    char ligne[64];
    const int n = std::snprintf(ligne, sizeof ligne, "%s%05d\r\n", prefixe, i);
    const int fd = ::open(perso, O_WRONLY | O_APPEND);
    if (fd < 0 || ::write(fd, ligne, std::size_t(n)) != n || ::close(fd) != 0) {
      std::perror(perso);
      return 2;
    }
    ::usleep(300);
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const std::string quoi = argc > 1 ? argv[1] : "";
  try {
    if (quoi == "editer" && (argc == 5 || argc == 6)) return editer(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : nullptr);
    if (quoi == "ajouter" && argc == 6) return ajouter(argv[2], argv[3], argv[4], std::atoi(argv[5]));
  } catch (const Erreur_es& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: pilote_perso editer PERSO SIGNAL MOT [MOT_A_SUPPRIMER] | ajouter PERSO SIGNAL PREFIXE NOMBRE\n");
  return 2;
}

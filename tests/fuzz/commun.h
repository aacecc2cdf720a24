// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the fuzz targets: a private scratch folder for the real-file
// runs, and the check that a refusal is one of the game's French errors.

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "words/erreur_es.h"

namespace fuzz {

// Stops the run so that libFuzzer keeps the input that led here.
[[noreturn]] inline void echec(const char* quoi) {
  std::fprintf(stderr, "fuzz check failed: %s\n", quoi);
  std::abort();
}

inline void exiger(bool condition, const char* quoi) {
  if (!condition) echec(quoi);
}

// A reader may refuse its input only with the codes it can meet on bad bytes,
// and the text must be that code's own.
inline void erreur_admise(const Erreur_es& e, std::initializer_list<int> codes) {
  bool connu = false;
  for (int c : codes) connu = connu || e.code() == c;
  if (!connu) {
    std::fprintf(stderr, "unexpected error %d: %s\n", e.code(), e.what());
    echec("error code not expected from these bytes");
  }
  exiger(std::string(e.what()) == Texte_erreur(e.code()), "error text is not its code's");
}

// One folder per process, in memory where possible, removed at exit.
inline const std::string& dossier() {
  static std::string chemin = [] {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string modele = std::string(base) + "/kadro-fuzz-XXXXXX";
    if (!mkdtemp(modele.data())) echec("mkdtemp");
    return modele;
  }();
  return chemin;
}

inline std::string chemin(const char* nom) { return dossier() + "/" + nom; }

inline void ecrire(const std::string& chemin, std::string_view octets) {
  int fd = open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) echec("open scratch file");
  std::size_t fait = 0;
  while (fait < octets.size()) {
    ssize_t n = write(fd, octets.data() + fait, octets.size() - fait);
    if (n <= 0) echec("write scratch file");
    fait += std::size_t(n);
  }
  close(fd);
}

inline std::string lire(const std::string& chemin) {
  std::string o;
  FILE* f = std::fopen(chemin.c_str(), "rb");
  if (!f) return "<absent>";
  char tampon[65536];
  for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) o.append(tampon, n);
  std::fclose(f);
  return o;
}

// The scratch folder goes when the fuzzer ends normally.
struct Menage {
  // The folder's name must outlive this object, so it is made first.
  Menage() { dossier(); }
  ~Menage() {
    if (DIR* d = opendir(dossier().c_str())) {
      while (dirent* e = readdir(d))
        if (e->d_name[0] != '.' || e->d_name[1] == 'k') unlink((dossier() + "/" + e->d_name).c_str());
      closedir(d);
    }
    rmdir(dossier().c_str());
  }
};

}  // namespace fuzz

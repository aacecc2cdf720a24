// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's save of `perso`: under the lock of the file's saves, merged
// into the file as it is then, caught up with what other programs append.
#include "words/perso.h"

#include "words/erreur_es.h"
#include "words/fichier.h"
#include "words/perso_interne.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace perso_interne;

namespace {
// The state of an open file that tells whether anyone wrote to it.
struct Empreinte {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t taille = 0;
  timespec modifie{};
  bool operator==(const Empreinte& autre) const {
    return dev == autre.dev && ino == autre.ino && taille == autre.taille &&
           modifie.tv_sec == autre.modifie.tv_sec && modifie.tv_nsec == autre.modifie.tv_nsec;
  }
};
Empreinte empreinte(const struct stat& info) { return {info.st_dev, info.st_ino, info.st_size, info.st_mtim}; }

bool empreinte_fd(int fd, Empreinte& e) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  e = empreinte(info);
  return true;
}

// The bytes of an open file from an offset to its end.
std::string lire_depuis(Fichier& fichier, off_t debut) {
  std::string octets;
  std::array<char, 65536> tampon;
  for (off_t pos = debut;;) {
    const ssize_t n = ::pread(fichier.fd(), tampon.data(), tampon.size(), pos);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw Erreur_es::depuis_errno(errno);
    if (n == 0) return octets;
    octets.append(tampon.data(), std::size_t(n));
    pos += n;
  }
}

// The bytes of an open file from debut up to fin, fewer when it ends first.
std::string lire_entre(Fichier& fichier, off_t debut, off_t fin) {
  std::string octets;
  std::array<char, 65536> tampon;
  for (off_t pos = debut; pos < fin;) {
    const ssize_t n = ::pread(fichier.fd(), tampon.data(), std::size_t(std::min<off_t>(off_t(tampon.size()), fin - pos)), pos);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw Erreur_es::depuis_errno(errno);
    if (n == 0) break;
    octets.append(tampon.data(), std::size_t(n));
    pos += n;
  }
  return octets;
}

// True when the file still starts with what was read and caught up: it grew
// by appends alone, and was not rewritten in place.
bool debut_intact(Fichier& fichier, std::string_view lu, std::string_view rattrape) {
  std::array<char, 65536> tampon;
  off_t pos = 0;
  for (std::string_view partie : {lu, rattrape}) {
    while (!partie.empty()) {
      const ssize_t n = ::pread(fichier.fd(), tampon.data(), std::min(tampon.size(), partie.size()), pos);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0 || std::string_view(tampon.data(), std::size_t(n)) != partie.substr(0, std::size_t(n))) return false;
      partie.remove_prefix(std::size_t(n));
      pos += n;
    }
  }
  return true;
}

// Appends caught up during one save, at most.
constexpr int Rattrapages_max = 20;

// Saves are done again while other programs keep writing the file, at least
// this many times and for at least this long (a program appending a few
// hundred lines is over well before); then the save gives up and says so.
constexpr int Essais_de_sauvegarde = 50;
constexpr auto Duree_des_essais = std::chrono::seconds(2);
}  // namespace

bool Ecrire_perso(Listes_perso_t& perso, const std::string& chemin, std::chrono::milliseconds attente_verrou) {
  if (!perso.modifie()) return false;
  // Other editors' saves wait for this one, and this one for theirs: each
  // merges into what the one before wrote.
  Verrou_fichier verrou(chemin, attente_verrou);
  Modifications_perso modifications = Modifications_de(perso);
  const auto debut = std::chrono::steady_clock::now();
  for (int essai = 0;; ++essai) {
    if (essai >= Essais_de_sauvegarde && std::chrono::steady_clock::now() - debut >= Duree_des_essais)
      throw Erreur_es(Es_modifie_sans_cesse);
    // What the file holds now: another editor, or the player's own, may have
    // saved it since it was read. A file gone meanwhile leaves this window's
    // dictionary as the one to write.
    if (taille_de(chemin) < 0) {
      if (!Ecrire_atomique(chemin, Contenu_perso(perso) + modifications.a_la_fin, [&] { return taille_de(chemin) < 0; }))
        continue;
      break;
    }
    Fichier fichier(chemin, O_RDONLY);
    Empreinte avant;
    if (!empreinte_fd(fichier.fd(), avant)) throw Erreur_es::depuis_errno(errno);
    refuser_trop_grand(avant.taille);
    // Nor does a save make one the editor would refuse.
    std::int64_t ajoutes = std::int64_t(modifications.a_la_fin.size()) + 16;
    for (const std::string& mot : modifications.ajouts) ajoutes += std::int64_t(mot.size()) + 2;
    if (!modifications.ajouts.empty() && avant.taille + ajoutes > Taille_perso_lue_max) throw Erreur_es(Es_trop_grand);
    const std::string octets = lire_depuis(fichier, 0);
    if (Encodage_inconnu(octets)) throw Erreur_es(Es_encodage_inconnu);
    // A program that takes no lock may have written the file meanwhile, or
    // put another in its place: then the merge is done again from what it
    // holds. Lines it appended, the start of the file as it was, are caught
    // up instead: appended to the new file in turn, a few times at most, so
    // that a steady appender never makes the save start over.
    // What was read may already hold lines appended after the file's state
    // was taken: they count as read.
    Empreinte vu = avant;
    vu.taille = off_t(octets.size());
    std::string rattrape;  // bytes appended since the file was read, caught up
    int rattrapages = 0;
    const bool remplace = Ecrire_atomique_par_morceaux(
        chemin, [&](const Ecrire_morceau& ecrire) { Fusionner_perso(octets, modifications, ecrire); },
        [&](const Ecrire_morceau& ajouter) {
          for (;;) {
            Empreinte maintenant;
            struct stat info {};
            if (!empreinte_fd(fichier.fd(), maintenant) || ::stat(chemin.c_str(), &info) != 0) return false;
            if (info.st_ino != avant.ino || info.st_dev != avant.dev) return false;
            if (maintenant == vu) return true;
            if (maintenant.taille <= vu.taille || ++rattrapages > Rattrapages_max ||
                !debut_intact(fichier, octets, rattrape))
              return false;
            std::string suite = lire_entre(fichier, vu.taille, maintenant.taille);
            if (off_t(suite.size()) != maintenant.taille - vu.taille) return false;
            ajouter(suite);
            rattrape += suite;
            vu = maintenant;
          }
        });
    if (!remplace) continue;
    // Lines appended to the old file after that check and before it was
    // replaced went to the old file alone: they are appended to the new
    // one in a save of their own.
    Empreinte apres;
    if (empreinte_fd(fichier.fd(), apres) && apres.taille > vu.taille) {
      modifications = Modifications_perso{};
      modifications.a_la_fin = lire_depuis(fichier, vu.taille);
      continue;
    }
    break;
  }
  // The window now shows the file as saved.
  Listes_perso_t relu;
  Fichier sauve(chemin, O_RDONLY);
  struct stat info {};
  if (::fstat(sauve.fd(), &info) != 0) throw Erreur_es::depuis_errno(errno);
  relu.taille_fichier = info.st_size;
  sauve.fermer();
  Lire_fichier_perso(chemin, Lignes_entieres, [&](std::string_view ligne) { Ranger_ligne(relu, ligne); });
  perso = std::move(relu);
  return true;
}

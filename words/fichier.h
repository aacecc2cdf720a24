// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Low-level file steps shared by the readers and writers of the game's files.
// Every step is checked and a failure raises Erreur_es.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// An open file descriptor closed on destruction.
class Fichier {
public:
  Fichier(const std::string& chemin, int drapeaux);
  ~Fichier();
  Fichier(const Fichier&) = delete;
  Fichier& operator=(const Fichier&) = delete;

  // Reads up to n bytes; returns fewer only at the end of the file.
  std::size_t lire(char* tampon, std::size_t n);
  void fermer();
  int fd() const { return fd_; }

private:
  int fd_ = -1;
  std::size_t lus_ = 0;  // bytes read so far
};

// Replaces the file at chemin with contenu, whole or not at all: the new
// content goes to a temporary file in the same directory, is flushed to disk,
// and only then takes the old file's place, with its mode and, where the
// system lets it, its owner. On any failure the old file is left as it was
// and the error is raised. When given, avant_remplacement is asked last,
// just before the new file takes the old one's place: false leaves the old
// file as it was and returns false.
bool Ecrire_atomique(const std::string& chemin, std::string_view contenu,
                     const std::function<bool()>& avant_remplacement = {});
// The same for a content made a piece at a time: produire hands each piece
// to the writer it is given, so that the content is never held whole. Here
// avant_remplacement is asked once the content is on disk, with a writer
// that appends more to it (flushed to disk in turn) before it takes the old
// file's place.
using Ecrire_morceau = std::function<void(std::string_view morceau)>;
using Avant_remplacement = std::function<bool(const Ecrire_morceau& ajouter)>;
bool Ecrire_atomique_par_morceaux(const std::string& chemin, const std::function<void(const Ecrire_morceau&)>& produire,
                                  const Avant_remplacement& avant_remplacement = {});

// The file a path names once its links are followed, even when the last one
// points at nothing yet; a loop of links is left for the system to refuse.
std::string Fichier_vise(const std::string& chemin);

// An exclusive lock on a file's saves, held while it lives: flock on a lock
// file beside the file the path names (".<name>.verrou"), made when missing
// (with the file's group, writable by the group when the file is) and never
// removed, since another program may be waiting on it. The kernel lets go of
// it when its holder ends, killed or not. Held by another program for
// longer than attente, it raises Es_verrou_occupe; a lock file that cannot
// be used raises Es_verrou_inutilisable, whose text names it.
class Verrou_fichier {
public:
  explicit Verrou_fichier(const std::string& chemin, std::chrono::milliseconds attente = {});
  ~Verrou_fichier();
  Verrou_fichier(const Verrou_fichier&) = delete;
  Verrou_fichier& operator=(const Verrou_fichier&) = delete;

private:
  int fd_ = -1;
};

// The lock file of the file a path names.
std::string Chemin_verrou(const std::string& chemin);

// Test hook: called between the steps of Ecrire_atomique with the step's
// name, so that a test can fail or stop a save at a chosen point.
using Crochet_ecriture = void (*)(const char* etape);
void Definir_crochet_ecriture(Crochet_ecriture crochet);

// Test hook: asked before each read with the number of bytes already read;
// a non-zero answer fails that read with this system error number, so that
// a test can break a file part-way through.
using Crochet_lecture = int (*)(std::size_t deja_lus);
void Definir_crochet_lecture(Crochet_lecture crochet);

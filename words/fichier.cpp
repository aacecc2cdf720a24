// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/fichier.h"

#include "words/erreur_es.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
Crochet_ecriture crochet_courant = nullptr;
Crochet_lecture crochet_lecture_courant = nullptr;

void etape(const char* nom) {
  if (crochet_courant) crochet_courant(nom);
}

std::string repertoire_de(const std::string& chemin) {
  auto barre = chemin.rfind('/');
  if (barre == std::string::npos) return ".";
  if (barre == 0) return "/";
  return chemin.substr(0, barre);
}

// The file a path names once its links are followed, even when the last one
// points at nothing yet: a player who keeps a file elsewhere and links to it
// gets the file saved there, and the link stays a link.
}  // namespace

std::string Fichier_vise(const std::string& chemin) {
  std::string vise = chemin;
  for (int sauts = 0; sauts < 40; ++sauts) {
    struct stat info {};
    if (::lstat(vise.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return vise;
    std::string lien(std::size_t(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    ssize_t n = ::readlink(vise.c_str(), lien.data(), lien.size());
    if (n <= 0 || std::size_t(n) >= lien.size()) return vise;
    lien.resize(std::size_t(n));
    vise = lien[0] == '/' ? lien : repertoire_de(vise) + "/" + lien;
  }
  // Still a link after that many: a loop, which stat will refuse.
  return vise;
}

namespace {
// A save's temporary file: ".<name>.kadro-" and six characters mkstemp
// picks, beside the file it replaces.
constexpr char Marque_temporaire[] = ".kadro-";
constexpr std::size_t Lettres_temporaire = 6;

std::string nom_de(const std::string& chemin) {
  const auto barre = chemin.rfind('/');
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

std::string prefixe_temporaire(const std::string& chemin) { return "." + nom_de(chemin) + Marque_temporaire; }

// A save cut short (the program killed, the machine stopped) leaves its
// temporary file behind. One of this file's own saves that has not been
// touched for an hour belongs to no save under way in either program, and
// goes; no other file of the folder is ever touched.
void effacer_temporaires_abandonnes(const std::string& repertoire, const std::string& prefixe) {
  DIR* dossier = ::opendir(repertoire.c_str());
  if (!dossier) return;
  const std::time_t limite = std::time(nullptr) - 3600;
  while (const dirent* entree = ::readdir(dossier)) {
    std::string nom = entree->d_name;
    if (nom.size() != prefixe.size() + Lettres_temporaire || nom.rfind(prefixe, 0) != 0) continue;
    std::string chemin = repertoire + "/" + nom;
    struct stat info {};
    if (::lstat(chemin.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        info.st_nlink == 1 && info.st_mtime < limite)
      ::unlink(chemin.c_str());
  }
  ::closedir(dossier);
}
}  // namespace

void Definir_crochet_ecriture(Crochet_ecriture crochet) { crochet_courant = crochet; }
void Definir_crochet_lecture(Crochet_lecture crochet) { crochet_lecture_courant = crochet; }

Fichier::Fichier(const std::string& chemin, int drapeaux) {
  // Opening a pipe would wait for a writer that never comes, and reading a
  // device would never end: the open does not wait, and only a regular file
  // (or a folder, refused at its first read) is used at all.
  do {
    fd_ = ::open(chemin.c_str(), drapeaux | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) throw Erreur_es::depuis_errno(errno);
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    const int numero = errno;
    ::close(fd_);
    fd_ = -1;
    throw Erreur_es::depuis_errno(numero);
  }
  if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw Erreur_es(Es_fichier_special);
  }
}

Fichier::~Fichier() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t Fichier::lire(char* tampon, std::size_t n) {
  std::size_t total = 0;
  while (total < n) {
    if (crochet_lecture_courant) {
      if (int numero = crochet_lecture_courant(lus_ + total)) throw Erreur_es::depuis_errno(numero);
    }
    ssize_t lu = ::read(fd_, tampon + total, n - total);
    if (lu < 0) {
      if (errno == EINTR) continue;
      throw Erreur_es::depuis_errno(errno);
    }
    if (lu == 0) break;
    total += static_cast<std::size_t>(lu);
  }
  lus_ += total;
  return total;
}

void Fichier::fermer() {
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) throw Erreur_es::depuis_errno(errno);
}

bool Ecrire_atomique(const std::string& nom, std::string_view contenu,
                     const std::function<bool()>& avant_remplacement) {
  Avant_remplacement avant;
  if (avant_remplacement) avant = [&](const Ecrire_morceau&) { return avant_remplacement(); };
  return Ecrire_atomique_par_morceaux(
      nom, [&](const Ecrire_morceau& ecrire) { ecrire(contenu); }, avant);
}

bool Ecrire_atomique_par_morceaux(const std::string& nom, const std::function<void(const Ecrire_morceau&)>& produire,
                                  const Avant_remplacement& avant_remplacement) {
  // The new file must take the linked file's place, not the link's.
  const std::string chemin = Fichier_vise(nom);
  // A file the player made read-only stays untouched, as it would if it were
  // rewritten in place.
  struct stat ancien {};
  bool existe = ::stat(chemin.c_str(), &ancien) == 0;
  // Only a missing file may be created; a loop of links or a path through a
  // file is refused as the system names it.
  if (!existe && errno != ENOENT) throw Erreur_es::depuis_errno(errno);
  if (existe && S_ISDIR(ancien.st_mode)) throw Erreur_es::depuis_errno(EISDIR);
  if (existe && ::access(chemin.c_str(), W_OK) != 0) throw Erreur_es::depuis_errno(errno);

  std::string modele = repertoire_de(chemin) + "/" + prefixe_temporaire(chemin) + std::string(Lettres_temporaire, 'X');
  int fd = ::mkstemp(modele.data());
  if (fd < 0) throw Erreur_es::depuis_errno(errno);
  bool abandonne = false;
  auto abandonner = [&](int numero) {
    abandonne = true;
    ::close(fd);
    ::unlink(modele.c_str());
    throw Erreur_es::depuis_errno(numero);
  };

  mode_t mode = 0644;
  if (existe) {
    mode = ancien.st_mode & 07777;
  } else {
    mode_t masque = ::umask(0);
    ::umask(masque);
    mode = 0666 & ~masque;
  }
  if (::fchmod(fd, mode) != 0) abandonner(errno);
  // The file keeps its owner and group where the system allows: only the
  // superuser may give a file away, so a refusal is no failure; but a member
  // of the file's group may give it that group, and a folder shared by a
  // family stays theirs.
  if (existe && (ancien.st_uid != ::geteuid() || ancien.st_gid != ::getegid()) &&
      ::fchown(fd, ancien.st_uid, ancien.st_gid) != 0) {
    if (errno != EPERM) abandonner(errno);
    if (ancien.st_gid != ::getegid() && ::fchown(fd, uid_t(-1), ancien.st_gid) != 0 && errno != EPERM)
      abandonner(errno);
  }
  // The mode once more: a change of owner takes away set-id bits.
  if (existe && ::fchmod(fd, mode) != 0 && errno != EPERM) abandonner(errno);

  etape("ouvert");
  auto ecrire_tout = [&](std::string_view contenu) {
    std::size_t ecrit = 0;
    while (ecrit < contenu.size()) {
      ssize_t n = ::write(fd, contenu.data() + ecrit, contenu.size() - ecrit);
      if (n < 0) {
        if (errno == EINTR) continue;
        abandonner(errno);
      }
      ecrit += static_cast<std::size_t>(n);
      etape("ecrit");
    }
  };
  // Small pieces are gathered into writes of a useful size.
  constexpr std::size_t Tampon = 1 << 16;
  std::string tampon;
  try {
    produire([&](std::string_view morceau) {
      if (tampon.size() + morceau.size() > Tampon) {
        ecrire_tout(tampon);
        tampon.clear();
      }
      if (morceau.size() >= Tampon) ecrire_tout(morceau);
      else tampon += morceau;
    });
    ecrire_tout(tampon);
  } catch (...) {
    if (!abandonne) {
      ::close(fd);
      ::unlink(modele.c_str());
    }
    throw;
  }
  if (::fsync(fd) != 0) abandonner(errno);
  etape("synchronise");
  if (avant_remplacement) {
    bool ajoute = false;
    bool garder = false;
    try {
      garder = avant_remplacement([&](std::string_view plus) {
        ecrire_tout(plus);
        ajoute = true;
      });
    } catch (...) {
      if (!abandonne) {
        ::close(fd);
        ::unlink(modele.c_str());
      }
      throw;
    }
    if (!garder) {
      ::close(fd);
      ::unlink(modele.c_str());
      return false;
    }
    if (ajoute && ::fsync(fd) != 0) abandonner(errno);
  }
  if (::close(fd) != 0) {
    int numero = errno;
    ::unlink(modele.c_str());
    throw Erreur_es::depuis_errno(numero);
  }
  if (::rename(modele.c_str(), chemin.c_str()) != 0) {
    int numero = errno;
    ::unlink(modele.c_str());
    throw Erreur_es::depuis_errno(numero);
  }
  etape("remplace");
  // The new name must survive a crash too.
  int rep = ::open(repertoire_de(chemin).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (rep >= 0) {
    ::fsync(rep);
    ::close(rep);
  }
  effacer_temporaires_abandonnes(repertoire_de(chemin), prefixe_temporaire(chemin));
  return true;
}

namespace {
// A lock that cannot be used, named, with what is wrong with it.
[[noreturn]] void refuser_verrou(const std::string& verrou, int numero, bool manquait) {
  const std::string nom = nom_de(verrou);
  switch (numero) {
    case EISDIR: throw Erreur_es::avec_texte(Es_verrou_inutilisable, "Un dossier porte le nom du verrou " + nom);
    case ELOOP:
    case EMLINK:
      throw Erreur_es::avec_texte(Es_verrou_inutilisable, "Le verrou " + nom + " est un lien, pas un fichier");
    case Es_fichier_special:
      throw Erreur_es::avec_texte(Es_verrou_inutilisable, "Le verrou " + nom + " n'est pas un fichier ordinaire");
    case EACCES:
    case EPERM:
    case EROFS:
      if (manquait)
        throw Erreur_es::avec_texte(Es_verrou_inutilisable, "Le dossier refuse de créer le verrou " + nom);
      throw Erreur_es::avec_texte(Es_verrou_inutilisable, "Accès au verrou " + nom + " refusé");
    default:
      throw Erreur_es::avec_texte(Es_verrou_inutilisable,
                                  "Verrou " + nom + " : " + Erreur_es::depuis_errno(numero).what());
  }
}
}  // namespace

std::string Chemin_verrou(const std::string& nom) {
  // Beside the file itself, so that two links to one file share one lock.
  const std::string chemin = Fichier_vise(nom);
  const auto barre = chemin.rfind('/');
  return barre == std::string::npos ? "." + chemin + ".verrou"
                                    : chemin.substr(0, barre + 1) + "." + chemin.substr(barre + 1) + ".verrou";
}

Verrou_fichier::Verrou_fichier(const std::string& nom, std::chrono::milliseconds attente) {
  const std::string verrou = Chemin_verrou(nom);
  // Made for everyone who may save the file: with its group, and writable
  // by that group when the file is.
  struct stat fichier {};
  const bool fichier_existe = ::stat(Fichier_vise(nom).c_str(), &fichier) == 0;
  bool cree = false;
  int numero = 0;
  for (int essai = 0; essai < 10; ++essai) {
    fd_ = ::open(verrou.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    cree = fd_ >= 0;
    // Made by someone else: a lock open for reading locks as well, so one
    // that another user made read-only still serves.
    if (fd_ < 0 && errno == EEXIST) {
      fd_ = ::open(verrou.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
      if (fd_ < 0 && (errno == EACCES || errno == EROFS))
        fd_ = ::open(verrou.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    }
    numero = errno;
    // Gone between the two opens, or a signal: once more.
    if (fd_ >= 0 || (numero != EINTR && numero != ENOENT)) break;
  }
  if (fd_ < 0) {
    struct stat info {};
    refuser_verrou(verrou, numero, ::lstat(verrou.c_str(), &info) != 0);
  }
  auto abandonner = [&](int numero) {
    ::close(fd_);
    fd_ = -1;
    refuser_verrou(verrou, numero, false);
  };
  struct stat info {};
  if (::fstat(fd_, &info) != 0) abandonner(errno);
  if (!S_ISREG(info.st_mode)) abandonner(Es_fichier_special);
  if (cree && fichier_existe) {
    mode_t masque = ::umask(0);
    ::umask(masque);
    const mode_t mode = (0666 & ~masque) | (fichier.st_mode & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH));
    if (fichier.st_gid != info.st_gid && ::fchown(fd_, uid_t(-1), fichier.st_gid) != 0 && errno != EPERM)
      abandonner(errno);
    if (::fchmod(fd_, mode) != 0) abandonner(errno);
  }
  // Never an endless wait: the lock is asked for without waiting, again
  // every few milliseconds until the time given has passed.
  const auto fin = std::chrono::steady_clock::now() + attente;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) abandonner(errno);
    if (std::chrono::steady_clock::now() >= fin) {
      ::close(fd_);
      fd_ = -1;
      throw Erreur_es(Es_verrou_occupe);
    }
    ::usleep(5000);
  }
}

Verrou_fichier::~Verrou_fichier() {
  // Closing the last descriptor lets go of the lock.
  if (fd_ >= 0) ::close(fd_);
}

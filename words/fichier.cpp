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
constexpr char Prefixe_temporaire[] = ".kadro-";

// A save cut short (the program killed, the machine stopped) leaves its
// temporary file behind. One that has not been touched for an hour belongs to
// no save under way in either program, and goes.
void effacer_temporaires_abandonnes(const std::string& repertoire) {
  DIR* dossier = ::opendir(repertoire.c_str());
  if (!dossier) return;
  const std::time_t limite = std::time(nullptr) - 3600;
  while (const dirent* entree = ::readdir(dossier)) {
    std::string nom = entree->d_name;
    if (nom.rfind(Prefixe_temporaire, 0) != 0) continue;
    std::string chemin = repertoire + "/" + nom;
    struct stat info {};
    if (::lstat(chemin.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_mtime < limite)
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
  return Ecrire_atomique_par_morceaux(
      nom, [&](const Ecrire_morceau& ecrire) { ecrire(contenu); }, avant_remplacement);
}

bool Ecrire_atomique_par_morceaux(const std::string& nom, const std::function<void(const Ecrire_morceau&)>& produire,
                                  const std::function<bool()>& avant_remplacement) {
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

  std::string modele = repertoire_de(chemin) + "/" + Prefixe_temporaire + "XXXXXX";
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
  // superuser may give a file away, so a refusal is no failure.
  if (existe && (ancien.st_uid != ::geteuid() || ancien.st_gid != ::getegid()) &&
      ::fchown(fd, ancien.st_uid, ancien.st_gid) != 0 && errno != EPERM) {
    abandonner(errno);
  }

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
  if (::close(fd) != 0) {
    int numero = errno;
    ::unlink(modele.c_str());
    throw Erreur_es::depuis_errno(numero);
  }
  if (avant_remplacement && !avant_remplacement()) {
    ::unlink(modele.c_str());
    return false;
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
  effacer_temporaires_abandonnes(repertoire_de(chemin));
  return true;
}

Verrou_fichier::Verrou_fichier(const std::string& nom) {
  // Beside the file itself, so that two links to one file share one lock.
  const std::string chemin = Fichier_vise(nom);
  const auto barre = chemin.rfind('/');
  const std::string verrou = barre == std::string::npos
                                 ? "." + chemin + ".verrou"
                                 : chemin.substr(0, barre + 1) + "." + chemin.substr(barre + 1) + ".verrou";
  do {
    fd_ = ::open(verrou.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) throw Erreur_es::depuis_errno(errno);
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    const int numero = errno;
    ::close(fd_);
    fd_ = -1;
    throw Erreur_es::depuis_errno(numero);
  }
}

Verrou_fichier::~Verrou_fichier() {
  // Closing the last descriptor lets go of the lock.
  if (fd_ >= 0) ::close(fd_);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading `perso`: the one reader of its lines, the game's words, the
// editor's load and the encodings it refuses.
#include "words/perso.h"

#include "words/erreur_es.h"
#include "words/fichier.h"
#include "words/perso_interne.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace perso_interne;

namespace {

constexpr int Fin = -1;

// Bytes of a text file, from a file or from memory; a UTF-16 text comes out
// in UTF-8.
class Source {
public:
  explicit Source(Fichier* fichier, std::int64_t limite = -1) : fichier_(fichier), limite_(limite) {}
  bool tronquee() const { return tronquee_; }
  explicit Source(std::string_view memoire) : memoire_(memoire) {}

  int regarder() {
    if (pos_ == donnees_.size() && !remplir()) return Fin;
    return static_cast<unsigned char>(donnees_[pos_]);
  }
  int lire() {
    int c = regarder();
    if (c != Fin) ++pos_;
    return c;
  }
  // The bytes from here to the next CR or LF, or to the end of what is
  // buffered, and past them. Empty at a line end or at the end of the text.
  std::string_view morceau_de_ligne() {
    if (pos_ == donnees_.size() && !remplir()) return {};
    const std::size_t debut = pos_;
    while (pos_ < donnees_.size() && donnees_[pos_] != '\r' && donnees_[pos_] != '\n') ++pos_;
    return donnees_.substr(debut, pos_ - debut);
  }
  // Skips the byte order marks at the start of the text, however many. A
  // mark the end of a piece cuts in two is joined to the rest of it in the
  // next piece, so that a file reads as the same bytes in memory do.
  void sauter_les_marques() {
    while (regarder() != Fin) {
      const std::string_view reste = donnees_.substr(pos_);
      if (reste.substr(0, Marque_ordre_utf8.size()) == Marque_ordre_utf8) {
        pos_ += Marque_ordre_utf8.size();
        continue;
      }
      if (reste.size() >= Marque_ordre_utf8.size() || Marque_ordre_utf8.substr(0, reste.size()) != reste) return;
      std::string joint(reste);
      pos_ = donnees_.size();
      const bool suite = remplir();
      if (suite) joint.append(donnees_);
      joint_ = std::move(joint);
      donnees_ = joint_;
      pos_ = 0;
      if (!suite) return;  // the end of the text: part of a mark is no mark
    }
  }

private:
  // The next piece of raw bytes, empty at the end.
  std::string_view brut() {
    if (!fichier_) {
      std::string_view tout = memoire_;
      memoire_ = {};
      return tout;
    }
    if (termine_) return {};
    std::size_t voulus = tampon_.size();
    if (limite_ >= 0) {
      if (lus_ >= std::uint64_t(limite_)) {
        // The limit reached: the rest is left unread, unless there is none.
        char octet;
        tronquee_ = fichier_->lire(&octet, 1) == 1;
        termine_ = true;
        return {};
      }
      voulus = std::size_t(std::min<std::uint64_t>(voulus, std::uint64_t(limite_) - lus_));
    }
    const std::size_t n = fichier_->lire(tampon_.data(), voulus);
    lus_ += n;
    if (n == 0) termine_ = true;
    return {tampon_.data(), n};
  }
  bool remplir() {
    for (;;) {
      std::string_view octets = brut();
      if (premier_) {
        premier_ = false;
        if (const int marque = marque_utf16(octets)) {
          utf16_.emplace(marque == 2);
          octets.remove_prefix(2);
        }
      }
      pos_ = 0;
      if (!utf16_) {
        donnees_ = octets;
        return !octets.empty();
      }
      converti_.clear();
      if (octets.empty()) utf16_->finir(converti_);
      else utf16_->convertir(octets, converti_);
      donnees_ = converti_;
      if (!converti_.empty()) return true;
      if (octets.empty()) return false;
    }
  }

  Fichier* fichier_ = nullptr;
  std::int64_t limite_ = -1;
  std::uint64_t lus_ = 0;
  bool tronquee_ = false;
  std::string_view memoire_;
  std::array<char, 65536> tampon_{};
  std::string_view donnees_;
  std::size_t pos_ = 0;
  bool termine_ = false;
  bool premier_ = true;
  std::optional<Utf16> utf16_;
  std::string converti_;
  std::string joint_;  // a mark cut by the end of a piece, and that next piece
};

Lecture_perso lire(Source& s, std::size_t longueur_max, const Recevoir_ligne& recevoir) {
  Lecture_perso r;
  // Text editors put a byte order mark in front of the count; the game never
  // writes one. Files put end to end may hold it twice or more.
  s.sauter_les_marques();
  // The count is not trusted: players add lines without raising it, and
  // every line that follows is read. Any run of CR and LF ends a line, so
  // that LF, CR LF, CR and CR CR LF files read alike, and the empty lines
  // such runs make are no words.
  Classeur_de_lignes classeur;
  std::string ligne;
  bool blanche = true;  // of the whole line, also past what is kept of it
  // Cut lines lose the blanks before them, which make no word, and keep
  // longueur_max bytes of the rest (the first line twice that, for a count
  // before its text), then the first byte that is no blank, if any: a line
  // handed over longer than longueur_max went on past the cut, and without
  // the blanks around it is too long to be a word, as it is whole.
  const bool couper = longueur_max != Lignes_entieres;
  bool debordee = false;
  auto plafond_de_ligne = [&] { return couper && classeur.avant_la_premiere() ? 2 * longueur_max : longueur_max; };
  std::size_t plafond = plafond_de_ligne();
  for (;;) {
    // A line's bytes are taken a run at a time, up to its end.
    if (std::string_view morceau = s.morceau_de_ligne(); !morceau.empty()) {
      // Most runs are a word of a few letters: taken at once.
      if (morceau.size() <= plafond - std::min(plafond, ligne.size()) &&
          morceau.find(Fin_de_texte) == std::string_view::npos &&
          (!couper || !blanche || static_cast<unsigned char>(morceau[0]) > 0x20)) {
        blanche = blanche && toute_blanche(morceau);
        ligne.append(morceau);
        continue;
      }
      for (char c : morceau) {
        if (c == Fin_de_texte) continue;
        const bool blanc_ici = static_cast<unsigned char>(c) <= 0x20;
        if (couper && blanche && blanc_ici) continue;
        blanche = blanche && blanc_ici;
        if (ligne.size() < plafond) {
          ligne.push_back(c);
        } else if (!blanc_ici && !debordee) {
          ligne.push_back(c);
          debordee = true;
        }
        if (debordee) break;  // nothing more of this run changes the line
      }
      continue;
    }
    const int c = s.lire();
    if (const Ligne_classee l = classeur.classer(ligne, blanche); l.mot) {
      ++r.lignes;
      recevoir(l.texte);
    }
    if (c == Fin) break;
    ligne.clear();
    blanche = true;
    debordee = false;
    plafond = plafond_de_ligne();
  }
  r.compte = classeur.compte();
  r.ligne_de_compte = classeur.ligne_de_compte();
  return r;
}

// The game words already taken, as numbers: 5 bits a letter and the
// length. At most 10000 words of each length are ever taken, so a table of
// 65536 places is never half full, and costs one allocation a read.
class Mots_vus {
public:
  Mots_vus() : places_(std::size_t(1) << Bits, 0) {}
  // False when the word was already taken.
  bool prendre(const std::string& mot) {
    std::uint64_t cle = mot.size();
    for (char c : mot) cle = (cle << 5) | std::uint64_t(c - 'A' + 1);
    std::size_t i = std::size_t((cle * 0x9E3779B97F4A7C15ULL) >> (64 - Bits));
    for (;; i = (i + 1) & (places_.size() - 1)) {
      if (places_[i] == cle) return false;
      if (places_[i] == 0) {
        places_[i] = cle;
        return true;
      }
    }
  }

private:
  static constexpr int Bits = 16;
  std::vector<std::uint64_t> places_;
};

// Thrown by the game's reading to stop once it has all the words it keeps.
struct Listes_completes {};

Mots_perso_jeu Mots_perso_de_lignes(const std::function<bool(const Recevoir_ligne&)>& lire_lignes) {
  Mots_perso_jeu mots;
  Mots_vus vus;
  int pleines = 0;
  std::string jeu;
  try {
    mots.tronque = lire_lignes([&](std::string_view ligne) {
      if (Ligne_trop_longue(ligne)) return;
      mot_du_jeu(ligne, jeu);
      if (!Listes_perso_t::longueur_valide(jeu.size())) return;
      auto& liste = mots.par_longueur[Listes_perso_t::index(jeu.size())];
      if (liste.size() >= std::size_t(Nombre_mots_perso_max) || !vus.prendre(jeu)) return;
      liste.push_back(jeu);
      if (liste.size() == std::size_t(Nombre_mots_perso_max) && ++pleines == 3) throw Listes_completes{};
    });
  } catch (const Listes_completes&) {
  }
  return mots;
}

}  // namespace

Lecture_perso Lire_octets_perso(std::string_view octets, std::size_t longueur_max, const Recevoir_ligne& recevoir) {
  Source s(octets);
  return lire(s, longueur_max, recevoir);
}

Lecture_perso Lire_fichier_perso(const std::string& chemin, std::size_t longueur_max, const Recevoir_ligne& recevoir,
                                 std::int64_t octets_max) {
  Fichier fichier(chemin, O_RDONLY);
  auto source = std::make_unique<Source>(&fichier, octets_max);
  Lecture_perso r = lire(*source, longueur_max, recevoir);
  r.tronquee = source->tronquee();
  fichier.fermer();
  return r;
}

Mots_perso_jeu Charger_perso(const std::string& chemin) {
  return Mots_perso_de_lignes([&](const Recevoir_ligne& r) {
    return Lire_fichier_perso(chemin, Longueur_mot_gardee, r, Taille_perso_lue_max).tronquee;
  });
}

Mots_perso_jeu Mots_perso_de_octets(std::string_view octets) {
  return Mots_perso_de_lignes([&](const Recevoir_ligne& r) {
    Lire_octets_perso(octets, Longueur_mot_gardee, r);
    return false;
  });
}

Listes_perso_t Perso_de_octets(std::string_view octets) {
  Listes_perso_t perso;
  Lire_octets_perso(octets, Lignes_entieres, [&](std::string_view ligne) { Ranger_ligne(perso, ligne); });
  return perso;
}

std::int64_t perso_interne::taille_de(const std::string& chemin) {
  struct stat info {};
  if (::stat(chemin.c_str(), &info) != 0) {
    if (errno == ENOENT) return -1;
    throw Erreur_es::depuis_errno(errno);
  }
  if (S_ISDIR(info.st_mode)) throw Erreur_es(Es_dossier);
  return std::int64_t(info.st_size);
}

void perso_interne::refuser_trop_grand(std::int64_t taille) {
  if (taille > Taille_perso_lue_max) throw Erreur_es(Es_trop_grand);
}

std::size_t Debut_du_texte(std::string_view o) {
  // Byte order marks, then the blanks, the sign and the digits of a count,
  // and the blanks and line ends after it: what a save rewrites or puts
  // first is never weighed, so that a file the editor takes stays one it
  // takes once saved.
  std::size_t i = 0;
  while (o.substr(i, 3) == "\xEF\xBB\xBF") i += 3;
  auto blancs = [&] {
    while (i < o.size() && static_cast<unsigned char>(o[i]) <= 0x20) ++i;
  };
  blancs();
  int32_t compte = 0;
  if (const std::size_t fin = fin_du_compte(o.substr(i), compte); fin != Pas_de_compte) i += fin;
  return i;
}

bool Encodage_inconnu(std::string_view debut) {
  if (debut.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4) || debut.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4))
    return true;
  if (marque_utf16(debut)) return false;
  debut = debut.substr(Debut_du_texte(debut), Octets_juges_encodage);
  std::size_t avec_zero = 0, paires = 0;
  for (std::size_t i = 0; i + 1 < debut.size(); i += 2) {
    const bool a = debut[i] == 0, b = debut[i + 1] == 0;
    if (a && b) continue;  // a file padded with zeros holds no text there
    ++paires;
    avec_zero += a != b;
  }
  return avec_zero >= 2 && avec_zero * 2 >= paires;
}

namespace {
void refuser_encodage(Fichier& fichier) {
  // Enough of the file to hold its judged bytes past a count line of any
  // length.
  std::string debut;
  std::array<char, 4096> morceau;
  std::size_t vu = 0;  // what the start held when last looked at
  for (;;) {
    const std::size_t n = fichier.lire(morceau.data(), morceau.size());
    debut.append(morceau.data(), n);
    if (n == 0) break;
    // Looked at each time it has doubled: a count line or blank lines of
    // any length are gone over a few times in all, not once a piece.
    if (debut.size() < 2 * vu) continue;
    vu = debut.size();
    if (debut.size() > Debut_du_texte(debut) + Octets_juges_encodage) break;
  }
  if (Encodage_inconnu(debut)) throw Erreur_es(Es_encodage_inconnu);
}
}  // namespace

bool Lire_perso(Listes_perso_t& perso, const std::string& chemin) {
  perso.vider();
  const std::int64_t taille = taille_de(chemin);
  if (taille < 0) {
    try {
      Ecrire_atomique(chemin, "0\r\n");
    } catch (const Erreur_es& e) {
      // No file, and none can be made: the folder is the player's to mend.
      if (e.code() == Es_acces_refuse) throw Erreur_es(Es_creation_refusee);
      throw;
    }
    return true;
  }
  refuser_trop_grand(taille);
  {
    Fichier fichier(chemin, O_RDONLY);
    refuser_encodage(fichier);
  }
  perso.taille_fichier = taille;
  // Half a dictionary is no dictionary: the lists hold all of the file or
  // nothing, so that nothing half read can be saved over the whole. The
  // file is read a piece at a time; only the listed words are kept.
  try {
    Lire_fichier_perso(chemin, Lignes_entieres, [&](std::string_view ligne) { Ranger_ligne(perso, ligne); });
  } catch (...) {
    perso.vider();
    throw;
  }
  return perso.lignes() == 0;
}

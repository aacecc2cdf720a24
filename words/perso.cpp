// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/perso.h"

#include "words/capitales.h"
#include "words/erreur_es.h"
#include "words/fichier.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int Fin = -1;
constexpr std::string_view Marque_ordre_utf8 = "\xEF\xBB\xBF";
// Old editors end the text with this byte; it is no letter of any word.
constexpr char Fin_de_texte = 0x1A;

// Bytes of a text file, from a file or from memory.
class Source {
public:
  explicit Source(Fichier* fichier) : fichier_(fichier) {}
  explicit Source(std::string_view memoire) : donnees_(memoire) {}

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
  // Skips the given bytes when the text goes on with them. Only for the
  // start of the text, where the first fill holds them whole.
  bool sauter(std::string_view octets) {
    if (regarder() == Fin || donnees_.substr(pos_, octets.size()) != octets) return false;
    pos_ += octets.size();
    return true;
  }

private:
  bool remplir() {
    if (!fichier_ || termine_) return false;
    std::size_t n = fichier_->lire(tampon_.data(), tampon_.size());
    if (n == 0) {
      termine_ = true;
      return false;
    }
    donnees_ = std::string_view(tampon_.data(), n);
    pos_ = 0;
    return true;
  }

  Fichier* fichier_ = nullptr;
  std::array<char, 65536> tampon_{};
  std::string_view donnees_;
  std::size_t pos_ = 0;
  bool termine_ = false;
};

bool fin_de_ligne(int c) { return c == '\r' || c == '\n'; }

// Line 1: blanks, line ends and control characters skipped, then a decimal
// integer up to the next such character. An empty file gives 0.
int32_t lire_compte(Source& s) {
  while (s.regarder() != Fin && s.regarder() <= 0x20) s.lire();
  std::string jeton;
  while (s.regarder() != Fin && s.regarder() > 0x20) {
    int c = s.lire();
    // Anything that long is no number of the game's; stop keeping it.
    if (jeton.size() < 32) jeton.push_back(static_cast<char>(c));
    else jeton = "x";
  }
  if (jeton.empty()) return 0;
  std::size_t i = 0;
  bool negatif = false;
  if (jeton[0] == '+' || jeton[0] == '-') {
    negatif = jeton[0] == '-';
    i = 1;
  }
  if (i == jeton.size()) throw Erreur_es(Es_saisie_numerique);
  long long valeur = 0;
  for (; i < jeton.size(); ++i) {
    if (jeton[i] < '0' || jeton[i] > '9') throw Erreur_es(Es_saisie_numerique);
    valeur = valeur * 10 + (jeton[i] - '0');
    if (valeur > 2147483648LL) throw Erreur_es(Es_saisie_numerique);
  }
  if (negatif) valeur = -valeur;
  if (valeur > INT32_MAX || valeur < INT32_MIN) throw Erreur_es(Es_saisie_numerique);
  return static_cast<int32_t>(valeur);
}

Lecture_perso lire(Source& s, std::size_t longueur_max, const Recevoir_ligne& recevoir) {
  Lecture_perso r;
  // Text editors put a byte order mark in front of the count; the game never
  // writes one, and no count starts with these bytes.
  s.sauter(Marque_ordre_utf8);
  r.compte = lire_compte(s);
  // The rest of line 1 is no word.
  while (s.regarder() != Fin && !fin_de_ligne(s.regarder())) s.lire();
  // The count is not trusted: players add lines without raising it, and
  // every line that follows is read. Any run of CR and LF ends a line, so
  // that LF, CR LF, CR and CR CR LF files read alike, and the empty lines
  // such runs make are no words.
  std::string ligne;
  bool blanche = true;  // of the whole line, also past what is kept of it
  for (;;) {
    // A line's bytes are taken a run at a time, up to its end.
    if (std::string_view morceau = s.morceau_de_ligne(); !morceau.empty()) {
      // Most runs are a word of a few letters: taken at once.
      if (morceau.size() <= longueur_max - std::min(longueur_max, ligne.size()) &&
          morceau.find(Fin_de_texte) == std::string_view::npos) {
        blanche = blanche && std::all_of(morceau.begin(), morceau.end(),
                                         [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
        ligne.append(morceau);
        continue;
      }
      for (char c : morceau) {
        if (c == Fin_de_texte) continue;
        blanche = blanche && static_cast<unsigned char>(c) <= 0x20;
        if (ligne.size() < longueur_max) ligne.push_back(c);
        else if (!blanche) break;  // nothing more of this run is kept or changes the line
      }
      continue;
    }
    const int c = s.lire();
    if (!blanche) {
      ++r.lignes;
      recevoir(ligne);
    }
    if (c == Fin) break;
    ligne.clear();
    blanche = true;
  }
  return r;
}

// The letters of a word, as code points: UTF-8 when the bytes are UTF-8
// with at least one letter beyond ASCII, else one byte a letter, read as the
// Windows code page that hand-made files of the game used (Latin-1 with Œ, Š,
// Ž and Ÿ in the bytes that Latin-1 leaves to control characters).
std::u32string lettres_de(std::string_view octets) {
  std::u32string utf8;
  bool au_dela_ascii = false;
  for (std::size_t i = 0; i < octets.size();) {
    const auto o = static_cast<unsigned char>(octets[i]);
    const int suite = o < 0x80 ? 0 : (o >= 0xC2 && o <= 0xDF) ? 1 : (o >= 0xE0 && o <= 0xEF) ? 2
                    : (o >= 0xF0 && o <= 0xF4) ? 3 : -1;
    bool valide = suite >= 0 && i + std::size_t(suite) < octets.size();
    char32_t point = valide ? char32_t(suite == 0 ? o : o & (0x3F >> suite)) : 0;
    for (int k = 1; valide && k <= suite; ++k) {
      const auto c = static_cast<unsigned char>(octets[i + std::size_t(k)]);
      valide = (c & 0xC0) == 0x80;
      point = (point << 6) | (c & 0x3F);
    }
    // Overlong forms and surrogates are not UTF-8.
    if (valide && suite == 2) valide = point >= 0x800 && (point < 0xD800 || point > 0xDFFF);
    if (valide && suite == 3) valide = point >= 0x10000 && point <= 0x10FFFF;
    if (!valide) {
      au_dela_ascii = false;
      break;
    }
    au_dela_ascii |= suite > 0;
    utf8.push_back(point);
    i += std::size_t(suite) + 1;
  }
  if (au_dela_ascii) return utf8;
  std::u32string octet_a_octet;
  for (char c : octets) {
    const auto o = static_cast<unsigned char>(c);
    switch (o) {
      case 0x8A: octet_a_octet.push_back(U'\u0160'); break;  // Š
      case 0x8C: octet_a_octet.push_back(U'\u0152'); break;  // Œ
      case 0x8E: octet_a_octet.push_back(U'\u017D'); break;  // Ž
      case 0x9A: octet_a_octet.push_back(U'\u0161'); break;  // š
      case 0x9C: octet_a_octet.push_back(U'\u0153'); break;  // œ
      case 0x9E: octet_a_octet.push_back(U'\u017E'); break;  // ž
      case 0x9F: octet_a_octet.push_back(U'\u0178'); break;  // Ÿ
      default: octet_a_octet.push_back(o); break;
    }
  }
  return octet_a_octet;
}

// The capital letters A to Z that stand for one letter as the game's own
// dictionary writes French words: no accents, ligatures in two letters.
// Empty when the letter has no such writing.
std::string_view sans_accent(char32_t l) {
  static constexpr std::string_view Latin1[64] = {
      // À Á Â Ã Ä Å Æ Ç
      "A", "A", "A", "A", "A", "A", "AE", "C",
      // È É Ê Ë Ì Í Î Ï
      "E", "E", "E", "E", "I", "I", "I", "I",
      // Ð Ñ Ò Ó Ô Õ Ö ×
      "", "N", "O", "O", "O", "O", "O", "",
      // Ø Ù Ú Û Ü Ý Þ ß
      "O", "U", "U", "U", "U", "Y", "", "",
      // à á â ã ä å æ ç
      "A", "A", "A", "A", "A", "A", "AE", "C",
      // è é ê ë ì í î ï
      "E", "E", "E", "E", "I", "I", "I", "I",
      // ð ñ ò ó ô õ ö ÷
      "", "N", "O", "O", "O", "O", "O", "",
      // ø ù ú û ü ý þ ÿ
      "O", "U", "U", "U", "U", "Y", "", "Y",
  };
  static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (l >= U'A' && l <= U'Z') return Alphabet.substr(l - U'A', 1);
  if (l >= U'a' && l <= U'z') return Alphabet.substr(l - U'a', 1);
  if (l >= 0xC0 && l <= 0xFF) return Latin1[l - 0xC0];
  switch (l) {
    case U'\u0152': case U'\u0153': return "OE";
    case U'\u0160': case U'\u0161': return "S";
    case U'\u017D': case U'\u017E': return "Z";
    case U'\u0178': return "Y";
    default: return {};
  }
}


// The line without the blanks and tabs around it.
std::string_view sans_blancs_autour(std::string_view ligne) {
  const auto debut = ligne.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  const auto fin = ligne.find_last_not_of(" \t");
  return ligne.substr(debut, fin - debut + 1);
}

void en_utf8(std::string& texte, char32_t l) {
  if (l < 0x80) {
    texte.push_back(char(l));
  } else if (l < 0x800) {
    texte.push_back(char(0xC0 | (l >> 6)));
    texte.push_back(char(0x80 | (l & 0x3F)));
  } else if (l < 0x10000) {
    texte.push_back(char(0xE0 | (l >> 12)));
    texte.push_back(char(0x80 | ((l >> 6) & 0x3F)));
    texte.push_back(char(0x80 | (l & 0x3F)));
  } else {
    texte.push_back(char(0xF0 | (l >> 18)));
    texte.push_back(char(0x80 | ((l >> 12) & 0x3F)));
    texte.push_back(char(0x80 | ((l >> 6) & 0x3F)));
    texte.push_back(char(0x80 | (l & 0x3F)));
  }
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

Mots_perso_jeu Mots_perso_de_lignes(const std::function<void(const Recevoir_ligne&)>& lire_lignes) {
  Mots_perso_jeu mots;
  Mots_vus vus;
  lire_lignes([&](std::string_view ligne) {
    std::string jeu = Mot_du_jeu(ligne);
    if (!Listes_perso_t::longueur_valide(jeu.size())) return;
    auto& liste = mots.par_longueur[Listes_perso_t::index(jeu.size())];
    if (liste.size() >= std::size_t(Nombre_mots_perso_max) || !vus.prendre(jeu)) return;
    liste.push_back(std::move(jeu));
  });
  return mots;
}

// Takes the last word of a list that choix picks out of it.
template <typename Choix>
std::optional<Mot_liste> retirer_dernier(std::vector<Mot_liste>& liste, Choix choix) {
  const auto m = std::find_if(liste.rbegin(), liste.rend(), choix);
  if (m == liste.rend()) return std::nullopt;
  Mot_liste retire = std::move(*m);
  liste.erase(std::next(m).base());
  return retire;
}

}  // namespace

Lecture_perso Lire_octets_perso(std::string_view octets, std::size_t longueur_max, const Recevoir_ligne& recevoir) {
  Source s(octets);
  return lire(s, longueur_max, recevoir);
}

Lecture_perso Lire_fichier_perso(const std::string& chemin, std::size_t longueur_max, const Recevoir_ligne& recevoir) {
  Fichier fichier(chemin, O_RDONLY);
  auto source = std::make_unique<Source>(&fichier);
  Lecture_perso r = lire(*source, longueur_max, recevoir);
  fichier.fermer();
  return r;
}

std::string Mot_du_jeu(std::string_view ligne) {
  const std::string_view mot = sans_blancs_autour(ligne);
  // The words the editor writes are already the game's.
  if (En_capitales(mot)) return std::string(mot);
  std::string jeu;
  for (char32_t l : lettres_de(mot)) {
    std::string_view capitales = sans_accent(l);
    if (capitales.empty()) return {};
    jeu += capitales;
  }
  return jeu;
}

std::string Texte_de_ligne(std::string_view ligne) {
  if (En_capitales(ligne)) return std::string(ligne);
  std::string texte;
  for (char32_t l : lettres_de(ligne)) en_utf8(texte, l);
  return texte;
}

namespace {
// A line's letters as the editor files it, its game word already worked out.
std::size_t longueur_listee(std::string_view ligne, const std::string& jeu) {
  return !jeu.empty() ? jeu.size() : lettres_de(sans_blancs_autour(ligne)).size();
}
}  // namespace

std::size_t Longueur_de_ligne(std::string_view ligne) { return longueur_listee(ligne, Mot_du_jeu(ligne)); }

Mots_perso_jeu Charger_perso(const std::string& chemin) {
  return Mots_perso_de_lignes([&](const Recevoir_ligne& r) { Lire_fichier_perso(chemin, Longueur_mot_gardee, r); });
}

Mots_perso_jeu Mots_perso_de_octets(std::string_view octets) {
  return Mots_perso_de_lignes([&](const Recevoir_ligne& r) { Lire_octets_perso(octets, Longueur_mot_gardee, r); });
}

bool Listes_perso_t::modifie() const {
  if (!supprimees.empty()) return true;
  for (const auto& l : listes)
    for (const Mot_liste& m : l)
      if (m.ajoute) return true;
  return false;
}

void Listes_perso_t::vider() {
  for (auto& l : listes) l.clear();
  gardees.clear();
  supprimees.clear();
}

bool Entree_valide(std::string_view texte) {
  return Listes_perso_t::longueur_valide(texte.size()) && En_capitales(texte);
}

namespace {
Ajout ajouter(Listes_perso_t& perso, std::string_view mot, bool ajoute) {
  if (!Entree_valide(mot)) return Ajout::Invalide;
  auto& liste = perso.liste(mot.size());
  for (const Mot_liste& m : liste)
    if (m.jeu == mot) return Ajout::Existant;
  if (liste.size() >= std::size_t(Mots_par_liste_max)) return Ajout::Liste_pleine;
  // A valid entry is capitals A to Z: shown and played as typed.
  const std::string tape(mot);
  liste.push_back({tape, tape, tape, ajoute});
  return Ajout::Fait;
}
}  // namespace

Ajout Ajouter_mot(Listes_perso_t& perso, std::string_view mot) { return ajouter(perso, mot, true); }

bool Supprimer_mot(Listes_perso_t& perso, std::string_view texte) {
  for (auto& liste : perso.listes)
    if (auto m = retirer_dernier(liste, [&](const Mot_liste& l) { return l.texte == texte; })) {
      // A word added in this session leaves no trace; one of the file is
      // deleted again from the file as it is at the save.
      if (!m->ajoute) perso.supprimees.push_back(std::move(m->octets));
      return true;
    }
  return false;
}

void Ranger_ligne(Listes_perso_t& perso, std::string_view ligne) {
  // The game word is worked out once: it gives the length, and it is kept.
  std::string jeu = Mot_du_jeu(ligne);
  const std::size_t longueur = longueur_listee(ligne, jeu);
  if (Listes_perso_t::longueur_valide(longueur) && perso.compte(longueur) < Mots_par_liste_max)
    perso.liste(longueur).push_back({std::string(ligne), Texte_de_ligne(ligne), std::move(jeu), false});
  else
    perso.gardees.emplace_back(ligne);
}

Listes_perso_t Perso_de_octets(std::string_view octets) {
  Listes_perso_t perso;
  // Room for the lines at once, so that a large file is not moved about as
  // the lists grow.
  const auto lignes = std::size_t(std::count(octets.begin(), octets.end(), '\n'));
  for (auto& liste : perso.listes) liste.reserve(std::min(lignes, std::size_t(Mots_par_liste_max)));
  Lire_octets_perso(octets, Lignes_entieres, [&](std::string_view ligne) { Ranger_ligne(perso, ligne); });
  return perso;
}

namespace {
// The file whole, or nothing when it is missing.
bool lire_tout(const std::string& chemin, std::string& octets) {
  struct stat info {};
  if (::stat(chemin.c_str(), &info) != 0) {
    if (errno == ENOENT) return false;
    throw Erreur_es::depuis_errno(errno);
  }
  Fichier fichier(chemin, O_RDONLY);
  octets.clear();
  std::array<char, 65536> tampon;
  for (std::size_t n; (n = fichier.lire(tampon.data(), tampon.size())) > 0;) octets.append(tampon.data(), n);
  fichier.fermer();
  return true;
}
}  // namespace

bool Lire_perso(Listes_perso_t& perso, const std::string& chemin) {
  perso.vider();
  std::string octets;
  if (!lire_tout(chemin, octets)) {
    Ecrire_atomique(chemin, "0\r\n");
    return true;
  }
  // Half a dictionary is no dictionary: the lists hold all of the file or
  // nothing, so that nothing half read can be saved over the whole.
  try {
    perso = Perso_de_octets(octets);
  } catch (...) {
    perso.vider();
    throw;
  }
  return perso.lignes() == 0;
}

std::string Contenu_perso(const Listes_perso_t& perso) {
  std::string contenu = std::to_string(perso.lignes()) + "\r\n";
  for (const auto& liste : perso.listes)
    for (const Mot_liste& m : liste) {
      contenu += m.octets;
      contenu += "\r\n";
    }
  for (const std::string& ligne : perso.gardees) {
    contenu += ligne;
    contenu += "\r\n";
  }
  return contenu;
}

bool Ecrire_perso(Listes_perso_t& perso, const std::string& chemin) {
  if (!perso.modifie()) return false;
  // What the file holds now: another editor, or the player's own, may have
  // saved it since it was read. A file gone meanwhile leaves this window's
  // dictionary as the one to write.
  Listes_perso_t fusion;
  std::string octets;
  if (lire_tout(chemin, octets)) {
    fusion = Perso_de_octets(octets);
    for (const std::string& ligne : perso.supprimees)
      retirer_dernier(fusion.liste(Longueur_de_ligne(ligne)), [&](const Mot_liste& m) { return m.octets == ligne; });
    for (const auto& liste : perso.listes)
      for (const Mot_liste& m : liste) {
        if (!m.ajoute) continue;
        // A full list still keeps the word, after the listed ones.
        if (ajouter(fusion, m.octets, false) == Ajout::Liste_pleine) fusion.gardees.push_back(m.octets);
      }
  } else {
    fusion = perso;
    for (auto& liste : fusion.listes)
      for (Mot_liste& m : liste) m.ajoute = false;
    fusion.supprimees.clear();
  }
  Ecrire_atomique(chemin, Contenu_perso(fusion));
  perso = std::move(fusion);
  return true;
}

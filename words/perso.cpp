// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/perso.h"

#include "words/erreur_es.h"
#include "words/fichier.h"

#include <cerrno>
#include <climits>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int Fin = -1;
constexpr std::string_view Marque_ordre_utf8 = "\xEF\xBB\xBF";
constexpr char Fin_de_texte = 0x1A;  // ends the text as the file's real end does

// Bytes of a text file, from a file or from memory, with 0x1A as an end.
class Source {
public:
  explicit Source(Fichier* fichier) : fichier_(fichier) {}
  explicit Source(std::string_view memoire) : donnees_(memoire) {}

  int regarder() {
    if (pos_ == donnees_.size() && !remplir()) return Fin;
    char c = donnees_[pos_];
    if (c == Fin_de_texte) {
      termine_ = true;
      return Fin;
    }
    return static_cast<unsigned char>(c);
  }
  int lire() {
    int c = regarder();
    if (c != Fin) ++pos_;
    return c;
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

// Line 1: blanks and control characters skipped, then a decimal integer up
// to the next such character. An empty file gives 0.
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

// Everything up to and including the next CR, and one LF right after it.
void sauter_fin_de_ligne(Source& s) {
  for (;;) {
    int c = s.lire();
    if (c == Fin) return;
    if (c == '\r') break;
  }
  if (s.regarder() == '\n') s.lire();
}

Lecture_perso lire(Source& s, int32_t plafond,
                   const std::function<void(std::string_view)>& recevoir) {
  Lecture_perso r;
  // Text editors put a byte order mark in front of the count; the game never
  // writes one, and no count starts with these bytes.
  s.sauter(Marque_ordre_utf8);
  r.compte = lire_compte(s);
  sauter_fin_de_ligne(s);
  int32_t n = r.compte < 0 ? 0 : r.compte;
  if (plafond != Sans_plafond && n > plafond) n = plafond;
  r.demandes = n;
  std::string mot;
  for (int32_t k = 0; k < n; ++k) {
    if (s.regarder() == Fin) break;  // every line from here on is empty
    mot.clear();
    for (int c = s.regarder(); c != Fin && c != '\r'; c = s.regarder()) {
      s.lire();
      if (mot.size() < Longueur_mot_gardee) mot.push_back(static_cast<char>(c));
    }
    sauter_fin_de_ligne(s);
    ++r.lus;
    recevoir(mot);
  }
  return r;
}

bool en_capitales(std::string_view mot) {
  for (char c : mot)
    if (c < 'A' || c > 'Z') return false;
  return true;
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

}  // namespace

Lecture_perso Lire_octets_perso(std::string_view octets, int32_t plafond,
                                const std::function<void(std::string_view)>& recevoir) {
  Source s(octets);
  return lire(s, plafond, recevoir);
}

Lecture_perso Lire_fichier_perso(const std::string& chemin, int32_t plafond,
                                 const std::function<void(std::string_view)>& recevoir) {
  Fichier fichier(chemin, O_RDONLY);
  auto source = std::make_unique<Source>(&fichier);
  Lecture_perso r = lire(*source, plafond, recevoir);
  fichier.fermer();
  return r;
}

void Listes_perso_t::vider() {
  for (int l = 0; l < 3; ++l) {
    for (int p = 1; p <= comptes[l]; ++p) listes[l][p].clear();
    comptes[l] = 0;
  }
}

bool Entree_valide(std::string_view texte) {
  if (!Listes_perso_t::longueur_valide(texte.size())) return false;
  for (char c : texte)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

Ajout Ajouter_mot(Listes_perso_t& listes, int32_t& total, std::string_view mot) {
  if (!Entree_valide(mot)) return Ajout::Invalide;
  for (int p = 1; p <= listes.compte(mot.size()); ++p)
    if (listes.mot(mot.size(), p) == mot) return Ajout::Existant;
  if (listes.compte(mot.size()) >= Mots_par_liste_max) return Ajout::Liste_pleine;
  int32_t& compte = listes.compte(mot.size());
  ++compte;
  listes.mot(mot.size(), compte) = std::string(mot);
  ++total;
  return Ajout::Fait;
}

bool Supprimer_mot(Listes_perso_t& listes, int32_t& total, std::string_view mot) {
  if (!Listes_perso_t::longueur_valide(mot.size())) return false;
  int32_t& compte = listes.compte(mot.size());
  int trouve = 0;
  for (int p = 1; p <= compte; ++p)
    if (listes.mot(mot.size(), p) == mot) trouve = p;
  if (trouve == 0) return false;
  for (int p = trouve; p < compte; ++p)
    listes.mot(mot.size(), p) = std::move(listes.mot(mot.size(), p + 1));
  listes.mot(mot.size(), compte).clear();
  --compte;
  --total;
  return true;
}

bool Lire_perso(Listes_perso_t& listes, int32_t& total, const std::string& chemin) {
  struct stat info {};
  if (::stat(chemin.c_str(), &info) != 0) {
    if (errno != ENOENT) throw Erreur_es::depuis_errno(errno);
    Ecrire_atomique(chemin, "0\r\n");
  }
  listes.vider();
  total = 0;
  Lecture_perso r;
  try {
    r = Lire_fichier_perso(chemin, Sans_plafond, [&](std::string_view mot) {
      if (!Listes_perso_t::longueur_valide(mot.size())) return;
      int32_t& compte = listes.compte(mot.size());
      if (compte >= Mots_par_liste_max) return;
      ++compte;
      listes.mot(mot.size(), compte) = std::string(mot);
    });
  } catch (...) {
    // Half a dictionary is no dictionary: the lists hold all of the file or
    // nothing, so that nothing half read can be saved over the whole.
    listes.vider();
    throw;
  }
  // The total counts the words the lists really hold, so that the next save
  // writes a count line that matches its word lines.
  total = listes.somme();
  return r.compte <= 0;
}

std::string Contenu_perso(const Listes_perso_t& listes, int32_t total) {
  std::string contenu = std::to_string(total) + "\r\n";
  contenu.reserve(contenu.size() + std::size_t(listes.somme()) * 10);
  for (std::size_t longueur = 6; longueur <= 8; ++longueur) {
    for (int p = 1; p <= listes.compte(longueur); ++p) {
      contenu += listes.mot(longueur, p);
      contenu += "\r\n";
    }
  }
  return contenu;
}

void Ecrire_perso(const Listes_perso_t& listes, int32_t total, const std::string& chemin) {
  Ecrire_atomique(chemin, Contenu_perso(listes, total));
}

std::string Mot_du_jeu(std::string_view mot) {
  // The words the editor writes are already the game's.
  if (en_capitales(mot)) return std::string(mot);
  std::string jeu;
  for (char32_t l : lettres_de(mot)) {
    std::string_view capitales = sans_accent(l);
    if (capitales.empty()) return {};
    jeu += capitales;
  }
  return jeu;
}

std::array<int32_t, 3> Compter_perso(const std::string& chemin) {
  std::array<int32_t, 3> comptes{};
  Lire_fichier_perso(chemin, Sans_plafond, [&](std::string_view mot) {
    const std::size_t longueur = en_capitales(mot) ? mot.size() : Mot_du_jeu(mot).size();
    if (Listes_perso_t::longueur_valide(longueur)) ++comptes[Listes_perso_t::index(longueur)];
  });
  return comptes;
}

int32_t Charger_perso(Table_mots_t& table, const std::string& chemin) {
  int slot = Nombre_mots_integres;
  Lecture_perso r = Lire_fichier_perso(chemin, Nombre_mots_perso_max, [&](std::string_view mot) {
    table.mots[slot] = Mot_du_jeu(mot);
    table.categories[slot] = Categorie_perso;
    ++slot;
  });
  for (; slot < Nombre_mots_integres + r.demandes; ++slot) {
    table.mots[slot].clear();
    table.categories[slot] = Categorie_perso;
  }
  return r.demandes;
}

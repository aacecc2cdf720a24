// SPDX-License-Identifier: GPL-3.0-or-later
// The text of `perso`: its encodings, and a line's letters as the game plays
// them and as the player sees them.
#include "words/capitales.h"
#include "words/perso.h"
#include "words/perso_interne.h"

#include <string>

namespace perso_interne {

void Utf16::convertir(std::string_view octets, std::string& sortie) {
  for (char c : octets) {
    if (!moitie_) {
      moitie_ = static_cast<unsigned char>(c) | 0x100;
      continue;
    }
    const unsigned a = moitie_ & 0xFF, b = static_cast<unsigned char>(c);
    moitie_ = 0;
    const char32_t unite = gros_boutiste_ ? (a << 8 | b) : (b << 8 | a);
    if (haute_) {
      const char32_t haute = haute_;
      haute_ = 0;
      if (unite >= 0xDC00 && unite <= 0xDFFF) {
        en_utf8(sortie, 0x10000 + ((haute - 0xD800) << 10) + (unite - 0xDC00));
        continue;
      }
      en_utf8(sortie, 0xFFFD);
    }
    if (unite >= 0xD800 && unite <= 0xDBFF) haute_ = unite;
    else if (unite >= 0xDC00 && unite <= 0xDFFF) en_utf8(sortie, 0xFFFD);
    else en_utf8(sortie, unite);
  }
}

void Utf16::finir(std::string& sortie) {
  if (haute_) en_utf8(sortie, 0xFFFD);
  if (moitie_) en_utf8(sortie, 0xFFFD);
  haute_ = 0;
  moitie_ = 0;
}

int marque_utf16(std::string_view debut) {
  if (debut.substr(0, 2) == "\xFF\xFE") return 1;
  if (debut.substr(0, 2) == "\xFE\xFF") return 2;
  return 0;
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

}  // namespace perso_interne

using namespace perso_interne;

namespace {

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

// Blanks a player cannot tell from a space: the no-break ones, the wide
// and narrow ones of typesetting.
bool blanc(char32_t l) {
  return l <= 0x20 || l == 0xA0 || l == 0x1680 || (l >= 0x2000 && l <= 0x200A) || l == 0x2028 || l == 0x2029 ||
         l == 0x202F || l == 0x205F || l == 0x3000;
}

// Characters that show nothing at all: zero-width spaces and joiners, the
// byte order mark (left mid-file when files are put end to end), the soft
// hyphen.
bool invisible(char32_t l) {
  return l == 0x200B || l == 0x200C || l == 0x200D || l == 0x2060 || l == 0xFEFF || l == 0xAD;
}

// A letter and an accent written after it, as one letter (É for E and the
// combining acute accent), or 0 when French has no such letter. Small
// letters are their capitals' code plus 0x20.
char32_t composer(char32_t lettre, char32_t accent) {
  struct Composee {
    char32_t lettre, accent, resultat;
  };
  static constexpr Composee Composees[] = {
      {U'A', 0x300, 0xC0}, {U'A', 0x301, 0xC1}, {U'A', 0x302, 0xC2}, {U'A', 0x303, 0xC3}, {U'A', 0x308, 0xC4},
      {U'A', 0x30A, 0xC5}, {U'C', 0x327, 0xC7}, {U'E', 0x300, 0xC8}, {U'E', 0x301, 0xC9}, {U'E', 0x302, 0xCA},
      {U'E', 0x308, 0xCB}, {U'I', 0x300, 0xCC}, {U'I', 0x301, 0xCD}, {U'I', 0x302, 0xCE}, {U'I', 0x308, 0xCF},
      {U'N', 0x303, 0xD1}, {U'O', 0x300, 0xD2}, {U'O', 0x301, 0xD3}, {U'O', 0x302, 0xD4}, {U'O', 0x303, 0xD5},
      {U'O', 0x308, 0xD6}, {U'U', 0x300, 0xD9}, {U'U', 0x301, 0xDA}, {U'U', 0x302, 0xDB}, {U'U', 0x308, 0xDC},
      {U'Y', 0x301, 0xDD},
  };
  const bool petite = lettre >= U'a' && lettre <= U'z';
  const char32_t capitale = petite ? lettre - 0x20 : lettre;
  if (capitale == U'Y' && accent == 0x308) return petite ? 0xFF : 0x178;
  for (const Composee& c : Composees)
    if (c.lettre == capitale && c.accent == accent) return petite ? c.resultat + 0x20 : c.resultat;
  return 0;
}

// The characters as the player sees them: those that show nothing left
// out, accents written apart joined to their letters.
std::u32string visibles(const std::u32string& lettres) {
  std::u32string vues;
  vues.reserve(lettres.size());
  for (char32_t l : lettres) {
    if (invisible(l)) continue;
    if (!vues.empty())
      if (const char32_t jointe = composer(vues.back(), l)) {
        vues.back() = jointe;
        continue;
      }
    vues.push_back(l);
  }
  return vues;
}

// Without the blanks of any kind around it.
std::u32string_view sans_blancs(std::u32string_view lettres) {
  while (!lettres.empty() && blanc(lettres.front())) lettres.remove_prefix(1);
  while (!lettres.empty() && blanc(lettres.back())) lettres.remove_suffix(1);
  return lettres;
}

}  // namespace

void perso_interne::mot_du_jeu(std::string_view ligne, std::string& jeu) {
  jeu.clear();
  const std::string_view mot = sans_blancs_autour(ligne);
  // The words the editor writes are already the game's.
  if (En_capitales(mot)) {
    jeu.assign(mot);
    return;
  }
  const std::u32string vues = visibles(lettres_de(mot));
  for (char32_t l : sans_blancs(vues)) {
    std::string_view capitales = sans_accent(l);
    if (capitales.empty()) {
      jeu.clear();
      return;
    }
    jeu += capitales;
  }
}

std::string Mot_du_jeu(std::string_view ligne) {
  std::string jeu;
  mot_du_jeu(ligne, jeu);
  return jeu;
}

std::string Texte_de_ligne(std::string_view ligne) {
  if (En_capitales(ligne)) return std::string(ligne);
  std::string texte;
  // A line or paragraph separator would break the line in two in a list:
  // it shows as the sign of a line end, and the line stays one.
  for (char32_t l : visibles(lettres_de(ligne))) en_utf8(texte, l == 0x2028 || l == 0x2029 ? char32_t(0x2424) : l);
  return texte;
}

namespace perso_interne {
std::size_t longueur_listee(std::string_view ligne, const std::string& jeu) {
  return !jeu.empty() ? jeu.size() : sans_blancs(visibles(lettres_de(sans_blancs_autour(ligne)))).size();
}
}  // namespace perso_interne

std::size_t Longueur_de_ligne(std::string_view ligne) { return longueur_listee(ligne, Mot_du_jeu(ligne)); }

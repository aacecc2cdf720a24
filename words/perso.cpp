// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/perso.h"

#include "words/capitales.h"
#include "words/erreur_es.h"
#include "words/fichier.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <climits>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int Fin = -1;
constexpr std::string_view Marque_ordre_utf8 = "\xEF\xBB\xBF";
// Old editors end the text with this byte; it is no letter of any word.
constexpr char Fin_de_texte = 0x1A;

void en_utf8(std::string& texte, char32_t l);

// UTF-16 text turned into UTF-8 a piece at a time: a unit cut in two, or a
// high surrogate waiting for its pair, is kept for the next piece. A
// surrogate without its pair reads as U+FFFD.
class Utf16 {
public:
  explicit Utf16(bool gros_boutiste) : gros_boutiste_(gros_boutiste) {}
  void convertir(std::string_view octets, std::string& sortie) {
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
  // The end of the text: what is left over reads as U+FFFD.
  void finir(std::string& sortie) {
    if (haute_) en_utf8(sortie, 0xFFFD);
    if (moitie_) en_utf8(sortie, 0xFFFD);
    haute_ = 0;
    moitie_ = 0;
  }

private:
  bool gros_boutiste_;
  unsigned moitie_ = 0;  // a first byte, with 0x100 set
  char32_t haute_ = 0;
};

// The UTF-16 byte order mark at the start of a text: 1 little-endian, 2
// big-endian, 0 none.
int marque_utf16(std::string_view debut) {
  if (debut.substr(0, 2) == "\xFF\xFE") return 1;
  if (debut.substr(0, 2) == "\xFE\xFF") return 2;
  return 0;
}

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
  // Skips the given bytes when the text goes on with them. Only for the
  // start of the text, where the first fill holds them whole.
  bool sauter(std::string_view octets) {
    if (regarder() == Fin || donnees_.substr(pos_, octets.size()) != octets) return false;
    pos_ += octets.size();
    return true;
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
};

bool toute_blanche(std::string_view ligne) {
  return std::all_of(ligne.begin(), ligne.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

// A count at the start of a line: blanks, a sign, digits, then the end of
// the line or a blank. Gives the count (a number too large to hold as the
// nearest that is) and the place just after the digits, or npos when the
// line does not start with a number. The blanks after the number go with
// it: what follows them is the line's text.
constexpr std::size_t Pas_de_compte = std::string_view::npos;
std::size_t fin_du_compte(std::string_view ligne, int32_t& compte) {
  std::size_t i = 0;
  while (i < ligne.size() && static_cast<unsigned char>(ligne[i]) <= 0x20) ++i;
  bool negatif = false;
  if (i < ligne.size() && (ligne[i] == '+' || ligne[i] == '-')) negatif = ligne[i++] == '-';
  const std::size_t chiffres = i;
  long long valeur = 0;
  for (; i < ligne.size() && ligne[i] >= '0' && ligne[i] <= '9'; ++i)
    valeur = std::min(valeur * 10 + (ligne[i] - '0'), 1LL << 32);
  if (i == chiffres || (i < ligne.size() && static_cast<unsigned char>(ligne[i]) > 0x20)) return Pas_de_compte;
  compte = int32_t(std::clamp(negatif ? -valeur : valeur, (long long)INT32_MIN, (long long)INT32_MAX));
  while (i < ligne.size() && static_cast<unsigned char>(ligne[i]) <= 0x20) ++i;
  return i;
}

Lecture_perso lire(Source& s, std::size_t longueur_max, const Recevoir_ligne& recevoir) {
  Lecture_perso r;
  // Text editors put a byte order mark in front of the count; the game never
  // writes one.
  // Files put end to end may hold it twice or more.
  while (s.sauter(Marque_ordre_utf8)) {
  }
  // The count is not trusted: players add lines without raising it, and
  // every line that follows is read. Any run of CR and LF ends a line, so
  // that LF, CR LF, CR and CR CR LF files read alike, and the empty lines
  // such runs make are no words.
  std::string ligne;
  bool blanche = true;  // of the whole line, also past what is kept of it
  bool premiere = true;
  // Cut lines lose the blanks before them, which make no word, and keep
  // longueur_max bytes of the rest (the first line twice that, for a count
  // before its text), then the first byte that is no blank, if any: a line
  // handed over longer than longueur_max went on past the cut, and without
  // the blanks around it is too long to be a word, as it is whole.
  const bool couper = longueur_max != Lignes_entieres;
  bool debordee = false;
  for (;;) {
    const std::size_t plafond = couper && premiere ? 2 * longueur_max : longueur_max;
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
    if (!blanche) {
      std::string_view mot = ligne;
      bool reste_blanc = false;
      // The first line that is not blank is the count line when it starts
      // with a number; what follows the number is a line of its own.
      if (premiere) {
        premiere = false;
        if (const std::size_t fin = fin_du_compte(mot, r.compte); fin != Pas_de_compte) {
          r.ligne_de_compte = true;
          mot.remove_prefix(fin);
          reste_blanc = toute_blanche(mot);
        }
      }
      if (!reste_blanc) {
        ++r.lignes;
        recevoir(mot);
      }
    }
    if (c == Fin) break;
    ligne.clear();
    blanche = true;
    debordee = false;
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

// Thrown by the game's reading to stop once it has all the words it keeps.
struct Listes_completes {};

Mots_perso_jeu Mots_perso_de_lignes(const std::function<bool(const Recevoir_ligne&)>& lire_lignes) {
  Mots_perso_jeu mots;
  Mots_vus vus;
  int pleines = 0;
  try {
    mots.tronque = lire_lignes([&](std::string_view ligne) {
      if (Ligne_trop_longue(ligne)) return;
      std::string jeu = Mot_du_jeu(ligne);
      if (!Listes_perso_t::longueur_valide(jeu.size())) return;
      auto& liste = mots.par_longueur[Listes_perso_t::index(jeu.size())];
      if (liste.size() >= std::size_t(Nombre_mots_perso_max) || !vus.prendre(jeu)) return;
      liste.push_back(std::move(jeu));
      if (liste.size() == std::size_t(Nombre_mots_perso_max) && ++pleines == 3) throw Listes_completes{};
    });
  } catch (const Listes_completes&) {
  }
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

bool Ligne_trop_longue(std::string_view ligne) {
  std::size_t debut = 0, fin = ligne.size();
  while (debut < fin && static_cast<unsigned char>(ligne[debut]) <= 0x20) ++debut;
  while (fin > debut && static_cast<unsigned char>(ligne[fin - 1]) <= 0x20) --fin;
  return fin - debut > Longueur_mot_gardee;
}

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

std::string Mot_du_jeu(std::string_view ligne) {
  const std::string_view mot = sans_blancs_autour(ligne);
  // The words the editor writes are already the game's.
  if (En_capitales(mot)) return std::string(mot);
  const std::u32string vues = visibles(lettres_de(mot));
  std::string jeu;
  for (char32_t l : sans_blancs(vues)) {
    std::string_view capitales = sans_accent(l);
    if (capitales.empty()) return {};
    jeu += capitales;
  }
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

namespace {
// A line's letters as the editor files it, its game word already worked out.
std::size_t longueur_listee(std::string_view ligne, const std::string& jeu) {
  return !jeu.empty() ? jeu.size() : sans_blancs(visibles(lettres_de(sans_blancs_autour(ligne)))).size();
}
}  // namespace

std::size_t Longueur_de_ligne(std::string_view ligne) { return longueur_listee(ligne, Mot_du_jeu(ligne)); }

namespace {
// The listed length of a line of ASCII alone, worked out without decoding
// it: its characters once the blanks and control characters around it are
// left out, as Longueur_de_ligne gives it. Nothing for any other line.
// Large files are mostly such lines, and most of them no word.
std::optional<std::size_t> longueur_ascii(std::string_view ligne) {
  std::size_t debut = ligne.size(), fin = 0;
  for (std::size_t i = 0; i < ligne.size(); ++i) {
    const auto c = static_cast<unsigned char>(ligne[i]);
    if (c >= 0x80) return std::nullopt;
    if (c > 0x20) {
      debut = std::min(debut, i);
      fin = i + 1;
    }
  }
  return fin > debut ? fin - debut : 0;
}
}  // namespace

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

bool Listes_perso_t::modifie() const {
  if (!supprimees.empty()) return true;
  for (const auto& l : listes)
    for (const Mot_liste& m : l)
      if (m.ajoute) return true;
  return false;
}

void Listes_perso_t::vider() {
  for (auto& l : listes) l.clear();
  gardees = 0;
  taille_fichier = 0;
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
  // The file once saved: as read, the words added, this one, each with a
  // line end, and room for a longer count.
  std::int64_t taille = perso.taille_fichier + std::int64_t(mot.size()) + 2 + 16;
  for (const auto& l : perso.listes)
    for (const Mot_liste& m : l)
      if (m.ajoute) taille += std::int64_t(m.octets.size()) + 2;
  if (ajoute && taille > Taille_perso_max) return Ajout::Fichier_plein;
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
  if (const auto longueur = longueur_ascii(ligne);
      longueur && (!Listes_perso_t::longueur_valide(*longueur) || perso.compte(*longueur) >= Mots_par_liste_max)) {
    ++perso.gardees;
    return;
  }
  if (Ligne_trop_longue(ligne)) {
    ++perso.gardees;
    return;
  }
  // The game word is worked out once: it gives the length, and it is kept.
  std::string jeu = Mot_du_jeu(ligne);
  const std::size_t longueur = longueur_listee(ligne, jeu);
  if (Listes_perso_t::longueur_valide(longueur) && perso.compte(longueur) < Mots_par_liste_max)
    perso.liste(longueur).push_back({std::string(ligne), Texte_de_ligne(ligne), std::move(jeu), false});
  else
    ++perso.gardees;
}

Listes_perso_t Perso_de_octets(std::string_view octets) {
  Listes_perso_t perso;
  Lire_octets_perso(octets, Lignes_entieres, [&](std::string_view ligne) { Ranger_ligne(perso, ligne); });
  return perso;
}

namespace {
// The size of a file, or -1 when it is missing.
std::int64_t taille_de(const std::string& chemin) {
  struct stat info {};
  if (::stat(chemin.c_str(), &info) != 0) {
    if (errno == ENOENT) return -1;
    throw Erreur_es::depuis_errno(errno);
  }
  if (S_ISDIR(info.st_mode)) throw Erreur_es(Es_dossier);
  return std::int64_t(info.st_size);
}

// Text in an encoding the reader does not take whole: UTF-32 (its mark
// would read as UTF-16's), or UTF-16 without its mark, where most pairs of
// bytes hold one zero byte. Merged, either would come back spliced with
// lines of another encoding.
}  // namespace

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
  // A count as the readers take it: a sign, digits, then a blank or the end.
  std::size_t k = i;
  if (k < o.size() && (o[k] == '+' || o[k] == '-')) ++k;
  const std::size_t chiffres = k;
  while (k < o.size() && o[k] >= '0' && o[k] <= '9') ++k;
  if (k > chiffres && (k == o.size() || static_cast<unsigned char>(o[k]) <= 0x20)) {
    i = k;
    blancs();
  }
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

void refuser_trop_grand(std::int64_t taille) {
  if (taille > Taille_perso_lue_max) throw Erreur_es(Es_trop_grand);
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

std::string Contenu_perso(const Listes_perso_t& perso) {
  std::string contenu = std::to_string(perso.Total_perso()) + "\r\n";
  for (const auto& liste : perso.listes)
    for (const Mot_liste& m : liste) {
      contenu += m.octets;
      contenu += "\r\n";
    }
  return contenu;
}

Modifications_perso Modifications_de(const Listes_perso_t& perso) {
  Modifications_perso m;
  m.supprimees = perso.supprimees;
  for (const auto& liste : perso.listes)
    for (const Mot_liste& mot : liste)
      if (mot.ajoute) m.ajouts.push_back(mot.octets);
  return m;
}

namespace {
// One line of the file as it stands: its bytes, and the line end after it
// (CR LF, LF, CR or CR CR LF; none for a last line without one).
struct Ligne_brute {
  std::string_view texte;
  std::string_view fin;
};

// The lines of a text in order, line ends included, so that putting them
// end to end gives the text back byte for byte.
class Lignes_brutes {
public:
  explicit Lignes_brutes(std::string_view texte) : texte_(texte) {}
  bool suivante(Ligne_brute& ligne) {
    if (pos_ >= texte_.size()) return false;
    std::size_t fin = pos_;
    while (fin < texte_.size() && texte_[fin] != '\r' && texte_[fin] != '\n') ++fin;
    ligne.texte = texte_.substr(pos_, fin - pos_);
    std::size_t apres = fin;
    for (std::string_view f : {"\r\r\n", "\r\n", "\n", "\r"})
      if (texte_.substr(fin, f.size()) == f) {
        apres = fin + f.size();
        break;
      }
    ligne.fin = texte_.substr(fin, apres - fin);
    pos_ = apres;
    return true;
  }

private:
  std::string_view texte_;
  std::size_t pos_ = 0;
};

// A line as the readers see it: without its 0x1A bytes.
std::string_view sans_fin_de_texte(std::string_view texte, std::string& tampon) {
  if (texte.find(Fin_de_texte) == std::string_view::npos) return texte;
  tampon.clear();
  for (char c : texte)
    if (c != Fin_de_texte) tampon.push_back(c);
  return tampon;
}

// Where a file's count stands in its raw line: from the first character
// that is no blank to the end of the number, 0x1A bytes among its digits
// included.
std::pair<std::size_t, std::size_t> place_du_compte(std::string_view brut) {
  std::size_t debut = 0;
  while (debut < brut.size() && static_cast<unsigned char>(brut[debut]) <= 0x20) ++debut;
  std::size_t fin = debut;
  if (fin < brut.size() && (brut[fin] == '+' || brut[fin] == '-')) ++fin;
  while (fin < brut.size() && ((brut[fin] >= '0' && brut[fin] <= '9') || brut[fin] == Fin_de_texte)) ++fin;
  return {debut, fin};
}
}  // namespace

void Fusionner_perso(std::string_view fichier, const Modifications_perso& modifications, const Ecrire_morceau& ecrire) {
  // A UTF-16 file is merged, and written back, in UTF-8.
  std::string converti;
  std::string_view marque;
  if (const int utf16 = marque_utf16(fichier)) {
    Utf16 decodeur(utf16 == 2);
    decodeur.convertir(fichier.substr(2), converti);
    decodeur.finir(converti);
    fichier = converti;
    while (fichier.substr(0, Marque_ordre_utf8.size()) == Marque_ordre_utf8) fichier.remove_prefix(Marque_ordre_utf8.size());
    marque = Marque_ordre_utf8;
  } else {
    // Every mark at the start stays, however many.
    std::size_t n = 0;
    while (fichier.substr(n, Marque_ordre_utf8.size()) == Marque_ordre_utf8) n += Marque_ordre_utf8.size();
    marque = fichier.substr(0, n);
    fichier.remove_prefix(n);
  }

  // First pass: the lines as the reader files them. Which of them are
  // listed, where each length's list ends, which lines the deletions take,
  // which added words are there already.
  constexpr std::size_t Aucune = SIZE_MAX;
  std::size_t ligne_du_compte = Aucune;  // raw line number
  std::size_t lignes_comptees = 0;       // word lines after the count line
  std::string_view fin_de_ligne;         // the file's own line end
  std::array<std::size_t, 3> derniere_listee{Aucune, Aucune, Aucune};
  std::array<int, 3> listees{0, 0, 0};
  // Deleted bytes -> raw line numbers of the listed lines holding them.
  std::map<std::string_view, std::vector<std::size_t>> a_supprimer;
  for (const std::string& l : modifications.supprimees) a_supprimer.emplace(l, std::vector<std::size_t>{});
  // Added word -> raw line numbers of the listed lines that play it.
  std::map<std::string_view, std::vector<std::size_t>> deja_la;
  for (const std::string& l : modifications.ajouts) deja_la.emplace(l, std::vector<std::size_t>{});
  std::size_t nombre = 0;
  {
    Lignes_brutes lignes(fichier);
    std::string tampon;
    bool premiere = true;
    for (Ligne_brute l; lignes.suivante(l); ++nombre) {
      if (fin_de_ligne.empty()) fin_de_ligne = l.fin;
      std::string_view vue = sans_fin_de_texte(l.texte, tampon);
      if (toute_blanche(vue)) continue;
      bool compte = false;
      if (premiere) {
        premiere = false;
        int32_t valeur = 0;
        if (const std::size_t fin = fin_du_compte(vue, valeur); fin != Pas_de_compte) {
          ligne_du_compte = nombre;
          vue.remove_prefix(fin);
          compte = true;
          if (toute_blanche(vue)) continue;
        }
      }
      if (!compte) ++lignes_comptees;
      if (const auto longueur = longueur_ascii(vue);
          longueur && (!Listes_perso_t::longueur_valide(*longueur) ||
                       listees[Listes_perso_t::index(*longueur)] >= Mots_par_liste_max))
        continue;
      if (Ligne_trop_longue(vue)) continue;
      const std::string jeu = Mot_du_jeu(vue);
      const std::size_t longueur = longueur_listee(vue, jeu);
      if (!Listes_perso_t::longueur_valide(longueur)) continue;
      const std::size_t i = Listes_perso_t::index(longueur);
      if (listees[i] >= Mots_par_liste_max) continue;
      ++listees[i];
      derniere_listee[i] = nombre;
      if (auto s = a_supprimer.find(vue); s != a_supprimer.end()) s->second.push_back(nombre);
      if (auto d = deja_la.find(jeu); d != deja_la.end()) d->second.push_back(nombre);
    }
  }

  // Deletions first: each takes the last listed line of its bytes still
  // there, so that a word deleted and typed again in one visit stays once.
  std::set<std::size_t> supprimees;
  std::array<int, 3> supprimees_par_longueur{0, 0, 0};
  for (const std::string& l : modifications.supprimees) {
    auto& places = a_supprimer[l];
    if (places.empty()) continue;  // deleted meanwhile by someone else
    supprimees.insert(places.back());
    places.pop_back();
    ++supprimees_par_longueur[Listes_perso_t::index(Longueur_de_ligne(l))];
  }
  // The text after the count deleted leaves the count line, rewritten.
  const bool reste_supprime = ligne_du_compte != Aucune && supprimees.erase(ligne_du_compte) > 0;
  lignes_comptees -= supprimees.size();

  // Then additions: a word that a line left plays already is not added
  // twice; one whose list is full goes at the end, unlisted but kept.
  std::map<std::size_t, std::vector<std::string_view>> apres_la_ligne;
  std::vector<std::string_view> a_la_fin;
  for (const std::string& mot : modifications.ajouts) {
    const auto& places = deja_la[mot];
    if (std::any_of(places.begin(), places.end(), [&](std::size_t n) {
          return !supprimees.count(n) && !(n == ligne_du_compte && reste_supprime);
        }))
      continue;
    const std::size_t i = Listes_perso_t::index(mot.size());
    ++lignes_comptees;
    if (listees[i] - supprimees_par_longueur[i] >= Mots_par_liste_max || derniere_listee[i] == Aucune) {
      a_la_fin.push_back(mot);
      continue;
    }
    ++listees[i];
    apres_la_ligne[derniere_listee[i]].push_back(mot);
  }
  {
    Lignes_brutes fin(modifications.a_la_fin);
    std::string tampon;
    for (Ligne_brute l; fin.suivante(l);) lignes_comptees += !toute_blanche(sans_fin_de_texte(l.texte, tampon));
  }
  if (fin_de_ligne.empty()) fin_de_ligne = "\r\n";

  // Second pass: every line copied as it stands, but for the count, the
  // deleted lines and the added ones.
  // The merged file goes out a piece at a time: it is never held whole.
  struct Sortie {
    const Ecrire_morceau& ecrire;
    Sortie& operator+=(std::string_view morceau) {
      if (!morceau.empty()) ecrire(morceau);
      return *this;
    }
  } sortie{ecrire};
  sortie += marque;
  const std::string compte = std::to_string(std::min<std::size_t>(lignes_comptees, INT32_MAX));
  if (ligne_du_compte == Aucune) {
    sortie += compte;
    sortie += fin_de_ligne;
  }
  Lignes_brutes lignes(fichier);
  std::size_t n = 0;
  bool fin_manquante = false;
  for (Ligne_brute l; lignes.suivante(l); ++n) {
    if (n == ligne_du_compte) {
      const auto [debut, fin] = place_du_compte(l.texte);
      sortie += l.texte.substr(0, debut);
      sortie += compte;
      if (!reste_supprime) sortie += l.texte.substr(fin);
      sortie += l.fin;
      fin_manquante = l.fin.empty();
    } else if (!supprimees.count(n)) {
      sortie += l.texte;
      sortie += l.fin;
      fin_manquante = l.fin.empty();
    }
    if (auto a = apres_la_ligne.find(n); a != apres_la_ligne.end()) {
      if (fin_manquante) sortie += fin_de_ligne;
      // A CR before the LF or CR LF that ends the next line would join them
      // into one line end: the added lines then end with CR LF.
      const std::string_view suite = fichier.substr(std::size_t(l.fin.data() + l.fin.size() - fichier.data()));
      const bool lf_ensuite = suite.substr(0, 1) == "\n" || suite.substr(0, 2) == "\r\n";
      const std::string_view fin = lf_ensuite && fin_de_ligne == "\r" ? std::string_view("\r\n") : fin_de_ligne;
      for (std::string_view mot : a->second) {
        sortie += mot;
        sortie += fin;
      }
      fin_manquante = false;
    }
  }
  if (!a_la_fin.empty() || !modifications.a_la_fin.empty()) {
    if (fin_manquante) sortie += fin_de_ligne;
    for (std::string_view mot : a_la_fin) {
      sortie += mot;
      sortie += fin_de_ligne;
    }
    sortie += modifications.a_la_fin;
  }
}

std::string Fusionner_perso(std::string_view fichier, const Modifications_perso& modifications) {
  std::string sortie;
  Fusionner_perso(fichier, modifications, [&](std::string_view morceau) { sortie += morceau; });
  return sortie;
}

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

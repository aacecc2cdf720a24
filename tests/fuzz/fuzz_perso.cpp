// SPDX-License-Identifier: GPL-3.0-or-later
// The personal dictionary in one of its two uses, chosen when this file is
// built (KADRO_USAGE): the editor's load and save, or the game's words (the
// settings count and the word pool read them alike). The bytes go through
// the shared reader in memory and through a real file; both must agree with
// a plain reading of the file's rules, and the editor's save must keep every
// line it read, in its place, byte for byte.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "commun.h"
#include "words/erreur_es.h"
#include "words/perso.h"

#define USAGE_EDITEUR 1
#define USAGE_JEU 2

namespace {

struct Attendu {
  int32_t compte = 0;
  bool ligne_de_compte = false;
  std::vector<std::string> lignes;  // every word line, cut as the reader cuts it
};

void utf8(std::string& o, uint32_t l) {
  if (l < 0x80) o += char(l);
  else if (l < 0x800) o += {char(0xC0 | (l >> 6)), char(0x80 | (l & 0x3F))};
  else if (l < 0x10000) o += {char(0xE0 | (l >> 12)), char(0x80 | ((l >> 6) & 0x3F)), char(0x80 | (l & 0x3F))};
  else o += {char(0xF0 | (l >> 18)), char(0x80 | ((l >> 12) & 0x3F)), char(0x80 | ((l >> 6) & 0x3F)), char(0x80 | (l & 0x3F))};
}

// A UTF-16 text (after its mark) in UTF-8; what cannot be read is U+FFFD.
std::string depuis_utf16(std::string_view o, bool gros) {
  std::string t;
  std::vector<uint32_t> unites;
  for (std::size_t i = 0; i + 1 < o.size(); i += 2) {
    const uint32_t a = uint8_t(o[i]), b = uint8_t(o[i + 1]);
    unites.push_back(gros ? (a << 8 | b) : (b << 8 | a));
  }
  for (std::size_t i = 0; i < unites.size(); ++i) {
    const uint32_t u = unites[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < unites.size() && unites[i + 1] >= 0xDC00 && unites[i + 1] <= 0xDFFF) {
      utf8(t, 0x10000 + ((u - 0xD800) << 10) + (unites[i + 1] - 0xDC00));
      ++i;
    } else {
      utf8(t, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
    }
  }
  if (o.size() % 2) utf8(t, 0xFFFD);
  return t;
}

bool blanche(std::string_view l) {
  return std::all_of(l.begin(), l.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

// The rules written out the simplest way, over the whole text at once, with
// lines cut at longueur_max bytes as the reader cuts them.
Attendu lire_simplement(std::string_view brut, std::size_t longueur_max) {
  std::string texte;
  if (brut.substr(0, 2) == "\xFF\xFE" || brut.substr(0, 2) == "\xFE\xFF") {
    texte = depuis_utf16(brut.substr(2), brut[0] == '\xFE');
    brut = texte;
  }
  std::string_view o = brut;
  while (o.substr(0, 3) == "\xEF\xBB\xBF") o.remove_prefix(3);
  // Lines split at every CR and LF, without their 0x1A bytes; blank ones
  // are no words.
  Attendu a;
  bool premiere = true;
  std::string ligne;
  for (std::size_t i = 0; i <= o.size(); ++i) {
    if (i < o.size() && o[i] != '\r' && o[i] != '\n') {
      if (o[i] != '\x1A') ligne.push_back(o[i]);
      continue;
    }
    if (!blanche(ligne)) {
      std::string mot = ligne;
      if (longueur_max != Lignes_entieres) {
        // Cut: without the blanks before it, the cap (twice it on the first
        // line), then the first byte past it that is no blank.
        std::size_t debut = 0;
        while (static_cast<unsigned char>(ligne[debut]) <= 0x20) ++debut;
        const std::size_t plafond = premiere ? 2 * longueur_max : longueur_max;
        mot = ligne.substr(debut, plafond);
        for (std::size_t k = debut + plafond; k < ligne.size(); ++k)
          if (static_cast<unsigned char>(ligne[k]) > 0x20) {
            mot += ligne[k];
            break;
          }
      }
      if (premiere) {
        premiere = false;
        // A count: blanks, a sign, digits, then the end or a blank.
        std::size_t k = 0;
        while (k < mot.size() && static_cast<unsigned char>(mot[k]) <= 0x20) ++k;
        const bool negatif = k < mot.size() && mot[k] == '-';
        if (k < mot.size() && (mot[k] == '+' || mot[k] == '-')) ++k;
        const std::size_t chiffres = k;
        long long v = 0;
        while (k < mot.size() && mot[k] >= '0' && mot[k] <= '9') v = std::min(v * 10 + (mot[k++] - '0'), 1LL << 40);
        if (k > chiffres && (k == mot.size() || static_cast<unsigned char>(mot[k]) <= 0x20)) {
          a.ligne_de_compte = true;
          a.compte = int32_t(std::clamp(negatif ? -v : v, (long long)INT32_MIN, (long long)INT32_MAX));
          while (k < mot.size() && static_cast<unsigned char>(mot[k]) <= 0x20) ++k;
          mot.erase(0, k);
          if (blanche(mot)) mot.clear();
        }
      }
      if (!mot.empty()) a.lignes.push_back(mot);
    }
    ligne.clear();
  }
  return a;
}

#if KADRO_USAGE == USAGE_EDITEUR
// A text's lines with their line ends (CR CR LF, CR LF, LF or CR), UTF-16
// taken in UTF-8 behind a UTF-8 mark as the save writes it back.
std::vector<std::pair<std::string, std::string>> lignes_et_fins(std::string_view o) {
  std::string texte;
  if (o.substr(0, 2) == "\xFF\xFE" || o.substr(0, 2) == "\xFE\xFF") {
    texte = "\xEF\xBB\xBF" + depuis_utf16(o.substr(2), o[0] == '\xFE');
    o = texte;
  }
  std::vector<std::pair<std::string, std::string>> lignes;
  std::size_t i = 0;
  while (i < o.size()) {
    std::size_t f = o.find_first_of("\r\n", i);
    if (f == std::string_view::npos) f = o.size();
    std::size_t apres = f;
    for (std::string_view fin : {"\r\r\n", "\r\n", "\n", "\r"})
      if (o.substr(f, fin.size()) == fin) {
        apres = f + fin.size();
        break;
      }
    lignes.emplace_back(std::string(o.substr(i, f - i)), std::string(o.substr(f, apres - f)));
    i = apres;
  }
  return lignes;
}

bool est_un_compte(std::string_view l, std::size_t& debut, std::size_t& fin) {
  std::size_t k = 0;
  while (k < l.size() && static_cast<unsigned char>(l[k]) <= 0x20) ++k;
  debut = k;
  if (k < l.size() && (l[k] == '+' || l[k] == '-')) ++k;
  const std::size_t chiffres = k;
  while (k < l.size() && l[k] >= '0' && l[k] <= '9') ++k;
  fin = k;
  return k > chiffres && (k == l.size() || static_cast<unsigned char>(l[k]) <= 0x20);
}

// One word added at a save: every other line is in the saved file byte for
// byte, in its place, with its line end; the count line is the old one with
// its number alone rewritten, or a new first line; it counts the word lines
// after it; the word stands once on a line of its own.
void garde_en_place(std::string_view avant, const std::string& mot, std::string_view sauve) {
  auto anciennes = lignes_et_fins(avant);
  auto nouvelles = lignes_et_fins(sauve);
  const std::string marque = "\xEF\xBB\xBF";
  const bool avec_marque = !anciennes.empty() && anciennes[0].first.rfind(marque, 0) == 0;
  fuzz::exiger(!nouvelles.empty(), "editor: a saved file");
  fuzz::exiger((nouvelles[0].first.rfind(marque, 0) == 0) == avec_marque, "editor: the mark kept");
  for (auto* l : {&anciennes, &nouvelles}) {
    while (!l->empty() && (*l)[0].first.rfind(marque, 0) == 0) (*l)[0].first.erase(0, 3);
    // A file of marks alone holds no line: what is left is no empty line.
    if (l->size() == 1 && (*l)[0].first.empty() && (*l)[0].second.empty()) l->clear();
  }
  // The count line as the readers see it, without its 0x1A bytes.
  auto sans_1a = [](std::string l) {
    l.erase(std::remove(l.begin(), l.end(), '\x1A'), l.end());
    return l;
  };
  auto premiere = [](const auto& lignes) {
    std::size_t n = 0;
    while (n < lignes.size() && blanche(lignes[n].first)) ++n;
    return n;
  };
  const std::size_t n_compte = premiere(nouvelles);
  std::size_t nd = 0, nf = 0, ad = 0, af = 0;
  fuzz::exiger(n_compte < nouvelles.size(), "editor: a count line");
  nouvelles[n_compte].first = sans_1a(nouvelles[n_compte].first);
  fuzz::exiger(est_un_compte(nouvelles[n_compte].first, nd, nf), "editor: a count line");
  std::size_t mots = 0;
  for (std::size_t i = n_compte + 1; i < nouvelles.size(); ++i) mots += !blanche(nouvelles[i].first);
  fuzz::exiger(nouvelles[n_compte].first.substr(nd, nf - nd) == std::to_string(std::min<std::size_t>(mots, INT32_MAX)),
               "editor: the count counts the lines");
  const std::size_t a_compte = premiere(anciennes);
  if (a_compte < anciennes.size() && est_un_compte(sans_1a(anciennes[a_compte].first), ad, af)) {
    anciennes[a_compte].first = sans_1a(anciennes[a_compte].first);
    fuzz::exiger(anciennes[a_compte].first.substr(0, ad) == nouvelles[n_compte].first.substr(0, nd) &&
                     anciennes[a_compte].first.substr(af) == nouvelles[n_compte].first.substr(nf),
                 "editor: the count line rewritten in place");
    anciennes[a_compte].first = nouvelles[n_compte].first = "<compte>";
  } else {
    fuzz::exiger(n_compte == 0, "editor: a new count line first");
    nouvelles.erase(nouvelles.begin());
  }
  std::size_t trouve = nouvelles.size();
  for (std::size_t i = 0; i < nouvelles.size(); ++i)
    if (nouvelles[i].first == mot) trouve = i;
  fuzz::exiger(trouve < nouvelles.size(), "editor: the added word");
  nouvelles.erase(nouvelles.begin() + std::ptrdiff_t(trouve));
  fuzz::exiger(nouvelles.size() == anciennes.size(), "editor: as many lines as before");
  for (std::size_t i = 0; i < anciennes.size(); ++i) {
    fuzz::exiger(nouvelles[i].first == anciennes[i].first, "editor: every line in its place");
    fuzz::exiger(nouvelles[i].second == anciennes[i].second || (i + 1 == anciennes.size() && anciennes[i].second.empty()),
                 "editor: every line end kept");
  }
}
#endif

// The real routine of the use, through a file; its result is checked against
// the plain reading.
void lire_par_fichier(const std::string& chemin, std::string_view octets) {
#if KADRO_USAGE == USAGE_EDITEUR
  const Attendu attendu = lire_simplement(octets, Lignes_entieres);
  Listes_perso_t perso;
  // An encoding the reader cannot take whole is refused, and left as it is.
  if (Encodage_inconnu(octets)) {
    bool refuse = false;
    try {
      Lire_perso(perso, chemin);
    } catch (const Erreur_es& e) {
      refuse = e.code() == Es_encodage_inconnu;
    }
    fuzz::exiger(refuse && fuzz::lire(chemin) == octets, "editor: unknown encoding refused");
    return;
  }
  const bool vide = Lire_perso(perso, chemin);
  fuzz::exiger(vide == attendu.lignes.empty(), "editor: empty flag");
  fuzz::exiger(perso.lignes() == int64_t(attendu.lignes.size()), "editor: every line held");
  for (std::size_t l = 6; l <= 8; ++l) {
    fuzz::exiger(perso.compte(l) <= Mots_par_liste_max, "editor: list limit");
    for (const Mot_liste& m : perso.liste(l)) fuzz::exiger(Longueur_de_ligne(m.octets) == l, "editor: list length");
  }
  // One word added, then saved: every line is in the saved file as it was
  // written, in its place, and so is the new word.
  const Ajout ajout = Ajouter_mot(perso, "QUILLES");
  fuzz::exiger(Ecrire_perso(perso, chemin) == (ajout == Ajout::Fait), "editor: a change is saved");
  if (ajout != Ajout::Fait) return;  // nothing was written: nothing more to check
  const std::string sauve = fuzz::lire(chemin);
  garde_en_place(octets, "QUILLES", sauve);
  // Read back, the saved file gives the same lists.
  Listes_perso_t relu;
  Lire_perso(relu, chemin);
  for (std::size_t l = 6; l <= 8; ++l) {
    fuzz::exiger(relu.compte(l) == perso.compte(l), "editor: list read back");
    for (std::size_t p = 0; p < relu.liste(l).size(); ++p)
      fuzz::exiger(relu.liste(l)[p].octets == perso.liste(l)[p].octets, "editor: word read back");
  }
#else
  const Attendu attendu = lire_simplement(octets, Longueur_mot_gardee);
  const Mots_perso_jeu jeu = Charger_perso(chemin);
  std::array<std::vector<std::string>, 3> attendus;
  std::set<std::string> vus;
  for (const auto& ligne : attendu.lignes) {
    if (Ligne_trop_longue(ligne)) continue;
    const std::string mot = Mot_du_jeu(ligne);
    if (mot.size() < 6 || mot.size() > 8) continue;
    auto& liste = attendus[mot.size() - 6];
    if (liste.size() < std::size_t(Nombre_mots_perso_max) && vus.insert(mot).second) liste.push_back(mot);
  }
  fuzz::exiger(jeu.par_longueur == attendus, "game: personal words");
  for (const auto& liste : jeu.par_longueur)
    for (const auto& mot : liste)
      for (char c : mot) fuzz::exiger(c >= 'A' && c <= 'Z', "game: only capitals A to Z");
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static fuzz::Menage menage;
  std::string_view o(reinterpret_cast<const char*>(data), size);
  // Larger files are refused by the editor before they are read.
  if (std::int64_t(size) > Taille_perso_lue_max) return 0;

  // No file is refused for what it holds: the count line is only a hint.
  const Attendu attendu = lire_simplement(o, Longueur_mot_gardee);
  std::vector<std::string> en_memoire;
  const Lecture_perso r =
      Lire_octets_perso(o, Longueur_mot_gardee, [&](std::string_view l) { en_memoire.emplace_back(l); });
  fuzz::exiger(r.ligne_de_compte == attendu.ligne_de_compte, "memory reader: count line");
  fuzz::exiger(r.compte == attendu.compte, "memory reader: count");
  fuzz::exiger(en_memoire == attendu.lignes, "memory reader: lines");
  fuzz::exiger(r.lignes == int64_t(attendu.lignes.size()), "memory reader: lines handed over");

  std::string chemin = fuzz::chemin("perso");
  fuzz::ecrire(chemin, o);
  lire_par_fichier(chemin, o);
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The personal dictionary in one of its two uses, chosen when this file is
// built (KADRO_USAGE): the editor's load and save, or the game's words (the
// settings count and the word pool read them alike). The bytes go through
// the shared reader in memory and through a real file; both must agree with
// a plain reading of the file's rules, and the editor's save must keep every
// line it read.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "commun.h"
#include "words/perso.h"

#define USAGE_EDITEUR 1
#define USAGE_JEU 2

namespace {

struct Attendu {
  int32_t compte = 0;
  std::vector<std::string> lignes;  // every word line, whole
};

// The rules written out the simplest way, over the whole text at once.
// nullopt: line 1 is not a number.
std::optional<Attendu> lire_simplement(std::string_view o) {
  if (o.substr(0, 3) == "\xEF\xBB\xBF") o.remove_prefix(3);
  std::size_t i = 0;
  auto blanc = [&](std::size_t k) { return static_cast<unsigned char>(o[k]) <= 0x20; };
  while (i < o.size() && blanc(i)) ++i;
  std::size_t debut = i;
  while (i < o.size() && !blanc(i)) ++i;
  std::string_view jeton = o.substr(debut, i - debut);
  Attendu a;
  if (!jeton.empty()) {
    // No number of the game has more than 32 characters, even with zeros.
    if (jeton.size() > 32) return std::nullopt;
    std::size_t k = (jeton[0] == '+' || jeton[0] == '-') ? 1 : 0;
    if (k == jeton.size()) return std::nullopt;
    long long v = 0;
    for (std::size_t j = k; j < jeton.size(); ++j) {
      if (jeton[j] < '0' || jeton[j] > '9') return std::nullopt;
      v = v * 10 + (jeton[j] - '0');
      if (v > 2147483648LL) return std::nullopt;
    }
    if (jeton[0] == '-') v = -v;
    if (v > INT32_MAX) return std::nullopt;
    a.compte = int32_t(v);
  }
  // Lines split at every CR and LF; the rest of line 1, blank lines and the
  // 0x1A bytes are no words.
  while (i < o.size() && o[i] != '\r' && o[i] != '\n') ++i;
  std::string ligne;
  for (; i <= o.size(); ++i) {
    if (i == o.size() || o[i] == '\r' || o[i] == '\n') {
      if (std::any_of(ligne.begin(), ligne.end(), [](char c) { return static_cast<unsigned char>(c) > 0x20; }))
        a.lignes.push_back(ligne);
      ligne.clear();
    } else if (o[i] != '\x1A') {
      ligne.push_back(o[i]);
    }
  }
  return a;
}

std::vector<std::string> coupees(const std::vector<std::string>& lignes) {
  std::vector<std::string> c;
  for (const auto& l : lignes) c.push_back(l.substr(0, Longueur_mot_gardee));
  return c;
}

// The saved file's lines, checked: a count that matches, CR LF everywhere.
std::vector<std::string> lignes_ecrites(const std::string& fichier) {
  std::vector<std::string> lignes;
  std::size_t i = 0;
  while (i < fichier.size()) {
    const auto fin = fichier.find("\r\n", i);
    fuzz::exiger(fin != std::string::npos, "editor: a saved line not ended by CR LF");
    lignes.push_back(fichier.substr(i, fin - i));
    fuzz::exiger(lignes.back().find_first_of("\r\n") == std::string::npos, "editor: a line end inside a line");
    i = fin + 2;
  }
  fuzz::exiger(!lignes.empty() && lignes.front() == std::to_string(lignes.size() - 1), "editor: count line");
  lignes.erase(lignes.begin());
  return lignes;
}

// The real routine of the use, through a file; its result is checked against
// the plain reading. Returns false when it refused the file.
bool lire_par_fichier(const std::string& chemin, const Attendu& attendu) {
  try {
#if KADRO_USAGE == USAGE_EDITEUR
    Listes_perso_t perso;
    const bool vide = Lire_perso(perso, chemin);
    fuzz::exiger(vide == attendu.lignes.empty(), "editor: empty flag");
    fuzz::exiger(perso.lignes() == int32_t(attendu.lignes.size()), "editor: every line held");
    for (std::size_t l = 6; l <= 8; ++l) {
      fuzz::exiger(perso.compte(l) <= Mots_par_liste_max, "editor: list limit");
      for (const Mot_liste& m : perso.liste(l)) fuzz::exiger(Longueur_de_ligne(m.octets) == l, "editor: list length");
    }
    // One word added, then saved: every line read is in the saved file as it
    // was written, and so is the new word.
    const Ajout ajout = Ajouter_mot(perso, "QUILLES");
    fuzz::exiger(Ecrire_perso(perso, chemin) == (ajout == Ajout::Fait), "editor: a change is saved");
    if (ajout != Ajout::Fait) return true;  // nothing was written: nothing more to check
    std::multiset<std::string> sauvees;
    for (auto& l : lignes_ecrites(fuzz::lire(chemin))) sauvees.insert(std::move(l));
    std::multiset<std::string> attendues(attendu.lignes.begin(), attendu.lignes.end());
    attendues.insert("QUILLES");
    fuzz::exiger(sauvees == attendues, "editor: the save keeps every line");
    // Read back, the saved file gives the same lists.
    Listes_perso_t relu;
    Lire_perso(relu, chemin);
    for (std::size_t l = 6; l <= 8; ++l) {
      fuzz::exiger(relu.compte(l) == perso.compte(l), "editor: list read back");
      for (std::size_t p = 0; p < relu.liste(l).size(); ++p)
        fuzz::exiger(relu.liste(l)[p].octets == perso.liste(l)[p].octets, "editor: word read back");
    }
#else
    const Mots_perso_jeu jeu = Charger_perso(chemin);
    std::array<std::vector<std::string>, 3> attendus;
    std::set<std::string> vus;
    for (const auto& ligne : coupees(attendu.lignes)) {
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
  } catch (const Erreur_es& e) {
    fuzz::erreur_admise(e, {Es_saisie_numerique});
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static fuzz::Menage menage;
  std::string_view o(reinterpret_cast<const char*>(data), size);

  auto attendu = lire_simplement(o);
  std::vector<std::string> en_memoire;
  std::optional<Lecture_perso> r;
  try {
    r = Lire_octets_perso(o, Longueur_mot_gardee, [&](std::string_view l) { en_memoire.emplace_back(l); });
  } catch (const Erreur_es& e) {
    fuzz::erreur_admise(e, {Es_saisie_numerique});
  }
  fuzz::exiger(attendu.has_value() == r.has_value(), "memory reader: refusal");
  if (attendu) {
    fuzz::exiger(r->compte == attendu->compte, "memory reader: count");
    fuzz::exiger(en_memoire == coupees(attendu->lignes), "memory reader: lines");
    fuzz::exiger(r->lignes == int64_t(attendu->lignes.size()), "memory reader: lines handed over");
  }

  std::string chemin = fuzz::chemin("perso");
  fuzz::ecrire(chemin, o);
  bool accepte = lire_par_fichier(chemin, attendu ? *attendu : Attendu{});
  fuzz::exiger(accepte == attendu.has_value(), "file reader: refusal");
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The personal dictionary in one of its three uses, chosen when this file is
// built (KADRO_USAGE): the editor's load, the settings count or the word pool.
// The bytes go through the shared reader in memory and through a real file,
// and both must agree with a plain reading of the file's rules.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commun.h"
#include "words/perso.h"

#define USAGE_EDITEUR 1
#define USAGE_COMPTE 2
#define USAGE_PIOCHE 3

namespace {

struct Attendu {
  int32_t compte = 0;
  std::vector<std::string> mots;  // the word lines that exist, each cut to the kept length
};

// The rules written out the simplest way, over the whole text at once.
// nullopt: line 1 is not a number.
std::optional<Attendu> lire_simplement(std::string_view o, int32_t plafond) {
  auto fin_texte = o.find('\x1A');
  if (fin_texte != std::string_view::npos) o = o.substr(0, fin_texte);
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
  auto sauter_fin = [&] {
    auto cr = o.find('\r', i);
    i = cr == std::string_view::npos ? o.size() : cr + 1;
    if (i < o.size() && o[i] == '\n') ++i;
  };
  sauter_fin();
  int64_t n = a.compte < 0 ? 0 : a.compte;
  if (plafond != Sans_plafond && n > plafond) n = plafond;
  for (int64_t k = 0; k < n && i < o.size(); ++k) {
    auto cr = o.find('\r', i);
    std::size_t fin = cr == std::string_view::npos ? o.size() : cr;
    a.mots.emplace_back(o.substr(i, std::min(fin - i, Longueur_mot_gardee)));
    i = fin;
    sauter_fin();
  }
  return a;
}

// The shared reader over the bytes in memory.
std::optional<Attendu> lire_en_memoire(std::string_view o, int32_t plafond, Lecture_perso& r) {
  Attendu a;
  try {
    r = Lire_octets_perso(o, plafond, [&](std::string_view mot) { a.mots.emplace_back(mot); });
  } catch (const Erreur_es& e) {
    fuzz::erreur_admise(e, {Es_saisie_numerique});
    return std::nullopt;
  }
  a.compte = r.compte;
  return a;
}

int32_t plafond_de_l_usage() {
#if KADRO_USAGE == USAGE_PIOCHE
  return Nombre_mots_perso_max;
#else
  return Sans_plafond;
#endif
}

// The real routine of the use, through a file; its result is checked against
// the plain reading. Returns false when it refused the file.
bool lire_par_fichier(const std::string& chemin, const Attendu& attendu) {
  try {
#if KADRO_USAGE == USAGE_EDITEUR
    static auto listes = std::make_unique<Listes_perso_t>();
    int32_t total = -7;
    bool vide = Lire_perso(*listes, total, chemin);
    fuzz::exiger(vide == (attendu.compte <= 0), "editor: empty flag");
    std::array<std::vector<std::string>, 3> par_longueur;
    for (const auto& m : attendu.mots)
      if (Listes_perso_t::longueur_valide(m.size()) && par_longueur[m.size() - 6].size() < Mots_par_liste_max)
        par_longueur[m.size() - 6].push_back(m);
    int32_t somme = 0;
    for (std::size_t l = 6; l <= 8; ++l) {
      const auto& liste = par_longueur[l - 6];
      fuzz::exiger(listes->compte(l) == int32_t(liste.size()), "editor: list count");
      for (std::size_t p = 0; p < liste.size(); ++p)
        fuzz::exiger(listes->mot(l, int(p) + 1) == liste[p], "editor: list word");
      somme += int32_t(liste.size());
    }
    fuzz::exiger(total == somme, "editor: total follows the lists");
    // Its save reads back as the same lists.
    std::string copie = fuzz::chemin("perso.copie");
    Ecrire_perso(*listes, total, copie);
    fuzz::exiger(fuzz::lire(copie) == Contenu_perso(*listes, total), "editor: saved bytes");
    static auto relu = std::make_unique<Listes_perso_t>();
    int32_t total_relu = 0;
    Lire_perso(*relu, total_relu, copie);
    fuzz::exiger(total_relu == total && relu->comptes == listes->comptes, "editor: save read back");
    for (std::size_t l = 6; l <= 8; ++l)
      for (int p = 1; p <= listes->compte(l); ++p)
        fuzz::exiger(relu->mot(l, p) == listes->mot(l, p), "editor: word read back");
#elif KADRO_USAGE == USAGE_COMPTE
    auto comptes = Compter_perso(chemin);
    std::array<int32_t, 3> attendus{};
    for (const auto& m : attendu.mots) {
      const std::string jeu = Mot_du_jeu(m);
      if (Listes_perso_t::longueur_valide(jeu.size())) ++attendus[jeu.size() - 6];
    }
    fuzz::exiger(comptes == attendus, "settings count");
#else
    static auto table = std::make_unique<Table_mots_t>();
    int32_t pris = Charger_perso(*table, chemin);
    int32_t demandes = std::min(std::max(attendu.compte, 0), Nombre_mots_perso_max);
    fuzz::exiger(pris == demandes, "pool: slots used");
    for (int32_t k = 0; k < pris; ++k) {
      std::size_t s = std::size_t(Nombre_mots_integres + k);
      const std::string vide;
      const std::string& mot = std::size_t(k) < attendu.mots.size() ? attendu.mots[std::size_t(k)] : vide;
      fuzz::exiger(table->mots[s] == Mot_du_jeu(mot), "pool: word");
      for (char c : table->mots[s]) fuzz::exiger(c >= 'A' && c <= 'Z', "pool: only capitals A to Z");
      fuzz::exiger(table->categories[s] == Categorie_perso, "pool: category");
    }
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
  int32_t plafond = plafond_de_l_usage();

  auto attendu = lire_simplement(o, plafond);
  Lecture_perso r;
  auto en_memoire = lire_en_memoire(o, plafond, r);
  fuzz::exiger(attendu.has_value() == en_memoire.has_value(), "memory reader: refusal");
  if (attendu) {
    fuzz::exiger(en_memoire->compte == attendu->compte, "memory reader: count");
    fuzz::exiger(en_memoire->mots == attendu->mots, "memory reader: words");
    fuzz::exiger(r.lus == int32_t(attendu->mots.size()), "memory reader: lines read");
    int32_t demandes = attendu->compte < 0 ? 0 : attendu->compte;
    if (plafond != Sans_plafond) demandes = std::min(demandes, plafond);
    fuzz::exiger(r.demandes == demandes, "memory reader: words asked for");
  }

  std::string chemin = fuzz::chemin("perso");
  fuzz::ecrire(chemin, o);
  bool accepte = lire_par_fichier(chemin, attendu ? *attendu : Attendu{});
  fuzz::exiger(accepte == attendu.has_value(), "file reader: refusal");
  return 0;
}

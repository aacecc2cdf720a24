// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/pioche.h"

#include "words/capitales.h"

bool Categorie_admise(int32_t niveau, int32_t avec_perso, int32_t categorie) {
  const bool perso = avec_perso == 1;
  switch (niveau) {
    case Niveau_facile: return categorie == Categorie_courant || (perso && categorie == Categorie_perso);
    case Niveau_difficile: return categorie == Categorie_rare || (perso && categorie == Categorie_perso);
    case Niveau_complet: return perso || categorie == Categorie_courant || categorie == Categorie_rare;
    case Niveau_perso: return categorie == Categorie_perso;
    default: return false;
  }
}

bool Avec_mots_perso(const Reglages& reglages) {
  return reglages.Avec_perso == 1 || reglages.Niveau == Niveau_perso;
}

namespace {
// Only a word of capitals A to Z can be typed at the entry. Any other
// character would never match a try, and a dot would stand for an empty
// cell: such a word would be found at its first row without a try.
bool Tapable(const std::string& mot) { return En_capitales(mot); }
}  // namespace

int32_t Construire_pioche(const Reglages& reglages, const Table_mots_t& table, const Mots_perso_jeu& perso,
                          std::vector<std::string>* pioche) {
  const int32_t lettres = reglages.Nombre_lettres;
  const int32_t avec_perso = Avec_mots_perso(reglages) ? 1 : 2;
  if (pioche) pioche->assign(1, {});
  // The board has grids for 6, 7 and 8 letters only.
  if (lettres < 6 || lettres > 8) return 0;
  int32_t n = 0;
  auto prendre = [&](const std::string& mot) {
    ++n;
    if (pioche) pioche->push_back(mot);
  };
  for (int i = 0; i < Nombre_mots_integres; ++i) {
    const std::string& mot = table.mots[i];
    if (static_cast<int32_t>(mot.size()) == lettres && Categorie_admise(reglages.Niveau, avec_perso, table.categories[i]) &&
        Tapable(mot))
      prendre(mot);
  }
  if (avec_perso == 1 && Categorie_admise(reglages.Niveau, avec_perso, Categorie_perso))
    for (const std::string& mot : perso.mots(lettres))
      if (Tapable(mot)) prendre(mot);
  return n;
}

int Tirer_position(int taille, std::mt19937& hasard) {
  std::uniform_int_distribution<int> loi(0, taille - 1);
  return loi(hasard) + 1;
}

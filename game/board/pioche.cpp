// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/pioche.h"

bool Categorie_admise(int32_t niveau, int32_t avec_perso, int32_t categorie) {
  const bool perso = avec_perso == 1;
  switch (niveau) {
    case 1: return categorie == Categorie_courant || (perso && categorie == Categorie_perso);
    case 2: return categorie == Categorie_rare || (perso && categorie == Categorie_perso);
    case 3: return perso || categorie == Categorie_courant || categorie == Categorie_rare;
    case 4: return categorie == Categorie_perso;
    default: return false;
  }
}

namespace {
// Only a word of capitals A to Z can be typed at the entry. Any other
// character would never match a try, and a dot would stand for an empty
// cell: such a word would be found at its first row without a try.
bool Tapable(const std::string& mot) {
  for (char c : mot)
    if (c < 'A' || c > 'Z') return false;
  return true;
}
}  // namespace

int Construire_pioche(const Table_mots_t& table, int taille_scan, int nombre_lettres, int32_t niveau,
                      int32_t avec_perso, std::vector<std::string>& pioche) {
  if (taille_scan > Taille_table_mots) taille_scan = Taille_table_mots;
  pioche.resize(std::size_t(Taille_table_mots) + 1);
  int n = 0;
  for (int i = 0; i < taille_scan; ++i) {
    const std::string& mot = table.mots[i];
    if (static_cast<int>(mot.size()) == nombre_lettres && Categorie_admise(niveau, avec_perso, table.categories[i]) &&
        Tapable(mot))
      pioche[++n] = mot;
  }
  return n;
}

int Tirer_position(int taille, std::mt19937& hasard) {
  std::uniform_int_distribution<int> loi(0, taille - 1);
  return loi(hasard) + 1;
}

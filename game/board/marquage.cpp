// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/marquage.h"

#include "words/capitales.h"

#include <algorithm>

bool Mot_valide(std::string_view texte, int nombre_lettres) {
  if (static_cast<int>(texte.size()) != nombre_lettres) return false;
  return En_capitales(texte);
}

Marques_t Marquer_essai(std::string_view tape, std::string_view cherche) {
  const std::size_t n = tape.size();
  // 0 stands for "not decided yet": the second pass skips what the first has marked, and the last
  // loop turns what is left into absent.
  Marques_t marques(n, 0);
  std::vector<bool> utilisee(cherche.size(), false);
  for (std::size_t i = 0; i < n; ++i) {
    if (i < cherche.size() && tape[i] == cherche[i]) {
      marques[i] = Marque_place;
      utilisee[i] = true;
    }
  }
  // ALLELE against BALLON gives "##*xxx": the third letter is in place, A and the first L take
  // free occurrences, and the last L finds both used.
  for (std::size_t q = 0; q < n; ++q) {
    if (marques[q]) continue;
    for (std::size_t s = 0; s < cherche.size(); ++s) {
      if (s != q && !utilisee[s] && cherche[s] == tape[q]) {
        marques[q] = Marque_ailleurs;
        utilisee[s] = true;
        break;
      }
    }
  }
  for (char& m : marques)
    if (!m) m = Marque_absente;
  return marques;
}

bool Tout_bien_place(const Marques_t& marques) {
  // all_of is true on an empty range, so without this test no marks would count as a found word.
  return !marques.empty() &&
         std::all_of(marques.begin(), marques.end(), [](char m) { return m == Marque_place; });
}

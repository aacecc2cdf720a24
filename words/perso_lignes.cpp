// SPDX-License-Identifier: GPL-3.0-or-later
// What a line of `perso` holds, for the readers and for the merge alike: a
// count, a word the editor lists, a line it keeps unlisted, a line too long
// to be a word.
#include "words/perso.h"
#include "words/perso_interne.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace perso_interne {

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

}  // namespace perso_interne

using namespace perso_interne;

bool Ligne_trop_longue(std::string_view ligne) {
  std::size_t debut = 0, fin = ligne.size();
  while (debut < fin && static_cast<unsigned char>(ligne[debut]) <= 0x20) ++debut;
  while (fin > debut && static_cast<unsigned char>(ligne[fin - 1]) <= 0x20) --fin;
  return fin - debut > Longueur_mot_gardee;
}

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

std::size_t perso_interne::liste_de_ligne(std::string_view ligne, const std::array<int, 3>& listees, std::string& jeu) {
  if (const auto longueur = longueur_ascii(ligne);
      longueur && (!Listes_perso_t::longueur_valide(*longueur) || listees[Listes_perso_t::index(*longueur)] >= Mots_par_liste_max))
    return Non_listee;
  if (Ligne_trop_longue(ligne)) return Non_listee;
  // The game word is worked out once: it gives the length, and it is kept.
  mot_du_jeu(ligne, jeu);
  const std::size_t longueur = longueur_listee(ligne, jeu);
  if (!Listes_perso_t::longueur_valide(longueur)) return Non_listee;
  const std::size_t i = Listes_perso_t::index(longueur);
  return listees[i] < Mots_par_liste_max ? i : Non_listee;
}

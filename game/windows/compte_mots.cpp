// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/windows/compte_mots.h"

#include "words/reglages.h"

namespace {
struct Temps_essai {
  int32_t intervalle;  // ms a tick; a try lasts 100 ticks
  const char* texte;
};
constexpr std::array<Temps_essai, Positions_temps> Temps{{
    {50, "5 secondes"},
    {100, "10 secondes"},
    {200, "20 secondes"},
    {300, "30 secondes"},
    {400, "40 secondes"},
    {600, "1 minute"},
}};
}  // namespace

void Remplir_compte_fixe(Compte_mots_t& table) {
  table[0][Colonne_courant] = 3135;
  table[0][Colonne_rare] = 2094;
  table[1][Colonne_courant] = 4303;
  table[1][Colonne_rare] = 2803;
  table[2][Colonne_courant] = 4768;
  table[2][Colonne_rare] = 3226;
}

int32_t Compter_mots(int32_t niveau, bool avec_perso, int32_t lettres, const Compte_mots_t& table) {
  if (lettres < 6 || lettres > 8) return 0;
  const auto& ligne = table[lettres - 6];
  const int32_t c = ligne[Colonne_courant], r = ligne[Colonne_rare], p = ligne[Colonne_perso];
  int32_t n = 0;
  switch (niveau) {
    case Niveau_facile: n = c; break;
    case Niveau_difficile: n = r; break;
    case Niveau_complet: n = c + r; break;
    // The personal level keeps its box ticked: its words are all it has.
    case Niveau_perso: return p;
    default: n = 0; break;
  }
  return avec_perso ? n + p : n;
}

QString Texte_nombre_mots(int32_t nombre) {
  return QString::number(nombre) + (nombre > 1 ? QStringLiteral(" mots") : QStringLiteral(" mot"));
}

int32_t Intervalle_position(int position) {
  if (position < 0 || position >= Positions_temps) return 0;
  return Temps[position].intervalle;
}

QString Texte_position(int position) {
  if (position < 0 || position >= Positions_temps) return {};
  return QString::fromUtf8(Temps[position].texte);
}

int Position_intervalle(int32_t intervalle) {
  for (int i = 0; i < Positions_temps; ++i)
    if (Temps[i].intervalle == intervalle) return i;
  return -1;
}

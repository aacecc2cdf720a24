// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings window's arithmetic, kept apart from its controls: how many
// words a choice of length, level and personal box leaves to play with, and
// the six times per try of the track bar.

#include <QString>

#include <array>
#include <cstdint>

// Words by length (rows 6, 7, 8) and by kind: common, less common, personal.
enum Colonne_compte { Colonne_courant = 0, Colonne_rare = 1, Colonne_perso = 2 };
using Compte_mots_t = std::array<std::array<int32_t, 3>, 3>;

constexpr int32_t Aucun_choix = 0;  // no level or no length button selected

// The built-in list's words by length and category; the game does not count
// its table, so these change together with the list.
void Remplir_compte_fixe(Compte_mots_t& table);

// Words allowed by a level (Niveau_facile .. Niveau_perso, or Aucun_choix),
// the personal box and a length (6, 7, 8, or Aucun_choix).
int32_t Compter_mots(int32_t niveau, bool avec_perso, int32_t lettres, const Compte_mots_t& table);

// "3135 mots", "1 mot", "0 mot".
QString Texte_nombre_mots(int32_t nombre);

// The track bar: six positions, each a time per try and a timer interval.
constexpr int Positions_temps = 6;
int32_t Intervalle_position(int position);
QString Texte_position(int position);
// The position of an interval, or -1 for an interval that none shows.
int Position_intervalle(int32_t intervalle);

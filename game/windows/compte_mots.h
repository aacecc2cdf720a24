// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings window's arithmetic, kept apart from its controls: how it
// says a number of words, and the six times per try of the track bar. The
// number itself is the pool's own count (game/board/pioche.h).

#include <QString>

#include <array>
#include <cstdint>

constexpr int32_t Aucun_choix = 0;  // no level or no length button selected

// "3135 mots", "1 mot", "0 mot".
QString Texte_nombre_mots(int32_t nombre);

// The track bar: six positions, each a time per try and a timer interval.
constexpr int Positions_temps = 6;
int32_t Intervalle_position(int position);
QString Texte_position(int position);
// The position of an interval, or -1 for an interval that none shows.
int Position_intervalle(int32_t intervalle);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/windows/compte_mots.h"

namespace {
struct Temps_essai {
  int32_t intervalle;  // ms a tick; a try lasts 100 ticks
  const char* texte;
};
// The index of a row is its track bar position. Interval and text must change together: 50 ms over
// 100 ticks is the 5 s announced.
constexpr std::array<Temps_essai, Positions_temps> Temps{{
    {50, "5 secondes"},
    {100, "10 secondes"},
    {200, "20 secondes"},
    {300, "30 secondes"},
    {400, "40 secondes"},
    {600, "1 minute"},
}};
}  // namespace

QString Texte_nombre_mots(int32_t nombre) {
  return QString::number(nombre) + (nombre > 1 ? QStringLiteral(" mots") : QStringLiteral(" mot"));
}

int32_t Intervalle_position(int position) {
  // No row has an interval of 0, so 0 marks a position outside the table.
  if (position < 0 || position >= Positions_temps) return 0;
  return Temps[position].intervalle;
}

QString Texte_position(int position) {
  if (position < 0 || position >= Positions_temps) return {};
  return QString::fromUtf8(Temps[position].texte);
}

int Position_intervalle(int32_t intervalle) {
  // Only an exact match counts: 300 gives 3, 250 gives -1.
  for (int i = 0; i < Positions_temps; ++i)
    if (Temps[i].intervalle == intervalle) return i;
  return -1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The capitals A to Z: the letters a try is typed in, and the only ones a
// word can hold to be played or kept as the player typed it.

#include <string_view>

constexpr bool En_capitales(std::string_view mot) {
  for (char c : mot)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

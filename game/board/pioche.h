// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pool of words a match draws from: every word of the table of the
// chosen length whose category the level admits.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "words/table_mots.h"

bool Categorie_admise(int32_t niveau, int32_t avec_perso, int32_t categorie);

// Fills pioche[1 .. n] from table entries 0 .. taille_scan - 1, in table
// order, and returns n; only words of capitals A to Z are taken. Position 0
// is never used.
int Construire_pioche(const Table_mots_t& table, int taille_scan, int nombre_lettres, int32_t niveau,
                      int32_t avec_perso, std::vector<std::string>& pioche);

// A position 1 .. taille drawn uniformly.
int Tirer_position(int taille, std::mt19937& hasard);

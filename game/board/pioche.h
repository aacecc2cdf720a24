// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pool of words a match draws from: every word of the table of the
// chosen length whose category the level admits, then the personal words of
// that length when the settings take them.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "words/perso.h"
#include "words/reglages.h"
#include "words/table_mots.h"

bool Categorie_admise(int32_t niveau, int32_t avec_perso, int32_t categorie);

// Whether a match with these settings reads the personal words: when asked
// for, and always at the personal level, whose words are all it has (the
// settings window shows its box ticked there, whatever `data` says).
bool Avec_mots_perso(const Reglages& reglages);

// The words of a match with these settings: the table's built-in words of
// the chosen length that the level admits, in table order, then the
// personal words of that length in file order when the settings take them.
// Only words of capitals A to Z are taken. Fills pioche[1 .. n] when given
// (position 0 is never used) and returns n. The settings window counts with
// it, and the match builds its pool with it, so the two always agree.
int32_t Construire_pioche(const Reglages& reglages, const Table_mots_t& table, const Mots_perso_jeu& perso,
                          std::vector<std::string>* pioche = nullptr);

// A position 1 .. taille drawn uniformly.
int Tirer_position(int taille, std::mt19937& hasard);

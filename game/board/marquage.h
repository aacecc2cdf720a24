// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marking a try against the word to find, letter by letter.

#include <string>
#include <string_view>
#include <vector>

// One mark a letter: "*" well placed, "#" elsewhere in the word, "x" absent.
using Marques_t = std::vector<char>;
constexpr char Marque_place = '*';
constexpr char Marque_ailleurs = '#';
constexpr char Marque_absente = 'x';

// A try is valid when it has the word's length and only the capitals A to Z.
bool Mot_valide(std::string_view texte, int nombre_lettres);

// Well-placed letters are served first; then, left to right, each remaining
// letter of the try takes the leftmost unused occurrence in the word. So a
// letter is never marked more often than the word holds it.
Marques_t Marquer_essai(std::string_view tape, std::string_view cherche);

bool Tout_bien_place(const Marques_t& marques);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's word table: the built-in words of the file `mots`, then room
// for the personal words.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int Nombre_mots_integres = 20329;
constexpr int Nombre_mots_perso_max = 10000;
constexpr int Taille_table_mots = Nombre_mots_integres + Nombre_mots_perso_max;
constexpr std::size_t Taille_fiche_mot = 16;
constexpr std::size_t Longueur_fiche_max = 11;

constexpr int32_t Categorie_courant = 0;
constexpr int32_t Categorie_rare = 1;
constexpr int32_t Categorie_perso = 3;

struct Table_mots_t {
  std::array<std::string, Taille_table_mots> mots;
  std::array<int32_t, Taille_table_mots> categories{};
};

// The table of the running game. Empty words and category 0 until loaded.
extern Table_mots_t Table_mots;

// Fills entries 0 .. 20328 from the file `mots` in the working directory.
// On failure the entries read so far keep their words and Erreur_es is
// raised ("Lecture au delà de la fin de fichier" for a short file).
void Lire_mots(Table_mots_t& table = Table_mots, const std::string& chemin = "mots");

// The same from bytes already in memory.
void Lire_mots_octets(const char* octets, std::size_t taille, Table_mots_t& table);

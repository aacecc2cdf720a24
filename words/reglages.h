// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file `data`: one 40-byte little-endian record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int32_t Niveau_facile = 1;
constexpr int32_t Niveau_difficile = 2;
constexpr int32_t Niveau_complet = 3;
constexpr int32_t Niveau_perso = 4;

struct Reglages {
  int32_t Son = 0;             // 1 on, anything else off
  int32_t Nombre_lettres = 0;  // 6, 7 or 8
  int32_t Intervalle = 0;      // try timer in ms: 50 .. 600
  int32_t Niveau = 0;          // Niveau_facile .. Niveau_perso
  int32_t Avec_perso = 0;      // 1 with the personal words, 2 without
  std::array<uint8_t, 9> Reserve_1{};
  std::array<uint8_t, 9> Reserve_2{};
  std::array<uint8_t, 2> Remplissage{};
};

static_assert(sizeof(Reglages) == 40);
static_assert(offsetof(Reglages, Son) == 0);
static_assert(offsetof(Reglages, Nombre_lettres) == 4);
static_assert(offsetof(Reglages, Intervalle) == 8);
static_assert(offsetof(Reglages, Niveau) == 12);
static_assert(offsetof(Reglages, Avec_perso) == 16);
static_assert(offsetof(Reglages, Reserve_1) == 20);
static_assert(offsetof(Reglages, Reserve_2) == 29);
static_assert(offsetof(Reglages, Remplissage) == 38);

constexpr std::size_t Taille_reglages = 40;

// The one record of the run: every read fills it whole, the writer stores its
// five settings into it, so the reserved bytes pass from read to write.
extern Reglages Image_reglages;

// The five settings of `choix` into `image`; the image's reserved bytes stay
// as they were last read.
void Poser_reglages(Reglages& image, const Reglages& choix);

std::array<uint8_t, Taille_reglages> Octets_reglages(const Reglages& r);
Reglages Reglages_depuis_octets(const uint8_t* octets);

// Reads the first 40 bytes of `data` into the image. The file must exist.
// Raises Erreur_es; the image is unchanged on failure. A file the system
// will not let the game write (a folder owned by another user, a read-only
// disk) is read all the same, and Reglages_en_lecture_seule says so.
void Lire_reglages(Reglages& image = Image_reglages, const std::string& chemin = "data");
extern bool Reglages_en_lecture_seule;
// Set when the settings window kept its choices in memory, `data` being
// read-only: a match then plays them rather than what the file holds.
extern bool Reglages_en_memoire;

// Replaces `data` with the image, whole or not at all. Raises Erreur_es.
void Ecrire_reglages(const Reglages& image = Image_reglages, const std::string& chemin = "data");

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The personal dictionary `perso`: a count line, then one word a line, every
// line ended by CR LF. One reader serves the editor, the settings count and
// the word pool; each passes its own cap.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "words/table_mots.h"

constexpr int32_t Sans_plafond = -1;
constexpr int Mots_par_liste_max = 10000;

// A word longer than this cannot be a game word; only its first letters are
// kept, so a file of one huge line costs no more memory than a short one.
constexpr std::size_t Longueur_mot_gardee = 64;

struct Lecture_perso {
  int32_t compte = 0;      // the count of line 1 as written
  int32_t demandes = 0;    // words the reader asked for (count capped, 0 if negative)
  int32_t lus = 0;         // word lines that existed before the end of the file
};

// Reads the count, after a UTF-8 byte order mark if the file starts with
// one, and then `demandes` word lines, handing each to recevoir.
// Past the end of the file the missing lines are empty words: they are not
// handed over (lus says where they begin). Raises Erreur_es.
Lecture_perso Lire_fichier_perso(const std::string& chemin, int32_t plafond,
                                 const std::function<void(std::string_view)>& recevoir);
Lecture_perso Lire_octets_perso(std::string_view octets, int32_t plafond,
                                const std::function<void(std::string_view)>& recevoir);

// The editor's dictionary: three lists by length, positions 1 .. count
// (index 0 unused, as the lists count from 1).
struct Listes_perso_t {
  std::array<std::array<std::string, Mots_par_liste_max + 1>, 3> listes;
  std::array<int32_t, 3> comptes{};

  static int index(std::size_t longueur) { return static_cast<int>(longueur) - 6; }
  static bool longueur_valide(std::size_t longueur) { return longueur >= 6 && longueur <= 8; }
  int32_t& compte(std::size_t longueur) { return comptes[index(longueur)]; }
  int32_t compte(std::size_t longueur) const { return comptes[index(longueur)]; }
  std::string& mot(std::size_t longueur, int position) { return listes[index(longueur)][position]; }
  const std::string& mot(std::size_t longueur, int position) const {
    return listes[index(longueur)][position];
  }
  int32_t somme() const { return comptes[0] + comptes[1] + comptes[2]; }
  void vider();
};

enum class Ajout { Fait, Existant, Invalide, Liste_pleine };

// The editor's entry test: 6, 7 or 8 capitals A to Z.
bool Entree_valide(std::string_view texte);

// Appends a word to the list of its length.
Ajout Ajouter_mot(Listes_perso_t& listes, int32_t& total, std::string_view mot);
// Removes the last occurrence of a word from the list of its length; false
// when no word of that list equals it.
bool Supprimer_mot(Listes_perso_t& listes, int32_t& total, std::string_view mot);

// The editor's load. Creates a missing file with the count line "0". Words
// whose length is not 6, 7 or 8 and words beyond 10000 of a length are left
// out. Returns true when the file is empty (its count is 0 or less), so that
// the caller can say "Le fichier est vide!!". On failure the lists are left
// empty and the error is raised: the file was not read whole.
bool Lire_perso(Listes_perso_t& listes, int32_t& total, const std::string& chemin = "perso");

// The editor's save, grouped by length; replaces the file whole or not at all.
void Ecrire_perso(const Listes_perso_t& listes, int32_t total, const std::string& chemin = "perso");
std::string Contenu_perso(const Listes_perso_t& listes, int32_t total);

// A personal word as the game's entry can type it: small letters made
// capitals, accents and ligatures written as the game's own dictionary writes
// them (É as E, Œ as OE), read as UTF-8 or, failing that, one byte a letter.
// Empty for a word with anything else (a blank, a dot, a digit, a hyphen):
// no try could ever equal it.
std::string Mot_du_jeu(std::string_view mot);

// Words of each length (6, 7, 8) of the whole file, with no cap, each taken
// as Mot_du_jeu gives it: the count agrees with the words the pool can draw.
std::array<int32_t, 3> Compter_perso(const std::string& chemin = "perso");

// Loads the personal words into the table after the built-in words, at most
// 10000, category Categorie_perso, each as Mot_du_jeu gives it; returns the
// number of slots used. Missing lines and words no try can type become empty
// words, which no pool takes.
int32_t Charger_perso(Table_mots_t& table = Table_mots, const std::string& chemin = "perso");

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a match stands, in one plain value: the rows with their letters and
// marks, the entry row, whose turn it is, each player's time and score, and
// the word. The board changes it through the rules of regles.h and draws the
// screen from it; nothing is learnt back from the screen.

#include <array>
#include <string>

#include "game/board/marquage.h"

// One cell of the grid or of the entry row. Lettre 0 is an empty cell.
// Marque is the colour's meaning: Marque_place red (a letter in place, or the
// answer), Marque_ailleurs yellow; 0 or Marque_absente leave the cell plain.
struct Case_partie {
  char16_t Lettre = 0;
  char Marque = 0;
  bool operator==(const Case_partie&) const = default;
};

// Cells counted from 1, like the rows: index 0 is never used.
using Rangee = std::array<Case_partie, 9>;

constexpr int Tics_par_essai = 100;  // a try lasts 100 ticks of the try timer
constexpr int Score_gagnant = 10;    // the first to find 10 words wins

struct Etat_partie {
  // Fixed at the match start.
  int Nombre_lettres = 6;
  int Nombre_lignes = 5;  // always Nombre_lettres - 1
  int Nombre_joueurs = 2;

  // The word to find and its place in the pool.
  std::string Mot_cherche;
  int Position_pioche = 0;

  // Rows 1 .. Nombre_lignes of the grid, and the open one.
  std::array<Rangee, 8> Lignes{};
  int Ligne_courante = 1;

  // The entry row: what was typed (any character may come, upper-cased for
  // a to z) and, while an answer shows, the answer in red.
  Rangee Saisie{};
  std::u16string Mot_tape;
  int Position_saisie = 0;
  bool Saisie_ouverte = false;

  // The last try's marks, and whether they found the word.
  Marques_t Marques;
  bool Mot_trouve = false;

  int Joueur_courant = 1;
  int Score_joueur1 = 0;
  int Score_joueur2 = 0;
  // Ticks of the open try on each player's time bar, 0 .. 99.
  int Tics_joueur1 = 0;
  int Tics_joueur2 = 0;

  // An answer is on show and waits for OK.
  bool Reponse_attendue = false;
  // A player reached 10: the end-of-match picture is up.
  bool Partie_finie = false;

  int& Score(int joueur) { return joueur == 1 ? Score_joueur1 : Score_joueur2; }
  int Score(int joueur) const { return joueur == 1 ? Score_joueur1 : Score_joueur2; }
  int& Tics(int joueur) { return joueur == 1 ? Tics_joueur1 : Tics_joueur2; }
  int Tics(int joueur) const { return joueur == 1 ? Tics_joueur1 : Tics_joueur2; }
};

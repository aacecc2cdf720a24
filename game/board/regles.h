// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a match as functions of its state: typing, marking, opening
// and pre-filling a row, moving the rows up, the try timer, scores and
// turns. They change the value they are given and nothing else; the board
// runs them in order, draws the result and makes the pauses between them.

#include <string>

#include "game/board/etat_partie.h"

namespace Regles {

// A new match: scores at 0, player 1 first, an empty grid and entry row.
void Nouvelle_partie(Etat_partie& e, int nombre_lettres, int nombre_joueurs);

// Every cell of the grid empty and plain; the open row is row 1 again.
void Vider_grille(Etat_partie& e);
// The entry row empty, and the try with it.
void Vider_saisie(Etat_partie& e);
// The word in red in the entry row, while the answer shows.
void Reponse_en_saisie(Etat_partie& e, const std::string& mot);

// The word drawn from the pool at that position; nothing of it is found yet.
void Choisir_mot(Etat_partie& e, const std::string& mot, int position_pioche);
// Both time bars back at 0.
void Remettre_barres(Etat_partie& e);
// Keys are taken again, unless a player has won the match.
void Ouvrir_saisie(Etat_partie& e);
// Keys wait: a try is evaluated, an answer shows, or the match stopped.
void Fermer_saisie(Etat_partie& e);

// Every cell of the open row shows "." before the known letters go in.
void Ouvrir_ligne(Etat_partie& e);
// Gives the first letter, and every letter found in place (red) in an
// earlier row. True when the row is then the whole word: it ends without a
// score.
bool Preremplir_ligne(Etat_partie& e);

// What a key does while a try is open.
struct Frappe {
  bool prise = false;    // a character went into the entry row
  bool complete = false; // the try has all its letters: input closes
};
Frappe Taper(Etat_partie& e, char16_t touche);

// The try as bytes for the validity test and the marks: a character beyond
// Latin-1 becomes '?', which no valid try holds.
std::string Essai(const Etat_partie& e);
bool Essai_valide(const Etat_partie& e);
// A typed try is being evaluated: nothing found yet, both time bars at 0.
void Commencer_evaluation(Etat_partie& e);
// Writing the try into a row: first the row emptied, then letter c of the
// try in cell c.
void Effacer_ligne(Etat_partie& e, int ligne);
void Ecrire_lettre(Etat_partie& e, int ligne, int colonne);
// Marks the typed try against the word and says whether it found it.
void Marquer(Etat_partie& e);
// The mark of column c shows in the open row; returns that mark.
char Reveler_marque(Etat_partie& e, int colonne);
// Letter c of the answer in red in that row (the answer's blink).
void Montrer_lettre(Etat_partie& e, int ligne, int colonne, const std::string& mot);

// What ends the current word once the open row is used up by a try that
// was marked, refused or timed out. The board acts on it for every ending.
enum class Fin_mot {
  Aucune,           // the next row opens and the word goes on
  Trouve,           // found: its player scores and the answer shows
  Lignes_epuisees,  // no row left: the grid moves up and the answer shows
  Ligne_complete,   // the next row is whole by pre-filling: the answer shows
};
Fin_mot Fin_du_mot(const Etat_partie& e);

// The next row becomes the open one. False when the rows are used up.
bool Avancer_ligne(Etat_partie& e);
// Each row takes the letters and marks of the row below it; the top row's
// are lost, the last row keeps its own.
void Decaler_lignes(Etat_partie& e);

// The player in turn scores.
void Marquer_point(Etat_partie& e);
bool Partie_gagnee(const Etat_partie& e);
// The answer shows and waits for OK; OK empties the grid for the next word.
void Attendre_ok(Etat_partie& e);
void Ok_donne(Etat_partie& e);
// The end-of-match picture is up.
void Finir_partie(Etat_partie& e);
// The match is stopped where it stands: no key, no answer waits.
void Arreter(Etat_partie& e);
// With two players the other one plays next; with one, player 1.
void Passer_tour(Etat_partie& e);

// One tick of the try timer on the bar of the player in turn. At the
// hundredth the bar is back at 0, the try is lost and the letters typed for
// it go; with two players the turn passes. True when the try was lost.
bool Compter_tic(Etat_partie& e);
// A tick that comes while the board runs a step of its own: the bar of the
// player in turn moves, but never to the end of the try.
void Compter_tic_retenu(Etat_partie& e);

}  // namespace Regles

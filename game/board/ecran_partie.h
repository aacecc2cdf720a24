// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the match asks of the screen it is played on. The board's window
// draws what it is told from the match's state; the match (partie.h) decides
// what comes when, and knows the window only through this.

#include <QString>

#include <string>

#include "game/board/etat_partie.h"
#include "platform/sequence.h"

class Erreur_es;

class Ecran_partie {
public:
  enum class Son { Jaune, Rouge };

  virtual ~Ecran_partie() = default;

  // Before a match: every grid, entry row, answer and end panel hidden.
  virtual void Cacher_jeu() = 0;
  // The cell tables of that length, found by name.
  virtual void Preparer_grille(int lettres) = 0;
  // A new match on screen: its grid and entry row, lamps off, scores at 0.
  virtual void Montrer_partie(const Etat_partie& e) = 0;
  // No match can start: the reason is shown and the board goes.
  virtual void Refuser_partie(const QString& message) = 0;
  virtual void Refuser_partie(const Erreur_es& erreur) = 0;
  // A damaged personal dictionary: said, and the match goes on without it.
  virtual void Signaler(const Erreur_es& erreur) = 0;
  virtual void Montrer_taille_pioche(int taille) = 0;
  virtual void Montrer_mot(const std::string& mot) = 0;

  // Drawing from the state.
  virtual void Dessiner_case(const Etat_partie& e, int ligne, int colonne) = 0;
  virtual void Dessiner_ligne(const Etat_partie& e, int ligne) = 0;
  virtual void Dessiner_grille(const Etat_partie& e) = 0;
  // The typed letter in its cell of the entry row, on screen at once.
  virtual void Dessiner_lettre_tapee(const Etat_partie& e, int colonne) = 0;
  virtual void Dessiner_saisie(const Etat_partie& e) = 0;
  virtual void Dessiner_barres(const Etat_partie& e) = 0;
  // Whose turn it is, the scores, and the board ready for typing.
  virtual void Afficher_joueurs(const Etat_partie& e) = 0;
  // Lamps 1 .. n of a player lit, and n shown.
  virtual void Afficher_score(int joueur, int n) = 0;
  virtual void Jouer(Son son) = 0;

  // The answer panel comes up over the grid.
  virtual void Couvrir_grille() = 0;
  // The answer waits for OK with that message; the help button answers.
  virtual void Montrer_reponse(const Etat_partie& e, const QString& message) = 0;
  // OK given: the grid again.
  virtual void Reprendre_grille(const Etat_partie& e) = 0;
  // The end-of-match picture dissolves in; the grids go.
  virtual Sequence Montrer_fin() = 0;
  // A step of the match failed: the board goes.
  virtual void Abandonner() = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match played on the board: words drawn, rows opened, tries typed and
// evaluated, the try timer, turns, scores and the end. It holds where the
// match stands (Etat_partie), changes it only through the rules of
// regles.h, and has the screen (ecran_partie.h) draw each change. The steps
// that pause are sequences on the main loop: stopping the match ends them
// where they wait, so no step after a pause has to ask whether it goes on.

#include <QObject>
#include <QString>

#include <random>
#include <string>
#include <vector>

#include "game/board/ecran_partie.h"
#include "game/board/etat_partie.h"
#include "game/board/regles.h"
#include "platform/minuteur.h"
#include "platform/sequence.h"
#include "words/reglages.h"

class Partie : public QObject {
  Q_OBJECT
public:
  explicit Partie(Ecran_partie& ecran, QObject* parent = nullptr);
  ~Partie() override;

  // Where the match stands, read-only: the rules change it.
  const Etat_partie& Etat() const { return etat_; }
  // The try timer: a tick every Intervalle of the settings, on the game clock.
  Minuteur* Timer1 = nullptr;

  // The players of every match until the next call: their count (1 or 2)
  // and the names the congratulation reads.
  void Donner_joueurs(int nombre, const QString& nom1, const QString& nom2);
  // A new match and its first word; false when none can start (the screen
  // has said why).
  bool Commencer();
  // Ends the match at once: timer off, every running step ended.
  void Arreter();
  // A character key: taken while a try is open.
  void Taper(char16_t touche);
  // OK clicked on the answer: the next word comes.
  void Ok();

  // Words in the pool of the current match.
  int Taille_pioche() const { return taille_pioche_; }
  // Steps of the match still running (the tests watch them end).
  int Sequences_en_cours() const { return sequences_.En_cours(); }
  // Test hook: a fixed seed makes the draws repeat.
  void Semer(unsigned graine) { hasard_.seed(graine); }
  // Test hook: the player in turn scores n words at once, as by finding them.
  void Compter_points(int n);

signals:
  void partie_finie();   // the match is won: its end picture is whole, once a match
  void essai_evalue();   // a try was evaluated and its turn is over

private:
  bool Preparer_pioche();
  void Nouveau_mot();
  void Ouvrir_ligne_courante();
  void Timer1Timer();
  Sequence Evaluer_essai();
  Sequence Ligne_suivante(Regles::Fin_mot fin);
  Sequence Decaler_et_montrer();
  Sequence Mot_gagne();
  Sequence Montrer_reponse(int ligne, std::string mot);
  Sequence Fin_partie();
  Sequence Ecrire_essai(int ligne);
  Sequence Reveler_marques();
  Sequence Tic();
  bool Tic_du_joueur();
  void jouer(Ecran_partie::Son son);

  Ecran_partie& ecran_;
  Etat_partie etat_;
  // The settings of the current match, read from `data` at its start.
  Reglages reglages_;
  // The pool: positions 1 .. taille_pioche_.
  std::vector<std::string> pioche_;
  int taille_pioche_ = 0;
  int nombre_joueurs_ = 2;
  QString noms_[2] = {QStringLiteral("NOM #1"), QStringLiteral("NOM #2")};
  std::mt19937 hasard_;
  // Declared last, so that its sequences end before anything they use goes.
  Sequences sequences_;
};

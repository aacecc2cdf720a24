// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game board: three grids (6, 7, 8 letters), their entry rows, a panel
// for each player, the answer and end-of-match panels, and the match that is
// played on them. The board owns where the match stands, its Etat_partie,
// and changes it only through the rules of regles.h; it runs them in order,
// as sequences with pauses between the steps, and draws the screen from that
// state, never the other way round.

#include <QString>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/board/etat_partie.h"
#include "game/board/regles.h"
#include "platform/controles.h"
#include "platform/formes.h"
#include "platform/harmfade.h"
#include "platform/minuteur.h"
#include "platform/sequence.h"
#include "platform/wave.h"
#include "words/reglages.h"

class QProgressBar;
class QPushButton;

class TForm_jeu6 : public Forme {
  Q_OBJECT
public:
  explicit TForm_jeu6(QWidget* parent = nullptr);
  ~TForm_jeu6() override;

  // Controls, by their names on the screen.
  Etiquette* Image2 = nullptr;
  Etiquette* Label1 = nullptr;  // the word to find, black on black
  Etiquette* Label2 = nullptr;  // the pool's size
  Etiquette* Panel3 = nullptr;
  Etiquette* Panel4 = nullptr;
  Etiquette* Panel_control1 = nullptr;
  Etiquette* Panel_control2 = nullptr;
  Etiquette* Panel_jeu6 = nullptr;
  Etiquette* Panel_jeu7 = nullptr;
  Etiquette* Panel_jeu8 = nullptr;
  Etiquette* Panel2 = nullptr;   // entry row, 6 letters
  Etiquette* Panel13 = nullptr;  // entry row, 7 letters
  Etiquette* Panel1 = nullptr;   // entry row, 8 letters
  Etiquette* Panel5 = nullptr;   // answer panel
  Etiquette* Panel_suivant = nullptr;
  Etiquette* Image_ok = nullptr;
  Etiquette* Panel_bravo = nullptr;
  THarmFade* HarmFade1 = nullptr;
  Etiquette* Panel6 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // "Oui"
  QPushButton* BitBtn2 = nullptr;  // "Non"
  Etiquette* Image_quitter = nullptr;
  Etiquette* Label_quitter = nullptr;
  Etiquette* Image_aide = nullptr;
  Etiquette* Label_aide = nullptr;
  Etiquette* Label_joueur1 = nullptr;
  Etiquette* Label_joueur2 = nullptr;
  Etiquette* Panel_scorejoueur1 = nullptr;
  Etiquette* Panel_scorejoueur2 = nullptr;
  Etiquette* Panel42 = nullptr;
  Etiquette* Panel53 = nullptr;
  Etiquette* Image1_rire = nullptr;
  Etiquette* Image1_triste = nullptr;
  Etiquette* Image2_rire = nullptr;
  Etiquette* Image2_triste = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QProgressBar* ProgressBar2 = nullptr;
  Minuteur* Timer1 = nullptr;  // the try timer, on the game clock
  std::unique_ptr<TWave> Wave_jaune;
  std::unique_ptr<TWave> Wave_rouge;

  // Cell tables of the current length, counted from 1.
  std::array<std::array<Etiquette*, 9>, 8> Grille{};
  std::array<Etiquette*, 9> Ligne_saisie{};
  std::array<std::array<Etiquette*, 11>, 3> Lampes{};

  // The settings of the current match, read from `data` at its start.
  Reglages Reglages_partie;

  // The pool: positions 1 .. Taille_pioche.
  std::vector<std::string> Pioche;
  int Taille_pioche = 0;

  // Where the match stands, read-only: the rules change it.
  const Etat_partie& Etat() const { return etat_; }

  // The setup screen's players: their count (1 or 2) and names, which the
  // name labels show and the congratulation reads. Kept for every match
  // until the next call.
  void Donner_joueurs(int nombre, const QString& nom1, const QString& nom2);
  // Donner_joueurs, then the board comes up and a match starts.
  void Commencer(int nombre, const QString& nom1, const QString& nom2);

  // Reads the settings and the personal words and builds the pool; false
  // when the settings allow no match.
  bool Preparer_pioche();
  // Turns the lamps of the match's players off.
  void Eteindre_lampes();
  // Lights lamps 1 .. n of a player (never turns one off) and shows n.
  void Afficher_score(int joueur, int n);
  // Draws whose turn it is, the scores, and the board ready for typing.
  void Afficher_joueurs();

  // Ends the match at once: timer off, every running sequence ended.
  void Arreter_partie();
  // Sequences of the match still running (the tests watch them end).
  int Sequences_en_cours() const { return sequences_.En_cours(); }
  // Test hook: a fixed seed makes the draws repeat.
  void Semer(unsigned graine) { hasard_.seed(graine); }
  // Test hook: the player in turn scores n words at once, as by finding them.
  void Compter_points(int n);

  // The cell colours and what they mean.
  static const QColor Couleur_case;     // plain cell
  static const QColor Couleur_jaune;    // letter elsewhere in the word
  static const QColor Couleur_rouge;    // letter well placed, the answer, a lamp lit
  static const QColor Couleur_saisie;   // entry cell while typing

signals:
  void partie_finie();   // the match is won: its end picture is whole, once a match
  void essai_evalue();   // a try was evaluated and its turn is over

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private slots:
  void FormKeyPress(QChar touche);
  void Timer1Timer();
  void Image_okClick();
  void Image_aideClick();
  void Image_quitterClick();
  void BitBtn1Click();
  void BitBtn2Click();

private:
  // The match, step by step (partie.cpp). Those that pause are sequences.
  void FormShow();
  bool Commencer_partie();
  void Nouveau_mot();
  void Ouvrir_ligne_courante();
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

  // The screen (form_jeu6.cpp).
  void construire_ecran();
  void construire_joueur(int joueur);
  void Construire_tables(int lettres);
  void Montrer_reponse_en_saisie();
  void Montrer_grille();
  void effacer_legendes();
  void jouer(const TWave& son) const;

  // Drawing the match from its state (form_jeu6.cpp).
  void dessiner_case(int ligne, int colonne);
  void dessiner_ligne(int ligne);
  void dessiner_grille();
  void dessiner_saisie(int colonne);
  void dessiner_saisie();
  void dessiner_barres();

  Etat_partie etat_;
  int nombre_joueurs_ = 2;
  QString noms_[2] = {QStringLiteral("NOM #1"), QStringLiteral("NOM #2")};
  std::mt19937 hasard_;
  // Declared last, so that its sequences end before anything they use goes.
  Sequences sequences_;
};

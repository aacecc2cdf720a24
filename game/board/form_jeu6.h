// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game board: three grids (6, 7, 8 letters), their entry rows, a panel
// for each player, the answer and end-of-match panels, and the match that is
// played on them. Where the match stands is its Etat_partie, changed by the
// rules of regles.h; the board runs them in order, makes the pauses between
// them and draws the screen from that state, never the other way round.

#include <QString>
#include <QTimer>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/board/etat_partie.h"
#include "platform/attente.h"
#include "platform/controles.h"
#include "platform/formes.h"
#include "platform/harmfade.h"
#include "platform/wave.h"
#include "words/reglages.h"

class QProgressBar;
class QPushButton;

class TForm_jeu6 : public Forme, public Etat_partie {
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
  QTimer* Timer1 = nullptr;
  std::unique_ptr<TWave> Wave_jaune;
  std::unique_ptr<TWave> Wave_rouge;

  // Cell tables of the current length, counted from 1.
  std::array<std::array<Etiquette*, 9>, 8> Grille{};
  std::array<Etiquette*, 9> Ligne_saisie{};
  std::array<std::array<Etiquette*, 11>, 3> Lampes{};

  // The settings of the current match, read from `data` at its start.
  Reglages Reglages_partie;
  std::string Alphabet;

  // The pool: positions 1 .. Taille_pioche.
  std::vector<std::string> Pioche;
  int Taille_pioche = 0;

  // Reads the settings and the personal words and builds the pool; false
  // when the settings allow no match.
  bool Preparer_pioche();
  // Empties the entry row and the try typed so far.
  void Vider_saisie();
  // Turns the lamps of the match's players off.
  void Eteindre_lampes();
  // Lights lamps 1 .. n of a player (never turns one off) and shows n.
  void Afficher_score(int joueur, int n);
  // Shows whose turn it is, the scores, and the board ready for typing.
  void Afficher_joueurs();

  // Ends the match at once: timer off, every pause cut.
  void Arreter_partie();
  // A match is under way (shown, and not ended by closing).
  bool En_partie() const { return en_partie_; }
  // The board's pauses, which Arreter_partie cuts.
  Attente& Pauses() { return attente_; }
  // Test hook: a fixed seed makes the draws repeat.
  void Semer(unsigned graine) { hasard_.seed(graine); }
  // Players when no setup screen exists to say (tests of the board alone).
  int Joueurs_sans_ecran_debut = 2;

  // The cell colours and what they mean.
  static const QColor Couleur_case;     // plain cell
  static const QColor Couleur_jaune;    // letter elsewhere in the word
  static const QColor Couleur_rouge;    // letter well placed, the answer, a lamp lit
  static const QColor Couleur_saisie;   // entry cell while typing

signals:
  void partie_finie();   // the end-of-match picture is whole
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
  // The match, step by step (partie.cpp).
  void FormShow();
  bool Nouvelle_partie();
  void Nouveau_mot();
  void Ouvrir_ligne();
  void Preremplir_ligne();
  void Evaluer_essai();
  void Ligne_suivante();
  void Decaler_lignes();
  void Mot_gagne();
  void Montrer_reponse(int ligne, const std::string& mot);
  void Fin_partie();
  void Ecrire_essai(int ligne, const std::string& mot);
  void Reveler_marques();
  bool Compter_tic();

  // The screen (form_jeu6.cpp).
  void construire_ecran();
  void construire_joueur(int joueur);
  void Construire_tables();
  void Vider_grille();
  void Reponse_en_saisie(const std::string& mot);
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

  // False when the match was cut while the pause ran.
  bool attendre(int ms);
  bool coupee(unsigned partie) const { return partie != numero_partie_ || !en_partie_; }

  Attente attente_;
  std::mt19937 hasard_;
  bool en_partie_ = false;
  unsigned numero_partie_ = 0;
};

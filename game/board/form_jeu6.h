// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game board's window: three grids (6, 7, 8 letters), their entry rows,
// a panel for each player, the answer and end-of-match panels. It draws the
// match that is played on it (partie.h) from the match's state, and hands
// the match the player's keys and clicks; it decides nothing of the game.

#include <QString>

#include <array>
#include <memory>

#include "game/board/ecran_partie.h"
#include "game/board/etat_partie.h"
#include "game/board/partie.h"
#include "platform/controles.h"
#include "platform/formes.h"
#include "platform/harmfade.h"
#include "platform/minuteur.h"
#include "platform/sequence.h"
#include "platform/wave.h"

class QProgressBar;
class QPushButton;

class TForm_jeu6 : public Forme, private Ecran_partie {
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
  Minuteur* Timer1 = nullptr;  // the try timer, on the game clock (the match runs it)
  std::unique_ptr<TWave> Wave_jaune;
  std::unique_ptr<TWave> Wave_rouge;

  // Cell tables of the current length, counted from 1.
  std::array<std::array<Etiquette*, 9>, 8> Grille{};
  std::array<Etiquette*, 9> Ligne_saisie{};
  std::array<std::array<Etiquette*, 11>, 3> Lampes{};

  // Where the match stands, read-only: the match changes it.
  const Etat_partie& Etat() const { return partie_->Etat(); }

  // The setup screen's players: their count (1 or 2) and names, which the
  // name labels show and the congratulation reads. Kept for every match
  // until the next call.
  void Donner_joueurs(int nombre, const QString& nom1, const QString& nom2);
  // Donner_joueurs, then the board comes up and a match starts.
  void Commencer(int nombre, const QString& nom1, const QString& nom2);

  // Turns the lamps of the match's players off.
  void Eteindre_lampes();
  // Lights lamps 1 .. n of a player (never turns one off) and shows n.
  void Afficher_score(int joueur, int n) override;

  // Ends the match at once: timer off, every running step ended.
  void Arreter_partie() { partie_->Arreter(); }
  // Words in the pool of the current match.
  int Taille_pioche() const { return partie_->Taille_pioche(); }
  // Steps of the match still running (the tests watch them end).
  int Sequences_en_cours() const { return partie_->Sequences_en_cours(); }
  // Test hook: a fixed seed makes the draws repeat.
  void Semer(unsigned graine) { partie_->Semer(graine); }
  // Test hook: the player in turn scores n words at once, as by finding them.
  void Compter_points(int n) { partie_->Compter_points(n); }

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
  // Tab and Shift+Tab are keys of the try like any other.
  bool focusNextPrevChild(bool) override { return false; }
  void inputMethodEvent(QInputMethodEvent* e) override;

private slots:
  void FormKeyPress(QChar touche);
  void Image_okClick();
  void Image_aideClick();
  void Image_quitterClick();
  void BitBtn1Click();
  void BitBtn2Click();

private:
  // Building the screen.
  void construire_ecran();
  void construire_joueur(int joueur);
  void effacer_legendes();

  // What the match asks of the screen (ecran_partie.h).
  void Cacher_jeu() override;
  void Preparer_grille(int lettres) override;
  void Montrer_partie(const Etat_partie& e) override;
  void Refuser_partie(const QString& message) override;
  void Refuser_partie(const Erreur_es& erreur) override;
  void Signaler(const Erreur_es& erreur) override;
  void Montrer_taille_pioche(int taille) override;
  void Montrer_mot(const std::string& mot) override;
  void Dessiner_case(const Etat_partie& e, int ligne, int colonne) override;
  void Dessiner_ligne(const Etat_partie& e, int ligne) override;
  void Dessiner_grille(const Etat_partie& e) override;
  void Dessiner_lettre_tapee(const Etat_partie& e, int colonne) override;
  void Dessiner_saisie(const Etat_partie& e) override;
  void Dessiner_barres(const Etat_partie& e) override;
  void Afficher_joueurs(const Etat_partie& e) override;
  void Jouer(Son son) override;
  void Couvrir_grille() override;
  void Montrer_reponse(const Etat_partie& e, const QString& message) override;
  void Reprendre_grille(const Etat_partie& e) override;
  Sequence Montrer_fin() override;
  void Abandonner() override;

  void Montrer_grille(int lettres);
  void dessiner_saisie(const Etat_partie& e, int colonne);

  // Made last and gone first: its steps draw on everything above.
  std::unique_ptr<Partie> partie_;
};

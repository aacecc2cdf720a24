#pragma once
// The game board: three grids (6, 7, 8 letters), their entry rows, a panel
// for each player, the answer and end-of-match panels, and the match that is
// played on them.

#include <QString>
#include <QTimer>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/board/marquage.h"
#include "platform/attente.h"
#include "platform/controles.h"
#include "platform/formes.h"
#include "platform/harmfade.h"
#include "platform/wave.h"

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
  QTimer* Timer1 = nullptr;
  std::unique_ptr<TWave> Wave_jaune;
  std::unique_ptr<TWave> Wave_rouge;

  // Cell tables of the current length, counted from 1.
  std::array<std::array<Etiquette*, 9>, 8> Grille{};
  std::array<Etiquette*, 9> Ligne_saisie{};
  std::array<std::array<Etiquette*, 11>, 3> Lampes{};

  // Settings of the current match.
  int32_t Son = 0;
  int32_t Nombre_lettres = 6;
  int32_t Intervalle = 300;
  int32_t Niveau = 0;
  int32_t Avec_perso = 0;
  int Nombre_lignes = 5;
  std::string Alphabet;

  // The pool: positions 1 .. Taille_pioche.
  std::vector<std::string> Pioche;
  int Taille_pioche = 0;

  // The match.
  int Nombre_joueurs = 2;
  int Joueur_courant = 1;
  int Score_joueur1 = 0;
  int Score_joueur2 = 0;
  int Ligne_courante = 1;
  std::string Mot_cherche;
  QString Mot_tape;  // as typed, upper-cased; any character may come
  int Position_saisie = 0;
  bool Mot_trouve = false;
  bool Saisie_ouverte = false;
  Marques_t Marques;

  // Board operations.
  bool Preparer_pioche();
  void Construire_tables();
  void Vider_grille();
  void Vider_saisie();
  void Eteindre_lampes();
  void Afficher_score(int joueur, int n);
  void Reponse_en_saisie(const std::string& mot);
  void Afficher_joueurs();
  void Montrer_grille();

  // The match.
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

  // Handlers.
  void FormKeyPress(QChar touche);
  void Timer1Timer();
  void Image_okClick();
  void Image_aideClick();
  void Image_quitterClick();
  void BitBtn1Click();
  void BitBtn2Click();

  // The match ends at once: timer off, every pause cut.
  void Arreter_partie();
  bool En_partie() const { return en_partie_; }
  Attente& Pauses() { return attente_; }

  // The cell colours and what they mean.
  static const QColor Couleur_case;     // plain cell
  static const QColor Couleur_jaune;    // letter elsewhere in the word
  static const QColor Couleur_rouge;    // letter well placed, the answer, a lamp lit
  static const QColor Couleur_saisie;   // entry cell while typing

  // Players when no setup screen exists to say (tests of the board alone).
  int Joueurs_sans_ecran_debut = 2;

  // Test hook: a fixed seed makes the draws repeat.
  void Semer(unsigned graine) { hasard_.seed(graine); }

signals:
  void partie_finie();   // the end-of-match picture is whole
  void essai_evalue();   // a try was evaluated and its turn is over

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  void FormShow();
  void construire_ecran();
  void construire_joueur(int joueur);
  void jouer(const TWave& son) const;
  void effacer_legendes();
  // False when the match was cut while the pause ran.
  bool attendre(int ms);
  bool coupee(unsigned partie) const { return partie != numero_partie_ || !en_partie_; }

  Attente attente_;
  std::mt19937 hasard_;
  bool en_partie_ = false;
  unsigned numero_partie_ = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The match on the board: words drawn, rows opened, tries typed and
// evaluated, the try timer, turns, scores and the end. Each step changes the
// match's state through its rules, then draws what changed; the pauses come
// between the steps, and after each one the step checks that the match was
// not cut meanwhile.

#include "game/board/form_jeu6.h"

#include "game/board/pioche.h"
#include "game/board/regles.h"
#include "game/fenetres.h"
#include "game/windows/form_aide.h"
#include "platform/boites.h"
#include "words/erreur_es.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {
// Delays of the board, in game milliseconds.
constexpr int Delai_lettre_ecrite = 200;
constexpr int Delai_marque = 300;
constexpr int Delai_avant_clignement = 250;
constexpr int Delai_lettre_reponse = 150;
}  // namespace

bool TForm_jeu6::attendre(int ms) { return attente_.Attendre(ms); }

void TForm_jeu6::showEvent(QShowEvent* e) {
  Forme::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TForm_jeu6::closeEvent(QCloseEvent* e) {
  // FormClose: the timer stops, and so does everything the match had under way.
  Arreter_partie();
  Forme::closeEvent(e);
}

void TForm_jeu6::Arreter_partie() {
  if (Timer1) Timer1->stop();
  Saisie_ouverte = false;
  Reponse_attendue = false;
  en_partie_ = false;
  ++numero_partie_;
  attente_.Couper();
}

void TForm_jeu6::FormShow() {
  const int choisi = Nombre_joueurs_choisi();
  Nombre_joueurs = choisi ? choisi : Joueurs_sans_ecran_debut;
  if (Nombre_joueurs != 1) Nombre_joueurs = 2;
  if (!Nouvelle_partie()) return;
  Afficher_joueurs();
  Nouveau_mot();
}

bool TForm_jeu6::Nouvelle_partie() {
  Arreter_partie();
  en_partie_ = true;
  Score_joueur1 = 0;
  Score_joueur2 = 0;
  for (QWidget* w : {static_cast<QWidget*>(Panel_jeu6), static_cast<QWidget*>(Panel_jeu7),
                     static_cast<QWidget*>(Panel_jeu8), static_cast<QWidget*>(Panel_bravo),
                     static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Panel13), static_cast<QWidget*>(Panel1),
                     static_cast<QWidget*>(Panel5)})
    w->hide();
  bool pret = false;
  try {
    // Settings the board cannot play are not an empty dictionary: each says
    // what stops the match.
    if (!Preparer_pioche())
      Boite_message(this, QStringLiteral("Réglages incorrects : temps ou nombre de lettres."));
    else if (Taille_pioche <= 0)
      Boite_message(this, QStringLiteral("Il n'y a aucun mot!!"));
    else
      pret = true;
  } catch (const Erreur_es& e) {
    Boite_erreur(this, e);
  }
  if (!pret) {
    // No match can start: nothing is drawn, no timer runs, and the players
    // are back on the setup screen where the settings can be changed.
    en_partie_ = false;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return false;
  }
  // Scores at 0, player 1 first, row 1, for the length just read.
  Regles::Nouvelle_partie(*this, Nombre_lettres, Nombre_joueurs);
  Montrer_grille();
  Vider_grille();
  Eteindre_lampes();
  Afficher_score(1, 0);
  Afficher_score(2, 0);
  dessiner_barres();
  return true;
}

void TForm_jeu6::Nouveau_mot() {
  Vider_grille();
  Afficher_joueurs();
  const int position = Tirer_position(Taille_pioche, hasard_);
  Regles::Choisir_mot(*this, Pioche[position], position);
  Label1->Legende(QString::fromLatin1(Mot_cherche.data(), int(Mot_cherche.size())));
  Ouvrir_ligne();
  if (!en_partie_) return;
  Tics_joueur1 = 0;
  Tics_joueur2 = 0;
  dessiner_barres();
  Saisie_ouverte = true;
  Timer1->start();
}

void TForm_jeu6::Ouvrir_ligne() {
  Regles::Ouvrir_ligne(*this);
  Preremplir_ligne();
}

void TForm_jeu6::Preremplir_ligne() {
  const bool complete = Regles::Preremplir_ligne(*this);
  dessiner_ligne(Ligne_courante);
  if (!complete) return;
  // Every letter was found in place in earlier rows: the word is shown and
  // replaced, and nobody scores for it.
  const unsigned partie = numero_partie_;
  Montrer_reponse(Ligne_courante, Mot_cherche);
  if (coupee(partie) || Partie_finie) return;
  Nouveau_mot();
}

void TForm_jeu6::FormKeyPress(QChar touche) {
  const Regles::Frappe frappe = Regles::Taper(*this, touche.unicode());
  if (frappe.prise) {
    dessiner_saisie(Position_saisie);
    // The letter must be seen at once, before the sound starts.
    Ligne_saisie[Position_saisie]->repaint();
    jouer(*Wave_jaune);
  }
  if (frappe.complete) Evaluer_essai();
}

void TForm_jeu6::keyPressEvent(QKeyEvent* e) {
  // Every character key counts, backspace, return and space included: there
  // is no correction, and a try holding anything but A to Z is refused.
  const QString texte = e->text();
  if (texte.isEmpty()) {
    Forme::keyPressEvent(e);
    return;
  }
  e->accept();
  for (QChar c : texte) FormKeyPress(c);
}

void TForm_jeu6::Evaluer_essai() {
  const unsigned partie = numero_partie_;
  Mot_trouve = false;
  Timer1->stop();
  Tics_joueur1 = 0;
  if (Nombre_joueurs == 2) Tics_joueur2 = 0;
  dessiner_barres();

  if (Regles::Essai_valide(*this)) {
    Ecrire_essai(Ligne_courante, Regles::Essai(*this));
    if (coupee(partie)) return;
    Regles::Marquer(*this);
    Reveler_marques();
    if (coupee(partie)) return;
  }

  if (Regles::Fin_du_mot(*this) == Regles::Fin_mot::Trouve) Mot_gagne();
  else Ligne_suivante();
  if (coupee(partie)) return;

  Regles::Passer_tour(*this);
  Afficher_joueurs();
  Vider_saisie();
  if (!Regles::Partie_gagnee(*this)) Saisie_ouverte = true;
  emit essai_evalue();
}

void TForm_jeu6::Ecrire_essai(int ligne, const std::string& mot) {
  Lignes[ligne].fill({});
  dessiner_ligne(ligne);
  for (int c = 1; c <= Nombre_lettres; ++c) {
    Lignes[ligne][c].Lettre = char16_t(static_cast<unsigned char>(mot[c - 1]));
    dessiner_case(ligne, c);
    if (!attendre(Delai_lettre_ecrite)) return;
  }
}

void TForm_jeu6::Reveler_marques() {
  for (int c = 1; c <= Nombre_lettres; ++c) {
    const char marque = Marques[c - 1];
    Lignes[Ligne_courante][c].Marque = marque;
    dessiner_case(Ligne_courante, c);
    jouer(marque == Marque_absente ? *Wave_jaune : *Wave_rouge);
    if (!attendre(Delai_marque)) return;
  }
}

void TForm_jeu6::Ligne_suivante() {
  const unsigned partie = numero_partie_;
  Timer1->start();
  const bool reste_une_ligne = Regles::Avancer_ligne(*this);
  Afficher_joueurs();
  if (reste_une_ligne) {
    Ouvrir_ligne();
    return;
  }
  Decaler_lignes();
  if (coupee(partie)) return;
  Ligne_courante = 1;
  Nouveau_mot();
}

void TForm_jeu6::Decaler_lignes() {
  Regles::Decaler_lignes(*this);
  dessiner_grille();
  Timer1->stop();
  Montrer_reponse(Nombre_lignes, Mot_cherche);
}

void TForm_jeu6::Mot_gagne() {
  const unsigned partie = numero_partie_;
  Regles::Marquer_point(*this);
  Montrer_reponse(Ligne_courante, Mot_cherche);
  if (coupee(partie)) return;
  Ligne_courante = 1;
  Vider_grille();
  Afficher_joueurs();
  if (Regles::Partie_gagnee(*this)) Fin_partie();
  else Nouveau_mot();
}

void TForm_jeu6::Montrer_reponse(int ligne, const std::string& mot) {
  Saisie_ouverte = false;
  // The answer blinks in twice, from left to right.
  for (int fois = 0; fois < 2; ++fois) {
    if (!attendre(Delai_avant_clignement)) return;
    Lignes[ligne].fill({});
    dessiner_ligne(ligne);
    for (int c = 1; c <= Nombre_lettres; ++c) {
      Lignes[ligne][c] = {c <= int(mot.size()) ? char16_t(static_cast<unsigned char>(mot[c - 1])) : char16_t(0),
                          Marque_place};
      dessiner_case(ligne, c);
      if (!attendre(Delai_lettre_reponse)) return;
    }
  }
  Timer1->stop();
  Panel5->show();
  if (Regles::Partie_gagnee(*this)) {
    Fin_partie();
    return;
  }
  if (Mot_trouve) {
    // The names are the captions the setup screen wrote.
    Etiquette* nom = Joueur_courant == 1 ? Label_joueur1 : Label_joueur2;
    Panel_suivant->Legende(QStringLiteral("Bravo ") + nom->text() + QStringLiteral(" !!"));
  } else {
    Panel_suivant->Legende(QStringLiteral("Prêt pour le mot suivant?"));
  }
  Image_ok->show();
  Reponse_en_saisie(mot);
  Image_quitter->setEnabled(false);
  Image_aide->setEnabled(true);
  Reponse_attendue = true;
  attente_.Attendre_que([this] { return !Reponse_attendue; });
}

void TForm_jeu6::Fin_partie() {
  Partie_finie = true;
  Panel_bravo->show();
  Panel_bravo->raise();
  // Each showing dissolves in from black.
  HarmFade1->Dissolve();
  Panel_jeu6->hide();
  Panel_jeu7->hide();
  Panel_jeu8->hide();
  Panel5->hide();
  emit partie_finie();
}

bool TForm_jeu6::Compter_tic() {
  const bool perdu = Regles::Compter_tic(*this);
  dessiner_barres();
  if (perdu) dessiner_saisie();
  return perdu;
}

void TForm_jeu6::Timer1Timer() {
  if (!en_partie_) return;
  const unsigned partie = numero_partie_;
  if (Joueur_courant == 1 && Compter_tic()) {
    Ligne_suivante();
    if (coupee(partie)) return;
  }
  // With two players, player 2's bar moves in the same tick, also when the
  // turn has just passed to player 2.
  if (Nombre_joueurs == 2 && Joueur_courant == 2 && Compter_tic()) Ligne_suivante();
}

void TForm_jeu6::Image_okClick() {
  Vider_grille();
  Image_quitter->setEnabled(true);
  Panel5->hide();
  Reponse_attendue = false;
  Montrer_grille();
  attente_.Reveiller();
}

void TForm_jeu6::Image_aideClick() {
  if (Form_aide) Form_aide->Montrer();
}

void TForm_jeu6::Image_quitterClick() { close(); }

void TForm_jeu6::BitBtn1Click() {
  if (!Nouvelle_partie()) return;
  Afficher_joueurs();
  Nouveau_mot();
}

void TForm_jeu6::BitBtn2Click() { close(); }

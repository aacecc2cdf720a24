// SPDX-License-Identifier: GPL-3.0-or-later
// The match on the board: words drawn, rows opened, tries typed and
// evaluated, the try timer, turns, scores and the end. Each step changes the
// match's state through its rules, then draws what changed. The steps that
// pause are sequences on the main loop: closing the board ends them where
// they wait, so no step after a pause has to ask whether the match is over.

#include "game/board/form_jeu6.h"

#include "game/board/pioche.h"
#include "game/board/regles.h"
#include "game/fenetres.h"
#include "game/windows/form_aide.h"
#include "platform/boites.h"
#include "words/erreur_es.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

namespace {
// Delays of the board, in game milliseconds.
constexpr int Delai_lettre_ecrite = 200;
constexpr int Delai_marque = 300;
constexpr int Delai_avant_clignement = 250;
constexpr int Delai_lettre_reponse = 150;
}  // namespace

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
  Regles::Arreter(etat_);
  sequences_.Couper();
}

void TForm_jeu6::Donner_joueurs(int nombre, const QString& nom1, const QString& nom2) {
  nombre_joueurs_ = nombre == 1 ? 1 : 2;
  noms_[0] = nom1;
  noms_[1] = nom2;
  Label_joueur1->Legende(nom1);
  Label_joueur2->Legende(nom2);
}

void TForm_jeu6::Commencer(int nombre, const QString& nom1, const QString& nom2) {
  Donner_joueurs(nombre, nom1, nom2);
  Montrer();
}

void TForm_jeu6::FormShow() {
  if (!Commencer_partie()) return;
  Afficher_joueurs();
  Nouveau_mot();
}

bool TForm_jeu6::Commencer_partie() {
  Arreter_partie();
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
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return false;
  }
  // Scores at 0, player 1 first, row 1, for the length just read.
  Regles::Nouvelle_partie(etat_, Reglages_partie.Nombre_lettres, nombre_joueurs_);
  Montrer_grille();
  dessiner_grille();
  Eteindre_lampes();
  Afficher_score(1, 0);
  Afficher_score(2, 0);
  dessiner_barres();
  return true;
}

void TForm_jeu6::Nouveau_mot() {
  Regles::Vider_grille(etat_);
  dessiner_grille();
  Regles::Vider_saisie(etat_);
  Afficher_joueurs();
  const int position = Tirer_position(Taille_pioche, hasard_);
  Regles::Choisir_mot(etat_, Pioche[position], position);
  Label1->Legende(QString::fromLatin1(etat_.Mot_cherche.data(), int(etat_.Mot_cherche.size())));
  // The first row gives the first letter only: it is never whole.
  Ouvrir_ligne_courante();
  Regles::Remettre_barres(etat_);
  dessiner_barres();
  Regles::Ouvrir_saisie(etat_);
  Timer1->start();
}

void TForm_jeu6::Ouvrir_ligne_courante() {
  Regles::Ouvrir_ligne(etat_);
  Regles::Preremplir_ligne(etat_);
  dessiner_ligne(etat_.Ligne_courante);
}

void TForm_jeu6::FormKeyPress(QChar touche) {
  const Regles::Frappe frappe = Regles::Taper(etat_, touche.unicode());
  if (frappe.prise) {
    dessiner_saisie(etat_.Position_saisie);
    // The letter must be seen at once, before the sound starts.
    Ligne_saisie[etat_.Position_saisie]->repaint();
    jouer(*Wave_jaune);
  }
  if (frappe.complete) sequences_.Lancer(Evaluer_essai());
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

Sequence TForm_jeu6::Evaluer_essai() {
  Regles::Commencer_evaluation(etat_);
  Timer1->stop();
  dessiner_barres();

  if (Regles::Essai_valide(etat_)) {
    co_await Ecrire_essai(etat_.Ligne_courante);
    Regles::Marquer(etat_);
    co_await Reveler_marques();
  }

  const Regles::Fin_mot fin = Regles::Fin_du_mot(etat_);
  if (fin == Regles::Fin_mot::Trouve) {
    co_await Mot_gagne();
  } else {
    // The row is used up and the try typed for it goes; a try lost to the
    // timer has lost its letters already.
    Regles::Vider_saisie(etat_);
    co_await Ligne_suivante(fin);
  }

  Regles::Passer_tour(etat_);
  Regles::Vider_saisie(etat_);
  Afficher_joueurs();
  Regles::Ouvrir_saisie(etat_);
  // Last of all, and each only while the board stands: a handler may close
  // or destroy it.
  const QPointer<TForm_jeu6> moi(this);
  if (etat_.Partie_finie) emit partie_finie();
  if (moi) emit essai_evalue();
}

Sequence TForm_jeu6::Ecrire_essai(int ligne) {
  Regles::Effacer_ligne(etat_, ligne);
  dessiner_ligne(ligne);
  for (int c = 1; c <= etat_.Nombre_lettres; ++c) {
    Regles::Ecrire_lettre(etat_, ligne, c);
    dessiner_case(ligne, c);
    co_await Pause(Delai_lettre_ecrite);
  }
}

Sequence TForm_jeu6::Reveler_marques() {
  for (int c = 1; c <= etat_.Nombre_lettres; ++c) {
    const char marque = Regles::Reveler_marque(etat_, c);
    dessiner_case(etat_.Ligne_courante, c);
    jouer(marque == Marque_absente ? *Wave_jaune : *Wave_rouge);
    co_await Pause(Delai_marque);
  }
}

Sequence TForm_jeu6::Ligne_suivante(Regles::Fin_mot fin) {
  Timer1->start();
  Regles::Avancer_ligne(etat_);
  Afficher_joueurs();
  switch (fin) {
    case Regles::Fin_mot::Aucune:
      Ouvrir_ligne_courante();
      break;
    case Regles::Fin_mot::Ligne_complete:
      // Every letter was found in place in earlier rows: the word is shown
      // and replaced, and nobody scores for it.
      Ouvrir_ligne_courante();
      co_await Montrer_reponse(etat_.Ligne_courante, etat_.Mot_cherche);
      Nouveau_mot();
      break;
    case Regles::Fin_mot::Lignes_epuisees:
      co_await Decaler_et_montrer();
      Nouveau_mot();
      break;
    case Regles::Fin_mot::Trouve:
      break;
  }
}

Sequence TForm_jeu6::Decaler_et_montrer() {
  Regles::Decaler_lignes(etat_);
  dessiner_grille();
  Timer1->stop();
  co_await Montrer_reponse(etat_.Nombre_lignes, etat_.Mot_cherche);
}

Sequence TForm_jeu6::Mot_gagne() {
  Regles::Marquer_point(etat_);
  co_await Montrer_reponse(etat_.Ligne_courante, etat_.Mot_cherche);
  Regles::Vider_grille(etat_);
  dessiner_grille();
  Regles::Vider_saisie(etat_);
  Afficher_joueurs();
  if (Regles::Partie_gagnee(etat_)) co_await Fin_partie();
  else Nouveau_mot();
}

Sequence TForm_jeu6::Montrer_reponse(int ligne, std::string mot) {
  Regles::Fermer_saisie(etat_);
  // The answer blinks in twice, from left to right.
  for (int fois = 0; fois < 2; ++fois) {
    co_await Pause(Delai_avant_clignement);
    Regles::Effacer_ligne(etat_, ligne);
    dessiner_ligne(ligne);
    for (int c = 1; c <= etat_.Nombre_lettres; ++c) {
      Regles::Montrer_lettre(etat_, ligne, c, mot);
      dessiner_case(ligne, c);
      co_await Pause(Delai_lettre_reponse);
    }
  }
  Timer1->stop();
  Panel5->show();
  if (Regles::Partie_gagnee(etat_)) {
    co_await Fin_partie();
    co_return;
  }
  if (etat_.Mot_trouve)
    Panel_suivant->Legende(QStringLiteral("Bravo ") + noms_[etat_.Joueur_courant - 1] + QStringLiteral(" !!"));
  else
    Panel_suivant->Legende(QStringLiteral("Prêt pour le mot suivant?"));
  Image_ok->show();
  Regles::Reponse_en_saisie(etat_, mot);
  Montrer_reponse_en_saisie();
  Image_quitter->setEnabled(false);
  Image_aide->setEnabled(true);
  Regles::Attendre_ok(etat_);
  while (etat_.Reponse_attendue) co_await Reveil();
}

Sequence TForm_jeu6::Fin_partie() {
  Regles::Finir_partie(etat_);
  Panel_bravo->show();
  Panel_bravo->raise();
  {
    // "Oui" and "Non" take no click until the picture is whole, also when
    // the board closes meanwhile.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto cliquables = qScopeGuard([this] {
      for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    });
    // Each showing dissolves in from black.
    co_await HarmFade1->Dissolve();
  }
  Panel_jeu6->hide();
  Panel_jeu7->hide();
  Panel_jeu8->hide();
  Panel5->hide();
}

bool TForm_jeu6::Tic_du_joueur() {
  const bool perdu = Regles::Compter_tic(etat_);
  dessiner_barres();
  if (perdu) dessiner_saisie();
  return perdu;
}

Sequence TForm_jeu6::Tic() {
  if (etat_.Joueur_courant == 1 && Tic_du_joueur()) co_await Ligne_suivante(Regles::Fin_du_mot(etat_));
  // With two players, player 2's bar moves in the same tick, also when the
  // turn has just passed to player 2.
  if (etat_.Nombre_joueurs == 2 && etat_.Joueur_courant == 2 && Tic_du_joueur())
    co_await Ligne_suivante(Regles::Fin_du_mot(etat_));
}

void TForm_jeu6::Timer1Timer() {
  // Before the first match no tick counts.
  if (etat_.Mot_cherche.empty()) return;
  // No tick starts a flow while one runs (the timer goes on during the blink
  // of a row whole by pre-filling): the bar moves, but the try ends only on
  // a tick of its own.
  if (sequences_.En_cours() > 0) {
    Regles::Compter_tic_retenu(etat_);
    dessiner_barres();
    return;
  }
  sequences_.Lancer(Tic());
}

void TForm_jeu6::Image_okClick() {
  Regles::Ok_donne(etat_);
  dessiner_grille();
  Image_quitter->setEnabled(true);
  Panel5->hide();
  Montrer_grille();
  sequences_.Reveiller();
}

void TForm_jeu6::Image_aideClick() {
  if (Form_aide) Form_aide->Montrer();
}

void TForm_jeu6::Image_quitterClick() { close(); }

void TForm_jeu6::BitBtn1Click() {
  if (!Commencer_partie()) return;
  Afficher_joueurs();
  Nouveau_mot();
}

void TForm_jeu6::BitBtn2Click() { close(); }

void TForm_jeu6::Compter_points(int n) {
  for (int i = 0; i < n; ++i) Regles::Marquer_point(etat_);
  Afficher_score(etat_.Joueur_courant, etat_.Score(etat_.Joueur_courant));
}

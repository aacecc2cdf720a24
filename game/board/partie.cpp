// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/partie.h"

#include "game/board/pioche.h"
#include "words/erreur_es.h"
#include "words/perso.h"
#include "words/table_mots.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

namespace {
// Delays of the board, in game milliseconds.
constexpr int Delai_lettre_ecrite = 200;
constexpr int Delai_marque = 300;
constexpr int Delai_avant_clignement = 250;
constexpr int Delai_lettre_reponse = 150;
// The shortest interval the settings window offers is also the shortest the
// board takes: a try then lasts longer than any blink of the answer.
constexpr int32_t Intervalle_minimal = 50;
}  // namespace

Partie::Partie(Ecran_partie& ecran, QObject* parent) : QObject(parent), ecran_(ecran) {
  Timer1 = new Minuteur(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &Minuteur::timeout, this, &Partie::Timer1Timer);
  // A step of the match that fails ends the match, not the program.
  connect(&sequences_, &Sequences::echec, this, [this] {
    Arreter();
    ecran_.Abandonner();
  });
  // Each run draws other words.
  hasard_.seed(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

Partie::~Partie() { Arreter(); }

void Partie::Arreter() {
  Timer1->stop();
  Regles::Arreter(etat_);
  sequences_.Couper();
}

void Partie::Donner_joueurs(int nombre, const QString& nom1, const QString& nom2) {
  nombre_joueurs_ = nombre == 1 ? 1 : 2;
  noms_[0] = nom1;
  noms_[1] = nom2;
}

bool Partie::Preparer_pioche() {
  // Choices the settings window could not write are played as chosen.
  if (!Reglages_en_memoire) Lire_reglages();
  reglages_ = Image_reglages;
  // A length the board has no grid for, or an interval no timer can run,
  // cannot start a match (the settings window never writes them).
  const int lettres = reglages_.Nombre_lettres;
  if (lettres < 6 || lettres > 8 || reglages_.Intervalle <= 0) return false;
  Timer1->setInterval(std::max(Intervalle_minimal, reglages_.Intervalle));
  ecran_.Preparer_grille(lettres);
  // A damaged `perso` costs this match its personal words, not the match.
  Mots_perso_jeu perso;
  if (Avec_mots_perso(reglages_)) {
    try {
      perso = Charger_perso();
      if (perso.tronque) ecran_.Signaler(Erreur_es(Es_perso_tronque));
    } catch (const Erreur_es& e) {
      ecran_.Signaler(e);
    }
  }
  taille_pioche_ = Construire_pioche(reglages_, Table_mots, perso, &pioche_);
  ecran_.Montrer_taille_pioche(taille_pioche_);
  return true;
}

bool Partie::Commencer() {
  Arreter();
  ecran_.Cacher_jeu();
  try {
    // Settings the board cannot play are not an empty dictionary: each says
    // what stops the match.
    if (!Preparer_pioche()) {
      ecran_.Refuser_partie(QStringLiteral("Réglages incorrects : temps ou nombre de lettres."));
      return false;
    }
    if (taille_pioche_ <= 0) {
      ecran_.Refuser_partie(QStringLiteral("Il n'y a aucun mot!!"));
      return false;
    }
  } catch (const Erreur_es& e) {
    ecran_.Refuser_partie(e);
    return false;
  }
  // Scores at 0, player 1 first, row 1, for the length just read.
  Regles::Nouvelle_partie(etat_, reglages_.Nombre_lettres, nombre_joueurs_);
  ecran_.Montrer_partie(etat_);
  ecran_.Afficher_joueurs(etat_);
  Nouveau_mot();
  return true;
}

void Partie::Nouveau_mot() {
  Regles::Vider_grille(etat_);
  ecran_.Dessiner_grille(etat_);
  Regles::Vider_saisie(etat_);
  ecran_.Afficher_joueurs(etat_);
  const int position = Tirer_position(taille_pioche_, hasard_);
  Regles::Choisir_mot(etat_, pioche_[position], position);
  ecran_.Montrer_mot(etat_.Mot_cherche);
  // The first row gives the first letter only: it is never whole.
  Ouvrir_ligne_courante();
  Regles::Remettre_barres(etat_);
  ecran_.Dessiner_barres(etat_);
  Regles::Ouvrir_saisie(etat_);
  Timer1->start();
}

void Partie::Ouvrir_ligne_courante() {
  Regles::Ouvrir_ligne(etat_);
  Regles::Preremplir_ligne(etat_);
  ecran_.Dessiner_ligne(etat_, etat_.Ligne_courante);
}

void Partie::jouer(Ecran_partie::Son son) {
  if (reglages_.Son == 1) ecran_.Jouer(son);
}

void Partie::Taper(char16_t touche) {
  const Regles::Frappe frappe = Regles::Taper(etat_, touche);
  if (frappe.prise) {
    // The letter must be seen at once, before the sound starts.
    ecran_.Dessiner_lettre_tapee(etat_, etat_.Position_saisie);
    jouer(Ecran_partie::Son::Jaune);
  }
  if (frappe.complete) sequences_.Lancer(Evaluer_essai());
}

Sequence Partie::Evaluer_essai() {
  Regles::Commencer_evaluation(etat_);
  Timer1->stop();
  ecran_.Dessiner_barres(etat_);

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
  ecran_.Afficher_joueurs(etat_);
  Regles::Ouvrir_saisie(etat_);
  // Last of all, and each only while the match stands: a handler may close
  // or destroy the board.
  const QPointer<Partie> moi(this);
  if (etat_.Partie_finie) emit partie_finie();
  if (moi) emit essai_evalue();
}

Sequence Partie::Ecrire_essai(int ligne) {
  Regles::Effacer_ligne(etat_, ligne);
  ecran_.Dessiner_ligne(etat_, ligne);
  for (int c = 1; c <= etat_.Nombre_lettres; ++c) {
    Regles::Ecrire_lettre(etat_, ligne, c);
    ecran_.Dessiner_case(etat_, ligne, c);
    co_await Pause(Delai_lettre_ecrite);
  }
}

Sequence Partie::Reveler_marques() {
  for (int c = 1; c <= etat_.Nombre_lettres; ++c) {
    const char marque = Regles::Reveler_marque(etat_, c);
    ecran_.Dessiner_case(etat_, etat_.Ligne_courante, c);
    jouer(marque == Marque_absente ? Ecran_partie::Son::Jaune : Ecran_partie::Son::Rouge);
    co_await Pause(Delai_marque);
  }
}

Sequence Partie::Ligne_suivante(Regles::Fin_mot fin) {
  Timer1->start();
  Regles::Avancer_ligne(etat_);
  ecran_.Afficher_joueurs(etat_);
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

Sequence Partie::Decaler_et_montrer() {
  Regles::Decaler_lignes(etat_);
  ecran_.Dessiner_grille(etat_);
  Timer1->stop();
  co_await Montrer_reponse(etat_.Nombre_lignes, etat_.Mot_cherche);
}

Sequence Partie::Mot_gagne() {
  Regles::Marquer_point(etat_);
  co_await Montrer_reponse(etat_.Ligne_courante, etat_.Mot_cherche);
  Regles::Vider_grille(etat_);
  ecran_.Dessiner_grille(etat_);
  Regles::Vider_saisie(etat_);
  ecran_.Afficher_joueurs(etat_);
  // The tenth word: the end was already played once from the answer's
  // display, over the old scores; it is played again now, from black, with
  // the final score shown. Both dissolves belong to the match's end.
  if (Regles::Partie_gagnee(etat_)) co_await Fin_partie();
  else Nouveau_mot();
}

Sequence Partie::Montrer_reponse(int ligne, std::string mot) {
  Regles::Fermer_saisie(etat_);
  // The answer blinks in twice, from left to right.
  for (int fois = 0; fois < 2; ++fois) {
    co_await Pause(Delai_avant_clignement);
    Regles::Effacer_ligne(etat_, ligne);
    ecran_.Dessiner_ligne(etat_, ligne);
    for (int c = 1; c <= etat_.Nombre_lettres; ++c) {
      Regles::Montrer_lettre(etat_, ligne, c, mot);
      ecran_.Dessiner_case(etat_, ligne, c);
      co_await Pause(Delai_lettre_reponse);
    }
  }
  Timer1->stop();
  ecran_.Couvrir_grille();
  // The tenth word ends the match here at once, with no message to answer;
  // the word's winner plays the end once more (Mot_gagne).
  if (Regles::Partie_gagnee(etat_)) {
    co_await Fin_partie();
    co_return;
  }
  Regles::Reponse_en_saisie(etat_, mot);
  ecran_.Montrer_reponse(etat_, etat_.Mot_trouve ? QStringLiteral("Bravo ") + noms_[etat_.Joueur_courant - 1] +
                                                       QStringLiteral(" !!")
                                                 : QStringLiteral("Prêt pour le mot suivant?"));
  Regles::Attendre_ok(etat_);
  while (etat_.Reponse_attendue) co_await Reveil();
}

void Partie::Ok() {
  Regles::Ok_donne(etat_);
  ecran_.Reprendre_grille(etat_);
  sequences_.Reveiller();
}

Sequence Partie::Fin_partie() {
  Regles::Finir_partie(etat_);
  co_await ecran_.Montrer_fin();
}

bool Partie::Tic_du_joueur() {
  const bool perdu = Regles::Compter_tic(etat_);
  ecran_.Dessiner_barres(etat_);
  if (perdu) ecran_.Dessiner_saisie(etat_);
  return perdu;
}

Sequence Partie::Tic() {
  if (etat_.Joueur_courant == 1 && Tic_du_joueur()) co_await Ligne_suivante(Regles::Fin_du_mot(etat_));
  // With two players, player 2's bar moves in the same tick, also when the
  // turn has just passed to player 2.
  if (etat_.Nombre_joueurs == 2 && etat_.Joueur_courant == 2 && Tic_du_joueur())
    co_await Ligne_suivante(Regles::Fin_du_mot(etat_));
}

void Partie::Timer1Timer() {
  // Before the first match no tick counts.
  if (etat_.Mot_cherche.empty()) return;
  // No tick starts a flow while one runs (the timer goes on during the blink
  // of a row whole by pre-filling): the bar moves, but the try ends only on
  // a tick of its own.
  if (sequences_.En_cours() > 0) {
    Regles::Compter_tic_retenu(etat_);
    ecran_.Dessiner_barres(etat_);
    return;
  }
  sequences_.Lancer(Tic());
}

void Partie::Compter_points(int n) {
  for (int i = 0; i < n; ++i) Regles::Marquer_point(etat_);
  ecran_.Afficher_score(etat_.Joueur_courant, etat_.Score(etat_.Joueur_courant));
}

// The match on the board: words drawn, rows opened, tries typed and
// evaluated, the try timer, turns, scores and the end.

#include "game/board/form_jeu6.h"

#include "game/board/pioche.h"
#include "game/fenetres.h"
#include "platform/boites.h"
#include "words/erreur_es.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

#include "game/windows/form_aide.h"

namespace {
// Delays of the board, in game milliseconds.
constexpr int Delai_lettre_ecrite = 200;
constexpr int Delai_marque = 300;
constexpr int Delai_avant_clignement = 250;
constexpr int Delai_lettre_reponse = 150;
constexpr int Tics_par_essai = 100;
constexpr int Score_gagnant = 10;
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
  Montrer_grille();
  Vider_grille();
  Joueur_courant = 1;
  Ligne_courante = 1;
  Eteindre_lampes();
  Afficher_score(1, 0);
  Afficher_score(2, 0);
  return true;
}

void TForm_jeu6::Nouveau_mot() {
  Vider_grille();
  Afficher_joueurs();
  Mot_cherche = Pioche[Tirer_position(Taille_pioche, hasard_)];
  Label1->Legende(QString::fromLatin1(Mot_cherche.data(), int(Mot_cherche.size())));
  Mot_trouve = false;
  Ouvrir_ligne();
  if (!en_partie_) return;
  ProgressBar1->setValue(0);
  ProgressBar2->setValue(0);
  Saisie_ouverte = true;
  Timer1->start();
}

void TForm_jeu6::Ouvrir_ligne() {
  for (int c = 1; c <= Nombre_lettres; ++c) Grille[Ligne_courante][c]->Legende(QStringLiteral("."));
  Preremplir_ligne();
}

void TForm_jeu6::Preremplir_ligne() {
  auto lettre = [this](int c) {
    return c <= int(Mot_cherche.size()) ? QString(QChar::fromLatin1(Mot_cherche[c - 1])) : QString();
  };
  Grille[Ligne_courante][1]->Legende(lettre(1));
  if (Ligne_courante > 1) {
    for (int c = 1; c <= Nombre_lettres; ++c)
      for (int r = 1; r < Ligne_courante; ++r)
        if (Grille[r][c]->Couleur_fond() == Couleur_rouge) {
          Grille[Ligne_courante][c]->Legende(lettre(c));
          break;
        }
  }
  for (int c = 1; c <= Nombre_lettres; ++c)
    if (Grille[Ligne_courante][c]->Legende() != lettre(c)) return;
  // Every letter was found in place in earlier rows: the word is shown and
  // replaced, and nobody scores for it.
  const unsigned partie = numero_partie_;
  Montrer_reponse(Ligne_courante, Mot_cherche);
  if (coupee(partie) || Panel_bravo->isVisible()) return;
  Nouveau_mot();
}

void TForm_jeu6::FormKeyPress(QChar touche) {
  if (!Saisie_ouverte) return;
  if (Mot_tape.size() < Nombre_lettres) {
    ++Position_saisie;
    QChar k = (touche >= QLatin1Char('a') && touche <= QLatin1Char('z')) ? touche.toUpper() : touche;
    Mot_tape += k;
    Ligne_saisie[Position_saisie]->Legende(QString(k));
    // The letter must be seen at once, before the sound starts.
    Ligne_saisie[Position_saisie]->repaint();
    jouer(*Wave_jaune);
  }
  if (Mot_tape.size() == Nombre_lettres) {
    Saisie_ouverte = false;
    Evaluer_essai();
  }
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
  ProgressBar1->setValue(0);
  if (Nombre_joueurs == 2) ProgressBar2->setValue(0);

  const QByteArray essai = Mot_tape.toLatin1();
  const std::string tape(essai.constData(), std::size_t(essai.size()));
  // Characters outside Latin-1 become "?", which no valid try holds.
  if (Mot_valide(tape, Nombre_lettres)) {
    Ecrire_essai(Ligne_courante, tape);
    if (coupee(partie)) return;
    Marques = Marquer_essai(tape, Mot_cherche);
    Mot_trouve = Tout_bien_place(Marques) && Marques.size() == std::size_t(Nombre_lettres);
    Reveler_marques();
    if (coupee(partie)) return;
  }

  if (Mot_trouve) Mot_gagne();
  else Ligne_suivante();
  if (coupee(partie)) return;

  Joueur_courant = Nombre_joueurs == 2 ? 3 - Joueur_courant : 1;
  Afficher_joueurs();
  Vider_saisie();
  if (Score_joueur1 < Score_gagnant && Score_joueur2 < Score_gagnant) Saisie_ouverte = true;
  emit essai_evalue();
}

void TForm_jeu6::Ecrire_essai(int ligne, const std::string& mot) {
  for (int c = 1; c <= Nombre_lettres; ++c) {
    Grille[ligne][c]->Legende({});
    Grille[ligne][c]->Couleur_fond(Couleur_case);
  }
  for (int c = 1; c <= Nombre_lettres; ++c) {
    Grille[ligne][c]->Legende(QString(QChar::fromLatin1(mot[c - 1])));
    if (!attendre(Delai_lettre_ecrite)) return;
  }
}

void TForm_jeu6::Reveler_marques() {
  for (int c = 1; c <= Nombre_lettres; ++c) {
    Etiquette* cellule = Grille[Ligne_courante][c];
    switch (Marques[c - 1]) {
      case Marque_absente:
        jouer(*Wave_jaune);
        break;
      case Marque_ailleurs:
        cellule->Couleur_fond(Couleur_jaune);
        jouer(*Wave_rouge);
        break;
      default:
        cellule->Couleur_fond(Couleur_rouge);
        jouer(*Wave_rouge);
        break;
    }
    if (!attendre(Delai_marque)) return;
  }
}

void TForm_jeu6::Ligne_suivante() {
  const unsigned partie = numero_partie_;
  Timer1->start();
  ++Ligne_courante;
  Afficher_joueurs();
  if (Ligne_courante <= Nombre_lignes) {
    Ouvrir_ligne();
    return;
  }
  Decaler_lignes();
  if (coupee(partie)) return;
  Ligne_courante = 1;
  Nouveau_mot();
}

void TForm_jeu6::Decaler_lignes() {
  for (int r = 1; r < Nombre_lignes; ++r)
    for (int c = 1; c <= Nombre_lettres; ++c) {
      Grille[r][c]->Couleur_fond(Grille[r + 1][c]->Couleur_fond());
      Grille[r][c]->Legende(Grille[r + 1][c]->Legende());
    }
  Timer1->stop();
  Montrer_reponse(Nombre_lignes, Mot_cherche);
}

void TForm_jeu6::Mot_gagne() {
  const unsigned partie = numero_partie_;
  if (Joueur_courant == 1) ++Score_joueur1;
  else ++Score_joueur2;
  Montrer_reponse(Ligne_courante, Mot_cherche);
  if (coupee(partie)) return;
  Ligne_courante = 1;
  Vider_grille();
  Afficher_joueurs();
  if (Score_joueur1 >= Score_gagnant || Score_joueur2 >= Score_gagnant) Fin_partie();
  else Nouveau_mot();
}

void TForm_jeu6::Montrer_reponse(int ligne, const std::string& mot) {
  Saisie_ouverte = false;
  for (int fois = 0; fois < 2; ++fois) {
    if (!attendre(Delai_avant_clignement)) return;
    for (int c = 1; c <= Nombre_lettres; ++c) {
      Grille[ligne][c]->Couleur_fond(Couleur_case);
      Grille[ligne][c]->Legende({});
    }
    for (int c = 1; c <= Nombre_lettres; ++c) {
      Grille[ligne][c]->Couleur_fond(Couleur_rouge);
      Grille[ligne][c]->Legende(c <= int(mot.size()) ? QString(QChar::fromLatin1(mot[c - 1])) : QString());
      if (!attendre(Delai_lettre_reponse)) return;
    }
  }
  Timer1->stop();
  Panel5->show();
  if (Score_joueur1 == Score_gagnant || Score_joueur2 == Score_gagnant) {
    Fin_partie();
    return;
  }
  if (Mot_trouve) {
    Etiquette* nom = Joueur_courant == 1 ? Label_joueur1 : Label_joueur2;
    Panel_suivant->Legende(QStringLiteral("Bravo ") + nom->text() + QStringLiteral(" !!"));
  } else {
    Panel_suivant->Legende(QStringLiteral("Prêt pour le mot suivant?"));
  }
  Image_ok->show();
  Reponse_en_saisie(mot);
  Image_quitter->setEnabled(false);
  Image_aide->setEnabled(true);
  attente_.Attendre_que([this] { return Panel5->isHidden(); });
}

void TForm_jeu6::Fin_partie() {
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

void TForm_jeu6::Timer1Timer() {
  if (!en_partie_) return;
  const unsigned partie = numero_partie_;
  if (Nombre_joueurs == 2) {
    if (Joueur_courant == 1) {
      ProgressBar1->setValue(ProgressBar1->value() + 1);
      if (ProgressBar1->value() >= Tics_par_essai) {
        ProgressBar1->setValue(0);
        Vider_saisie();
        Joueur_courant = 2;
        Ligne_suivante();
        if (coupee(partie)) return;
      }
    }
    // Player 2's bar moves in the same tick, also when the turn has just
    // passed to player 2.
    if (Joueur_courant == 2) {
      ProgressBar2->setValue(ProgressBar2->value() + 1);
      if (ProgressBar2->value() >= Tics_par_essai) {
        ProgressBar2->setValue(0);
        Vider_saisie();
        Joueur_courant = 1;
        Ligne_suivante();
      }
    }
  } else {
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    if (ProgressBar1->value() >= Tics_par_essai) {
      ProgressBar1->setValue(0);
      Ligne_suivante();
    }
  }
}

void TForm_jeu6::Image_okClick() {
  Vider_grille();
  Image_quitter->setEnabled(true);
  Panel5->hide();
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/form_premiere.h"
#include "platform/couleurs.h"

#include "game/fenetres.h"
#include "game/form_debut.h"
#include "game/windows/form_aide.h"
#include "platform/boites.h"
#include "assets/auteurs.h"
#include "platform/systeme.h"
#include "words/erreur_es.h"
#include "words/table_mots.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <cerrno>
#include <exception>

namespace {
using namespace Couleurs;

const QString Texte_web = Auteurs::Nom + QStringLiteral(" sur le WEB");
}  // namespace

TForm_premiere::TForm_premiere(QWidget* parent) : Forme(parent) {
  setObjectName(QStringLiteral("Form_premiere"));
  setWindowTitle(QStringLiteral("KADRO"));
  En_plein_ecran();
  construire_ecran();
  // Hidden before the start-up work, so a failure at any of its steps
  // leaves no way into a game without words.
  for (QWidget* w : {Image_jouer, Image_quitter, Label_jouer, Label_quitter, Image_fond}) w->hide();
  FormCreate();
}

void TForm_premiere::construire_ecran() {
  Image_fond = Image(this, "Image_fond", QRect(97, 0, 600, 581), QStringLiteral(":/assets/fond.jpg"));

  construire_introduction();
  ScrollingTextBmp1 = new TScrollingTextBmp(this);
  ScrollingTextBmp1->setObjectName(QStringLiteral("ScrollingTextBmp1"));
  ScrollingTextBmp1->setGeometry(144, 72, 497, 321);
  ScrollingTextBmp1->TimeDelay = 10;
  ScrollingTextBmp1->ScrollStep = 1;
  ScrollingTextBmp1->Conteneur(Panel1);

  Label_web = Libelle(this, "Label_web", QPoint(192, 440), Blanc, Arial(32), Texte_web);
  Label_web->Taille_auto(false);
  Label_web->resize(401, 36);
  Label_web->setAlignment(Qt::AlignCenter);
  Label_web->setCursor(Qt::PointingHandCursor);

  Image_aide = Image(this, "Image_aide", QRect(736, 16, 33, 33), QStringLiteral(":/assets/aide.gif"), true);
  Label_aide = Libelle(this, "Label_aide", QPoint(731, 48), Vert_lime, Arial(19), {}, Noir);
  Image_jouer = Image(this, "Image_jouer", QRect(736, 511, 33, 33), QStringLiteral(":/assets/jouer.gif"), true);
  Label_jouer = Libelle(this, "Label_jouer", QPoint(728, 544), Bleu, Arial(19), {}, Noir);
  Image_quitter =
      Image(this, "Image_quitter", QRect(32, 511, 33, 33), QStringLiteral(":/assets/quitter.gif"), true);
  Label_quitter = Libelle(this, "Label_quitter", QPoint(16, 544), Rouge, Arial(19), {}, Noir);

  // Under the setup screen or the board nobody sees the text: it sleeps, and
  // stands where it belongs when the title screen shows again. The help
  // window leaves most of it in view, so it rolls on under that one.
  connect(this, &Forme::couverture, ScrollingTextBmp1, [this](bool couverte) { ScrollingTextBmp1->En_vue(!couverte); });
  connect(this, &Forme::souris_bouge, this, &TForm_premiere::FormMouseMove);
  connect(Image_fond, &Etiquette::survol, this, &TForm_premiere::FormMouseMove);
  connect(ScrollingTextBmp1, &TScrollingTextBmp::souris_bouge, this, &TForm_premiere::FormMouseMove);
  connect(Label_web, &Etiquette::clic, this, &TForm_premiere::Label_webClick);
  connect(Label_web, &Etiquette::survol, this, &TForm_premiere::Label_webMouseMove);
  connect(Image_aide, &Etiquette::clic, this, &TForm_premiere::Image_aideClick);
  connect(Image_aide, &Etiquette::survol, this, &TForm_premiere::Image_aideMouseMove);
  connect(Image_jouer, &Etiquette::clic, this, &TForm_premiere::Image_jouerClick);
  connect(Image_jouer, &Etiquette::survol, this, &TForm_premiere::Image_jouerMouseMove);
  connect(Image_quitter, &Etiquette::clic, this, &TForm_premiere::Image_quitterClick);
  connect(Image_quitter, &Etiquette::survol, this, &TForm_premiere::Image_quitterMouseMove);
}

void TForm_premiere::construire_introduction() {
  Panel1 = Panneau(this, "Panel1", QRect(144, 72, 497, 321), Noir, Blanc, Arial(19));
  Panel1->hide();
  auto texte = [this](const char* nom, QPoint place, int hauteur, const char* legende) {
    return Libelle(Panel1, nom, place, Blanc, Arial(hauteur), QString::fromUtf8(legende), Noir);
  };
  Label2 = texte("Label2", {88, 8}, 29, "Bienvenue dans KADRO");
  Label5 = texte("Label5", {96, 64}, 16, "KADRO est un jeu de mots, à 1 ou 2 joueurs");
  Label6 = texte("Label6", {80, 104}, 16, "Il vous faudra trouver des mots de 6,7 ou 8 lettres");
  Label7 = texte("Label7", {72, 144}, 16, "parmi plus de 20 000 mots en un minimum de temps");
  Label8 = texte("Label8", {40, 208}, 16, "N'oubliez pas de consulter l'aide pour connaître la règle du jeu");
  Label9 = texte("Label9", {176, 248}, 19, "Bonne Chance !!");
  Label12 = texte("Label12", {184, 320}, 19, "Une réalisation :");
  Image4 = Image(Panel1, "Image4", QRect(200, 352, 113, 89), QStringLiteral(":/assets/logo_petit.jpg"));
}

void TForm_premiere::FormCreate() {
  try {
    // The desktop's panels stay: the stage is a window among the others,
    // and in full screen it covers them itself.
    errno = 0;
    if (!Systeme::Aller_au_repertoire_programme())
      throw errno != 0 ? Erreur_es::depuis_errno(errno) : Erreur_es(Es_introuvable);
    for (QWidget* w : {Image_jouer, Image_quitter, Label_jouer, Label_quitter, Image_fond}) w->hide();
    // Gives back the pointer that the splash hid.
    Systeme::Afficher_pointeur();
    Lire_mots();
    for (QWidget* w : {Label_web, Image_jouer, Image_quitter, Label_jouer, Label_quitter, Image_fond}) w->show();
    ScrollingTextBmp1->StartScroll();
  } catch (const std::exception& e) {
    Boite_erreur(nullptr, QString::fromUtf8(e.what()));
    // Without the word table the game cannot be played, but the player must
    // still be able to leave, with the pointer to do it.
    Image_quitter->show();
    Label_quitter->show();
    Systeme::Retablir_pointeur();
  }
}

void TForm_premiere::Image_jouerClick() {
  if (!Form_debut) return;
  Form_debut->Montrer();
  Form_debut->repaint();
}

void TForm_premiere::Image_aideClick() {
  if (Form_aide) Form_aide->Montrer();
}

void TForm_premiere::Image_quitterClick() {
  ScrollingTextBmp1->StopScroll();
  // Ends the message loop whatever the other windows say about closing.
  QCoreApplication::exit(0);
}

void TForm_premiere::Label_webClick() { Systeme::Ouvrir_lien(Auteurs::Page_web); }

void TForm_premiere::Image_jouerMouseMove() {
  Label_jouer->Legende(QStringLiteral("Jouer"));
  Label_quitter->Legende({});
}

void TForm_premiere::Image_quitterMouseMove() {
  Label_quitter->Legende(QStringLiteral("Quitter"));
  Label_jouer->Legende({});
}

void TForm_premiere::Image_aideMouseMove() { Label_aide->Legende(QStringLiteral("Aide")); }

void TForm_premiere::Label_webMouseMove() { Label_web->Couleur_texte(Bleu); }

void TForm_premiere::FormMouseMove() {
  Label_web->Couleur_texte(Blanc);
  Label_jouer->Legende({});
  Label_quitter->Legende({});
  Label_aide->Legende({});
}

void TForm_premiere::closeEvent(QCloseEvent* e) {
  // The main window: closing it, by the system or otherwise, ends the program.
  e->accept();
  ScrollingTextBmp1->StopScroll();
  QCoreApplication::exit(0);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/info.h"
#include "platform/couleurs.h"

#include "platform/controles.h"
#include "assets/auteurs.h"
#include "platform/genres_fenetre.h"
#include "platform/systeme.h"

#include <QMouseEvent>
#include <QMovie>

namespace {
using namespace Couleurs;

// A label of the given size, its text from the top left; a text that our
// font draws wider widens the label rather than being cut.
Etiquette* Texte(QWidget* parent, const char* nom, QRect geometrie, QColor couleur, const QFont& police,
                 const QString& legende) {
  Etiquette* e = Libelle(parent, nom, geometrie.topLeft(), couleur, police, legende);
  e->Taille_auto(false);
  // The top left corner stays put and each dimension takes the larger of the two sizes, so the
  // label grows only to the right and downwards: a box of 28 x 24 whose text asks for 31 x 20
  // becomes 31 x 24.
  e->setGeometry(QRect(geometrie.topLeft(), geometrie.size().expandedTo(e->sizeHint())));
  return e;
}
}  // namespace

TInfo::TInfo() {
  setObjectName(QStringLiteral("Info"));
  Fenetre_outil(this, QStringLiteral("Info"), {152, 163}, {536, 263});
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
  // Without tracking, Qt reports moves only while a button is held, and the links would not get
  // their resting colours back on a plain move.
  setMouseTracking(true);

  Label1 = Texte(this, "Label1", {32, 8, 459, 37}, Blanc, Arial(32, true),
                 QStringLiteral("Dictionnaire personnel KADRO"));
  Label3 = Texte(this, "Label3", {80, 80, 371, 24}, Blanc, Arial(21),
                 QStringLiteral("Pour toute information, contactez nous !"));
  Image1 = Image(this, "Image1", {216, 120, 105, 89}, {});
  // The picture label is the movie's parent and deletes it. The movie is started once, and hiding
  // the window does not stop it.
  Animation = new QMovie(QStringLiteral(":/assets/info.gif"), {}, Image1);
  Image1->setMovie(Animation);
  Animation->start();
  // Only the background gives the links back their resting colours.
  for (Etiquette* e : {Label1, Label3, Image1}) e->setAttribute(Qt::WA_NoMousePropagation);

  Label2 = Texte(this, "Label2", {168, 224, 209, 24}, Bleu, Arial(21, false, true), Auteurs::Adresse_contact);
  Label4 = Texte(this, "Label4", {496, 232, 28, 24}, Rouge, Arial(21, true), QStringLiteral("Ok"));
  connect(Label2, &Etiquette::clic, this, &TInfo::Label2Click);
  connect(Label2, &Etiquette::survol, this, &TInfo::Label2MouseMove);
  connect(Label4, &Etiquette::clic, this, &TInfo::Label4Click);
  connect(Label4, &Etiquette::survol, this, &TInfo::Label4MouseMove);
}

void TInfo::Label2Click() { Systeme::Ouvrir_lien(Auteurs::Lien_contact()); }

// Hidden rather than destroyed: TForm1 holds this window for its whole life and shows the same one
// again.
void TInfo::Label4Click() { hide(); }

void TInfo::Label2MouseMove() { Label2->Couleur_texte(Blanc); }

void TInfo::Label4MouseMove() { Label4->Couleur_texte(Rouge); }

// Resets both links at once, so it need not know which one the pointer left. "Ok" is made in its
// hover red and first takes this darker colour when the pointer crosses the background.
void TInfo::FormMouseMove() {
  Label4->Couleur_texte(Bordeaux);
  Label2->Couleur_texte(Bleu);
}

void TInfo::mouseMoveEvent(QMouseEvent* e) {
  FormMouseMove();
  e->accept();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/form_debut.h"
#include "platform/couleurs.h"

#include "game/board/form_jeu6.h"
#include "game/fenetres.h"
#include "game/windows/form_aide.h"
#include "game/windows/form_param.h"
#include "platform/boites.h"
#include "platform/majuscules.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {
using namespace Couleurs;

// Builds the player setup screen from fixed positions, connects its pictures to handlers and
// starts matches on the board. A click on Jouer checks Mots_disponibles, reads the name fields and
// the box into members, then passes them to Form_jeu6. The board, the settings and the help are
// reached through shared pointers that are tested for null before use. The four captions stay
// empty until the pointer is over a picture; each hover handler clears them all before it writes
// its own.
QLineEdit* champ_nom(QWidget* parent, const char* nom, QRect geo, const QString& texte) {
  auto* e = new QLineEdit(texte, parent);
  e->setObjectName(QLatin1String(nom));
  e->setGeometry(geo);
  e->setFrame(false);
  e->setFont(Arial(21, true));
  // The field is the validator's parent, so it is deleted with the field.
  e->setValidator(new Majuscules(e));
  QPalette p = e->palette();
  p.setColor(QPalette::Base, Blanc);
  p.setColor(QPalette::Text, Marine);
  e->setPalette(p);
  return e;
}

void couleur_nom(QLineEdit* e, QColor couleur) {
  // Starts from the field's own palette, so the white base set by champ_nom is kept.
  QPalette p = e->palette();
  p.setColor(QPalette::Text, couleur);
  e->setPalette(p);
}
}  // namespace

TForm_debut::TForm_debut(QWidget* parent) : Forme(parent) {
  setObjectName(QStringLiteral("Form_debut"));
  setWindowTitle(QStringLiteral("Form_debut"));
  En_plein_ecran();
  // Must come before FormCreate, which sets the tab order of the widgets made here.
  construire();
  FormCreate();
}

void TForm_debut::construire() {
  // Widgets created later are stacked above earlier ones, so the background comes first, and
  // CheckBox1 must follow MaskEdit2, which it overlaps.
  Image_fond = Image(this, "Image_fond", {104, 0, 601, 577}, QStringLiteral(":/assets/fond.jpg"));

  Image3 = Image(this, "Image3", {256, 168, 273, 49}, {});
  Image3->setPixmap(Bitmap_transparent(QStringLiteral(":/assets/joueur1.bmp")));
  MaskEdit1 = champ_nom(this, "MaskEdit1", {256, 224, 273, 30}, QStringLiteral("NOM #1"));
  Image1 = Image(this, "Image1", {256, 304, 289, 49}, {});
  Image1->setPixmap(Bitmap_transparent(QStringLiteral(":/assets/joueur2.bmp")));
  MaskEdit2 = champ_nom(this, "MaskEdit2", {256, 360, 273, 30}, QStringLiteral("NOM #2"));

  // Only the box shows, over the right end of the second name.
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(504, 366, 17, 17);
  CheckBox1->setCursor(Qt::PointingHandCursor);
  // Ticked before toggled is connected, so CheckBox1Click does not run here. None is needed:
  // champ_nom has already drawn the second name in Marine, as for two players.
  CheckBox1->setChecked(true);
  QPalette p = CheckBox1->palette();
  p.setColor(QPalette::Window, Blanc);
  p.setColor(QPalette::Base, Blanc);
  CheckBox1->setPalette(p);
  // Has Qt fill the widget with its Window colour, white like the field under it.
  CheckBox1->setAutoFillBackground(true);

  // Starts at "2" to match the ticked box. Changing the box does not touch it; Image_jouerClick
  // writes the count when a match starts.
  Label1 = Panneau(this, "Label1", {744, 304, 6, 13}, Noir, Noir, Sans_serif(11), QStringLiteral("2"));

  Image_jouer = Image(this, "Image_jouer", {736, 511, 33, 33}, QStringLiteral(":/assets/jouer.gif"), true);
  Label_jouer = Libelle(this, "Label_jouer", {728, 544}, Bleu, Arial(19));
  Image_quitter = Image(this, "Image_quitter", {32, 511, 33, 33}, QStringLiteral(":/assets/quitter.gif"), true);
  Label_quitter = Libelle(this, "Label_quitter", {16, 544}, Rouge, Arial(19));
  Image_aide = Image(this, "Image_aide", {736, 16, 33, 33}, QStringLiteral(":/assets/aide.gif"), true);
  Label_aide = Libelle(this, "Label_aide", {731, 48}, Vert_lime, Arial(19));
  Image_param = Image(this, "Image_param", {32, 16, 33, 33}, QStringLiteral(":/assets/reglages.gif"), true);
  Label_param = Libelle(this, "Label_param", {6, 48}, Violet, Arial(19));

  // The name fields, the box, the player pictures and the captions keep
  // the pointer's moves to themselves: over them no caption changes.
  for (QWidget* w : std::initializer_list<QWidget*>{Image3, MaskEdit1, Image1, MaskEdit2, CheckBox1, Label1,
                                                    Label_jouer, Label_quitter, Label_aide, Label_param})
    w->setAttribute(Qt::WA_NoMousePropagation);
  // A click on these leaves the keyboard focus where it was, and Tab stops at the name fields and
  // the box only.
  for (QWidget* w : std::initializer_list<QWidget*>{Image_fond, Image3, Image1, Label1, Image_jouer, Label_jouer,
                                                    Image_quitter, Label_quitter, Image_aide, Label_aide,
                                                    Image_param, Label_param})
    w->setFocusPolicy(Qt::NoFocus);

  // The background picture covers x 104 to 704 of the form, so moves over it must clear the
  // captions as well as moves over the bare form.
  connect(this, &Forme::souris_bouge, this, &TForm_debut::FormMouseMove);
  connect(Image_fond, &Etiquette::survol, this, &TForm_debut::FormMouseMove);
  connect(CheckBox1, &QCheckBox::toggled, this, &TForm_debut::CheckBox1Click);
  connect(Image_jouer, &Etiquette::clic, this, &TForm_debut::Image_jouerClick);
  connect(Image_quitter, &Etiquette::clic, this, &TForm_debut::Image_quitterClick);
  connect(Image_aide, &Etiquette::clic, this, &TForm_debut::Image_aideClick);
  connect(Image_param, &Etiquette::clic, this, &TForm_debut::Image_paramClick);
  connect(Image_jouer, &Etiquette::survol, this, &TForm_debut::Image_jouerMouseMove);
  connect(Image_quitter, &Etiquette::survol, this, &TForm_debut::Image_quitterMouseMove);
  connect(Image_aide, &Etiquette::survol, this, &TForm_debut::Image_aideMouseMove);
  connect(Image_param, &Etiquette::survol, this, &TForm_debut::Image_paramMouseMove);
}

void TForm_debut::FormCreate() {
  // Each call puts its second widget right after its first, so the pairs are given in chain order:
  // first name, second name, box.
  QWidget::setTabOrder(MaskEdit1, MaskEdit2);
  QWidget::setTabOrder(MaskEdit2, CheckBox1);
  // 0 until Jouer is accepted, then 1 or 2.
  Nombre_joueurs_choisi = 0;
}

void TForm_debut::CheckBox1Click() {
  // The second name is hidden by its colour alone: the text stays in the field, so ticking the box
  // again shows it as it was.
  if (CheckBox1->isChecked()) {
    couleur_nom(MaskEdit2, Marine);
    return;
  }
  // One player: the second name vanishes on its white field and comes first
  // in the tab order, where it stays once the box is ticked again.
  couleur_nom(MaskEdit2, Blanc);
  QWidget::setTabOrder(MaskEdit2, MaskEdit1);
  QWidget::setTabOrder(MaskEdit1, CheckBox1);
}

void TForm_debut::Image_jouerClick() {
  // Tested before anything is stored, so a refused click leaves the names, the count and Label1
  // unchanged.
  if (Mots_disponibles < 1) {
    Boite_message(this, QStringLiteral("Il n'y a aucun mot, allez dans \"Règlages\""));
    return;
  }
  Nom_joueur1 = MaskEdit1->text();
  Nom_joueur2 = MaskEdit2->text();
  Nombre_joueurs_choisi = CheckBox1->isChecked() ? 2 : 1;
  // Written before Commencer, since the board reads this caption when it is shown.
  Label1->Legende(QString::number(Nombre_joueurs_choisi));
  // Cuts the copies, not the fields: "CHAMPION" is passed on as "CHAMPIO" but stays whole on this
  // screen. A shorter name such as "NOM #1" passes unchanged.
  Nom_joueur1 = Nom_joueur1.left(Longueur_nom_max);
  Nom_joueur2 = Nom_joueur2.left(Longueur_nom_max);
  if (!Form_jeu6) return;
  Form_jeu6->Commencer(Nombre_joueurs_choisi, Nom_joueur1, Nom_joueur2);
}

// The window is hidden, not destroyed, so the names and the box are as the player left them at the
// next visit.
void TForm_debut::Image_quitterClick() { hide(); }

void TForm_debut::Image_aideClick() {
  if (Form_aide) Form_aide->Montrer();
}

void TForm_debut::Image_paramClick() {
  if (Form_param) Form_param->Montrer();
}

// Clearing all four keeps two captions from showing at once when the pointer goes from one picture
// to another without a background move between.
void TForm_debut::Effacer_legendes() {
  for (Etiquette* e : {Label_jouer, Label_quitter, Label_aide, Label_param}) e->Legende({});
}

void TForm_debut::Image_jouerMouseMove() {
  Effacer_legendes();
  Label_jouer->Legende(QStringLiteral("Jouer"));
}

void TForm_debut::Image_quitterMouseMove() {
  Effacer_legendes();
  Label_quitter->Legende(QStringLiteral("Quitter"));
}

void TForm_debut::Image_aideMouseMove() {
  Effacer_legendes();
  Label_aide->Legende(QStringLiteral("Aide"));
}

void TForm_debut::Image_paramMouseMove() {
  Effacer_legendes();
  Label_param->Legende(QStringLiteral("Réglages"));
}

void TForm_debut::FormMouseMove() {
  // Empties the same four captions as Effacer_legendes; the different order changes nothing in the
  // result.
  for (Etiquette* e : {Label_quitter, Label_jouer, Label_aide, Label_param}) e->Legende({});
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/windows/form_param.h"

#include "game/board/pioche.h"
#include "platform/couleurs.h"

#include "game/fenetres.h"
#include "platform/boites.h"
#include "platform/systeme.h"
#include "words/erreur_es.h"
#include "words/perso.h"
#include "words/reglages.h"

#include <QCheckBox>
#include <QDir>
#include <QCloseEvent>
#include <QFrame>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>

#include <cerrno>
#include <exception>

namespace {
using namespace Couleurs;

void colorer(QWidget* w, QColor fond, QColor texte) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fond);
  p.setColor(QPalette::WindowText, texte);
  p.setColor(QPalette::Button, fond);
  p.setColor(QPalette::ButtonText, texte);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// The group boxes are silver inside, like the panel they lie on, framed by
// an etched line; the widget style would shade their inside darker.
class Style_groupe : public QProxyStyle {
public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* w) const override {
    if (element != PE_FrameGroupBox) {
      QProxyStyle::drawPrimitive(element, option, p, w);
      return;
    }
    QPalette relief = option->palette;
    relief.setColor(QPalette::Dark, Gris);
    relief.setColor(QPalette::Light, Blanc);
    qDrawShadeRect(p, option->rect, relief, true, 1, 0);
  }
};

QGroupBox* groupe(QWidget* parent, QStyle* style, const char* nom, QRect geo, const char* titre) {
  auto* g = new QGroupBox(QString::fromUtf8(titre), parent);
  g->setObjectName(QLatin1String(nom));
  g->setGeometry(geo);
  g->setFont(Arial(11, true));
  g->setStyle(style);
  colorer(g, Argent, Noir);
  return g;
}

QRadioButton* radio(QGroupBox* parent, const char* nom, QRect geo, const char* texte) {
  auto* r = new QRadioButton(QString::fromUtf8(texte), parent);
  r->setObjectName(QLatin1String(nom));
  r->setGeometry(geo);
  return r;
}

Etiquette* texte(QWidget* parent, QPoint place, const QFont& police, const char* legende) {
  return Libelle(parent, "", place, Noir, police, QString::fromUtf8(legende));
}

// A label along the bottom of its group, its text centred.
Etiquette* en_bas(QGroupBox* parent, const char* nom, const QFont& police) {
  auto* e = Libelle(parent, nom, {}, Noir, police);
  e->Taille_auto(false);
  const int hauteur = QFontMetrics(police).height();
  e->setGeometry(2, parent->height() - 2 - hauteur, parent->width() - 4, hauteur);
  e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return e;
}
}  // namespace

TForm_param::TForm_param(QWidget* parent) : Forme(parent) {
  setObjectName(QStringLiteral("Form_param"));
  En_fenetre_outil(QStringLiteral("Règlages"), {138, 80}, {543, 415});
  construire();
  FormCreate();
}

void TForm_param::construire() {
  Panel1 = Panneau(this, "Panel1", {8, 8, 529, 401}, Argent, Noir, Arial(11, true));
  auto* style = new Style_groupe;
  style->setParent(this);

  GroupBox2 = groupe(Panel1, style, "GroupBox2", {8, 8, 225, 177}, "Nombre de lettres");
  texte(GroupBox2, {24, 32}, Arial(11), "Vous voulez jouer avec des mots de :");
  RadioButton1 = radio(GroupBox2, "RadioButton1", {40, 64, 113, 17}, "6 lettres");
  RadioButton2 = radio(GroupBox2, "RadioButton2", {40, 104, 113, 17}, "7 lettres");
  RadioButton3 = radio(GroupBox2, "RadioButton3", {40, 144, 113, 17}, "8 lettres");
  for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) r->setFont(Arial(13, true));

  GroupBox3 = groupe(Panel1, style, "GroupBox3", {8, 184, 225, 81}, "Effets sonores");
  Radio_oui = radio(GroupBox3, "Radio_oui", {72, 32, 49, 17}, "Oui");
  Radio_non = radio(GroupBox3, "Radio_non", {128, 32, 49, 17}, "Non");

  GroupBox1 = groupe(Panel1, style, "GroupBox1", {8, 264, 225, 129}, "Temps");
  texte(GroupBox1, {8, 32}, Arial(11), "Indiquez le temps laissé pour entrer un mot");
  TrackBar1 = new QSlider(Qt::Horizontal, GroupBox1);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setGeometry(8, 56, 201, 41);
  TrackBar1->setRange(0, Positions_temps - 1);
  TrackBar1->setPageStep(1);
  TrackBar1->setSingleStep(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(1);
  Label2 = en_bas(GroupBox1, "Label2", Arial(13, true));

  GroupBox4 = groupe(Panel1, style, "GroupBox4", {240, 8, 281, 281}, "Dictionnaires");
  Radio_facile = radio(GroupBox4, "Radio_facile", {16, 24, 113, 17}, "Facile");
  Radio_difficile = radio(GroupBox4, "Radio_difficile", {16, 64, 113, 17}, "Difficle");
  Radio_complet = radio(GroupBox4, "Radio_complet", {16, 104, 113, 17}, "Complet");
  Radio_queperso = radio(GroupBox4, "Radio_queperso", {16, 144, 113, 17}, "Perso");
  texte(GroupBox4, {32, 40}, Arial(9), "N'utilise que des mots courants");
  texte(GroupBox4, {32, 80}, Arial(9), "N'utilise que des mots moins courants");
  texte(GroupBox4, {32, 120}, Arial(9), "Utilise tout le dictionnaire");
  texte(GroupBox4, {32, 160}, Arial(9), "N'utilise que le dictionnaire personnel");
  Bevel1 = new QFrame(GroupBox4);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setGeometry(8, 184, 265, 49);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Check_perso = new QCheckBox(GroupBox4);
  Check_perso->setObjectName(QStringLiteral("Check_perso"));
  Check_perso->setGeometry(40, 200, 17, 17);
  texte(GroupBox4, {64, 200}, Arial(12), "Inclure le dictionnaire personnel");
  Label_nombre = en_bas(GroupBox4, "Label_nombre", Arial(21, true));

  Panel2 = Panneau(this, "Panel2", {248, 304, 289, 105}, Noir, Noir, Arial(11));
  Image1 = Image(Panel2, "Image1", {128, 47, 49, 41}, QStringLiteral(":/assets/ok.gif"));

  // A radio button's handler runs when it becomes selected, whether by the
  // player or by the loading of `data`; the box's on every change.
  auto quand_choisi = [this](QRadioButton* r, void (TForm_param::*gestionnaire)()) {
    connect(r, &QRadioButton::toggled, this, [this, gestionnaire](bool choisi) {
      if (choisi) (this->*gestionnaire)();
    });
  };
  quand_choisi(RadioButton1, &TForm_param::RadioButton1Click);
  quand_choisi(RadioButton2, &TForm_param::RadioButton2Click);
  quand_choisi(RadioButton3, &TForm_param::RadioButton3Click);
  quand_choisi(Radio_oui, &TForm_param::Radio_ouiClick);
  quand_choisi(Radio_non, &TForm_param::Radio_nonClick);
  quand_choisi(Radio_facile, &TForm_param::Radio_facileClick);
  quand_choisi(Radio_difficile, &TForm_param::Radio_difficileClick);
  quand_choisi(Radio_complet, &TForm_param::Radio_completClick);
  quand_choisi(Radio_queperso, &TForm_param::Radio_quepersoClick);
  connect(Check_perso, &QCheckBox::toggled, this, &TForm_param::Check_persoClick);
  connect(TrackBar1, &QSlider::valueChanged, this, &TForm_param::TrackBar1Change);
  connect(Image1, &Etiquette::clic, this, &TForm_param::Image1Click);
}

QString TForm_param::Texte_reglages_non_gardes() {
  return QStringLiteral("Le fichier %1 ne peut pas être modifié : les réglages choisis ne seront pas gardés.")
      .arg(QDir::current().absoluteFilePath(QStringLiteral("data")));
}

void TForm_param::FormCreate() {
  // A damaged `perso` costs its own words and nothing else: the settings are
  // read all the same, so that confirming this window never writes `data`
  // over with values it did not show.
  try {
    errno = 0;
    if (!Systeme::Aller_au_repertoire_programme())
      throw errno != 0 ? Erreur_es::depuis_errno(errno) : Erreur_es(Es_introuvable);
    try {
      Perso_jeu = Charger_perso("perso");
      if (Perso_jeu.tronque) Boite_erreur(nullptr, Erreur_es(Es_perso_tronque));
    } catch (const Erreur_es& e) {
      Boite_erreur(nullptr, e);
    }

    Lire_reglages(Image_reglages);
    Choix = Image_reglages;
    // Said once, at start: the game plays on, and the choices last until it
    // ends.
    if (Reglages_en_lecture_seule) Boite_message(nullptr, Texte_reglages_non_gardes());

    // Each control set here runs its handler, so the working values come
    // out as loaded, but for a sound other than 1, which "Non" makes 2.
    switch (Choix.Niveau) {
      case Niveau_facile: Radio_facile->setChecked(true); break;
      case Niveau_difficile: Radio_difficile->setChecked(true); break;
      case Niveau_complet: Radio_complet->setChecked(true); break;
      case Niveau_perso:
        Choix.Avec_perso = 1;
        Radio_queperso->setChecked(true);
        break;
      default: break;
    }
    Check_perso->setChecked(Choix.Avec_perso == 1);
    switch (Choix.Nombre_lettres) {
      case 6: RadioButton1->setChecked(true); break;
      case 7: RadioButton2->setChecked(true); break;
      case 8: RadioButton3->setChecked(true); break;
      default: break;
    }
    if (Choix.Son == 1)
      Radio_oui->setChecked(true);
    else
      Radio_non->setChecked(true);
    // An interval that no position shows leaves the bar and its text alone.
    const int position = Position_intervalle(Choix.Intervalle);
    if (position >= 0) {
      TrackBar1->setValue(position);
      Label2->Legende(Texte_position(position));
    }
    Compter_mots();
  } catch (const Erreur_es& e) {
    Boite_erreur(nullptr, e);
  } catch (const std::exception& e) {
    Boite_erreur(nullptr, QString::fromUtf8(e.what()));
  }
  Temps_et_son_valides();
}

void TForm_param::Temps_et_son_valides() {
  // Whatever was read, or if nothing was, the window shows a time per try and
  // a sound that the board can play with, and confirms what it shows: a time
  // not in the bar's table is the bar's own position, a sound neither on nor
  // off the selected button's ("Non" when none is).
  if (Position_intervalle(Choix.Intervalle) < 0) {
    Choix.Intervalle = Intervalle_position(TrackBar1->value());
    Label2->Legende(Texte_position(TrackBar1->value()));
  }
  if (!Radio_oui->isChecked() && !Radio_non->isChecked()) Radio_non->setChecked(true);
  if (Choix.Son != 1 && Choix.Son != 2) Choix.Son = Radio_oui->isChecked() ? 1 : 2;
  // Likewise the personal words: a flag never read is what the box shows.
  if (Choix.Avec_perso != 1 && Choix.Avec_perso != 2) Choix.Avec_perso = Check_perso->isChecked() ? 1 : 2;
}

int32_t TForm_param::niveau_choisi() const {
  if (Radio_facile->isChecked()) return Niveau_facile;
  if (Radio_difficile->isChecked()) return Niveau_difficile;
  if (Radio_complet->isChecked()) return Niveau_complet;
  if (Radio_queperso->isChecked()) return Niveau_perso;
  return Aucun_choix;
}

int32_t TForm_param::lettres_choisies() const {
  if (RadioButton1->isChecked()) return 6;
  if (RadioButton2->isChecked()) return 7;
  if (RadioButton3->isChecked()) return 8;
  return Aucun_choix;
}

void TForm_param::Compter_mots() {
  // The count is the size of the pool a match with these choices would
  // draw from, by the match's own rule.
  Reglages r = Choix;
  r.Niveau = niveau_choisi();
  r.Nombre_lettres = lettres_choisies();
  r.Avec_perso = Check_perso->isChecked() ? 1 : 2;
  Nombre_mots = Construire_pioche(r, Table_mots, Perso_jeu);
  Label_nombre->Legende(Texte_nombre_mots(Nombre_mots));
  // The setup screen follows every recount, confirmed or not.
  Mots_disponibles = Nombre_mots;
}

void TForm_param::RadioButton1Click() {
  if (RadioButton1->isChecked()) Choix.Nombre_lettres = 6;
  Compter_mots();
}

void TForm_param::RadioButton2Click() {
  if (RadioButton2->isChecked()) Choix.Nombre_lettres = 7;
  Compter_mots();
}

void TForm_param::RadioButton3Click() {
  if (RadioButton3->isChecked()) Choix.Nombre_lettres = 8;
  Compter_mots();
}

// The sound changes no count.
void TForm_param::Radio_ouiClick() {
  if (Radio_oui->isChecked()) Choix.Son = 1;
}

void TForm_param::Radio_nonClick() {
  if (Radio_non->isChecked()) Choix.Son = 2;
}

void TForm_param::Radio_facileClick() {
  if (Radio_facile->isChecked()) Choix.Niveau = Niveau_facile;
  Compter_mots();
}

void TForm_param::Radio_difficileClick() {
  if (Radio_difficile->isChecked()) Choix.Niveau = Niveau_difficile;
  Compter_mots();
}

void TForm_param::Radio_completClick() {
  if (Radio_complet->isChecked()) Choix.Niveau = Niveau_complet;
  Compter_mots();
}

void TForm_param::Radio_quepersoClick() {
  if (Radio_queperso->isChecked()) {
    Choix.Niveau = Niveau_perso;
    Check_perso->setChecked(true);
  }
  Compter_mots();
}

void TForm_param::Check_persoClick() {
  Choix.Avec_perso = Check_perso->isChecked() ? 1 : 2;
  // The personal level has no other words: its box cannot be unticked.
  if (Radio_queperso->isChecked()) {
    Choix.Avec_perso = 1;
    Check_perso->setChecked(true);
  }
  Compter_mots();
}

void TForm_param::TrackBar1Change() {
  const int position = TrackBar1->value();
  Choix.Intervalle = Intervalle_position(position);
  Label2->Legende(Texte_position(position));
}

void TForm_param::Image1Click() {
  if (Nombre_mots <= 0) {
    Boite_message(this, QStringLiteral("Il n'y a aucun mot!!"));
    return;
  }
  Temps_et_son_valides();
  Poser_reglages(Image_reglages, Choix);
  if (Reglages_en_lecture_seule) {
    Reglages_en_memoire = true;
    hide();
    return;
  }
  try {
    Ecrire_reglages(Image_reglages);
  } catch (const Erreur_es& e) {
    Boite_erreur(this, e);
    return;
  }
  hide();
}

void TForm_param::showEvent(QShowEvent* e) {
  Forme::showEvent(e);
  Compter_mots();
}

void TForm_param::closeEvent(QCloseEvent* e) {
  // The window advertises no close, but some window managers draw their
  // close button all the same: it does what the OK picture does, checks
  // and all.
  e->ignore();
  if (isVisible()) Image1Click();
}

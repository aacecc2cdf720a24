// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings window: word length, dictionary level, personal words, sound
// and time per try, with the number of words these choices leave. It is the
// only writer of `data` and publishes its count as Mots_disponibles.

#include <cstdint>

#include "game/windows/compte_mots.h"
#include "platform/controles.h"
#include "platform/formes.h"
#include "words/perso.h"
#include "words/reglages.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QRadioButton;
class QSlider;

class TForm_param : public Forme {
  Q_OBJECT
public:
  explicit TForm_param(QWidget* parent = nullptr);
  // Said once at start when `data` cannot be written, naming it.
  static QString Texte_reglages_non_gardes();

  Etiquette* Panel1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;  // Nombre de lettres
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QGroupBox* GroupBox3 = nullptr;  // Effets sonores
  QRadioButton* Radio_oui = nullptr;
  QRadioButton* Radio_non = nullptr;
  QGroupBox* GroupBox1 = nullptr;  // Temps
  QSlider* TrackBar1 = nullptr;
  Etiquette* Label2 = nullptr;
  QGroupBox* GroupBox4 = nullptr;  // Dictionnaires
  QRadioButton* Radio_facile = nullptr;
  QRadioButton* Radio_difficile = nullptr;
  QRadioButton* Radio_complet = nullptr;
  QRadioButton* Radio_queperso = nullptr;
  QFrame* Bevel1 = nullptr;
  QCheckBox* Check_perso = nullptr;
  Etiquette* Label_nombre = nullptr;
  Etiquette* Panel2 = nullptr;
  Etiquette* Image1 = nullptr;  // OK

  // Working values: the settings as the controls choose them. They reach
  // `data` only on confirm.
  Reglages Choix;

  // The personal words, read once at start-up.
  Mots_perso_jeu Perso_jeu;
  int32_t Nombre_mots = 0;  // the last recount

  void Compter_mots();

  // Handlers.
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void Radio_ouiClick();
  void Radio_nonClick();
  void Radio_facileClick();
  void Radio_difficileClick();
  void Radio_completClick();
  void Radio_quepersoClick();
  void Check_persoClick();
  void TrackBar1Change();
  void Image1Click();

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

private:
  void construire();
  void FormCreate();
  void Temps_et_son_valides();
  int32_t niveau_choisi() const;
  int32_t lettres_choisies() const;
};

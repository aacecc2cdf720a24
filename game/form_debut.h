// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player setup screen: one or two players and their names, handed to
// the board by Jouer; from here the settings and the help can be opened.

#include <QString>

#include <cstdint>

#include "platform/controles.h"
#include "platform/formes.h"

class QCheckBox;
class QLineEdit;

class TForm_debut : public Forme {
  Q_OBJECT
public:
  explicit TForm_debut(QWidget* parent = nullptr);

  Etiquette* Image_fond = nullptr;
  Etiquette* Image3 = nullptr;  // JOUEUR 1
  QLineEdit* MaskEdit1 = nullptr;
  Etiquette* Image1 = nullptr;  // JOUEUR 2
  QLineEdit* MaskEdit2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  // The player count for the board, which reads its caption when shown.
  Etiquette* Label1 = nullptr;
  Etiquette* Image_jouer = nullptr;
  Etiquette* Label_jouer = nullptr;
  Etiquette* Image_quitter = nullptr;
  Etiquette* Label_quitter = nullptr;
  Etiquette* Image_aide = nullptr;
  Etiquette* Label_aide = nullptr;
  Etiquette* Image_param = nullptr;
  Etiquette* Label_param = nullptr;

  // The names as handed to the board, at most 7 characters.
  QString Nom_joueur1;
  QString Nom_joueur2;
  int32_t Nombre_joueurs_choisi = 0;

  static constexpr int Longueur_nom_max = 7;

  void Effacer_legendes();

  // Handlers.
  void CheckBox1Click();
  void Image_jouerClick();
  void Image_quitterClick();
  void Image_aideClick();
  void Image_paramClick();
  void Image_jouerMouseMove();
  void Image_quitterMouseMove();
  void Image_aideMouseMove();
  void Image_paramMouseMove();
  void FormMouseMove();

private:
  void construire();
  void FormCreate();
};

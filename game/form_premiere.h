// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title screen, the game's main window. Its creation does the game's
// one-time start-up work (taskbar, working directory, pointer, word table);
// afterwards it rolls the introduction text and offers Jouer, Aide, Quitter
// and the link to the authors' page.

#include "platform/controles.h"
#include "platform/formes.h"
#include "platform/scrollingtextbmp.h"

class TForm_premiere : public Forme {
  Q_OBJECT
public:
  explicit TForm_premiere(QWidget* parent = nullptr);

  Etiquette* Image_fond = nullptr;
  TScrollingTextBmp* ScrollingTextBmp1 = nullptr;
  Etiquette* Label_web = nullptr;
  Etiquette* Image_aide = nullptr;
  Etiquette* Label_aide = nullptr;
  Etiquette* Image_jouer = nullptr;
  Etiquette* Label_jouer = nullptr;
  Etiquette* Image_quitter = nullptr;
  Etiquette* Label_quitter = nullptr;
  // The introduction text, never shown itself: the rolling area paints it.
  Etiquette* Panel1 = nullptr;
  Etiquette* Label2 = nullptr;
  Etiquette* Label5 = nullptr;
  Etiquette* Label6 = nullptr;
  Etiquette* Label7 = nullptr;
  Etiquette* Label8 = nullptr;
  Etiquette* Label9 = nullptr;
  Etiquette* Label12 = nullptr;
  Etiquette* Image4 = nullptr;

  // Handlers.
  void Image_jouerClick();
  void Image_aideClick();
  void Image_quitterClick();
  void Label_webClick();
  void Image_jouerMouseMove();
  void Image_quitterMouseMove();
  void Image_aideMouseMove();
  void Label_webMouseMove();
  void FormMouseMove();

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void construire_ecran();
  void construire_introduction();
  void FormCreate();
};

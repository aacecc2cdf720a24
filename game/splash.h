// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The opening animation: a black screen on top of everything that first
// shows a picture of the desktop, so that nothing seems to change, then fades
// it to black and brings the banner and the authors' logo in and out.

#include "platform/formes.h"
#include "platform/harmfade.h"
#include "platform/sequence.h"

class TFSplash : public Forme {
  Q_OBJECT
public:
  explicit TFSplash(QWidget* parent = nullptr);
  ~TFSplash() override;

  THarmFade* HarmFade1 = nullptr;  // the desktop, faded to black
  THarmFade* HarmFade2 = nullptr;  // the banner
  THarmFade* HarmFade3 = nullptr;  // the authors' logo

  // Shows the splash and paints it as soon as the window system has it on
  // screen, before anything else happens.
  Sequence Montrer_tout_de_suite();
  // The whole animation: about 7.5 s at the real clock.
  Sequence Jouer_animation();

protected:
  void showEvent(QShowEvent* e) override;

private:
  void FormShow();
  bool pointeur_masque_ = false;
};

// Lives only during start-up.
extern TFSplash* FSplash;

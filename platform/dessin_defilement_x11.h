// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rolling text on an X server: a window of the area's own inside the
// game's window (Zone_x11), drawn by the server from a copy of the block
// kept there while it shows; a step sends no pixel, and steps can be handed
// over ahead, the server holding each until its time. It shows only where
// the area can be seen; hidden, under a screen in front or with the area,
// it keeps nothing on the server.

#include "platform/dessin_defilement.h"

#include <QRect>

#include <memory>

class Zone_x11;

class Dessin_x11 : public Dessin_defilement {
public:
  // Null where Qt does not draw on an X server, or the server cannot be
  // reached.
  static std::unique_ptr<Dessin_x11> Ouvrir(QWidget* zone, const Bloc_defilement& bloc);
  ~Dessin_x11() override;

  Etat Suivre(bool visible) override;
  void Tout(int decalage) override;
  void Pas(int avant, int apres) override;
  bool A_l_avance() const override;
  void Programmer(int avant, int apres, double reel_ms) override;
  void Envoyer() override;
  void Attendre() override;

private:
  Dessin_x11(QWidget* zone, const Bloc_defilement& bloc, std::unique_ptr<Zone_x11> x11);
  QRect place() const;             // the area's pixels in the window
  int rang(int decalage) const;    // the block's top row in the X window
  Defilement::Tailles tailles() const;

  std::unique_ptr<Zone_x11> x11_;
};

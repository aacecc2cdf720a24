// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game asks of the desktop around its stage: the size of the game's
// screen and of its monitor, and a picture of what the desktop shows there.

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Systeme {
// The game's screen: the stage's 800 x 600 area.
QSize Taille_ecran();
// The monitor the stage stands on, in the pixels the program draws in.
QSize Taille_moniteur();

// A picture of what the desktop shows where the stage's 800 x 600 area is,
// or will be when it first shows, at every pixel of the monitor.
QPixmap Capturer_ecran();

// A picture of the whole monitor of the stage, and where its top left
// corner stands on the desktop.
struct Image_bureau {
  QPixmap image;
  QPoint origine;
  qreal ratio = 1;  // the monitor's pixels for one pixel the program draws
};
Image_bureau Capturer_bureau();
// The part of a capture at place on the desktop, black where it holds nothing.
QPixmap Partie_du_bureau(const Image_bureau& bureau, const QRect& place);
}  // namespace Systeme

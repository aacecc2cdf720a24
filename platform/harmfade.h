// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture area that fades between a "from" state and a "to" state (each a
// picture or a plain colour), and can dissolve a picture in over black. Each
// operation is a sequence on the game clock that its caller awaits; each
// step is painted on screen as it is made, and a step that comes late shows
// the frame due by then.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <vector>

#include "platform/sequence.h"

class THarmFade : public QWidget {
  Q_OBJECT
public:
  explicit THarmFade(QWidget* parent = nullptr);

  QPixmap PicFrom;          // null: ColorFrom
  QPixmap PicTo;            // null: ColorTo
  QColor ColorFrom = Qt::black;
  QColor ColorTo = Qt::black;
  bool StretchToFit = false;
  int MsecPerFrame = 25;
  int BlendRate = 32;       // a blend takes BlendRate + 1 steps
  int DissolveRate = 125;   // a dissolve shows width x height / rate pixels a frame

  // "from" to "to" in BlendRate + 1 steps of MsecPerFrame ms; ends on "to".
  Sequence BlendForward();
  // "to" to "from", same steps; ends on "from".
  Sequence BlendBack();
  // PicTo replaces black pixel by pixel in random order; ends on PicTo whole.
  Sequence Dissolve();

  // What is on screen now (tests read it): before any operation, the "from"
  // state. Its pixels are the screen's: k times the area's size at scale k.
  const QImage& Affiche() const;
  // Pixels that each frame of the last dissolve revealed (tests read it).
  const std::vector<int>& Pixels_par_image() const { return pixels_par_image_; }
  int Etapes_derniere_operation() const { return etapes_; }
  // Operations begun since the area was made (tests read it).
  int Operations() const { return operations_; }

protected:
  void paintEvent(QPaintEvent*) override;

private:
  bool a_jour() const;
  QSize pixels() const;
  QImage etat(const QPixmap& image, const QColor& couleur) const;
  Sequence fondre(QImage depuis, QImage vers);
  void montrer();

  QImage affiche_;
  mutable QImage repos_;    // the "from" state handed out before any operation
  std::vector<int> pixels_par_image_;
  int etapes_ = 0;
  int operations_ = 0;
};

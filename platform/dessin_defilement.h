// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the rolling text reaches the screen. The area (TScrollingTextBmp)
// keeps the block, drawn once in the screen's pixels, and where it stands;
// a drawing puts that on the screen: the whole area, or a step of the block
// from one place to another. Two kinds: Qt's painting of the area
// (Dessin_qt, here), and on an X server a window of the area's own that the
// server draws from a copy of the block kept there (Dessin_x11,
// platform/dessin_defilement_x11.h).

#include "platform/plan_defilement.h"

#include <QImage>

#include <functional>
#include <vector>

class QPaintEvent;
class QPainter;
class QWidget;

// The block as the area drew it: at the screen's factor echelle, in the
// screen's pixels, with the bands of rows that hold something.
struct Bloc_defilement {
  QImage image;
  qreal echelle = 1;
  std::vector<Defilement::Bande> bandes;
};

// The first row or column of the block on the screen's pixels when its top
// or left side lies at v (in the area's units; o is where the area's top
// left lies on the screen's pixels): where a plain drawing of the block scaled
// to its place puts it. Such a drawing rounds the block's place half away
// from the area's top: below it, the place is rounded, above it, the first
// row of the block left in view.
int Place_ecran(int v, qreal echelle, qreal o);

class Dessin_defilement {
public:
  // zone: the area, whose place, size and factor the drawing follows; bloc:
  // the area's block, read at each drawing.
  Dessin_defilement(QWidget* zone, const Bloc_defilement& bloc) : zone_(zone), bloc_(bloc) {}
  virtual ~Dessin_defilement() = default;
  Dessin_defilement(const Dessin_defilement&) = delete;
  Dessin_defilement& operator=(const Dessin_defilement&) = delete;

  enum class Etat {
    Pret,       // draws the area
    A_refaire,  // draws the area, which is to be drawn whole first
    Eteint,     // draws nothing now (the area hidden or out of view)
    Impossible  // can never draw this area
  };
  // Brought to the area's place, size and factor, shown where it can be
  // seen (visible) and hidden otherwise.
  virtual Etat Suivre(bool visible) = 0;
  // The whole area with the block's top at row decalage of the area.
  virtual void Tout(int decalage) = 0;
  // The block's top moved from row avant of the area to row apres.
  virtual void Pas(int avant, int apres) = 0;
  // Whether steps can be handed over ahead of their time, each held until
  // then by what draws them.
  virtual bool A_l_avance() const { return false; }
  // Hands the step over, to be drawn when the machine's monotonic clock
  // (Horloge::reel_maintenant()) reaches reel_ms, after those handed
  // before; they go at Envoyer(). Tout and Pas drop the steps still held
  // first: they are drawn at once, the new drawing after them.
  virtual void Programmer(int /*avant*/, int /*apres*/, double /*reel_ms*/) {}
  virtual void Envoyer() {}
  // Returns once all that was drawn is on the screen.
  virtual void Attendre() {}

  // Set by the area, called from the event loop: the whole area is to be
  // drawn again (some of it came back into view); the drawing failed and
  // can draw no more (the area then draws another way).
  std::function<void()> A_redessiner;
  std::function<void()> En_panne;

protected:
  QWidget* const zone_;
  const Bloc_defilement& bloc_;
};

// Through Qt's painting of the area: a step asks for the rows that change,
// and the paint event copies them from the block. At a whole factor a band
// that stays partly in place is moved by a blit; at 1.5 or 2.5, where a
// pixel of the area is not whole pixels of the screen, the rows are
// repainted in the screen's own pixels.
class Dessin_qt : public Dessin_defilement {
public:
  using Dessin_defilement::Dessin_defilement;
  Etat Suivre(bool) override { return Etat::Pret; }
  void Tout(int) override;
  void Pas(int avant, int apres) override;
  // The area's paint event, with the block's top at row decalage.
  void Peindre(QPaintEvent* e, int decalage);

private:
  void peindre_mis_a_l_echelle(QPainter& p, const QRect& zone, int decalage);
};

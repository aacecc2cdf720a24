// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rolls the labels and pictures of a container panel upward over black,
// without end: the block starts just below the bottom edge, moves one
// pixel a step with a pause after each step, and starts again once all of it
// has left the top. The block is drawn once into a picture; a step only moves it.
// A step touches only the bands of the block that hold something (one a line
// of text, one for the picture), where they were and where they are now: the
// black gaps between them stay as they are. It is drawn through a drawing
// (platform/dessin_defilement.h): on an X server a window of its own there,
// whose rows the server moves itself; elsewhere, or when that window cannot
// be or fails, Qt's painting of the area.
// Once started, its place is a function of the game clock: a step is due every
// TimeDelay ms. While nobody can see it (En_vue(false)) it takes no timer
// event at all; back in view it stands at once where the clock says. Where
// the drawing can hold steps (an X server), with the clock at real time,
// the steps of the next tenth of a second are handed to it ahead, each held
// there until its time: the area wakes up some twelve times a second, not
// at every step.

#include "platform/dessin_defilement.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class Dessin_x11;

class TScrollingTextBmp : public QWidget {
  Q_OBJECT
public:
  explicit TScrollingTextBmp(QWidget* parent = nullptr);
  ~TScrollingTextBmp() override;

  // The panel whose visible children are rolled; it is never shown itself.
  void Conteneur(QWidget* panneau);
  int TimeDelay = 10;   // ms after each step
  int ScrollStep = 1;   // pixels a step

  void StartScroll();   // no effect while running
  void StopScroll();
  // Started and not stopped, whether in view or not.
  bool Actif() const { return actif_; }
  // The timer runs: the area is rolling in view.
  bool Eveille() const { return minuteur_.isActive(); }
  // Whether the area can be seen, for instance when a screen covers its
  // window whole. Out of view it does not wake up; back in view it catches up.
  void En_vue(bool vue);

  // Vertical offset of the block's top from the area's top (tests read it).
  int Decalage() const;
  int Hauteur_bloc() const { return hauteur_bloc_; }
  int Haut_premier_element() const { return haut_premier_; }
  void Pas();           // one step
  void Avancer(int64_t pas);  // that many steps at once, without drawing each
  void Recommencer();   // back to the start below the bottom edge
  // Rows of the block that hold something, in the block's own pixels.
  using Bande = Defilement::Bande;
  const std::vector<Bande>& Bandes() const { return bloc_.bandes; }
  // Whether the area is drawn now by a window of its own on the X server.
  bool Sur_x11() const;
  // Returns once the X server has drawn all that was sent for the area, the
  // steps held included (tests read its pixels then).
  void Attendre_x11();
  // The block as drawn, in the screen's pixels.
  const QImage& Bloc() const { return bloc_.image; }

signals:
  void souris_bouge();  // the pointer moved over the rolling area

protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  void moveEvent(QMoveEvent*) override;
  void resizeEvent(QResizeEvent*) override;

private:
  // Where the block stands: its top's offset, or waiting at the start.
  struct Position {
    int decalage;
    bool au_depart;
  };
  Position avance(Position p, int64_t pas) const;  // that many steps on
  int decalage_de(Position p) const { return p.au_depart ? height() : p.decalage; }
  void rendre_bloc();
  void trouver_bandes();
  // Draws the step between the block's two places.
  void marquer(int avant, int apres);
  void suivre_horloge();  // the steps the clock says are due
  void regler_minuteur();  // runs while started and in view
  // Brings the drawing to the area's place, factor and view, the X window
  // when it can draw; true when it drew the area whole.
  bool suivre();
  // The whole area where the clock is, the steps held dropped.
  void tout();
  void redessiner();  // the whole area, where the drawing asked for it
  // Steps handed to the drawing ahead of their time: whether they can be,
  // the area's place brought to the clock without drawing, and the steps
  // due by the time ahead handed over from where the drawing stands.
  bool a_l_avance() const;
  void rattraper();
  void remplir();
  void abandonner_x11();  // its X window failed: Qt draws from now on

  QWidget* conteneur_ = nullptr;
  Bloc_defilement bloc_;    // in the screen's pixels, drawn at its factor, copied as it is
  int hauteur_bloc_ = 0;
  int haut_premier_ = 0;    // topmost item's top within the panel
  Position place_{0, true};  // waiting below the bottom edge, not moved yet
  bool actif_ = false;
  bool en_vue_ = true;
  int64_t origine_ = 0;     // game time of the start
  int64_t pas_dus_ = 0;     // steps taken for the clock since the start
  QTimer minuteur_;
  Dessin_qt qt_{this, bloc_};
  std::unique_ptr<Dessin_x11> x11_;
  Dessin_defilement* dessin_ = &qt_;  // the one that draws now
  // The drawing follows the area's place, factor and view: a step draws at
  // once. Any show, hide, move, resize or repaint of the area, and a new
  // block, clear it.
  bool a_jour_ = false;
  // Steps the drawing holds: it will stand at file_, step pas_envoyes_ of
  // the clock, once it has drawn them.
  bool en_avance_ = false;
  Position file_{0, true};
  int64_t pas_envoyes_ = 0;
  static constexpr int Pas_d_avance = 12;   // handed ahead at each wake-up
  static constexpr int Pas_de_reserve = 4;  // left when it wakes up again
};

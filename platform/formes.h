// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two kinds of window of the programs: borderless black screens that
// fill the 800 x 600 display, and small tool windows that stay on top.

#include <QWidget>

// Makes w a tool window: small caption, no title-bar buttons, on top of the
// others. place is where its outer frame goes, the top-left corner of the
// window, and its client area has the given size. The place is one on the
// game's 800 x 600 screen: on a larger monitor (the one under the pointer)
// that screen stands centred in what the panels leave free (Place_outil).
void Fenetre_outil(QWidget* w, const QString& titre, QPoint place, QSize client);

// Where the frame of a window whose place is given on the 800 x 600 screen
// goes in zone: at that place in an 800 x 600 box centred in the zone. On
// any other zone than one of exactly 800 x 600, a window that would run out
// of the zone, its frame included, is moved back inside it; one larger than
// the zone keeps its top and left edges (the title bar) in.
QPoint Place_outil(const QRect& zone, QPoint place, QSize client, const QMargins& cadre);

class Forme : public QWidget {
  Q_OBJECT
public:
  explicit Forme(QWidget* parent = nullptr);
  ~Forme() override;

  // A black tool window (see Fenetre_outil): its frame at place, its client
  // area of the given size.
  void En_fenetre_outil(const QString& titre, QPoint place, QSize client);
  // A borderless screen over the whole display.
  void En_plein_ecran();

  // Shows the window in front of the others.
  void Montrer();

  // A screen is covered while another screen, shown after it, stands over
  // it whole: nothing of it can be seen, so nothing of it needs to move.
  bool Couverte() const { return couverte_; }

signals:
  void souris_bouge();  // the pointer moved over the window's background
  void couverture(bool couverte);  // Couverte() changed

protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;

private:
  void au_premier_plan();
  static void revoir_couvertures();

  bool plein_ecran_ = false;
  bool couverte_ = false;
};

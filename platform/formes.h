// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two kinds of window of the programs: black screens of 800 x 600 shown
// in the game's stage, and small tool windows above it.

#include <QWidget>

// Makes w a tool window: small caption, no title-bar buttons, kept above the
// window it belongs to (its parent, when it has one). Its outer frame goes
// at place and its client area has the given size. The place is one on the
// game's 800 x 600 screen: the parent's client area when w has a parent,
// else an 800 x 600 box centred in what the panels leave free on the monitor
// under the pointer (Place_outil).
void Fenetre_outil(QWidget* w, const QString& titre, QPoint place, QSize client);

// Makes w an ordinary window of the desktop, with a caption and the
// title-bar buttons to minimise and close it (it keeps its size), placed as
// a tool window without parent: a window of a program of its own, which the
// desktop lists and can always bring back.
void Fenetre_normale(QWidget* w, const QString& titre, QPoint place, QSize client);

// Where the frame of a window whose place is given on the 800 x 600 screen
// goes in zone: at that place in an 800 x 600 box centred in the zone. On
// any other zone than one of exactly 800 x 600, a window that would run out
// of the zone, its frame included, is moved back inside it; one larger than
// the zone keeps its top and left edges (the title bar) in.
QPoint Place_outil(const QRect& zone, QPoint place, QSize client, const QMargins& cadre);
// The same with the 800 x 600 box at the given place on the desktop.
QPoint Place_outil(const QRect& zone, const QRect& boite, QPoint place, QSize client, const QMargins& cadre);

class Forme : public QWidget {
  Q_OBJECT
public:
  explicit Forme(QWidget* parent = nullptr);
  ~Forme() override;

  // A black tool window above the stage (see Fenetre_outil): its frame at
  // place on the game's screen, its client area of the given size.
  void En_fenetre_outil(const QString& titre, QPoint place, QSize client);
  // A screen of the game: the stage's whole 800 x 600 area.
  void En_plein_ecran();

  // Shows the window in front of the others, with the keyboard.
  void Montrer();

  // Showing a screen shows the stage too; showing a tool window puts it at
  // its place over the stage, wherever the stage was moved meanwhile.
  void setVisible(bool visible) override;

  // A screen is covered while another screen, shown after it, stands over
  // it whole: nothing of it can be seen, so nothing of it needs to move.
  bool Couverte() const { return couverte_; }

signals:
  void souris_bouge();  // the pointer moved over the window's background
  void couverture(bool couverte);  // Couverte() changed

protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;
  // Tab and Shift+Tab move among the controls of this screen alone: the
  // screens it covers keep theirs.
  bool focusNextPrevChild(bool next) override;

private:
  void au_premier_plan();
  void placer_outil();
  static void revoir_couvertures();
  static void clavier_au_premier();

  bool plein_ecran_ = false;
  bool outil_ = false;
  bool couverte_ = false;
  QPoint place_outil_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's windows: black screens of 800 x 600 shown in the stage, and
// small tool windows above it.

#include "platform/genres_fenetre.h"

#include <QWidget>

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

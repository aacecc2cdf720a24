#pragma once
// The two kinds of window of the programs: borderless black screens that
// fill the 800 x 600 display, and small tool windows that stay on top.

#include <QWidget>

class Forme : public QWidget {
  Q_OBJECT
public:
  explicit Forme(QWidget* parent = nullptr);

  // A tool window: small caption, no title-bar buttons, on top of the
  // others, black, its client area at the given place and size.
  void En_fenetre_outil(const QString& titre, QRect client);
  // A borderless screen over the whole display.
  void En_plein_ecran();

  // Shows the window in front of the others.
  void Montrer();

signals:
  void souris_bouge();  // the pointer moved over the window's background

protected:
  void mouseMoveEvent(QMouseEvent* e) override;
};

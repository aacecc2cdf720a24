// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's information window: who made it and how to write to them.
// Made once, hidden, and shown again by the "?" of the editor.

#include <QWidget>

class Etiquette;
class QMovie;

class TInfo : public QWidget {
  Q_OBJECT
public:
  TInfo();

public slots:
  void Label2Click();
  void Label4Click();

protected:
  void mouseMoveEvent(QMouseEvent* e) override;

private:
  void Label2MouseMove();
  void Label4MouseMove();
  void FormMouseMove();

  Etiquette* Label1 = nullptr;
  Etiquette* Label3 = nullptr;
  Etiquette* Image1 = nullptr;
  QMovie* Animation = nullptr;
  Etiquette* Label2 = nullptr;
  Etiquette* Label4 = nullptr;
};

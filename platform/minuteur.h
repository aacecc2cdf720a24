// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A periodic timer on the game clock (platform/horloge.h): it ticks every
// interval of game time, so a faster clock runs it faster and a stopped
// clock stops it, like every pause of the game. A late tick does not bring
// the ticks it missed: the next one comes at the next step of the period.

#include <QObject>

#include <cstdint>

class Minuteur : public QObject {
  Q_OBJECT
public:
  explicit Minuteur(QObject* parent = nullptr);
  ~Minuteur() override;

  // Game milliseconds between two ticks (at least 1); taken at the next start.
  void setInterval(int ms);
  int interval() const { return intervalle_; }
  // Ticks from one interval after now; a running timer starts again.
  void start();
  void stop();
  bool isActive() const { return alarme_ != 0; }

signals:
  void timeout();

private:
  void programmer(double echeance);
  void sonner();

  int intervalle_ = 1000;
  double echeance_ = 0;
  uint64_t alarme_ = 0;
};

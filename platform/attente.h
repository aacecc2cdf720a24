// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pauses that keep the window alive: events are handled while they wait,
// inside a nested event loop woken by a precise timer (no spinning). The
// owner can cut every pause at once, for instance when the board closes in
// the middle of an animation, and the code after a pause learns that it was
// cut from its result.

#include <QObject>

#include <functional>
#include <vector>

class QEventLoop;

class Attente : public QObject {
  Q_OBJECT
public:
  explicit Attente(QObject* parent = nullptr);
  ~Attente() override;

  // Waits at least ms game milliseconds, handling events at least once.
  // Returns false when the pause was cut.
  bool Attendre(int ms);

  // Waits, handling events, until fini() is true; fini is checked again
  // after every Reveiller(). Returns false when the pause was cut.
  bool Attendre_que(const std::function<bool()>& fini);
  void Reveiller();

  // Ends every running pause now; they return false. Pauses begun after this
  // call wait normally.
  void Couper();

  int pauses_en_cours() const { return static_cast<int>(boucles_.size()); }

private:
  bool attendre_boucle(QEventLoop& boucle, unsigned generation);

  std::vector<QEventLoop*> boucles_;
  std::vector<QEventLoop*> reveils_;
  unsigned generation_ = 0;
};

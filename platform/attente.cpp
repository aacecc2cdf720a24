// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/attente.h"

#include "platform/horloge.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

// Each pause runs a nested event loop listed in boucles_ and remembers the generation it began in.
// Couper raises the generation and quits those loops, so a differing number tells a cut from a
// normal wake. Condition waits are also listed in reveils_, which Reveiller quits with the
// generation unchanged.
Attente::Attente(QObject* parent) : QObject(parent) {}

Attente::~Attente() { Couper(); }

bool Attente::attendre_boucle(QEventLoop& boucle, unsigned generation) {
  boucles_.push_back(&boucle);
  boucle.exec();
  boucles_.erase(std::find(boucles_.begin(), boucles_.end(), &boucle));
  return generation == generation_;
}

bool Attente::Attendre(int ms) {
  unsigned generation = generation_;
  // Events are handled at least once, even for a zero pause.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // A cut made while those events ran found no loop of this pause to quit; without this test the
  // whole delay would still run.
  if (generation != generation_) return false;
  QEventLoop boucle;
  QTimer minuteur;
  minuteur.setTimerType(Qt::PreciseTimer);
  minuteur.setSingleShot(true);
  connect(&minuteur, &QTimer::timeout, &boucle, &QEventLoop::quit);
  minuteur.start(Horloge::reel(ms));
  return attendre_boucle(boucle, generation);
}

bool Attente::Attendre_que(const std::function<bool()>& fini) {
  unsigned generation = generation_;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  while (generation == generation_ && !fini()) {
    // Sleeps in the event loop until something may have changed fini().
    QEventLoop boucle;
    reveils_.push_back(&boucle);
    bool entiere = attendre_boucle(boucle, generation);
    reveils_.erase(std::find(reveils_.begin(), reveils_.end(), &boucle));
    if (!entiere) return false;
  }
  return generation == generation_;
}

void Attente::Reveiller() {
  for (QEventLoop* b : reveils_) b->quit();
}

void Attente::Couper() {
  // A pause begun at 4 now finds 5 and returns false; one begun later starts from 5.
  ++generation_;
  for (QEventLoop* b : boucles_) b->quit();
}

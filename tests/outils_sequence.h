// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a sequence of the game to its end from a test, through the event loop
// as the game would.

#include <QElapsedTimer>
#include <QtTest>

#include "platform/horloge.h"
#include "platform/sequence.h"

namespace test {

// Launches s and handles events until it is over; false when it still runs
// after limite_ms real milliseconds.
inline bool finir(Sequence s, int limite_ms = 30000) {
  Sequences sequences;
  sequences.Lancer(std::move(s));
  QElapsedTimer chrono;
  chrono.start();
  while (sequences.En_cours() > 0 && chrono.elapsed() < limite_ms)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  return sequences.En_cours() == 0;
}

// On the frozen clock (Horloge::figer()): launches s, then lets the loop run
// and moves the clock pas game milliseconds at a time until s is over;
// false when it still runs after limite_ms game milliseconds.
inline bool finir_fige(Sequence s, int pas = 1, int limite_ms = 600000) {
  Sequences sequences;
  sequences.Lancer(std::move(s));
  for (int ms = 0; sequences.En_cours() > 0 && ms < limite_ms; ms += pas) {
    QCoreApplication::processEvents();
    Horloge::avancer(pas);
  }
  return sequences.En_cours() == 0;
}

}  // namespace test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a sequence of the game to its end from a test, through the event loop
// as the game would.

#include <QElapsedTimer>
#include <QtTest>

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

}  // namespace test

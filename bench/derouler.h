// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a sequence of the game, or a pause of the game clock, to its end in
// the event loop, as the game does; nothing polls meanwhile.

#include <QEventLoop>

#include "platform/sequence.h"

namespace banc_detail {
inline Sequence Puis_quitter(Sequence s, QEventLoop& boucle) {
  co_await s;
  boucle.quit();
}
inline Sequence Pause_puis_quitter(int ms, QEventLoop& boucle) {
  co_await Pause(ms);
  boucle.quit();
}
}  // namespace banc_detail

inline void Derouler(Sequence s) {
  QEventLoop boucle;
  Sequences sequences;
  sequences.Lancer(banc_detail::Puis_quitter(std::move(s), boucle));
  if (sequences.En_cours() > 0) boucle.exec();
}

inline void Attendre_ms(int ms) {
  QEventLoop boucle;
  Sequences sequences;
  sequences.Lancer(banc_detail::Pause_puis_quitter(ms, boucle));
  boucle.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/horloge.h"

#include <QElapsedTimer>

#include <cmath>

namespace {
double facteur_courant = 1.0;
bool fige = false;

// Game time = base_jeu + (real time - base_reel) x facteur, rebased at every
// change of speed so that it never jumps.
struct Temps {
  QElapsedTimer reel;
  double base_reel = 0;
  double base_jeu = 0;
  Temps() { reel.start(); }
  double reel_ms() const { return reel.nsecsElapsed() / 1e6; }
  double jeu_ms() const { return fige ? base_jeu : base_jeu + (reel_ms() - base_reel) * facteur_courant; }
  void rebaser() {
    base_jeu = jeu_ms();
    base_reel = reel_ms();
  }
};

Temps& temps() {
  static Temps t;
  return t;
}
}  // namespace

namespace Horloge {
int reel(int ms) {
  if (ms <= 0 || facteur_courant == 1.0) return ms;
  int r = static_cast<int>(std::lround(ms / facteur_courant));
  return r < 1 ? 1 : r;
}

int64_t maintenant() { return static_cast<int64_t>(std::floor(temps().jeu_ms())); }

void accelerer(double facteur) {
  temps().rebaser();
  facteur_courant = facteur > 0 ? facteur : 1.0;
}
double facteur() { return facteur_courant; }

void figer() {
  temps().rebaser();
  fige = true;
}

void avancer(int64_t ms) {
  if (fige && ms > 0) temps().base_jeu += static_cast<double>(ms);
}

void liberer() {
  temps().rebaser();
  fige = false;
}
}  // namespace Horloge

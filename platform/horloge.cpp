// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/horloge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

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

// Alarms by their game time, then by the order they were set.
struct Alarmes {
  std::map<std::pair<double, uint64_t>, std::function<void()>> a_venir;
  uint64_t dernier = 0;
  QPointer<QTimer> minuteur;
};
Alarmes& alarmes() {
  static Alarmes a;
  return a;
}

void sonner_les_echues();

// One precise timer for all alarms, set for the first: at once when it is
// due, never while the clock stands still (avancer() rings them then).
void armer() {
  Alarmes& a = alarmes();
  if (!QCoreApplication::instance() || (a.a_venir.empty() && !a.minuteur)) return;
  if (!a.minuteur) {
    a.minuteur = new QTimer(QCoreApplication::instance());
    a.minuteur->setSingleShot(true);
    a.minuteur->setTimerType(Qt::PreciseTimer);
    QObject::connect(a.minuteur, &QTimer::timeout, a.minuteur, &sonner_les_echues);
  }
  if (a.a_venir.empty()) {
    a.minuteur->stop();
    return;
  }
  const double reste = a.a_venir.begin()->first.first - temps().jeu_ms();
  if (reste <= 0) a.minuteur->start(0);
  else if (fige) a.minuteur->stop();
  else a.minuteur->start(static_cast<int>(std::ceil(reste / facteur_courant)));
}

// Rings the first alarm if its time has come. False when none was due.
bool sonner_premiere(double maintenant) {
  Alarmes& a = alarmes();
  if (a.a_venir.empty() || a.a_venir.begin()->first.first > maintenant) return false;
  auto f = std::move(a.a_venir.begin()->second);
  a.a_venir.erase(a.a_venir.begin());
  f();
  return true;
}

void sonner_les_echues() {
  // One at a time: a rung alarm may set or cancel others.
  while (sonner_premiere(temps().jeu_ms())) {
  }
  armer();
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
  armer();
}
double facteur() { return facteur_courant; }

void figer() {
  temps().rebaser();
  fige = true;
  armer();
}

void avancer(int64_t ms) {
  if (!fige || ms <= 0) return;
  const double cible = temps().base_jeu + static_cast<double>(ms);
  // Each alarm rings at its own time, and what it sets within the stretch
  // rings too, as the running clock would have done.
  Alarmes& a = alarmes();
  while (!a.a_venir.empty() && a.a_venir.begin()->first.first <= cible) {
    temps().base_jeu = std::max(temps().base_jeu, a.a_venir.begin()->first.first);
    sonner_premiere(temps().base_jeu);
  }
  temps().base_jeu = cible;
  armer();
}

void liberer() {
  temps().rebaser();
  fige = false;
  armer();
}

uint64_t programmer(double echeance, std::function<void()> quand_venu) {
  Alarmes& a = alarmes();
  const uint64_t numero = ++a.dernier;
  a.a_venir.emplace(std::make_pair(echeance, numero), std::move(quand_venu));
  armer();
  return numero;
}

void annuler(uint64_t alarme) {
  Alarmes& a = alarmes();
  for (auto it = a.a_venir.begin(); it != a.a_venir.end(); ++it)
    if (it->first.second == alarme) {
      a.a_venir.erase(it);
      break;
    }
  armer();
}

double maintenant_exact() { return temps().jeu_ms(); }
}  // namespace Horloge

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/horloge.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>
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

// Rings the first alarm if its time has come and it was set no later than
// alarm number `jusqua`. False when none was rung.
bool sonner_premiere(double maintenant, uint64_t jusqua) {
  Alarmes& a = alarmes();
  if (a.a_venir.empty()) return false;
  const auto& [quand, numero] = a.a_venir.begin()->first;
  if (quand > maintenant || numero > jusqua) return false;
  auto f = std::move(a.a_venir.begin()->second);
  a.a_venir.erase(a.a_venir.begin());
  // What an alarm does is its own business: a failure there stops neither
  // the clock nor the other alarms.
  try {
    f();
  } catch (const std::exception& e) {
    qWarning("Horloge: an alarm failed: %s", e.what());
  } catch (...) {
    qWarning("Horloge: an alarm failed");
  }
  return true;
}

void sonner_les_echues() {
  // Only the alarms that were set before this round: one set by a step rung
  // here (a pause of 0, or a deadline passed during a stall) rings from the
  // next round, after the loop has painted and handled what waits. In time
  // order: a newer alarm due first holds the older ones back with it.
  const uint64_t jusqua = alarmes().dernier;
  while (sonner_premiere(temps().jeu_ms(), jusqua)) {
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
  // Stopped on a whole millisecond, and moved by whole ones: every time it
  // shows then is a whole number, so a deadline reached in one move or in
  // many is reached alike, with no rounding between the two.
  temps().base_jeu = std::ceil(temps().base_jeu);
  fige = true;
  armer();
}

void avancer(int64_t ms) {
  if (!fige || ms <= 0) return;
  const double cible = temps().base_jeu + static_cast<double>(ms);
  // Each alarm rings at its own time, and what it sets within the stretch
  // rings too, as the running clock would have done.
  // An alarm set by one rung in the stretch waits until the events posted
  // meanwhile have been handled, as the loop would handle them between the
  // two.
  Alarmes& a = alarmes();
  uint64_t jusqua = a.dernier;
  while (!a.a_venir.empty() && a.a_venir.begin()->first.first <= cible) {
    if (a.a_venir.begin()->first.second > jusqua) {
      if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents();
      jusqua = a.dernier;
      continue;
    }
    temps().base_jeu = std::max(temps().base_jeu, a.a_venir.begin()->first.first);
    sonner_premiere(temps().base_jeu, jusqua);
  }
  temps().base_jeu = cible;
  armer();
}

void bloquer(int64_t ms) {
  if (!fige || ms <= 0) return;
  temps().base_jeu += static_cast<double>(ms);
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

bool temps_reel() { return !fige && facteur_courant == 1.0; }

double reel_maintenant() { return temps().reel_ms(); }

double reel_pour(double t) { return temps().base_reel + (t - temps().base_jeu) / facteur_courant; }
}  // namespace Horloge

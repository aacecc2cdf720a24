// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/minuteur.h"

#include "platform/horloge.h"

#include <algorithm>
#include <cmath>

Minuteur::Minuteur(QObject* parent) : QObject(parent) {}

Minuteur::~Minuteur() { stop(); }

void Minuteur::setInterval(int ms) { intervalle_ = std::max(1, ms); }

void Minuteur::start() {
  stop();
  programmer(Horloge::maintenant_exact() + intervalle_);
}

void Minuteur::stop() {
  if (alarme_) Horloge::annuler(alarme_);
  alarme_ = 0;
}

void Minuteur::programmer(double echeance) {
  echeance_ = echeance;
  alarme_ = Horloge::programmer(echeance_, [this] { sonner(); });
}

void Minuteur::sonner() {
  alarme_ = 0;
  // Periods from the first start, so that the ticks do not drift; after a
  // stall the next tick is the next period still to come.
  const double maintenant = Horloge::maintenant_exact();
  double suivante = echeance_ + intervalle_;
  if (suivante <= maintenant) suivante += std::floor((maintenant - echeance_) / intervalle_) * intervalle_;
  programmer(suivante);
  // Last: a handler may stop or start the timer again.
  emit timeout();
}

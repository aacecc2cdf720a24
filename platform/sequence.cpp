// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sequence.h"

#include "platform/horloge.h"

#include <algorithm>

using sequence_detail::Racine;

Sequence& Sequence::operator=(Sequence&& autre) noexcept {
  if (this != &autre) {
    if (h_) h_.destroy();
    h_ = std::exchange(autre.h_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  // A sequence destroyed while it waits takes whatever it awaits with it.
  if (h_) h_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Poignee appelant) noexcept {
  h_.promise().suite = appelant;
  h_.promise().racine = appelant.promise().racine;
  return h_;
}

void Sequence::await_resume() {
  if (h_ && h_.promise().erreur) std::rethrow_exception(h_.promise().erreur);
}

// A pause is awaited where it is made: from now is from the await.
Pause::Pause(int ms) : echeance_(Horloge::maintenant_exact() + ms) {}

Pause::~Pause() {
  if (alarme_) Horloge::annuler(alarme_);
}

void Pause::await_suspend(Sequence::Poignee h) {
  Racine* r = h.promise().racine;
  alarme_ = Horloge::programmer(echeance_, [this, r, h] {
    alarme_ = 0;
    r->proprietaire->reprendre(r, h);
  });
}

Reveil::~Reveil() {
  if (racine_ && racine_->reveil) racine_->reveil = {};
}

void Reveil::await_suspend(Sequence::Poignee h) {
  racine_ = h.promise().racine;
  racine_->reveil = h;
}

Sequences::Sequences(QObject* parent) : QObject(parent) {}

Sequences::~Sequences() { Couper(); }

void Sequences::Lancer(Sequence s) {
  if (s.finie()) return;
  auto r = std::make_unique<Racine>();
  r->proprietaire = this;
  r->tache = std::move(s);
  r->tache.h_.promise().racine = r.get();
  Racine* brut = r.get();
  racines_.push_back(std::move(r));
  reprendre(brut, brut->tache.h_);
}

void Sequences::reprendre(Racine* r, std::coroutine_handle<> h) {
  r->active = true;
  h.resume();
  r->active = false;
  if (r->coupee || r->tache.finie()) {
    std::exception_ptr erreur = r->coupee ? nullptr : r->tache.h_.promise().erreur;
    retirer(r);
    if (erreur) std::rethrow_exception(erreur);
  }
}

void Sequences::retirer(Racine* r) {
  auto it = std::find_if(racines_.begin(), racines_.end(), [r](const auto& p) { return p.get() == r; });
  if (it == racines_.end()) return;
  // Taken out of the list first: destroying the frames may cancel alarms,
  // but never reaches back into this list.
  std::unique_ptr<Racine> fin = std::move(*it);
  racines_.erase(it);
}

void Sequences::Couper() {
  // A sequence whose code runs now (it cut itself, or a handler it called
  // did) ends when that code next waits; every other one ends here.
  std::vector<std::unique_ptr<Racine>> finies;
  for (auto it = racines_.begin(); it != racines_.end();) {
    if ((*it)->active) {
      (*it)->coupee = true;
      ++it;
    } else {
      finies.push_back(std::move(*it));
      it = racines_.erase(it);
    }
  }
}

void Sequences::Reveiller() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        std::vector<std::pair<Racine*, std::coroutine_handle<>>> a_reveiller;
        for (auto& r : racines_)
          if (r->reveil) a_reveiller.emplace_back(r.get(), std::exchange(r->reveil, {}));
        for (auto& [r, h] : a_reveiller)
          // One that woke may have cut the others meanwhile.
          if (std::any_of(racines_.begin(), racines_.end(), [r = r](const auto& p) { return p.get() == r; }))
            reprendre(r, h);
      },
      Qt::QueuedConnection);
}

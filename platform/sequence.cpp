// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sequence.h"

#include "platform/horloge.h"

#include <QPointer>

#include <algorithm>

using sequence_detail::Racine;

namespace {
// Roots whose owner was destroyed while their code ran: they go as soon as
// that code stops.
std::vector<std::unique_ptr<Racine>>& orphelines() {
  static std::vector<std::unique_ptr<Racine>> o;
  return o;
}

uint64_t dernier_numero = 0;

QString texte_erreur(std::exception_ptr erreur) {
  try {
    std::rethrow_exception(erreur);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("unknown exception");
  }
}
}  // namespace

std::coroutine_handle<> Sequence::promise_type::Fin::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  const promise_type& p = h.promise();
  if (!p.suite || (p.racine && p.racine->coupee)) return std::noop_coroutine();
  return p.suite;
}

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
    Sequences::reprendre(r, h);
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

Sequences::~Sequences() {
  // A root whose code runs now cannot go under its own feet: it is handed
  // over and goes when that code stops.
  std::list<std::unique_ptr<Racine>> toutes = std::move(racines_);
  racines_.clear();
  for (auto& r : toutes)
    if (r->active) {
      r->coupee = true;
      r->proprietaire = nullptr;
      r->reveil = {};
      orphelines().push_back(std::move(r));
    }
}

void Sequences::Lancer(Sequence s) {
  if (s.finie()) return;
  auto r = std::make_unique<Racine>();
  r->proprietaire = this;
  r->numero = ++dernier_numero;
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
  if (r->coupee || r->tache.finie()) finir(r);
}

void Sequences::finir(Racine* r) {
  const std::exception_ptr erreur = r->coupee ? nullptr : r->tache.h_.promise().erreur;
  QPointer<Sequences> proprietaire = r->proprietaire;
  auto& liste_orphelines = orphelines();
  std::unique_ptr<Racine> fin;
  auto prendre = [&](auto& liste) {
    auto it = std::find_if(liste.begin(), liste.end(), [r](const auto& p) { return p.get() == r; });
    if (it == liste.end()) return;
    fin = std::move(*it);
    liste.erase(it);
  };
  // Taken out of its list first: destroying the frames may cancel alarms,
  // but never reaches back into the list.
  if (r->proprietaire) prendre(r->proprietaire->racines_);
  else prendre(liste_orphelines);
  fin.reset();
  if (!erreur) return;
  const QString quoi = texte_erreur(erreur);
  qWarning("Sequences: a step failed and its sequence ended: %s", qPrintable(quoi));
  if (proprietaire) emit proprietaire->echec(quoi);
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
        // By number: a root that ended meanwhile is not found again, even
        // if a new one took its place in memory.
        std::vector<uint64_t> a_reveiller;
        for (auto& r : racines_)
          if (r->reveil) a_reveiller.push_back(r->numero);
        QPointer<Sequences> moi(this);
        for (uint64_t numero : a_reveiller) {
          if (!moi) return;  // a step destroyed the owner
          auto it = std::find_if(racines_.begin(), racines_.end(),
                                 [numero](const auto& p) { return p->numero == numero; });
          if (it == racines_.end() || !(*it)->reveil) continue;
          Racine* r = it->get();
          reprendre(r, std::exchange(r->reveil, {}));
        }
      },
      Qt::QueuedConnection);
}

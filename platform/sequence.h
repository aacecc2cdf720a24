// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Animations and waits written step by step, as coroutines that the main
// event loop carries on: a step, `co_await Pause(ms)`, the next step. While a
// sequence waits, the loop handles events as usual, and nothing runs inside
// another loop. Pauses count game time (platform/horloge.h), so a test that
// stops the clock moves every sequence by hand.
//
// A sequence belongs to the Sequences object that launched it. Couper() ends
// every one of them at once: a waiting sequence is destroyed where it stands,
// its locals with it, and no step after its pause ever runs. A step that
// throws ends its own sequence: the owner logs it and says so by echec().
// The owner may be cut or destroyed from inside a step: the running
// sequence ends at its next wait, or when the sequence it runs ends.

#include <QObject>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <list>
#include <memory>
#include <utility>
#include <vector>

class Sequences;

namespace sequence_detail {
// What a launched sequence and everything it awaits share.
struct Racine;
}  // namespace sequence_detail

// A coroutine of the game. It starts when it is awaited by another sequence
// or launched by a Sequences; on its own it does nothing.
class [[nodiscard]] Sequence {
public:
  struct promise_type {
    std::coroutine_handle<> suite;  // the sequence awaiting this one
    sequence_detail::Racine* racine = nullptr;
    std::exception_ptr erreur;

    Sequence get_return_object() { return Sequence(Poignee::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Fin {
      bool await_ready() noexcept { return false; }
      // Back to the awaiting sequence, unless the launch was cut meanwhile.
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    Fin final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { erreur = std::current_exception(); }
  };
  using Poignee = std::coroutine_handle<promise_type>;

  Sequence() = default;  // none: finished already
  Sequence(Sequence&& autre) noexcept : h_(std::exchange(autre.h_, {})) {}
  Sequence& operator=(Sequence&& autre) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Awaited by another sequence: runs inside the same launch.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Poignee appelant) noexcept;
  void await_resume();

  bool finie() const { return !h_ || h_.done(); }

private:
  friend class Sequences;
  explicit Sequence(Poignee h) : h_(h) {}
  Poignee h_;
};

// Waits ms game milliseconds from now. The wait always goes through the
// event loop, even for 0: events are handled at least once.
class Pause {
public:
  explicit Pause(int ms);
  // Waits until that game time (Horloge::maintenant_exact()), or through
  // the event loop once when it has passed.
  static Pause Jusqua(double echeance) { return Pause(echeance); }
  Pause(const Pause&) = delete;
  Pause& operator=(const Pause&) = delete;
  ~Pause();
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Poignee h);
  void await_resume() noexcept {}

private:
  explicit Pause(double echeance) : echeance_(echeance) {}
  double echeance_;
  uint64_t alarme_ = 0;
};

// Waits until the owner of the sequence calls Reveiller().
class Reveil {
public:
  Reveil() = default;
  Reveil(const Reveil&) = delete;
  Reveil& operator=(const Reveil&) = delete;
  ~Reveil();
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Poignee h);
  void await_resume() noexcept {}

private:
  sequence_detail::Racine* racine_ = nullptr;
};

// The owner of running sequences: one call ends them all.
class Sequences : public QObject {
  Q_OBJECT
public:
  explicit Sequences(QObject* parent = nullptr);
  // Ends every sequence; one whose step is running now (it destroys its own
  // owner) ends when that step next waits.
  ~Sequences() override;

  // Starts the sequence now; it runs until its first wait, and the main
  // loop carries it on from there.
  void Lancer(Sequence s);
  // Ends every sequence launched here, at once; those launched afterwards
  // run normally.
  void Couper();
  // Sequences waiting in a Reveil go on, from the event loop, after the
  // handler that calls this has returned.
  void Reveiller();
  // Sequences launched and not yet over.
  int En_cours() const { return static_cast<int>(racines_.size()); }

signals:
  // A step threw: its sequence is over, the others go on.
  void echec(const QString& quoi);

private:
  friend class Pause;
  friend class Reveil;
  // Runs a root's code from h to its next wait; the root may be cut, its
  // owner destroyed meanwhile.
  static void reprendre(sequence_detail::Racine* r, std::coroutine_handle<> h);
  // The root's own code has stopped for good: it leaves its owner's list.
  static void finir(sequence_detail::Racine* r);

  std::list<std::unique_ptr<sequence_detail::Racine>> racines_;
};

namespace sequence_detail {
struct Racine {
  Sequences* proprietaire = nullptr;  // null once the owner is gone
  uint64_t numero = 0;    // never given twice, unlike the address
  bool active = false;    // its code is running now
  bool coupee = false;    // cut while running: ends when it next waits
  std::coroutine_handle<> reveil;  // waiting in a Reveil
  Sequence tache;  // last, so that it goes first, while the rest still stands
};
}  // namespace sequence_detail

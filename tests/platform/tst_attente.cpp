// SPDX-License-Identifier: GPL-3.0-or-later
// Pauses that keep the window alive: they last at least their time, handle
// events meanwhile, and end at once, telling so, when their owner cuts them.

#include "platform/attente.h"
#include "platform/horloge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

// Times pauses of Attente against a real QElapsedTimer while single-shot timers, queued
// beforehand, act from inside the pause. Each case builds its own Attente on the stack, so no cut
// or pending pause passes from one to the next. The speed of Horloge is the state they share, and
// cleanup, which Qt Test runs after each case and each data row, sets it back to 1 even when a
// check failed.
class TestAttente : public QObject {
  Q_OBJECT
private slots:
  void cleanup() { Horloge::accelerer(1); }

  void dureeMinimale_data();
  void dureeMinimale();
  void horlogeAcceleree();
  void evenementsTraites();
  void pauseNulleTraiteLesEvenements();
  void coupee();
  void coupeeImbriquee();
  void apresCoupureAttendNormalement();
  void attendreQue();
  void attendreQueCoupee();
};

void TestAttente::dureeMinimale_data() {
  QTest::addColumn<int>("ms");
  QTest::newRow("30") << 30;
  QTest::newRow("120") << 120;
}

void TestAttente::dureeMinimale() {
  // Real time, no acceleration.
  QFETCH(int, ms);
  Attente a;
  QElapsedTimer chrono;
  chrono.start();
  QVERIFY(a.Attendre(ms));
  QVERIFY2(chrono.elapsed() >= ms, qPrintable(QString::number(chrono.elapsed())));
}

void TestAttente::horlogeAcceleree() {
  Horloge::accelerer(100);
  Attente a;
  QElapsedTimer chrono;
  chrono.start();
  // At 100 times the speed, 5000 game ms last 50 real ms; the upper bound leaves room for a slow
  // machine.
  QVERIFY(a.Attendre(5000));
  QVERIFY(chrono.elapsed() >= 50);
  QVERIFY2(chrono.elapsed() < 2500, qPrintable(QString::number(chrono.elapsed())));
}

void TestAttente::evenementsTraites() {
  Attente a;
  int ticks = 0;
  QTimer t;
  connect(&t, &QTimer::timeout, [&ticks] { ++ticks; });
  t.start(10);
  QVERIFY(a.Attendre(100));
  // A 10 ms timer could tick about ten times in 100 ms; asking for three tolerates late ticks.
  QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
}

void TestAttente::pauseNulleTraiteLesEvenements() {
  Attente a;
  bool vu = false;
  QTimer::singleShot(0, this, [&vu] { vu = true; });
  QVERIFY(a.Attendre(0));
  QVERIFY(vu);
}

void TestAttente::coupee() {
  Attente a;
  QTimer::singleShot(20, &a, &Attente::Couper);
  QElapsedTimer chrono;
  chrono.start();
  QVERIFY(!a.Attendre(10000));
  QVERIFY2(chrono.elapsed() < 2000, qPrintable(QString::number(chrono.elapsed())));
  QCOMPARE(a.pauses_en_cours(), 0);
}

void TestAttente::coupeeImbriquee() {
  // A pause begun by an event inside another: one cut ends both.
  Attente a;
  // Starts true so that the later check also fails if the inner pause never ran.
  bool interieure = true;
  QTimer::singleShot(10, &a, [&] {
    // Armed before the inner pause blocks this handler, so the cut comes about 20 ms in, with both
    // pauses open.
    QTimer::singleShot(10, &a, &Attente::Couper);
    interieure = a.Attendre(10000);
  });
  QElapsedTimer chrono;
  chrono.start();
  QVERIFY(!a.Attendre(10000));
  QVERIFY(!interieure);
  QVERIFY(chrono.elapsed() < 2000);
}

void TestAttente::apresCoupureAttendNormalement() {
  Attente a;
  // No pause is running here, so this cut must not be kept for the next one.
  a.Couper();
  QElapsedTimer chrono;
  chrono.start();
  QVERIFY(a.Attendre(40));
  QVERIFY(chrono.elapsed() >= 40);
}

void TestAttente::attendreQue() {
  Attente a;
  bool fini = false;
  int essais = 0;
  QTimer::singleShot(30, &a, [&] {
    // Set before the wake-up, so that the condition is already true when it is checked again.
    fini = true;
    a.Reveiller();
  });
  QElapsedTimer chrono;
  chrono.start();
  QVERIFY(a.Attendre_que([&] {
    ++essais;
    return fini;
  }));
  QVERIFY(fini);
  QVERIFY(chrono.elapsed() >= 30);
  // Checked on entry and after the wake-up, not in a loop.
  QVERIFY2(essais <= 3, qPrintable(QString::number(essais)));
}

void TestAttente::attendreQueCoupee() {
  Attente a;
  QTimer::singleShot(20, &a, &Attente::Couper);
  QVERIFY(!a.Attendre_que([] { return false; }));
}

QTEST_MAIN(TestAttente)
#include "tst_attente.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Sequences on the main loop: pauses last at least their time, events are
// handled meanwhile, the frozen game clock moves them to the millisecond,
// and cutting ends every sequence where it waits, its later steps never run.

#include "outils_sequence.h"
#include "platform/horloge.h"
#include "platform/sequence.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <cmath>

namespace {
// Notes the game time of each step.
Sequence Pas(QList<double>& instants, QList<int> pauses) {
  instants << Horloge::maintenant_exact();
  for (int ms : pauses) {
    co_await Pause(ms);
    instants << Horloge::maintenant_exact();
  }
}

struct Temoin {
  bool* detruit;
  ~Temoin() { *detruit = true; }
};

Sequence Longue(int& etapes, bool& detruit) {
  Temoin t{&detruit};
  ++etapes;
  co_await Pause(100);
  ++etapes;
  co_await Pause(100);
  ++etapes;
}

Sequence Interieure(int& etapes) {
  co_await Pause(50);
  ++etapes;
  co_await Pause(50);
  ++etapes;
}
Sequence Exterieure(int& etapes) {
  co_await Interieure(etapes);
  co_await Interieure(etapes);
  ++etapes;
}

Sequence Jusquau_reveil(int& etapes) {
  ++etapes;
  co_await Reveil();
  ++etapes;
}
}  // namespace

class TestSequence : public QObject {
  Q_OBJECT
private slots:
  void cleanup() {
    Horloge::liberer();
    Horloge::accelerer(1);
  }

  void dureeMinimale_data() {
    QTest::addColumn<int>("ms");
    QTest::newRow("30") << 30;
    QTest::newRow("120") << 120;
  }
  void dureeMinimale() {
    // Real time, no acceleration.
    QFETCH(int, ms);
    QElapsedTimer chrono;
    chrono.start();
    QList<double> instants;
    QVERIFY(test::finir(Pas(instants, {ms})));
    QVERIFY2(chrono.elapsed() >= ms, qPrintable(QString::number(chrono.elapsed())));
    QVERIFY(instants[1] - instants[0] >= ms);
  }

  void horlogeAcceleree() {
    Horloge::accelerer(100);
    QElapsedTimer chrono;
    chrono.start();
    QList<double> instants;
    QVERIFY(test::finir(Pas(instants, {5000})));
    QVERIFY(chrono.elapsed() >= 50);
    QVERIFY2(chrono.elapsed() < 2500, qPrintable(QString::number(chrono.elapsed())));
  }

  // A pause of 0 still goes through the loop: what was posted before it
  // runs before the step after it.
  void pauseNulleTraiteLesEvenements() {
    Sequences s;
    bool evenement = false, vu_apres = false;
    QTimer::singleShot(0, this, [&] { evenement = true; });
    auto seq = [&]() -> Sequence {
      co_await Pause(0);
      vu_apres = evenement;
    };
    s.Lancer(seq());
    QCOMPARE(s.En_cours(), 1);
    QTRY_COMPARE(s.En_cours(), 0);
    QVERIFY(vu_apres);
  }

  // On the frozen clock each step comes at its exact game time, and a long
  // move of the clock runs every step it passes, each at its own time.
  void horlogeFigeeExacte_data() {
    QTest::addColumn<QList<int>>("avances");
    QTest::newRow("one long move") << QList<int>{10000};
    QTest::newRow("millisecond by millisecond") << QList<int>(1000, 1);
    QTest::newRow("uneven moves") << QList<int>{99, 2, 150, 600, 149};
  }
  void horlogeFigeeExacte() {
    QFETCH(QList<int>, avances);
    Horloge::figer();
    const double depart = Horloge::maintenant_exact();
    QList<double> instants;
    Sequences s;
    s.Lancer(Pas(instants, {100, 250, 0, 400, 150}));
    for (int ms : avances) Horloge::avancer(ms);
    QTRY_COMPARE(s.En_cours(), 0);
    QList<double> relatifs;
    // Whole milliseconds apart; the clock's own origin has a fraction.
    for (double t : instants) relatifs << std::round(t - depart);
    QCOMPARE(relatifs, (QList<double>{0, 100, 350, 350, 750, 900}));
  }

  void horlogeFigeeNeBougePas() {
    Horloge::figer();
    int etapes = 0;
    bool detruit = false;
    Sequences s;
    s.Lancer(Longue(etapes, detruit));
    QTest::qWait(150);
    QCOMPARE(etapes, 1);
    Horloge::avancer(99);
    QCOMPARE(etapes, 1);
    Horloge::avancer(1);
    QCOMPARE(etapes, 2);
  }

  // Cut in the middle: nothing after the pause runs, the locals go at once,
  // and the pauses it awaited never ring.
  void coupee_data() {
    QTest::addColumn<bool>("fige");
    QTest::newRow("running clock") << false;
    QTest::newRow("frozen clock") << true;
  }
  void coupee() {
    QFETCH(bool, fige);
    if (fige) Horloge::figer();
    int etapes = 0;
    bool detruit = false;
    Sequences s;
    s.Lancer(Longue(etapes, detruit));
    QCOMPARE(etapes, 1);
    s.Couper();
    QVERIFY(detruit);
    QCOMPARE(s.En_cours(), 0);
    if (fige) Horloge::avancer(1000);
    else QTest::qWait(300);
    QCOMPARE(etapes, 1);
  }

  void coupeeImbriquee() {
    Horloge::figer();
    int etapes = 0;
    Sequences s;
    s.Lancer(Exterieure(etapes));
    Horloge::avancer(120);
    QCOMPARE(etapes, 2);
    s.Couper();
    Horloge::avancer(1000);
    QCOMPARE(etapes, 2);
    // Whole, it runs every step of both inner sequences.
    s.Lancer(Exterieure(etapes = 0));
    Horloge::avancer(200);
    QCOMPARE(etapes, 5);
    QCOMPARE(s.En_cours(), 0);
  }

  void apresCoupureAttendNormalement() {
    Sequences s;
    int etapes = 0;
    bool detruit = false;
    s.Lancer(Longue(etapes, detruit));
    s.Couper();
    etapes = 0;
    s.Lancer(Longue(etapes, detruit));
    QTRY_COMPARE(s.En_cours(), 0);
    QCOMPARE(etapes, 3);
  }

  // A wake goes on from the event loop, after the handler that gave it.
  void reveil() {
    Sequences s;
    int etapes = 0;
    s.Lancer(Jusquau_reveil(etapes));
    QTest::qWait(20);
    QCOMPARE(etapes, 1);
    s.Reveiller();
    QCOMPARE(etapes, 1);
    QTRY_COMPARE(etapes, 2);
    QCOMPARE(s.En_cours(), 0);
  }

  void reveilCoupe() {
    Sequences s;
    int etapes = 0;
    s.Lancer(Jusquau_reveil(etapes));
    s.Reveiller();
    s.Couper();
    QTest::qWait(20);
    QCOMPARE(etapes, 1);
    QCOMPARE(s.En_cours(), 0);
  }

  // A sequence that cuts its owner goes on to its next wait, and no further.
  void coupeeDeLInterieur() {
    Horloge::figer();
    Sequences s;
    int etapes = 0;
    auto seq = [&]() -> Sequence {
      ++etapes;
      s.Couper();
      ++etapes;
      co_await Pause(10);
      ++etapes;
    };
    s.Lancer(seq());
    QCOMPARE(etapes, 2);
    QCOMPARE(s.En_cours(), 0);
    Horloge::avancer(100);
    QCOMPARE(etapes, 2);
  }
};

QTEST_MAIN(TestSequence)
#include "tst_sequence.moc"

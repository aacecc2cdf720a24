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
#include <memory>
#include <stdexcept>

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

  // Each pause of 0 goes through the loop, also one made by a step that a
  // pause of 0 has just woken: what a step posts runs before the next step.
  // On the frozen clock, from the loop and from avancer() alike.
  void pausesNullesEnChaine_data() {
    QTest::addColumn<bool>("par_avancer");
    QTest::newRow("loop") << false;
    QTest::newRow("avancer") << true;
  }
  void pausesNullesEnChaine() {
    QFETCH(bool, par_avancer);
    Horloge::figer();
    Sequences s;
    int postes = 0, traites = 0;
    Q_UNUSED(postes);
    QList<int> vus;  // events handled when each step runs
    auto seq = [&]() -> Sequence {
      co_await Pause(10);
      for (int i = 0; i < 3; ++i) {
        QMetaObject::invokeMethod(this, [&] { ++traites; }, Qt::QueuedConnection);
        ++postes;
        co_await Pause(0);
        vus << traites;
      }
    };
    s.Lancer(seq());
    if (par_avancer) Horloge::avancer(10);
    else {
      Horloge::bloquer(10);
      QTRY_COMPARE(s.En_cours(), 0);
    }
    QCOMPARE(s.En_cours(), 0);
    QCOMPARE(vus, (QList<int>{1, 2, 3}));
  }

  // A thousand pauses of 0 one after the other leave the loop its turn
  // between each: one pass of the loop runs one step, and a timer of the
  // loop comes in between.
  void millePausesNullesNeBloquentPasLaBoucle() {
    Horloge::figer();
    Sequences s;
    int etapes = 0;
    auto seq = [&]() -> Sequence {
      for (int i = 0; i < 1000; ++i) {
        co_await Pause(0);
        ++etapes;
      }
    };
    s.Lancer(seq());
    bool minuteur = false;
    QTimer::singleShot(0, this, [&] { minuteur = true; });
    QCoreApplication::processEvents();
    QVERIFY2(etapes < 10, qPrintable(QString::number(etapes)));
    QTRY_VERIFY(minuteur);
    QVERIFY(etapes < 1000);
    QTRY_COMPARE(s.En_cours(), 0);
    QCOMPARE(etapes, 1000);
  }

  // A step that throws ends its own sequence: the owner says so, the clock
  // still rings for the others, on the frozen clock and on the running one.
  void etapeQuiLance_data() {
    QTest::addColumn<bool>("fige");
    QTest::newRow("running clock") << false;
    QTest::newRow("frozen clock") << true;
  }
  void etapeQuiLance() {
    QFETCH(bool, fige);
    if (fige) Horloge::figer();
    Sequences s;
    QSignalSpy echecs(&s, &Sequences::echec);
    int etapes = 0, autre = 0;
    bool detruit = false;
    auto fautive = [&]() -> Sequence {
      Temoin t{&detruit};
      co_await Pause(10);
      ++etapes;
      throw std::runtime_error("panne");
    };
    auto voisine = [&]() -> Sequence {
      co_await Pause(20);
      ++autre;
      co_await Pause(20);
      ++autre;
    };
    s.Lancer(fautive());
    s.Lancer(voisine());
    if (fige) Horloge::avancer(10);
    QTRY_COMPARE(echecs.size(), 1);
    QCOMPARE(echecs[0][0].toString(), QString("panne"));
    QCOMPARE(etapes, 1);
    QVERIFY(detruit);
    if (fige) {
      QCOMPARE(s.En_cours(), 1);
      Horloge::avancer(30);
    }
    QTRY_COMPARE(autre, 2);
    QCOMPARE(s.En_cours(), 0);
    // And a new one runs as usual.
    s.Lancer(voisine());
    if (fige) Horloge::avancer(40);
    QTRY_COMPARE(autre, 4);
  }

  // The owner destroyed by a step of its own (a handler of a signal the
  // step emits): that step ends, its locals go, and neither it nor the
  // sequence that awaited it runs a further step.
  void proprietaireDetruitParUneEtape() {
    Horloge::figer();
    auto s = std::make_unique<Sequences>();
    int etapes = 0;
    bool detruit = false;
    auto interieure = [&]() -> Sequence {
      co_await Pause(10);
      s.reset();
      ++etapes;
    };
    auto exterieure = [&]() -> Sequence {
      Temoin t{&detruit};
      co_await interieure();
      ++etapes;  // never: the owner is gone
      co_await Pause(10);
      ++etapes;
    };
    auto voisine = [&]() -> Sequence {
      co_await Pause(20);
      ++etapes;
    };
    s->Lancer(exterieure());
    s->Lancer(voisine());
    Horloge::avancer(10);
    QVERIFY(!s);
    QCOMPARE(etapes, 1);
    QVERIFY(detruit);
    Horloge::avancer(100);
    QCOMPARE(etapes, 1);
  }

  // Cut from a step, a sequence awaiting an inner one goes no further once
  // the inner one ends.
  void coupeeDansUneSequenceInterieure() {
    Horloge::figer();
    Sequences s;
    int etapes = 0;
    auto interieure = [&]() -> Sequence {
      co_await Pause(10);
      s.Couper();
      ++etapes;
    };
    auto exterieure = [&]() -> Sequence {
      co_await interieure();
      ++etapes;
    };
    s.Lancer(exterieure());
    Horloge::avancer(10);
    QCOMPARE(etapes, 1);
    QCOMPARE(s.En_cours(), 0);
  }

  // A wake given before a sequence was launched is not its wake, even
  // when the new one stands where an ended one stood.
  void reveilDUneRacineFinieNeReveillePasLaSuivante() {
    Sequences s;
    int a = 0, b = 0, c = 0;
    auto troisieme = [&]() -> Sequence {
      ++c;
      co_await Reveil();
      ++c;
    };
    auto premiere = [&]() -> Sequence {
      ++a;
      co_await Reveil();
      ++a;
      // Ends the second, and a third takes its place.
      s.Couper();
      s.Lancer(troisieme());
    };
    auto deuxieme = [&]() -> Sequence {
      ++b;
      co_await Reveil();
      ++b;
    };
    s.Lancer(premiere());
    s.Lancer(deuxieme());
    s.Reveiller();
    QTRY_COMPARE(a, 2);
    QCoreApplication::processEvents();
    QCOMPARE(b, 1);
    QCOMPARE(c, 1);
    QCOMPARE(s.En_cours(), 1);
    s.Reveiller();
    QTRY_COMPARE(c, 2);
  }
};

QTEST_MAIN(TestSequence)
#include "tst_sequence.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic timer on the game clock: it ticks at each period of game
// time, stands still with the clock, and after a stall gives one late tick,
// then keeps to its periods.

#include "platform/horloge.h"
#include "platform/minuteur.h"

#include <QtTest>

#include <cmath>

class TestMinuteur : public QObject {
  Q_OBJECT
private slots:
  void cleanup() {
    Horloge::liberer();
    Horloge::accelerer(1);
  }

  // Ticks at each period on the frozen clock, whatever the steps it moves by.
  void tictacALaPeriode_data() {
    QTest::addColumn<int>("intervalle");
    QTest::addColumn<QList<int>>("avances");
    QTest::addColumn<int>("tics");
    QTest::newRow("50 in one move") << 50 << QList<int>{500} << 10;
    QTest::newRow("50 ms by ms") << 50 << QList<int>(499, 1) << 9;
    QTest::newRow("600 unevenly") << 600 << QList<int>{599, 1, 1200, 599} << 3;
  }
  void tictacALaPeriode() {
    QFETCH(int, intervalle);
    QFETCH(QList<int>, avances);
    QFETCH(int, tics);
    Horloge::figer();
    Minuteur m;
    m.setInterval(intervalle);
    QList<double> instants;
    const double depart = Horloge::maintenant_exact();
    connect(&m, &Minuteur::timeout, this, [&] { instants << std::round(Horloge::maintenant_exact() - depart); });
    m.start();
    QVERIFY(m.isActive());
    for (int ms : avances) Horloge::avancer(ms);
    QCOMPARE(instants.size(), tics);
    for (int i = 0; i < instants.size(); ++i) QCOMPARE(instants[i], double((i + 1) * intervalle));
  }

  void arreteNeSonnePlus() {
    Horloge::figer();
    Minuteur m;
    m.setInterval(50);
    int tics = 0;
    // A tick's handler may stop the timer.
    connect(&m, &Minuteur::timeout, this, [&] {
      if (++tics == 3) m.stop();
    });
    m.start();
    Horloge::avancer(1000);
    QCOMPARE(tics, 3);
    QVERIFY(!m.isActive());
    m.start();
    Horloge::avancer(100);
    QCOMPARE(tics, 5);
  }

  // The clock stopped by a test stops the timer; a faster clock runs it faster.
  void suitLHorloge() {
    Horloge::figer();
    Minuteur m;
    m.setInterval(100);
    int tics = 0;
    connect(&m, &Minuteur::timeout, this, [&] { ++tics; });
    m.start();
    QTest::qWait(250);
    QCOMPARE(tics, 0);
    Horloge::liberer();
    Horloge::accelerer(100);
    QTRY_VERIFY(tics >= 5);
  }

  // After a stall of 1 s, one late tick comes from the loop, then the
  // periods go on from the first start.
  void apresUnBlocageUnSeulTic() {
    Horloge::figer();
    Minuteur m;
    m.setInterval(50);
    QList<double> instants;
    const double depart = Horloge::maintenant_exact();
    connect(&m, &Minuteur::timeout, this, [&] { instants << std::round(Horloge::maintenant_exact() - depart); });
    m.start();
    Horloge::avancer(100);
    Horloge::bloquer(1000);
    QTRY_COMPARE(instants.size(), 3);
    QCoreApplication::processEvents();
    QCOMPARE(instants.size(), 3);
    Horloge::avancer(50);
    QCOMPARE(instants, (QList<double>{50, 100, 1100, 1150}));
  }
};

QTEST_MAIN(TestMinuteur)
#include "tst_minuteur.moc"

// Pauses that keep the window alive: they last at least their time, handle
// events meanwhile, and end at once, telling so, when their owner cuts them.

#include "platform/attente.h"
#include "platform/horloge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

class TestAttente : public QObject {
  Q_OBJECT
private slots:
  void cleanup() { Horloge::accelerer(1); }

  void duree_minimale_data();
  void duree_minimale();
  void horloge_acceleree();
  void evenements_traites();
  void pause_nulle_traite_les_evenements();
  void coupee();
  void coupee_imbriquee();
  void apres_coupure_attend_normalement();
  void attendre_que();
  void attendre_que_coupee();
};

void TestAttente::duree_minimale_data() {
  QTest::addColumn<int>("ms");
  QTest::newRow("30") << 30;
  QTest::newRow("120") << 120;
}

void TestAttente::duree_minimale() {
  // Real time, no acceleration.
  QFETCH(int, ms);
  Attente a;
  QElapsedTimer chrono;
  chrono.start();
  QVERIFY(a.Attendre(ms));
  QVERIFY2(chrono.elapsed() >= ms, qPrintable(QString::number(chrono.elapsed())));
}

void TestAttente::horloge_acceleree() {
  Horloge::accelerer(100);
  Attente a;
  QElapsedTimer chrono;
  chrono.start();
  QVERIFY(a.Attendre(5000));
  QVERIFY(chrono.elapsed() >= 50);
  QVERIFY2(chrono.elapsed() < 2500, qPrintable(QString::number(chrono.elapsed())));
}

void TestAttente::evenements_traites() {
  Attente a;
  int ticks = 0;
  QTimer t;
  connect(&t, &QTimer::timeout, [&ticks] { ++ticks; });
  t.start(10);
  QVERIFY(a.Attendre(100));
  QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
}

void TestAttente::pause_nulle_traite_les_evenements() {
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

void TestAttente::coupee_imbriquee() {
  // A pause begun by an event inside another: one cut ends both.
  Attente a;
  bool interieure = true;
  QTimer::singleShot(10, &a, [&] {
    QTimer::singleShot(10, &a, &Attente::Couper);
    interieure = a.Attendre(10000);
  });
  QElapsedTimer chrono;
  chrono.start();
  QVERIFY(!a.Attendre(10000));
  QVERIFY(!interieure);
  QVERIFY(chrono.elapsed() < 2000);
}

void TestAttente::apres_coupure_attend_normalement() {
  Attente a;
  a.Couper();
  QElapsedTimer chrono;
  chrono.start();
  QVERIFY(a.Attendre(40));
  QVERIFY(chrono.elapsed() >= 40);
}

void TestAttente::attendre_que() {
  Attente a;
  bool fini = false;
  int essais = 0;
  QTimer::singleShot(30, &a, [&] {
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

void TestAttente::attendre_que_coupee() {
  Attente a;
  QTimer::singleShot(20, &a, &Attente::Couper);
  QVERIFY(!a.Attendre_que([] { return false; }));
}

QTEST_MAIN(TestAttente)
#include "tst_attente.moc"

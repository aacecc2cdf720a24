// SPDX-License-Identifier: GPL-3.0-or-later
// The rolling text: where the block starts, how far a step moves it, when it
// starts again, that it keeps the items' places and is drawn only once, and
// the timer that drives it: on the game clock, asleep while out of view and
// back in place at once when seen again.

#include "platform/horloge.h"
#include "platform/plateforme.h"
#include "platform/scrollingtextbmp.h"

#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int Largeur = 497, Hauteur = 321;

// A panel like the title screen's: two labels and a picture, plus a hidden
// label that must not roll. Items from y = 20 to y = 250.
struct Panneau {
  QWidget panneau;
  QLabel* titre;
  QLabel* suite;
  QLabel* image;

  Panneau() {
    panneau.resize(Largeur, Hauteur);
    panneau.setStyleSheet("background: black; color: white;");
    titre = new QLabel("Bienvenue", &panneau);
    titre->setGeometry(10, 20, 300, 30);
    titre->setFont(QFont("Liberation Sans", 19));
    suite = new QLabel("Trouvez le mot", &panneau);
    suite->setGeometry(10, 100, 300, 30);
    image = new QLabel(&panneau);
    QPixmap rouge(40, 50);
    rouge.fill(Qt::red);
    image->setPixmap(rouge);
    image->setGeometry(100, 200, 40, 50);
    auto* cachee = new QLabel("jamais", &panneau);
    cachee->setGeometry(10, 300, 100, 80);
    cachee->hide();
  }
};

int clairs(const QImage& image, QRect zone) {
  int n = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) n += qGray(image.pixel(x, y)) > 128;
  return n;
}

}  // namespace

class TestScrollingText : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { Initialiser_plateforme(); }
  void cleanup() {
    Horloge::liberer();
    Horloge::accelerer(1);
  }

  void departSousLeBord();
  void departSuitLaTaille();
  void pas_data();
  void pas();
  void placesGardees();
  void recommenceQuandToutEstSorti();
  void dessineUneSeuleFois();
  void ecranSuitLesPas();
  void ecranSuitLesSauts();
  void minuteur();
  void repriseApresArret();
  void vitesse();
  void souris();
  void avancer_data();
  void avancer();
  void horsVue_data();
  void horsVue();
};

void TestScrollingText::departSousLeBord() {
  Panneau p;
  TScrollingTextBmp s;
  s.resize(Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  QCOMPARE(s.Haut_premier_element(), 20);
  QCOMPARE(s.Hauteur_bloc(), 230);  // the hidden label is left out
  QCOMPARE(s.Decalage(), Hauteur);
  // Nothing shows yet: the whole block is below the bottom edge.
  QCOMPARE(clairs(s.grab().toImage(), QRect(0, 0, Largeur, Hauteur)), 0);
}

void TestScrollingText::departSuitLaTaille() {
  // Handed the panel before it has its size, the area still starts below its bottom edge.
  Panneau p;
  TScrollingTextBmp s;
  s.resize(100, 30);
  s.Conteneur(&p.panneau);
  s.resize(Largeur, Hauteur);
  QCOMPARE(s.Decalage(), Hauteur);
  // Once moving, a new size does not send it back.
  s.Pas();
  s.resize(Largeur, Hauteur + 50);
  QCOMPARE(s.Decalage(), Hauteur - 1);
}

void TestScrollingText::pas_data() {
  QTest::addColumn<int>("pas");
  QTest::addColumn<int>("fois");
  QTest::newRow("1 pixel") << 1 << 1;
  QTest::newRow("1 pixel, 100 fois") << 1 << 100;
  QTest::newRow("3 pixels, 7 fois") << 3 << 7;
}

void TestScrollingText::pas() {
  QFETCH(int, pas);
  QFETCH(int, fois);
  Panneau p;
  TScrollingTextBmp s;
  s.resize(Largeur, Hauteur);
  s.ScrollStep = pas;
  s.Conteneur(&p.panneau);
  for (int i = 0; i < fois; ++i) s.Pas();
  QCOMPARE(s.Decalage(), Hauteur - pas * fois);
}

void TestScrollingText::placesGardees() {
  Panneau p;
  TScrollingTextBmp s;
  s.resize(Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  for (int i = 0; i < 300; ++i) s.Pas();
  const int d = s.Decalage();  // 21: the block's top is 21 pixels down
  const QImage vue = s.grab().toImage();
  // The picture sits 180 pixels below the first label, at its own x.
  const int haut_image = d + 180;
  QCOMPARE(vue.pixel(120, haut_image), qRgb(255, 0, 0));
  QCOMPARE(vue.pixel(120, haut_image + 49), qRgb(255, 0, 0));
  QCOMPARE(vue.pixel(120, haut_image - 1), qRgb(0, 0, 0));
  QCOMPARE(vue.pixel(99, haut_image + 10), qRgb(0, 0, 0));
  QCOMPARE(vue.pixel(100, haut_image + 10), qRgb(255, 0, 0));
  // The labels' white text lies in their bands, over black.
  QVERIFY(clairs(vue, QRect(10, d, 300, 30)) > 50);
  QVERIFY(clairs(vue, QRect(10, d + 80, 300, 30)) > 50);
  QCOMPARE(clairs(vue, QRect(0, d + 35, Largeur, 40)), 0);
  QCOMPARE(clairs(vue, QRect(0, 0, Largeur, d)), 0);
}

void TestScrollingText::recommenceQuandToutEstSorti() {
  Panneau p;
  TScrollingTextBmp s;
  s.resize(Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  // 321 steps bring the top to the top edge, 229 more leave the last row showing.
  for (int i = 0; i < Hauteur + 229; ++i) s.Pas();
  QCOMPARE(s.Decalage(), -229);
  QCOMPARE(s.grab().toImage().pixel(120, 0), qRgb(255, 0, 0));
  s.Pas();
  QCOMPARE(s.Decalage(), Hauteur);
  s.Pas();
  QCOMPARE(s.Decalage(), Hauteur - 1);
}

void TestScrollingText::dessineUneSeuleFois() {
  Panneau p;
  TScrollingTextBmp s;
  s.resize(Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  // Later changes to the panel do not reach the rolling picture.
  p.titre->setText(QString());
  p.image->hide();
  for (int i = 0; i < Hauteur; ++i) s.Pas();
  const QImage vue = s.grab().toImage();
  QVERIFY(clairs(vue, QRect(10, 0, 300, 30)) > 50);
  QCOMPARE(vue.pixel(120, 190), qRgb(255, 0, 0));
}

void TestScrollingText::ecranSuitLesPas() {
  // Steps move the pixels already on screen: what the screen shows must stay
  // what a full repaint would draw, through the wrap as well.
  Panneau p;
  // A picture as the topmost item: its first row is not black, so a step
  // that left the block's top row behind would show.
  auto* haut = new QLabel(&p.panneau);
  QPixmap bleu(40, 20);
  bleu.fill(Qt::blue);
  haut->setPixmap(bleu);
  haut->setGeometry(300, 10, 40, 20);
  QWidget fenetre;
  fenetre.resize(Largeur + 20, Hauteur + 20);
  fenetre.setStyleSheet("background: green;");
  TScrollingTextBmp s(&fenetre);
  s.setGeometry(10, 10, Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  fenetre.show();
  QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
  for (int i = 1; i <= Hauteur + 240 + 40; ++i) {
    s.Pas();
    QCoreApplication::processEvents();
    if (i % 90 != 0 && i != Hauteur + 245) continue;
    const QImage ecran = fenetre.screen()->grabWindow(fenetre.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage attendu = s.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ecran.copy(10, 10, Largeur, Hauteur), attendu);
  }
}

void TestScrollingText::ecranSuitLesSauts() {
  // A late tick takes the steps due at once, still by moving what is drawn.
  Panneau p;
  QWidget fenetre;
  fenetre.resize(Largeur + 20, Hauteur + 20);
  fenetre.setStyleSheet("background: green;");
  TScrollingTextBmp s(&fenetre);
  s.setGeometry(10, 10, Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  fenetre.show();
  QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
  // 650 steps: through the restart as well.
  for (int i = 1; i <= 260; ++i) {
    s.Avancer(1 + i % 4);
    QCoreApplication::processEvents();
    if (i % 25 != 0) continue;
    const QImage ecran = fenetre.screen()->grabWindow(fenetre.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage attendu = s.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ecran.copy(10, 10, Largeur, Hauteur), attendu);
  }
}

void TestScrollingText::minuteur() {
  Panneau p;
  TScrollingTextBmp s;
  s.resize(Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  QVERIFY(!s.Actif());
  s.StartScroll();
  QVERIFY(s.Actif());
  QTRY_VERIFY(s.Decalage() <= Hauteur - 5);
  // Starting again while running neither resets nor speeds it.
  const int avant = s.Decalage();
  s.StartScroll();
  QVERIFY(s.Decalage() <= avant);
  QVERIFY(s.Actif());
  s.StopScroll();
  QVERIFY(!s.Actif());
  const int arret = s.Decalage();
  QTest::qWait(60);
  QCOMPARE(s.Decalage(), arret);
  // Restarting goes on from where it stopped.
  s.StartScroll();
  QTRY_VERIFY(s.Decalage() < arret);
  QVERIFY(s.Decalage() > arret - 100);
  s.StopScroll();
}

// Stopped, the text does not count the time it stood still: started again,
// it goes on from where it stopped, at its own pace, on the game clock.
void TestScrollingText::repriseApresArret() {
  Horloge::figer();
  Panneau p;
  TScrollingTextBmp s;
  s.resize(Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  s.StartScroll();
  Horloge::avancer(20 * s.TimeDelay);
  QTRY_COMPARE(s.Decalage(), Hauteur - 20 * s.ScrollStep);
  s.StopScroll();
  Horloge::avancer(1000 * s.TimeDelay);
  s.StartScroll();
  QTest::qWait(5 * s.TimeDelay);
  QCOMPARE(s.Decalage(), Hauteur - 20 * s.ScrollStep);
  Horloge::avancer(5 * s.TimeDelay);
  QTRY_COMPARE(s.Decalage(), Hauteur - 25 * s.ScrollStep);
  QTest::qWait(5 * s.TimeDelay);
  QCOMPARE(s.Decalage(), Hauteur - 25 * s.ScrollStep);
  s.StopScroll();
}

// One pixel a step and a pause of 10 ms after each step: never faster than
// a pixel every 10 ms, and about that fast.
void TestScrollingText::vitesse() {
  Panneau p;
  TScrollingTextBmp s;
  s.resize(Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  QCOMPARE(s.TimeDelay, 10);
  QCOMPARE(s.ScrollStep, 1);
  s.StartScroll();
  QTRY_VERIFY(s.Decalage() < Hauteur);
  const int depart = s.Decalage();
  QElapsedTimer chrono;
  chrono.start();
  QTest::qWait(800);
  const int parcouru = depart - s.Decalage();
  const double ms = chrono.nsecsElapsed() / 1e6;
  s.StopScroll();
  QVERIFY2(parcouru <= ms / 10 + 1, qPrintable(QStringLiteral("%1 px in %2 ms").arg(parcouru).arg(ms)));
  QVERIFY2(parcouru >= ms / 10 * 0.6, qPrintable(QStringLiteral("%1 px in %2 ms").arg(parcouru).arg(ms)));
}

void TestScrollingText::souris() {
  Panneau p;
  TScrollingTextBmp s;
  s.resize(Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  s.show();
  QVERIFY(QTest::qWaitForWindowExposed(&s));
  QSignalSpy bouge(&s, &TScrollingTextBmp::souris_bouge);
  // No button held: the area follows the pointer on its own.
  QTest::mouseMove(&s, QPoint(50, 50));
  QTest::mouseMove(&s, QPoint(60, 70));
  QTRY_VERIFY(bouge.count() >= 1);
}

// The place after n single steps from the start, as the area of the given
// panel goes through them one by one.
int apres_pas(Panneau& p, int64_t n) {
  TScrollingTextBmp s;
  s.resize(Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  for (int64_t i = 0; i < n; ++i) s.Pas();
  return s.Decalage();
}

void TestScrollingText::avancer_data() {
  QTest::addColumn<int>("pas");
  QTest::addColumn<int>("avant");   // single steps first
  QTest::addColumn<int>("saut");    // then this many at once
  // A roll of this panel is 321 + 230 = 551 steps.
  QTest::newRow("none") << 1 << 10 << 0;
  QTest::newRow("one") << 1 << 0 << 1;
  QTest::newRow("up to the last row") << 1 << 100 << 450;
  QTest::newRow("onto the restart") << 1 << 100 << 451;
  QTest::newRow("one past the restart") << 1 << 100 << 452;
  QTest::newRow("whole rolls and a bit") << 1 << 7 << 551 * 9 + 40;
  QTest::newRow("3 pixels a step, across the restart") << 3 << 5 << 260;
}

void TestScrollingText::avancer() {
  // A jump lands where as many single steps would.
  QFETCH(int, pas);
  QFETCH(int, avant);
  QFETCH(int, saut);
  Panneau p;
  TScrollingTextBmp s, un_a_un;
  for (TScrollingTextBmp* t : {&s, &un_a_un}) {
    t->resize(Largeur, Hauteur);
    t->ScrollStep = pas;
    t->Conteneur(&p.panneau);
    for (int i = 0; i < avant; ++i) t->Pas();
  }
  s.Avancer(saut);
  for (int i = 0; i < saut; ++i) un_a_un.Pas();
  QCOMPARE(s.Decalage(), un_a_un.Decalage());
  // What shows is what a full drawing at that place gives.
  QCOMPARE(s.grab().toImage(), un_a_un.grab().toImage());
}

void TestScrollingText::horsVue_data() {
  QTest::addColumn<int>("vu");        // game ms in view first
  QTest::addColumn<qint64>("cache");  // then out of view
  // 10 ms a step; a roll of this panel is 551 steps.
  QTest::newRow("a few steps") << 120 << qint64(35);
  QTest::newRow("less than a step") << 47 << qint64(2);
  QTest::newRow("across the restart") << 5000 << qint64(1000);
  QTest::newRow("an hour") << 50 << qint64(3600000);
}

void TestScrollingText::horsVue() {
  // The game clock moves only when the test says so.
  QFETCH(int, vu);
  QFETCH(qint64, cache);
  Horloge::figer();
  Panneau p;
  TScrollingTextBmp s;
  s.resize(Largeur, Hauteur);
  s.Conteneur(&p.panneau);
  s.StartScroll();
  QVERIFY(s.Eveille());
  Horloge::avancer(vu);
  const int vu_avant = apres_pas(p, vu / 10);
  QTRY_COMPARE(s.Decalage(), vu_avant);

  s.En_vue(false);
  QVERIFY(!s.Eveille());
  QVERIFY(s.Actif());
  Horloge::avancer(cache);
  QTest::qWait(40);
  QCOMPARE(s.Decalage(), vu_avant);

  // Seen again, it stands at once where it would be had it rolled all along.
  s.En_vue(true);
  QCOMPARE(s.Decalage(), apres_pas(p, (vu + cache) / 10));
  QVERIFY(s.Eveille());
  // And it rolls on from there.
  Horloge::avancer(30);
  QTRY_COMPARE(s.Decalage(), apres_pas(p, (vu + cache + 30) / 10));

  // Stopped while out of view, it stays stopped when seen again.
  s.En_vue(false);
  s.StopScroll();
  s.En_vue(true);
  QVERIFY(!s.Eveille());
  QVERIFY(!s.Actif());
}

QTEST_MAIN(TestScrollingText)
#include "tst_scrollingtextbmp.moc"

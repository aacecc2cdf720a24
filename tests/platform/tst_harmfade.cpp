// SPDX-License-Identifier: GPL-3.0-or-later
// The fade area: how many steps each operation paints, what each dissolve
// frame reveals, the states it ends on, and that it holds the thread without
// handling events while still reaching the screen at every step.

#include "platform/harmfade.h"
#include "platform/horloge.h"
#include "platform/plateforme.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include "outils_sequence.h"

namespace {

// Keeps a copy of every new picture painted, and whether a queued call had
// run by then. The window system may ask for a picture again: that is no step.
class Fondu_espion : public THarmFade {
public:
  std::vector<QImage> peintes;
  std::vector<bool> appel_vu;
  bool appel = false;

protected:
  void paintEvent(QPaintEvent* e) override {
    THarmFade::paintEvent(e);
    if (Affiche().cacheKey() == vu_) return;
    vu_ = Affiche().cacheKey();
    peintes.push_back(Affiche().copy());
    appel_vu.push_back(appel);
  }

private:
  qint64 vu_ = 0;
};

QPixmap uni(QSize taille, QColor couleur) {
  QPixmap p(taille);
  p.fill(couleur);
  return p;
}

int compter(const QImage& image, QRgb couleur) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) == couleur);
  return n;
}

}  // namespace

class TestHarmFade : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { Initialiser_plateforme(); }
  void cleanup() { Horloge::accelerer(1); }

  void fondu_data();
  void fondu();
  void fonduDureSesEtapes();
  void dissolution_data();
  void dissolution();
  void dissolutionAuHasard();
  void dissolutionFinitSurLImage();
  void sansEtirerLeResteEstALaCouleur();
  void etireCouvreLaZone();
  void reposMontreLeDepart();
  void apresUnBlocageLImageDue_data();
  void apresUnBlocageLImageDue();
};

// A stall of 2 s in the middle of an operation: the next step shows at once
// the frame due by then, with everything the missed frames would have
// shown, and the operation still ends at its own time.
void TestHarmFade::apresUnBlocageLImageDue_data() {
  QTest::addColumn<bool>("dissolution");
  QTest::newRow("dissolve") << true;
  QTest::newRow("blend") << false;
}

void TestHarmFade::apresUnBlocageLImageDue() {
  QFETCH(bool, dissolution);
  Horloge::figer();
  const auto liberer = qScopeGuard([] { Horloge::liberer(); });
  Fondu_espion f;
  f.resize(433, 353);
  f.PicTo = uni(QSize(433, 353), Qt::red);
  f.ColorFrom = Qt::black;
  f.MsecPerFrame = 40;
  f.DissolveRate = 125;
  f.BlendRate = 99;  // 100 steps, 4 s
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.peintes.clear();
  Sequences s;
  const double depart = Horloge::maintenant_exact();
  s.Lancer(dissolution ? f.Dissolve() : f.BlendForward());
  Horloge::avancer(400);  // frames 1 to 11
  const size_t avant = f.peintes.size();
  QCOMPARE(avant, size_t(11));
  Horloge::bloquer(2000);
  // One pass of the loop paints one step: the one of game time 2400.
  QTRY_COMPARE(f.peintes.size(), avant + 1);
  QCoreApplication::processEvents();
  QCOMPARE(f.peintes.size(), avant + 1);
  const QImage due = f.peintes.back();
  const int rouges = compter(due, qRgb(255, 0, 0));
  if (dissolution) {
    QCOMPARE(f.Pixels_par_image().size(), size_t(12));
    QCOMPARE(f.Pixels_par_image().back(), 1222 * 50);  // frames 12 to 61 at once
    QCOMPARE(rouges, 1222 * 61);
  } else {
    // Step 61 of 100, not step 12.
    const int rouge = QColor(due.pixel(10, 10)).red();
    QVERIFY2(std::abs(rouge - qRound(255.0 * 61 / 100)) <= 2, qPrintable(QString::number(rouge)));
  }
  while (s.En_cours() > 0 && Horloge::maintenant_exact() - depart < 10000) Horloge::avancer(1);
  QCOMPARE(s.En_cours(), 0);
  // Ends when it would have ended without the stall.
  QCOMPARE(std::round(Horloge::maintenant_exact() - depart), dissolution ? 126.0 * 40 : 100.0 * 40);
  QCOMPARE(compter(f.Affiche(), qRgb(255, 0, 0)), 433 * 353);
}

void TestHarmFade::fondu_data() {
  QTest::addColumn<int>("taux");
  QTest::addColumn<bool>("avant");
  QTest::newRow("avant 32") << 32 << true;
  QTest::newRow("arriere 32") << 32 << false;
  QTest::newRow("avant 50") << 50 << true;
  QTest::newRow("avant 0") << 0 << true;
}

void TestHarmFade::fondu() {
  QFETCH(int, taux);
  QFETCH(bool, avant);
  Fondu_espion f;
  f.resize(60, 40);
  f.PicFrom = uni(QSize(60, 40), QColor(200, 0, 0));
  f.ColorTo = QColor(0, 0, 250);
  f.BlendRate = taux;
  f.MsecPerFrame = 1;
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.peintes.clear();
  Horloge::figer();
  const auto liberer = qScopeGuard([] { Horloge::liberer(); });
  QVERIFY(test::finir_fige(avant ? f.BlendForward() : f.BlendBack()));

  QCOMPARE(f.Etapes_derniere_operation(), taux + 1);
  // Every step was painted, each once.
  QCOMPARE(int(f.peintes.size()), taux + 1);
  const QRgb rouge = qRgb(200, 0, 0), bleu = qRgb(0, 0, 250);
  const QRgb fin = avant ? bleu : rouge;
  QCOMPARE(compter(f.Affiche(), fin), 60 * 40);
  // The mix moves towards the end state one step after another.
  int precedent = -1;
  for (const QImage& i : f.peintes) {
    const int b = qBlue(i.pixel(30, 20));
    QVERIFY(avant ? b > precedent : (precedent < 0 || b < precedent));
    precedent = b;
  }
}

void TestHarmFade::fonduDureSesEtapes() {
  // Real time: 11 steps of 15 ms cannot end sooner than 165 ms.
  THarmFade f;
  f.resize(20, 20);
  f.BlendRate = 10;
  f.MsecPerFrame = 15;
  f.show();
  QElapsedTimer chrono;
  chrono.start();
  QVERIFY(test::finir(f.BlendForward()));
  QVERIFY2(chrono.elapsed() >= 165, qPrintable(QString::number(chrono.elapsed())));
}

void TestHarmFade::dissolution_data() {
  QTest::addColumn<QSize>("taille");
  QTest::addColumn<int>("taux");
  QTest::addColumn<int>("par_image");
  QTest::addColumn<int>("pleines");
  QTest::addColumn<int>("reste");
  QTest::newRow("fin de partie") << QSize(433, 353) << 125 << 1222 << 125 << 99;
  QTest::newRow("sans reste") << QSize(8, 8) << 4 << 16 << 4 << 0;
  QTest::newRow("petit reste") << QSize(10, 10) << 7 << 14 << 7 << 2;
}

void TestHarmFade::dissolution() {
  QFETCH(QSize, taille);
  QFETCH(int, taux);
  QFETCH(int, par_image);
  QFETCH(int, pleines);
  QFETCH(int, reste);
  Horloge::figer();
  const auto liberer = qScopeGuard([] { Horloge::liberer(); });
  Fondu_espion f;
  f.resize(taille);
  f.PicTo = uni(taille, Qt::white);
  f.DissolveRate = taux;
  f.MsecPerFrame = 40;
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.peintes.clear();
  // The dissolve runs on the main loop: a queued call runs between its
  // frames, after the first one is on screen.
  QTimer::singleShot(0, &f, [&f] { f.appel = true; });
  QVERIFY(test::finir_fige(f.Dissolve()));

  std::vector<int> attendu(pleines, par_image);
  if (reste) attendu.push_back(reste);
  QCOMPARE(f.Pixels_par_image(), attendu);
  QCOMPARE(f.peintes.size(), attendu.size());
  int vus = 0;
  for (size_t k = 0; k < attendu.size(); ++k) {
    vus += attendu[k];
    QCOMPARE(compter(f.peintes[k], qRgb(255, 255, 255)), vus);
    QCOMPARE(compter(f.peintes[k], qRgb(0, 0, 0)), taille.width() * taille.height() - vus);
  }
  QVERIFY(!f.appel_vu.front());
  QVERIFY(f.appel_vu.back());
}

void TestHarmFade::dissolutionAuHasard() {
  // The first frame's pixels are scattered, not a band of the picture.
  Horloge::accelerer(1000);
  Fondu_espion f;
  f.resize(200, 100);
  f.PicTo = uni(f.size(), Qt::white);
  f.DissolveRate = 20;
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.peintes.clear();
  QVERIFY(test::finir(f.Dissolve()));
  const QImage& premiere = f.peintes.front();
  int lignes = 0, colonnes = 0;
  for (int y = 0; y < 100; ++y) lignes += compter(premiere.copy(0, y, 200, 1), qRgb(255, 255, 255)) > 0;
  for (int x = 0; x < 200; ++x) colonnes += compter(premiere.copy(x, 0, 1, 100), qRgb(255, 255, 255)) > 0;
  QVERIFY2(lignes > 90 && colonnes > 150, qPrintable(QString("%1 %2").arg(lignes).arg(colonnes)));
}

void TestHarmFade::dissolutionFinitSurLImage() {
  Horloge::accelerer(1000);
  THarmFade f;
  f.resize(433, 353);
  f.PicTo = QPixmap(":/assets/bravo.jpg");
  QVERIFY(!f.PicTo.isNull());
  f.MsecPerFrame = 40;
  f.show();
  QVERIFY(test::finir(f.Dissolve()));
  QCOMPARE(f.Affiche(), f.PicTo.toImage().convertToFormat(QImage::Format_RGB32));
  QCOMPARE(f.grab().toImage().convertToFormat(QImage::Format_RGB32), f.Affiche());
}

void TestHarmFade::sansEtirerLeResteEstALaCouleur() {
  THarmFade f;
  f.resize(100, 80);
  f.PicTo = uni(QSize(40, 30), Qt::green);
  f.ColorTo = Qt::blue;
  f.BlendRate = 2;
  f.MsecPerFrame = 1;
  QVERIFY(test::finir(f.BlendForward()));
  const QImage& a = f.Affiche();
  QCOMPARE(a.size(), QSize(100, 80));
  QCOMPARE(compter(a, qRgb(0, 255, 0)), 40 * 30);
  QCOMPARE(a.pixel(39, 29), qRgb(0, 255, 0));
  QCOMPARE(a.pixel(40, 0), qRgb(0, 0, 255));
  QCOMPARE(a.pixel(0, 30), qRgb(0, 0, 255));
  // Back to the "from" state: the black default.
  QVERIFY(test::finir(f.BlendBack()));
  QCOMPARE(compter(f.Affiche(), qRgb(0, 0, 0)), 100 * 80);
}

void TestHarmFade::etireCouvreLaZone() {
  THarmFade f;
  f.resize(100, 80);
  f.PicTo = uni(QSize(40, 30), Qt::green);
  f.ColorTo = Qt::blue;
  f.StretchToFit = true;
  f.BlendRate = 0;
  QVERIFY(test::finir(f.BlendForward()));
  QCOMPARE(compter(f.Affiche(), qRgb(0, 255, 0)), 100 * 80);
}

void TestHarmFade::reposMontreLeDepart() {
  // Before any operation the area shows its "from" state at its current size.
  THarmFade f;
  f.PicFrom = uni(QSize(50, 50), Qt::red);
  f.resize(50, 50);
  QCOMPARE(compter(f.Affiche(), qRgb(255, 0, 0)), 2500);
  f.ColorFrom = Qt::yellow;
  f.resize(60, 50);
  QCOMPARE(compter(f.Affiche(), qRgb(255, 255, 0)), 500);
}

QTEST_MAIN(TestHarmFade)
#include "tst_harmfade.moc"

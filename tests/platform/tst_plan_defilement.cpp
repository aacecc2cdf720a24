// SPDX-License-Identifier: GPL-3.0-or-later
// The plans that draw the rolling text on a screen that keeps the block
// beside the area: carried out on a picture of the area, step after step,
// they must leave it, pixel for pixel, as a full drawing of the block at
// its new place; and a step must leave the black gaps between bands alone.

#include "platform/plan_defilement.h"

#include <QtTest>

#include <cmath>
#include <random>

using namespace Defilement;

namespace {

// A picture of plain 32-bit pixels, 0 for black.
struct Image {
  int largeur = 0, hauteur = 0;
  std::vector<uint32_t> px;
  Image(int l, int h, uint32_t v = 0) : largeur(l), hauteur(h), px(size_t(l) * h, v) {}
  uint32_t& at(int x, int y) { return px[size_t(y) * largeur + x]; }
  uint32_t at(int x, int y) const { return px[size_t(y) * largeur + x]; }
};

// A block of bands of varied heights and widths, each with pixels that are
// all different (a row lost or doubled shows), black elsewhere; its bands
// as the rolling text finds them.
struct Bloc {
  Image image;
  std::vector<Bande> bandes;
  Bloc(int largeur, const std::vector<Bande>& b) : image(largeur, b.back().bas + 3), bandes(b) {
    uint32_t v = 1;
    for (const Bande& d : bandes)
      for (int y = d.haut; y < d.bas; ++y)
        for (int x = d.gauche; x < d.droite; ++x) image.at(x, y) = v++;
  }
};

// The block's top at row y of the area, as a full drawing shows it.
Image plein(const Bloc& b, int largeur, int hauteur, int y) {
  Image e(largeur, hauteur);
  for (int r = 0; r < hauteur; ++r)
    for (int x = 0; x < largeur; ++x)
      if (r - y >= 0 && r - y < b.image.hauteur && x < b.image.largeur) e.at(x, r) = b.image.at(x, r - y);
  return e;
}

// Carries the plan out on the area's picture; returns the rectangles drawn.
std::vector<QRect> executer(Image& ecran, const Plan& plan, const Bloc& b) {
  std::vector<QRect> touches;
  for (const Operation& o : plan) {
    touches.emplace_back(o.gauche, o.haut, o.droite - o.gauche, o.bas - o.haut);
    for (int r = o.haut; r < o.bas; ++r)
      for (int x = o.gauche; x < o.droite; ++x) {
        if (x < 0 || x >= ecran.largeur || r < 0 || r >= ecran.hauteur) qFatal("drawn outside the area");
        ecran.at(x, r) = o.genre == Operation::Noir ? 0 : b.image.at(x, o.source + r - o.haut);
      }
  }
  return touches;
}

// Where a drawing scaled k times puts the block's top when it lies at d.
int place(int d, double k) { return d >= 0 ? int(std::lround(d * k)) : -int(std::lround(-d * k)); }

QString premier_ecart(const Image& a, const Image& b) {
  for (int y = 0; y < a.hauteur; ++y)
    for (int x = 0; x < a.largeur; ++x)
      if (a.at(x, y) != b.at(x, y)) return QStringLiteral("pixel %1,%2").arg(x).arg(y);
  return {};
}

}  // namespace

class TestPlanDefilement : public QObject {
  Q_OBJECT
private slots:
  void roulement_data();
  void roulement();
  void lacunesIntactes();
};

void TestPlanDefilement::roulement_data() {
  QTest::addColumn<double>("k");          // the screen's factor
  QTest::addColumn<int>("largeur_bloc");  // against the area's 60 pixels
  QTest::addColumn<int>("saut");          // steps at a time
  // Bands 1 row high, and bands 2 and 3 rows apart, closer than a step at
  // factor 3: a copy then takes the next band's first rows.
  for (double k : {1.0, 1.5, 2.0, 2.5, 3.0}) {
    QTest::addRow("k=%g, one step", k) << k << 60 << 1;
    QTest::addRow("k=%g, late ticks by 3", k) << k << 60 << 3;
  }
  QTest::addRow("block narrower than the area") << 1.5 << 45 << 1;
  QTest::addRow("block wider than the area") << 2.0 << 75 << 1;
  QTest::addRow("jumps of half the area") << 1.0 << 60 << 20;
}

void TestPlanDefilement::roulement() {
  QFETCH(double, k);
  QFETCH(int, largeur_bloc);
  QFETCH(int, saut);
  const int largeur = 60, hauteur = 40;  // the area, in the screen's pixels
  const Bloc b(largeur_bloc, {{0, 1, 3, 9}, {3, 9, 0, 30}, {11, 12, 20, 25}, {14, 20, 5, largeur_bloc},
                              {22, 30, 10, 40}, {33, 34, 0, largeur_bloc}});
  const Tailles t{largeur, hauteur, b.image.largeur, b.image.hauteur};
  // The area's own size in its units, as the rolling text counts its steps.
  const int h_zone = int(std::ceil(hauteur / k)), h_bloc = int(std::ceil(b.image.hauteur / k));
  int d = h_zone;  // the block waits below the bottom edge
  Image ecran(largeur, hauteur, 0xdeadbeef);  // what was there before
  executer(ecran, Tout(t, place(d, k)), b);
  QCOMPARE(premier_ecart(ecran, plein(b, largeur, hauteur, place(d, k))), QString());
  // Two whole rolls, through the restart.
  for (int i = 0; i < 2 * (h_zone + h_bloc) / saut + 2; ++i) {
    int apres = d - saut;
    if (apres + h_bloc <= 0) apres = h_zone;  // all of it left the top: back below
    executer(ecran, Pas(b.bandes, t, place(d, k), place(apres, k)), b);
    d = apres;
    const QString e = premier_ecart(ecran, plein(b, largeur, hauteur, place(d, k)));
    QVERIFY2(e.isEmpty(), qPrintable(QStringLiteral("step %1 to %2: %3").arg(i).arg(d).arg(e)));
  }
}

void TestPlanDefilement::lacunesIntactes() {
  // Two bands 30 rows apart: a step of 3 rows draws no row of the gap
  // between them, beyond the rows they leave.
  const Bloc b(60, {{0, 10, 0, 60}, {40, 50, 0, 60}});
  const Tailles t{60, 100, 60, b.image.hauteur};
  Image ecran(60, 100);
  executer(ecran, Tout(t, 20), b);
  const auto touches = executer(ecran, Pas(b.bandes, t, 20, 17), b);
  QVERIFY(!touches.empty());
  for (const QRect& r : touches) {
    QVERIFY2(!r.intersects(QRect(0, 30, 60, 27)), qPrintable(QStringLiteral("rows %1 to %2").arg(r.top()).arg(r.bottom())));
    QVERIFY(!r.intersects(QRect(0, 70, 60, 30)));  // nor below the block
  }
  QCOMPARE(premier_ecart(ecran, plein(b, 60, 100, 17)), QString());
}

QTEST_APPLESS_MAIN(TestPlanDefilement)
#include "tst_plan_defilement.moc"

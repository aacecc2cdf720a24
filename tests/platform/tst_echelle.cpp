// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's drawing when Qt draws every window larger (QT_SCALE_FACTOR,
// as the launcher sets it on a large desktop): by default 1.5, the uneven
// factor where a picture drawn at its own pixels and stretched would double
// every other row, and again at the whole factor 2 (KADRO_TEST_ECHELLE=2,
// set by CTest). Fades and the rolling text work at the screen's pixels,
// pictures are smoothed, the desktop's capture keeps every pixel, and the
// small bitmap font gives way to its outline stand-in.

#include "platform/controles.h"
#include "platform/harmfade.h"
#include "platform/horloge.h"
#include "platform/plateforme.h"
#include "platform/scrollingtextbmp.h"
#include "platform/bureau.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QtMath>
#include <QtTest>

#include "outils_sequence.h"

#include <set>

namespace {
double Echelle = 1.5;

// A size of the 800 x 600 screen in the screen's pixels.
QSize pixels(int largeur, int hauteur) { return QSize(qCeil(largeur * Echelle), qCeil(hauteur * Echelle)); }

// Columns one pixel wide, black and white in turn.
QPixmap rayures(int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  for (int y = 0; y < hauteur; ++y)
    for (int x = 0; x < largeur; ++x) image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  return QPixmap::fromImage(image);
}

// The grey levels along one row of a picture.
std::set<int> gris_de_la_ligne(const QImage& image, int y) {
  std::set<int> gris;
  for (int x = 0; x < image.width(); ++x) gris.insert(qGray(image.pixel(x, y)));
  return gris;
}
}  // namespace

class TestEchelle : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), Echelle);
    Horloge::accelerer(50);
  }
  void cleanupTestCase() { Horloge::accelerer(1); }

  void fonduAuxPixelsDeLEcran() {
    QWidget fenetre;
    fenetre.resize(100, 60);
    auto* f = new THarmFade(&fenetre);
    f->setGeometry(10, 10, 40, 20);
    f->PicTo = rayures(40, 20);
    f->BlendRate = 2;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QVERIFY(test::finir(f->BlendForward()));
    const QImage& a = f->Affiche();
    QCOMPARE(a.size(), pixels(40, 20));
    QCOMPARE(a.devicePixelRatio(), Echelle);
    // Stretched, the stripes blend into greys rather than standing in blocks.
    QVERIFY(gris_de_la_ligne(a, 15).size() > 2);
    // What is on screen is that picture, pixel for pixel.
    QCOMPARE(f->grab().toImage().convertToFormat(QImage::Format_RGB32), a);
  }

  void dissolutionAuxPixelsDeLEcran() {
    THarmFade f;
    f.resize(40, 20);
    f.PicTo = rayures(40, 20);
    f.DissolveRate = 8;
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    QVERIFY(test::finir_fige(f.Dissolve()));
    int total = 0;
    for (int n : f.Pixels_par_image()) total += n;
    // Every pixel of the screen is revealed once, in the same number of frames.
    QCOMPARE(total, pixels(40, 20).width() * pixels(40, 20).height());
    QCOMPARE(int(f.Pixels_par_image().size()), 8);
    QCOMPARE(f.Affiche().size(), pixels(40, 20));
  }

  void captureDuBureauEntiere() {
    const QPixmap capture = Systeme::Capturer_ecran();
    // All the monitor's pixels under the stage, covering the game's screen.
    QCOMPARE(capture.deviceIndependentSize().toSize(), QSize(800, 600));
    QCOMPARE(capture.devicePixelRatio(), Echelle);
    QCOMPARE(capture.size(), pixels(800, 600));
  }

  void texteRoulantAuxPixelsDeLEcran() {
    QWidget panneau;
    panneau.resize(200, 100);
    panneau.setStyleSheet("background: black; color: white;");
    auto* texte = new QLabel("Bienvenue dans KADRO", &panneau);
    texte->setGeometry(0, 0, 200, 40);
    texte->setFont(Arial(19));
    QWidget fenetre;
    fenetre.resize(200, 100);
    TScrollingTextBmp s(&fenetre);
    s.setGeometry(0, 0, 200, 100);
    s.ScrollStep = 2;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    s.Conteneur(&panneau);
    QCOMPARE(s.Hauteur_bloc(), 40);
    while (s.Decalage() > 0) s.Pas();
    QCOMPARE(s.Decalage(), 0);
    // At the top of the area the block shows the text as the screen draws
    // it, not a smaller drawing stretched.
    const QImage vu = s.grab(QRect(0, 0, 200, 40)).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage attendu = texte->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(vu.size(), pixels(200, 40));
    QCOMPARE(vu, attendu);
  }

  void imagesLissees() {
    QWidget fenetre;
    fenetre.resize(100, 60);
    Etiquette* image = Image(&fenetre, "Image1", QRect(0, 0, 40, 20), {});
    image->setPixmap(rayures(40, 20));
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const QImage vu = image->grab().toImage();
    QCOMPARE(vu.size(), pixels(40, 20));
    QVERIFY(gris_de_la_ligne(vu, 15).size() > 2);
  }

  void petitePoliceRemplacee() {
    // The bundled small window font has bitmaps of one size only.
    QCOMPARE(Police("MS Sans Serif", 11).family(), Arial(11).family());
  }
};

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsSet("KADRO_TEST_ECHELLE")) Echelle = qEnvironmentVariable("KADRO_TEST_ECHELLE").toDouble();
  qputenv("QT_SCALE_FACTOR", QByteArray::number(Echelle));
  QApplication application(argc, argv);
  Initialiser_plateforme();
  TestEchelle test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_echelle.moc"

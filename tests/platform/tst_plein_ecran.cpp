// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen draws the game's 800 x 600 screen at the largest half step that
// fits the monitor; a monitor drawn at another factor takes every window on
// it along, shown or hidden (native size, drawing, fonts), and gives them
// back at the old factor.

#include "platform/controles.h"
#include "platform/facteur_moniteur.h"
#include "platform/plateforme.h"
#include "platform/scene.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#if KADRO_QT_PRIVE
#include <qpa/qplatformwindow.h>
#endif

namespace {
#if KADRO_QT_PRIVE
// The size of a window's native window, in the monitor's pixels.
QSize taille_native(QWidget* w) { return w->windowHandle()->handle()->geometry().size(); }
#else
// Without Qt's private module the native window is not reached: its size is
// the window's at the factor the window reports.
QSize taille_native(QWidget* w) { return w->size() * w->windowHandle()->devicePixelRatio(); }
#endif

// A tool window of the program: a caption and fixed size, above its parent.
QLabel* outil(QWidget* parent) {
  auto* w = new QLabel(QStringLiteral("Aide"), parent);
  w->setWindowFlags(Qt::Tool);
  w->setFixedSize(200, 100);
  w->setFont(Sans_serif(11));
  return w;
}
}  // namespace

class TestPleinEcran : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { Initialiser_plateforme(); }

  void facteurQuiTient_data() {
    QTest::addColumn<QSize>("moniteur");
    QTest::addColumn<double>("facteur");
    QTest::newRow("the game's own size") << QSize(800, 600) << 1.0;
    QTest::newRow("smaller than the screen") << QSize(640, 480) << 1.0;
    QTest::newRow("one pixel short of 1.5 across") << QSize(1199, 900) << 1.0;
    QTest::newRow("one row short of 1.5") << QSize(1200, 899) << 1.0;
    QTest::newRow("exactly 1.5") << QSize(1200, 900) << 1.5;
    QTest::newRow("1600 x 900, the rows decide") << QSize(1600, 900) << 1.5;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.5;
    QTest::newRow("1600 x 1200") << QSize(1600, 1200) << 2.0;
    QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 2.0;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 3.5;
    QTest::newRow("portrait 1080 x 1920, the columns decide") << QSize(1080, 1920) << 1.0;
  }
  void facteurQuiTient() {
    QFETCH(QSize, moniteur);
    QFETCH(double, facteur);
    QCOMPARE(Facteur_plein_ecran(moniteur), facteur);
  }

  // Back from full screen after the monitors changed, the window comes back
  // whole on the monitor that shows most of it, moved as little as it can
  // be; on none, it has no place of its own.
  void placeSurUnMoniteur_data() {
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QList<QRect>>("zones");
    QTest::addColumn<QPoint>("attendue");  // (-1, -1): none
    const QList<QRect> deux{QRect(0, 0, 1600, 870), QRect(1600, 0, 1024, 768)};
    QTest::newRow("wholly on its monitor") << QRect(400, 140, 800, 600) << deux << QPoint(400, 140);
    QTest::newRow("past the right edge of a monitor that shrank")
        << QRect(1997, 148, 800, 600) << deux << QPoint(2624 - 800 - 4, 148);
    QTest::newRow("below the free area") << QRect(400, 300, 800, 600) << deux << QPoint(400, 870 - 600 - 4);
    QTest::newRow("mostly on the second, across both") << QRect(1500, 100, 800, 600) << deux << QPoint(1604, 100);
    QTest::newRow("79 px on the first") << QRect(1521, 100, 800, 600) << QList<QRect>{deux[0]} << QPoint(796, 100);
    QTest::newRow("above the top: the title bar in") << QRect(100, -10, 800, 600) << deux << QPoint(100, 30);
    QTest::newRow("larger than the monitor: its title bar in")
        << QRect(1700, 100, 800, 900) << QList<QRect>{deux[1]} << QPoint(1700, 30);
    QTest::newRow("on no monitor") << QRect(3000, 100, 800, 600) << deux << QPoint(-1, -1);
  }
  void placeSurUnMoniteur() {
    QFETCH(QRect, client);
    QFETCH(QList<QRect>, zones);
    QFETCH(QPoint, attendue);
    // A frame of 4 px borders and a title bar of 30.
    const auto place = Place_sur_un_moniteur(client, QMargins(4, 30, 4, 4), zones);
    QCOMPARE(place.value_or(QPoint(-1, -1)), attendue);
  }

  // F11 and Alt+Return change full screen once a stroke: a key held down,
  // whose repeats the window system sends as more strokes, changes it once.
  void toucheTenueBasculeUneFois_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::newRow("F11") << int(Qt::Key_F11) << int(Qt::NoModifier);
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier);
  }
  void toucheTenueBasculeUneFois() {
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    Scene* scene = Scene::Instance();
    scene->show();
    QVERIFY(QTest::qWaitForWindowActive(scene));
    const bool avant = scene->Plein_ecran();
    // Through the window system's way in, where shortcuts are matched.
    auto frapper = [&](bool enfoncee, bool repetee) {
      QTest::simulateEvent(scene->windowHandle(), enfoncee, touche, Qt::KeyboardModifiers(modificateurs), QString(),
                           repetee);
    };
    frapper(true, false);
    for (int i = 0; i < 3; ++i) {
      frapper(false, true);
      frapper(true, true);
    }
    frapper(false, false);
    QCOMPARE(scene->Plein_ecran(), !avant);
    // Struck again, it changes back.
    frapper(true, false);
    frapper(false, false);
    QCOMPARE(scene->Plein_ecran(), avant);
    Scene::Detruire();
  }

  // F11 covers the monitor and draws the game's screen centred on it, at the
  // largest factor that fits where the build can change it, else at the
  // window's; and back, the window at its factor and size. CTest runs this
  // on 1600 x 900 too.
  void pleinEcranCentre() {
    QScreen* m = QGuiApplication::primaryScreen();
    Scene* scene = Scene::Instance();
    scene->Ouvrir();
    QVERIFY(QTest::qWaitForWindowExposed(scene));
    const double avant = Facteur_moniteur(m);
    if (m->size() == QSize(800, 600)) {
      // A monitor of the game's size is covered from the start.
      QTRY_VERIFY_WITH_TIMEOUT(scene->Plein_ecran() && scene->isFullScreen(), 5000);
      QCOMPARE(Facteur_moniteur(m), avant);
      QCOMPARE(scene->Ecran()->mapTo(scene, QPoint(0, 0)), QPoint(0, 0));
      Scene::Detruire();
      return;
    }
    const double attendu = Facteur_moniteur_changeable() ? Facteur_plein_ecran(m->size() * avant) : avant;
    scene->Basculer_plein_ecran();
    QTRY_VERIFY_WITH_TIMEOUT(scene->Plein_ecran() && scene->isFullScreen(), 5000);
    QCOMPARE(Facteur_moniteur(m), attendu);
    QTRY_COMPARE_WITH_TIMEOUT(scene->geometry(), m->geometry(), 5000);
    const QRect ecran(scene->Ecran()->mapTo(scene, QPoint(0, 0)), scene->Ecran()->size());
    QCOMPARE(ecran.size(), QSize(800, 600));
    QVERIFY2(qAbs(ecran.center().x() - scene->rect().center().x()) <= 1 &&
                 qAbs(ecran.center().y() - scene->rect().center().y()) <= 1,
             qPrintable(QStringLiteral("screen at %1,%2 in %3 x %4")
                            .arg(ecran.x()).arg(ecran.y()).arg(scene->width()).arg(scene->height())));
    scene->Basculer_plein_ecran();
    QTRY_VERIFY_WITH_TIMEOUT(!scene->isFullScreen(), 5000);
    QCOMPARE(Facteur_moniteur(m), avant);
    QTRY_COMPARE_WITH_TIMEOUT(scene->size(), QSize(800, 600), 5000);
    Scene::Detruire();
  }

  // Windows made at factor 1, one shown and one hidden, are drawn at 1.5 once
  // the monitor is, whole: their native windows and pictures at 1.5 times
  // their size; and back at 1 afterwards.
  void fenetresSuiventLeFacteur() {
    QScreen* m = QGuiApplication::primaryScreen();
    QCOMPARE(Facteur_moniteur(m), 1.0);
    if (!Facteur_moniteur_changeable()) {
      // Built without the means to change it: the factor stays.
      Changer_facteur_moniteur(m, 1.5, nullptr);
      QCOMPARE(Facteur_moniteur(m), 1.0);
      QSKIP("this build keeps every monitor at its factor");
    }
    QWidget scene;
    scene.resize(800, 600);
    scene.show();
    QLabel* montree = outil(&scene);
    QLabel* cachee = outil(&scene);
    montree->show();
    cachee->show();
    QVERIFY(QTest::qWaitForWindowExposed(montree));
    QVERIFY(QTest::qWaitForWindowExposed(cachee));
    cachee->hide();
    const QString petite = montree->font().family();

    Changer_facteur_moniteur(m, 1.5, &scene);
    Revoir_polices();
    QCOMPARE(Facteur_moniteur(m), 1.5);
    QCOMPARE(montree->windowHandle()->devicePixelRatio(), 1.5);
    QCOMPARE(taille_native(montree), QSize(300, 150));
    QCOMPARE(taille_native(cachee), QSize(300, 150));
    cachee->show();
    QVERIFY(QTest::qWaitForWindowExposed(cachee));
    QCOMPARE(taille_native(cachee), QSize(300, 150));
    for (QWidget* w : {static_cast<QWidget*>(montree), static_cast<QWidget*>(cachee)}) {
      const QPixmap image = w->grab();
      QCOMPARE(image.size(), QSize(300, 150));
    }
    // Drawn larger, the small window font gives way to its outline stand-in.
    QCOMPARE(montree->font().family(), Arial(11).family());

    Changer_facteur_moniteur(m, 1, &scene);
    Revoir_polices();
    QCOMPARE(Facteur_moniteur(m), 1.0);
    QCOMPARE(taille_native(montree), QSize(200, 100));
    QCOMPARE(taille_native(cachee), QSize(200, 100));
    QCOMPARE(montree->font().family(), petite);
  }
};

QTEST_MAIN(TestPleinEcran)
#include "tst_plein_ecran.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the windows: a click is a press and a release of the left
// button on the same control, and a disabled picture keeps its look; and
// where a tool window goes on monitors of every size.

#include "platform/controles.h"
#include "platform/formes.h"
#include "platform/plateforme.h"

#include <QSignalSpy>
#include <QtTest>

class TestControles : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { Initialiser_plateforme(); }

  void clicAuRelachement_data() {
    QTest::addColumn<QPoint>("relache");     // where the button goes up
    QTest::addColumn<bool>("desactive");     // disabled between press and release
    QTest::addColumn<int>("bouton");         // Qt::MouseButton
    QTest::addColumn<int>("clics");
    QTest::newRow("press and release on it") << QPoint(20, 20) << false << int(Qt::LeftButton) << 1;
    QTest::newRow("released on its last pixel") << QPoint(32, 32) << false << int(Qt::LeftButton) << 1;
    QTest::newRow("released beside it") << QPoint(40, 20) << false << int(Qt::LeftButton) << 0;
    QTest::newRow("released above it") << QPoint(20, -3) << false << int(Qt::LeftButton) << 0;
    QTest::newRow("disabled before the release") << QPoint(20, 20) << true << int(Qt::LeftButton) << 0;
    QTest::newRow("right button") << QPoint(20, 20) << false << int(Qt::RightButton) << 0;
  }
  void clicAuRelachement() {
    QFETCH(QPoint, relache);
    QFETCH(bool, desactive);
    QFETCH(int, bouton);
    QFETCH(int, clics);
    QWidget fenetre;
    fenetre.resize(200, 200);
    Etiquette* image = Image(&fenetre, "Image_ok", {50, 50, 33, 33}, QStringLiteral(":/assets/ok.gif"), true);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QSignalSpy spy(image, &Etiquette::clic);
    const auto b = Qt::MouseButton(bouton);
    QTest::mousePress(image, b, {}, {20, 20});
    // Nothing happens while the button is down.
    QCOMPARE(spy.size(), 0);
    if (desactive) image->setEnabled(false);
    // The release goes to the control that took the press, wherever it is.
    QTest::mouseRelease(image, b, {}, relache);
    QCOMPARE(spy.size(), clics);
    // A press that ended elsewhere is over: the next click counts alone.
    image->setEnabled(true);
    QTest::mouseClick(image, Qt::LeftButton, {}, {10, 10});
    QCOMPARE(spy.size(), clics + 1);
  }

  // A release with no press on the control is no click.
  void relachementSeul() {
    QWidget fenetre;
    fenetre.resize(200, 200);
    Etiquette* image = Image(&fenetre, "Image1", {50, 50, 33, 33}, QStringLiteral(":/assets/ok.gif"), true);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QSignalSpy spy(image, &Etiquette::clic);
    QTest::mouseRelease(image, Qt::LeftButton, {}, {10, 10});
    QCOMPARE(spy.size(), 0);
  }

  // A disabled picture is drawn as it is, not greyed.
  void imageDesactiveeInchangee() {
    QWidget fenetre;
    fenetre.resize(200, 200);
    Etiquette* image = Image(&fenetre, "Image_aide", {50, 50, 33, 33}, QStringLiteral(":/assets/aide.gif"), true);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const QImage actif = image->grab().toImage();
    image->setEnabled(false);
    QCOMPARE(image->grab().toImage(), actif);
  }

  // The children of a bordered panel count their places from the inner edge
  // of its border.
  void placesDansUnPanneauBorde_data() {
    QTest::addColumn<int>("bordure");
    QTest::addColumn<QPoint>("origine");
    QTest::newRow("no border") << int(Bordure::Aucune) << QPoint(0, 0);
    QTest::newRow("single") << int(Bordure::Simple) << QPoint(1, 1);
    QTest::newRow("lowered") << int(Bordure::Creusee) << QPoint(1, 1);
  }
  void placesDansUnPanneauBorde() {
    QFETCH(int, bordure);
    QFETCH(QPoint, origine);
    QWidget fenetre;
    Etiquette* panneau = Panneau(&fenetre, "Panel42", {24, 120, 97, 137}, Qt::black, Qt::black,
                                 Arial(11), {}, Bordure(bordure));
    QCOMPARE(panneau->geometry(), QRect(24, 120, 97, 137));
    QCOMPARE(Panneau(panneau, "P1", {8, 122, 81, 7}, Qt::black, Qt::black, Arial(11))->geometry(),
             QRect(QPoint(8, 122) + origine, QSize(81, 7)));
    QCOMPARE(Libelle(panneau, "L", {5, 6}, Qt::white, Arial(11), "x")->pos(), QPoint(5, 6) + origine);
    QCOMPARE(Image(panneau, "I", {37, 16, 25, 25}, {})->geometry(), QRect(QPoint(37, 16) + origine, QSize(25, 25)));
  }

  // The editor's window (client 686 x 503 at 46,104 on the 800 x 600 screen),
  // its frame counted as a title bar of 40 and borders of 4, or of 20 and 2
  // where Qt draws twice as large.
  void placeOutil_data() {
    QTest::addColumn<QRect>("zone");
    QTest::addColumn<QMargins>("cadre");
    QTest::addColumn<QPoint>("attendu");
    const QMargins cadre1(4, 40, 4, 4), cadre2(2, 20, 2, 2);
    // The game's own screen: the place it always had, even running 7 pixels out.
    QTest::newRow("800x600") << QRect(0, 0, 800, 600) << cadre1 << QPoint(46, 104);
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << cadre1 << QPoint(158, 188);
    QTest::newRow("second monitor") << QRect(1366, 0, 1920, 1080) << cadre1 << QPoint(1972, 344);
    QTest::newRow("lower monitor") << QRect(0, 1080, 1920, 1080) << cadre1 << QPoint(606, 1424);
    // The box fits, the window would not: it moves up just enough.
    QTest::newRow("900x620") << QRect(0, 0, 900, 620) << cadre1 << QPoint(96, 73);
    QTest::newRow("800x600 under a panel") << QRect(0, 30, 800, 570) << cadre1 << QPoint(46, 53);
    QTest::newRow("1920x1080 at 2") << QRect(0, 0, 960, 540) << cadre2 << QPoint(126, 15);
    // Too large: the title bar and the top left corner stay on the monitor.
    QTest::newRow("1920x1080 at 3") << QRect(0, 0, 640, 360) << cadre1 << QPoint(0, 0);
    QTest::newRow("too large, second monitor") << QRect(1366, 0, 640, 360) << cadre1 << QPoint(1366, 0);
  }
  void placeOutil() {
    QFETCH(QRect, zone);
    QFETCH(QMargins, cadre);
    QFETCH(QPoint, attendu);
    QCOMPARE(Place_outil(zone, {46, 104}, {686, 503}, cadre), attendu);
  }
};

QTEST_MAIN(TestControles)
#include "tst_controles.moc"

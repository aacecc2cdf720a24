// SPDX-License-Identifier: GPL-3.0-or-later
// A box stands centred on the window it belongs to, whatever its size and
// wherever that window stands.

#include "platform/boites.h"
#include "platform/plateforme.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>

class TestBoites : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { Initialiser_plateforme(); }

  void centreeSurSaFenetre_data() {
    QTest::addColumn<QRect>("fenetre");
    QTest::addColumn<QString>("texte");
    QTest::newRow("the whole screen, a short text") << QRect(0, 0, 800, 600) << QStringLiteral("Il n'y a aucun mot!!");
    QTest::newRow("a window aside, a long text")
        << QRect(310, 160, 460, 400)
        << QStringLiteral("Un autre programme enregistre ce fichier depuis 5 secondes. Rien n'est enregistré.");
  }
  void centreeSurSaFenetre() {
    QFETCH(QRect, fenetre);
    QFETCH(QString, texte);
    QWidget w;
    w.setGeometry(fenetre);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QRect vue;
    // The box is modal: it is read, then closed, from the event loop it runs.
    QTimer::singleShot(0, &w, [&vue] {
      QWidget* boite = QApplication::activeModalWidget();
      if (!boite) return;
      vue = boite->geometry();
      boite->close();
    });
    Boite_message(&w, texte);
    QVERIFY(!vue.isEmpty());
    QVERIFY2(qAbs(vue.center().x() - fenetre.center().x()) <= 1 && qAbs(vue.center().y() - fenetre.center().y()) <= 1,
             qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(vue.x()).arg(vue.y()).arg(vue.width()).arg(vue.height())));
  }
};

QTEST_MAIN(TestBoites)
#include "tst_boites.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture and sound compiled into the programs: format, size, frames
// and frame delays as the screens lay them out and animate them.

#include "platform/plateforme.h"
#include "platform/wave.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

class TestRessources : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { Initialiser_plateforme(); }

  void image_data();
  void image();
  void animation_data();
  void animation();
  void son_data();
  void son();
};

void TestRessources::image_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<QByteArray>("format");
  QTest::addColumn<QSize>("taille");
  const struct {
    const char* nom;
    const char* format;
    int l, h;
  } images[] = {
      {"fond.jpg", "jpeg", 595, 574},       {"banniere.jpg", "jpeg", 612, 88},
      {"logo.jpg", "jpeg", 200, 169},       {"logo_petit.jpg", "jpeg", 100, 85},
      {"jouer.gif", "gif", 30, 30},         {"aide.gif", "gif", 30, 30},
      {"quitter.gif", "gif", 26, 26},       {"reglages.gif", "gif", 26, 26},
      {"joueur1.bmp", "bmp", 264, 44},      {"joueur2.bmp", "bmp", 287, 46},
      {"rire.bmp", "bmp", 25, 25},          {"triste.bmp", "bmp", 27, 25},
      {"ok.gif", "gif", 40, 38},            {"bravo.jpg", "jpeg", 433, 353},
      {"glyphe_oui.bmp", "bmp", 36, 18},    {"glyphe_non.bmp", "bmp", 36, 18},
      {"chiffre6.bmp", "bmp", 85, 51},      {"chiffre7.bmp", "bmp", 92, 66},
      {"chiffre8.bmp", "bmp", 94, 60},      {"sortie.gif", "gif", 40, 38},
      {"info.gif", "gif", 100, 85},
  };
  for (const auto& i : images)
    QTest::newRow(i.nom) << QString(":/assets/") + i.nom << QByteArray(i.format) << QSize(i.l, i.h);
}

void TestRessources::image() {
  QFETCH(QString, nom);
  QFETCH(QByteArray, format);
  QFETCH(QSize, taille);
  QImageReader lecteur(nom);
  // The format is read from the bytes, not trusted from the file name.
  lecteur.setDecideFormatFromContent(true);
  QCOMPARE(lecteur.format(), format);
  QImage image = lecteur.read();
  QVERIFY2(!image.isNull(), qPrintable(lecteur.errorString()));
  QCOMPARE(image.size(), taille);
}

void TestRessources::animation_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<QList<int>>("delais");
  QTest::addColumn<bool>("en_boucle");
  QTest::newRow("sortie.gif") << ":/assets/sortie.gif" << QList<int>{100, 100} << true;
  // Only the first frame's delay is fixed: the rest of the animation is ours.
  QList<int> info(31, -1);
  info[0] = 1200;
  QTest::newRow("info.gif") << ":/assets/info.gif" << info << true;
  QTest::newRow("ok.gif") << ":/assets/ok.gif" << QList<int>{0} << false;  // still
}

void TestRessources::animation() {
  QFETCH(QString, nom);
  QFETCH(QList<int>, delais);
  QFETCH(bool, en_boucle);
  QImageReader lecteur(nom);
  QCOMPARE(lecteur.imageCount(), delais.size());
  if (en_boucle) QCOMPARE(lecteur.loopCount(), -1);  // -1: for ever
  for (int i = 0; i < delais.size(); ++i) {
    QVERIFY2(!lecteur.read().isNull(), qPrintable(QString("frame %1").arg(i)));
    // A still picture's delay means nothing (the reader makes one up).
    if (delais.size() == 1) continue;
    if (delais[i] >= 0)
      QCOMPARE(lecteur.nextImageDelay(), delais[i]);
    else
      QVERIFY(lecteur.nextImageDelay() > 0);
  }
}

void TestRessources::son_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<int>("taille_fichier");
  QTest::addColumn<int>("taille_donnees");
  QTest::newRow("jaune") << ":/assets/wave_jaune.wav" << 9948 << 7846;
  QTest::newRow("rouge") << ":/assets/wave_rouge.wav" << 13030 << 10926;
}

void TestRessources::son() {
  QFETCH(QString, nom);
  QFETCH(int, taille_fichier);
  QFETCH(int, taille_donnees);
  QFile f(nom);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray o = f.readAll();
  QCOMPARE(int(o.size()), taille_fichier);
  QVERIFY(o.startsWith("RIFF"));
  QCOMPARE(qFromLittleEndian<quint32>(o.constData() + 4), quint32(taille_fichier - 8));
  QCOMPARE(o.mid(8, 8), QByteArray("WAVEfmt "));
  const char* fmt = o.constData() + 20;
  QCOMPARE(qFromLittleEndian<quint16>(fmt), quint16(1));          // PCM
  QCOMPARE(qFromLittleEndian<quint16>(fmt + 2), quint16(1));      // mono
  QCOMPARE(qFromLittleEndian<quint32>(fmt + 4), quint32(22050));  // samples a second
  QCOMPARE(qFromLittleEndian<quint32>(fmt + 8), quint32(44100));  // bytes a second
  QCOMPARE(qFromLittleEndian<quint16>(fmt + 12), quint16(2));     // block align
  QCOMPARE(qFromLittleEndian<quint16>(fmt + 14), quint16(16));    // bits

  // The samples are followed by metadata chunks, which the player leaves out.
  TWave son(nom);
  QCOMPARE(int(son.Echantillons().size()), taille_donnees);
  QCOMPARE(son.Frequence(), 22050);
  const qsizetype ou = o.indexOf(son.Echantillons());
  QVERIFY(ou > 0);
  QCOMPARE(o.mid(ou - 8, 4), QByteArray("data"));
  QVERIFY(ou + taille_donnees < o.size());
}

QTEST_MAIN(TestRessources)
#include "tst_ressources.moc"

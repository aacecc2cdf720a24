// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds: what reaches the sound output. SDL's disk driver writes to a file
// exactly what a card would have played, so a whole play and a play cut by
// another can be read back sample by sample.

#include "platform/plateforme.h"
#include "platform/wave.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "outils_test.h"

namespace {

// Stands in for the sound card: remembers what was played, in order.
class Enregistreur : public Sortie_son {
public:
  QStringList joues;
  void Jouer(const TWave& son) override { joues << son.Nom(); }
};

}  // namespace

class TestWave : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanup() { Fermer_son(); }

  void lectureEntiere();
  void lectureCoupee();
  void sortieRemplacee();
  void fichierNonPris();

private:
  // Plays through the disk driver, then closes the device so the file is complete.
  QByteArray jouer_sur_disque(const std::function<void()>& jeu);

  QTemporaryDir dossier_;
  QString fichier_;
};

void TestWave::initTestCase() {
  Initialiser_plateforme();
  fichier_ = dossier_.filePath("sortie.raw");
  qputenv("SDL_AUDIODRIVER", "disk");
  qputenv("SDL_DISKAUDIOFILE", fichier_.toLocal8Bit());
}

QByteArray TestWave::jouer_sur_disque(const std::function<void()>& jeu) {
  Fermer_son();
  QFile::remove(fichier_);
  jeu();
  // The driver writes in real time: leave it time for the longest sound.
  QTest::qWait(800);
  Fermer_son();
  return test::lire(fichier_);
}

void TestWave::lectureEntiere() {
  const TWave jaune(":/assets/wave_jaune.wav");
  QCOMPARE(jaune.Echantillons().size(), 7846);
  qint64 duree_appel = -1;
  const QByteArray sortie = jouer_sur_disque([&] {
    QElapsedTimer chrono;
    chrono.start();
    jaune.Play();
    duree_appel = chrono.elapsed();
  });
  // The call comes back long before the 180 ms sound could be over.
  QVERIFY2(duree_appel < 100, qPrintable(QString::number(duree_appel)));
  const qsizetype ou = sortie.indexOf(jaune.Echantillons());
  QVERIFY2(ou >= 0, qPrintable(QString("%1 bytes written").arg(sortie.size())));
  QCOMPARE(ou % 2, 0);
  // Only silence around it.
  QCOMPARE(sortie.left(ou).count('\0'), ou);
  const QByteArray apres = sortie.mid(ou + jaune.Echantillons().size());
  QCOMPARE(apres.count('\0'), apres.size());
}

void TestWave::lectureCoupee() {
  const TWave jaune(":/assets/wave_jaune.wav");
  const TWave rouge(":/assets/wave_rouge.wav");
  const QByteArray sortie = jouer_sur_disque([&] {
    jaune.Play();
    QTest::qWait(70);
    rouge.Play();
  });
  const qsizetype debut_jaune = sortie.indexOf(jaune.Echantillons().left(400));
  const qsizetype debut_rouge = sortie.indexOf(rouge.Echantillons());
  QVERIFY(debut_jaune >= 0);
  QVERIFY(debut_rouge > debut_jaune);
  // The second sound starts before the first one's end, and the first is not heard whole.
  QVERIFY2(debut_rouge < debut_jaune + jaune.Echantillons().size(),
           qPrintable(QString("%1 %2").arg(debut_jaune).arg(debut_rouge)));
  QCOMPARE(sortie.indexOf(jaune.Echantillons()), -1);
  const int joue = int(debut_rouge - debut_jaune);
  QCOMPARE(sortie.mid(debut_jaune, joue), jaune.Echantillons().left(joue));
}

void TestWave::sortieRemplacee() {
  auto enregistreur = std::make_shared<Enregistreur>();
  Definir_sortie_son(enregistreur);
  TWave(":/assets/wave_rouge.wav").Play();
  TWave(":/assets/wave_jaune.wav").Play();
  QCOMPARE(enregistreur->joues, QStringList({":/assets/wave_rouge.wav", ":/assets/wave_jaune.wav"}));
  Definir_sortie_son(nullptr);
  QVERIFY(&Sortie_son_courante() != enregistreur.get());
}

void TestWave::fichierNonPris() {
  // What the single mono 16-bit output cannot play is held empty, and playing it is harmless.
  QTemporaryDir d;
  QByteArray stereo = test::lire(":/assets/wave_jaune.wav");
  stereo[22] = 2;  // two channels
  test::ecrire(d.filePath("stereo.wav"), stereo);
  QByteArray tronque = test::lire(":/assets/wave_jaune.wav").left(100);
  test::ecrire(d.filePath("tronque.wav"), tronque);
  for (const QString& nom : {d.filePath("stereo.wav"), d.filePath("tronque.wav"), d.filePath("absent.wav")}) {
    TWave son(nom);
    QVERIFY2(son.Echantillons().isEmpty(), qPrintable(nom));
    son.Play();
  }
}

QTEST_MAIN(TestWave)
#include "tst_wave.moc"

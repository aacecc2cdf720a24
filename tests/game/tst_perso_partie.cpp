// SPDX-License-Identifier: GPL-3.0-or-later
// A match and the player's personal words: a damaged `perso` costs only its
// own words, the personal level reads them whatever the stored flag, and the
// 10000 personal words of a length are taken from the whole file.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "banc_jeu.h"

class TestPersoPartie : public QObject {
  Q_OBJECT
private slots:
  void persoAbimeLaPartieJoueLesMotsIntegres_data() {
    QTest::addColumn<QString>("forme");
    QTest::addColumn<int>("avec");
    QTest::addColumn<QString>("boite");
    for (int avec : {1, 2}) {
      // Without personal words the file is not even read.
      const auto boite = [avec](const char* texte) { return avec == 1 ? QString(texte) : QString(); };
      QTest::addRow("a pipe, flag %d", avec) << "tube" << avec << boite("Ce n'est pas un fichier ordinaire.");
      QTest::addRow("a link loop, flag %d", avec) << "boucle" << avec
                                                  << boite("Les liens vers le fichier tournent en rond.");
      QTest::addRow("a folder, flag %d", avec) << "dossier" << avec << boite("Un dossier porte le nom du fichier.");
      QTest::addRow("missing, flag %d", avec) << "absent" << avec << boite("Fichier introuvable.");
    }
  }
  void persoAbimeLaPartieJoueLesMotsIntegres() {
    QFETCH(QString, forme);
    QFETCH(int, avec);
    QFETCH(QString, boite);
    Banc banc;
    banc.ok_auto = false;
    banc.mots({"MAISON", "JARDIN"});
    banc.Ecrire_data(6, 300, 1, Niveau_facile, avec);
    const QString perso = banc.dossier.filePath("perso");
    QFile::remove(perso);
    if (forme == "tube") QCOMPARE(::mkfifo(QFile::encodeName(perso).constData(), 0644), 0);
    if (forme == "boucle") QCOMPARE(::symlink(QFile::encodeName(perso).constData(), QFile::encodeName(perso).constData()), 0);
    if (forme == "dossier") QVERIFY(QDir().mkdir(perso));
    const QByteArray data = test::lire(banc.dossier.filePath("data"));
    banc.jeu->show();
    QCOMPARE(banc.boites, boite.isEmpty() ? QStringList() : QStringList{boite});
    QVERIFY(banc.jeu->isVisible());
    QCOMPARE(banc.jeu->Taille_pioche(), 2);
    QVERIFY(banc.jeu->Timer1->isActive());
    const QString premiere = banc.ligne(1).left(1);
    QVERIFY2(premiere == "M" || premiere == "J", qPrintable(banc.ligne(1)));
    banc.jeu->Arreter_partie();
    QCOMPARE(test::lire(banc.dossier.filePath("data")), data);
  }

  // A list without a count line, in UTF-16 or with a word after the count,
  // is played like any: its word joins the built-in ones.
  void persoSansCompteJoue_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("a plain list") << QByteArray("cerise\n");
    QTest::newRow("count in letters") << QByteArray("trois\r\nCERISE\r\n");
    QTest::newRow("a word after the count") << QByteArray("1 CERISE\r\n");
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE" "1\0\r\0\n\0C\0E\0R\0I\0S\0E\0\r\0\n\0", 22);
  }
  void persoSansCompteJoue() {
    QFETCH(QByteArray, octets);
    Banc banc;
    banc.ok_auto = false;
    banc.mots({"MAISON", "JARDIN"});
    banc.Ecrire_data(6, 300, 1, Niveau_facile, 1);
    test::ecrire(banc.dossier.filePath("perso"), octets);
    banc.jeu->show();
    QCOMPARE(banc.boites, QStringList());
    QCOMPARE(banc.jeu->Taille_pioche(), 3);
    banc.jeu->Arreter_partie();
  }

  // The settings window shows the personal level with its box ticked; a
  // `data` written by hand with the flag off plays the same words.
  void niveauPersoLitLesMotsQuelQueSoitLeDrapeau() {
    Banc banc;
    banc.ok_auto = false;
    banc.Ecrire_data(6, 300, 1, Niveau_perso, 2);
    test::ecrire(banc.dossier.filePath("perso"), "2\nCERISE\ncerise\n");
    banc.jeu->show();
    QCOMPARE(banc.boites, QStringList());
    QCOMPARE(banc.jeu->Taille_pioche(), 1);
    QCOMPARE(banc.ligne(1), QString("C....."));
    banc.jeu->Arreter_partie();
  }

  // 10000 words of 6 letters, then one of 8: a match of 8-letter personal
  // words draws it.
  void motApresDixMilleMotsDUneAutreLongueur() {
    Banc banc;
    banc.Ecrire_data(8, 300, 1, Niveau_perso, 1);
    QByteArray o = "10001\r\n";
    for (int i = 0; i < 10000; ++i) {
      QByteArray mot(6, 'A');
      for (int c = 5, k = i; c >= 1; --c, k /= 26) mot[c] = char('A' + k % 26);
      o += mot + "\r\n";
    }
    o += "ELEPHANT\r\n";
    test::ecrire(banc.dossier.filePath("perso"), o);
    banc.jeu->show();
    QCOMPARE(banc.boites, QStringList());
    QCOMPARE(banc.jeu->Taille_pioche(), 1);
    QCOMPARE(banc.ligne(1), QString("E......."));
    banc.essai("ELEPHANT");
    QCOMPARE(banc.jeu->Etat().Score_joueur1, 1);
    banc.jeu->Arreter_partie();
  }
};

QTEST_MAIN(TestPersoPartie)
#include "tst_perso_partie.moc"

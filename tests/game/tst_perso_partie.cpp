// SPDX-License-Identifier: GPL-3.0-or-later
// A match and the player's personal words: a damaged `perso` costs only its
// own words, the personal level reads them whatever the stored flag, and the
// 10000 personal words of a length are taken from the whole file.
#include <QtTest>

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
      QTest::addRow("count in letters, flag %d", avec) << "trois" << avec << boite("Saisie numérique incorrecte.");
      QTest::addRow("UTF-16, flag %d", avec) << "utf16" << avec << boite("Saisie numérique incorrecte.");
      QTest::addRow("a folder, flag %d", avec) << "dossier" << avec << boite("Erreur E/S 21.");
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
    if (forme == "trois") test::ecrire(perso, "trois\r\nCERISE\r\n");
    if (forme == "utf16") test::ecrire(perso, QByteArray("\xFF\xFE" "1\0\r\0\n\0C\0E\0R\0I\0S\0E\0\r\0\n\0", 22));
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

// Playing a match on the board: tries, rows, the try timer, turns, scores,
// the end, and closing the board whatever it is doing.
#include "banc_jeu.h"

class TestPartie : public QObject {
  Q_OBJECT
private slots:
  void trouveAuPremierEssai() {
    Banc banc;
    banc.jeu->show();
    auto& j = *banc.jeu;
    QCOMPARE(banc.ligne(1), QString("M....."));
    banc.essai("maison");  // small letters are upper-cased
    QCOMPARE(j.Score_joueur1, 1);
    QCOMPARE(j.Lampes[1][1]->Couleur_fond(), TForm_jeu6::Couleur_rouge);
    QCOMPARE(banc.reponses.size(), 1);
    QCOMPARE(banc.reponses[0].message, QString("Bravo NOM #1 !!"));
    QCOMPARE(banc.reponses[0].saisie, QString("MAISON"));
    QVERIFY(banc.reponses[0].saisie_rouge);
    // Six typing sounds, then six marks all well placed.
    QCOMPARE(banc.sons(), QStringList(6, "jaune") + QStringList(6, "rouge"));
    // The next word opens on a fresh grid.
    QCOMPARE(j.Ligne_courante, 1);
    QCOMPARE(banc.ligne(1), QString("M....."));
    QVERIFY(j.Timer1->isActive());
  }

  void essaiMarqueEtLigneSuivante() {
    Banc banc;
    banc.jeu->show();
    banc.essai("MAMANS");
    QCOMPARE(banc.ligne(1), QString("MAMANS"));
    QCOMPARE(banc.couleurs(1), QString("**..##"));
    QCOMPARE(banc.jeu->Ligne_courante, 2);
    // Letters found in place are given in the next row.
    QCOMPARE(banc.ligne(2), QString("MA...."));
    QCOMPARE(banc.sons().mid(6), (QStringList{"rouge", "rouge", "jaune", "jaune", "rouge", "rouge"}));
  }

  void essaiInvalideNeChangeRien_data() {
    QTest::addColumn<QString>("essai");
    QTest::newRow("digit") << "MAIS0N";
    QTest::newRow("blank") << "MAI ON";
    QTest::newRow("accent") << QString::fromUtf8("MAISÉN");
    QTest::newRow("backspace") << "MAISO\b";
    QTest::newRow("return") << "MAISO\r";
  }
  void essaiInvalideNeChangeRien() {
    QFETCH(QString, essai);
    Banc banc;
    banc.jeu->show();
    banc.essai(essai);
    QCOMPARE(banc.ligne(1), QString("M....."));
    QCOMPARE(banc.couleurs(1), QString("......"));
    QCOMPARE(banc.jeu->Ligne_courante, 2);
    QCOMPARE(banc.sons(), QStringList(6, "jaune"));  // typing only, no reveal
  }

  void tempsEcouleUtiliseLaLigne() {
    Banc banc(1, 6, 50);
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.taper("MAI");
    QTRY_COMPARE(j.Position_saisie, 3);
    QTRY_COMPARE_WITH_TIMEOUT(j.Ligne_courante, 2, 5000);
    // The letters typed so far are gone, and the bar starts again.
    QCOMPARE(j.Position_saisie, 0);
    QCOMPARE(j.Ligne_saisie[1]->text(), QString());
    QVERIFY(j.ProgressBar1->value() < 50);
    QCOMPARE(banc.ligne(1), QString("M....."));
    QVERIFY(j.Saisie_ouverte);
    QVERIFY(j.Timer1->isActive());
  }

  void lignesEpuisees() {
    Banc banc;
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.essai("MZZZZZ");  // row 1: M in place
    banc.essai("MZZZZA");  // row 2: A elsewhere
    for (int i = 0; i < 3; ++i) banc.essai("QQQQQQ");
    QCOMPARE(banc.reponses.size(), 1);
    QCOMPARE(banc.reponses[0].message, QString::fromUtf8("Prêt pour le mot suivant?"));
    QCOMPARE(banc.reponses[0].saisie, QString("MAISON"));
    QCOMPARE(j.Score_joueur1, 0);
    QCOMPARE(j.Ligne_courante, 1);
  }

  void grilleDecaleeEtReponseEnBas() {
    Banc banc;
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.essai("MZZZZA");
    for (int i = 0; i < 3; ++i) banc.essai("QQQQQQ");
    QString ligne4, couleurs4, ligne5, couleurs5;
    bool quitter = true, aide = false, minuteur = true, saisie = true;
    int position = -1;
    banc.a_la_reponse = [&] {
      ligne4 = banc.ligne(4), couleurs4 = banc.couleurs(4);
      ligne5 = banc.ligne(5), couleurs5 = banc.couleurs(5);
      quitter = j.Image_quitter->isEnabled(), aide = j.Image_aide->isEnabled();
      minuteur = j.Timer1->isActive(), saisie = j.Saisie_ouverte;
      j.FormKeyPress(QLatin1Char('M'));  // keys wait while the answer shows
      position = j.Position_saisie;
    };
    banc.essai("QQQQQQ");
    // Rows 2 .. 5 moved up; the answer blinked into the last row.
    QCOMPARE(ligne4, QString("QQQQQQ"));
    QCOMPARE(couleurs4, QString("......"));
    QCOMPARE(ligne5, QString("MAISON"));
    QCOMPARE(couleurs5, QString("******"));
    QVERIFY(!quitter);
    QVERIFY(aide);
    QVERIFY(!minuteur);
    QVERIFY(!saisie);
    QCOMPARE(position, 0);
    QCOMPARE(banc.reponses.size(), 1);
    QVERIFY(banc.reponses[0].saisie_rouge);
    // After OK: a new word on a fresh grid.
    QVERIFY(j.Saisie_ouverte);
    QVERIFY(j.Panel_jeu6->isVisible());
    QVERIFY(j.Panel5->isHidden());
    QCOMPARE(banc.ligne(1), QString("M....."));
  }

  void ligneCompleteParPreremplissage() {
    Banc banc;
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.essai("MAZZZZ");
    banc.essai("ZZISON");  // every column is now found in place
    QCOMPARE(banc.reponses.size(), 1);
    QCOMPARE(banc.reponses[0].message, QString::fromUtf8("Prêt pour le mot suivant?"));
    QCOMPARE(j.Score_joueur1, 0);
    QCOMPARE(j.Ligne_courante, 1);
  }

  void apresUnMotTrouveLesTempsEcoulesNeFelicitentPas() {
    Banc banc(1, 6, 50);
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.essai("MAISON");
    QTRY_COMPARE_WITH_TIMEOUT(banc.reponses.size(), 2, 20000);
    QCOMPARE(banc.reponses[0].message, QString("Bravo NOM #1 !!"));
    QCOMPARE(banc.reponses[1].message, QString::fromUtf8("Prêt pour le mot suivant?"));
    QCOMPARE(j.Score_joueur1, 1);
  }

  void deuxJoueursLeTourPasse() {
    Banc banc(2);
    banc.jeu->show();
    auto& j = *banc.jeu;
    j.Label_joueur2->Legende("ZOE");
    QCOMPARE(j.Joueur_courant, 1);
    banc.essai("MZZZZZ");  // not found
    QCOMPARE(j.Joueur_courant, 2);
    QVERIFY(j.ProgressBar2->isVisible());
    banc.essai("MAIS0N");  // invalid
    QCOMPARE(j.Joueur_courant, 1);
    banc.essai("MAISON");  // found by player 1
    QCOMPARE(j.Score_joueur1, 1);
    QCOMPARE(banc.reponses.last().message, QString("Bravo NOM #1 !!"));
    QCOMPARE(j.Joueur_courant, 2);  // also into the next word
    banc.essai("MAISON");
    QCOMPARE(j.Score_joueur2, 1);
    QCOMPARE(banc.reponses.last().message, QString("Bravo ZOE !!"));
    QCOMPARE(j.Joueur_courant, 1);
  }

  void regleDesTicsADeux() {
    Banc banc(2, 6, 50);
    banc.jeu->show();
    auto& j = *banc.jeu;
    // The real timer runs player 1 up to the last tick; that tick is ours.
    QTRY_VERIFY_WITH_TIMEOUT(j.ProgressBar1->value() >= 90, 5000);
    j.Timer1->stop();
    j.ProgressBar1->setValue(99);
    // Player 1's time runs out: player 2's bar moves in the same tick.
    j.Timer1Timer();
    QCOMPARE(j.Joueur_courant, 2);
    QVERIFY(j.Timer1->isActive());
    j.Timer1->stop();
    QCOMPARE(j.ProgressBar2->value(), 1);
    QCOMPARE(j.ProgressBar1->value(), 0);
    QCOMPARE(j.Ligne_courante, 2);
    // Player 2's runs out: player 1's bar stays at 0 until the next tick.
    j.ProgressBar2->setValue(99);
    j.Timer1Timer();
    QCOMPARE(j.Joueur_courant, 1);
    QCOMPARE(j.ProgressBar1->value(), 0);
    QCOMPARE(j.ProgressBar2->value(), 0);
    QCOMPARE(j.Ligne_courante, 3);
  }

  void dixiemeMotFinitLaPartie() {
    Banc banc(2);
    banc.jeu->show();
    auto& j = *banc.jeu;
    int fondus = 0;
    connect(&j, &TForm_jeu6::partie_finie, this, [&] { ++fondus; });
    j.Score_joueur1 = 9;
    banc.essai("MAISON");
    QVERIFY(j.Panel_bravo->isVisible());
    QCOMPARE(fondus, 2);  // the picture dissolves in twice
    QCOMPARE(banc.reponses.size(), 0);  // no message, no OK
    QCOMPARE(j.Score_joueur1, 10);
    QCOMPARE(j.Panel_scorejoueur1->text(), QString("10"));
    QVERIFY(!j.Saisie_ouverte);
    QVERIFY(!j.Timer1->isActive());
    QCOMPARE(j.Joueur_courant, 2);  // the turn passed as after any try
    banc.taper("MAISON");
    QTest::qWait(30);
    QCOMPARE(j.Position_saisie, 0);

    // "Oui": a new match, settings read again.
    banc.mots({"MAISON", "FENETRE"});
    banc.Ecrire_data(7, 300);
    j.BitBtn1->click();
    QCOMPARE(j.Score_joueur1, 0);
    QCOMPARE(j.Score_joueur2, 0);
    QCOMPARE(j.Joueur_courant, 1);
    QCOMPARE(j.Nombre_lettres, 7);
    QVERIFY(j.Panel_jeu7->isVisible());
    QVERIFY(!j.Panel_bravo->isVisible());
    for (int p = 1; p <= 2; ++p)
      for (int i = 1; i <= 10; ++i) QCOMPARE(j.Lampes[p][i]->Couleur_fond(), QColor(Qt::black));
    QVERIFY(j.Saisie_ouverte);
    j.BitBtn2->click();
    QVERIFY(!j.isVisible());
  }

  void fermerPendantLaRevelation() {
    Banc banc;
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.taper("MAMANS");
    // Close as soon as the reveal has begun.
    QTimer fermer;
    connect(&fermer, &QTimer::timeout, this, [&] {
      if (j.Grille[1][1]->Couleur_fond() == TForm_jeu6::Couleur_rouge) {
        fermer.stop();
        j.Image_quitterClick();
      }
    });
    fermer.start(1);
    QTRY_VERIFY_WITH_TIMEOUT(!j.isVisible(), 5000);
    const QString couleurs = banc.couleurs(1);
    QTest::qWait(200);
    QCOMPARE(banc.couleurs(1), couleurs);  // no step of the reveal goes on
    QVERIFY(couleurs != "**..##");
    QVERIFY(!j.Timer1->isActive());
    QCOMPARE(j.Pauses().pauses_en_cours(), 0);
    // The next showing starts afresh.
    j.show();
    QCOMPARE(j.Ligne_courante, 1);
    QCOMPARE(banc.ligne(1), QString("M....."));
    banc.essai("MAISON");
    QCOMPARE(j.Score_joueur1, 1);
  }

  void fermerPendantLAttenteDeLaReponse() {
    Banc banc;
    banc.ok_auto = false;
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.taper("MAISON");
    QTimer fermer;
    connect(&fermer, &QTimer::timeout, this, [&] {
      if (j.Panel5->isVisible() && j.Image_ok->isVisible()) {
        fermer.stop();
        j.close();
      }
    });
    fermer.start(1);
    QTRY_VERIFY_WITH_TIMEOUT(!j.isVisible(), 10000);
    QTest::qWait(50);
    QCOMPARE(j.Pauses().pauses_en_cours(), 0);
    QVERIFY(!j.Timer1->isActive());
    j.show();
    QCOMPARE(j.Score_joueur1, 0);
    QVERIFY(j.Saisie_ouverte);
    QVERIFY(j.Panel5->isHidden());
  }
};

QTEST_MAIN(TestPartie)
#include "tst_partie.moc"

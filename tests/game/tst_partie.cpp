// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a match on the board: tries, rows, the try timer, turns, scores,
// the end, and closing the board whatever it is doing.
#include "banc_jeu.h"
#include "game/fenetres.h"
#include "game/windows/form_aide.h"

class TestPartie : public QObject {
  Q_OBJECT
private slots:
  // Small letters are upper-cased, the last one of the alphabet too.
  void trouveAuPremierEssai_data() {
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QString>("tape");
    QTest::newRow("maison") << "MAISON" << "maison";
    QTest::newRow("a small z") << "GAZONS" << "gazons";
  }
  void trouveAuPremierEssai() {
    QFETCH(QString, mot);
    QFETCH(QString, tape);
    Banc banc;
    banc.figer();
    banc.mots({mot});
    banc.jeu->show();
    auto& j = *banc.jeu;
    QCOMPARE(banc.ligne(1), mot.left(1) + ".....");
    banc.essai(tape);
    QCOMPARE(j.Etat().Score_joueur1, 1);
    QCOMPARE(j.Lampes[1][1]->Couleur_fond(), TForm_jeu6::Couleur_rouge);
    QCOMPARE(banc.reponses.size(), 1);
    QCOMPARE(banc.reponses[0].message, QString("Bravo NOM #1 !!"));
    QCOMPARE(banc.reponses[0].saisie, mot);
    QVERIFY(banc.reponses[0].saisie_rouge);
    // Six typing sounds, then six marks all well placed.
    QCOMPARE(banc.sons(), QStringList(6, "jaune") + QStringList(6, "rouge"));
    // The next word opens on a fresh grid.
    QCOMPARE(j.Etat().Ligne_courante, 1);
    QCOMPARE(banc.ligne(1), mot.left(1) + ".....");
    QVERIFY(j.Timer1->isActive());
  }

  // Keys that type no character use up no cell, whatever text the window
  // system gives them (Delete comes with the DEL character).
  void touchesSansCaractere_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<QString>("texte");
    QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "\x7f";
    QTest::newRow("keypad delete") << int(Qt::Key_Delete) << int(Qt::KeypadModifier) << "\x7f";
    QTest::newRow("left arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << "";
    QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << "";
  }
  void touchesSansCaractere() {
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(QString, texte);
    Banc banc;
    banc.figer();
    banc.mots({"MAISON"});
    banc.jeu->show();
    banc.taper("MAI");
    QCoreApplication::postEvent(banc.jeu.get(),
                                new QKeyEvent(QEvent::KeyPress, touche, Qt::KeyboardModifiers(modificateurs), texte));
    banc.essai("SON");
    QCOMPARE(banc.jeu->Etat().Score_joueur1, 1);
    QCOMPARE(banc.sons(), QStringList(6, "jaune") + QStringList(6, "rouge"));
  }

  // What the desktop's input method commits is typed like keys: a dead
  // circumflex then o gives Ô, refused as any accented letter; a plain
  // letter committed counts; a letter still being composed types nothing.
  void saisieParMethodeDeSaisie_data() {
    QTest::addColumn<QString>("preedition");
    QTest::addColumn<QString>("validee");
    QTest::addColumn<bool>("trouve");
    QTest::newRow("dead circumflex, o") << "" << QString::fromUtf8("Ô") << false;
    QTest::newRow("a plain letter") << "" << "o" << true;
    QTest::newRow("composing, then the letter") << "^" << "O" << true;
  }
  void saisieParMethodeDeSaisie() {
    QFETCH(QString, preedition);
    QFETCH(QString, validee);
    QFETCH(bool, trouve);
    Banc banc;
    banc.figer();
    banc.mots({"MAISON"});
    banc.jeu->show();
    QVERIFY(banc.jeu->testAttribute(Qt::WA_InputMethodEnabled));
    banc.taper_aussitot("MAIS");
    if (!preedition.isEmpty()) {
      QInputMethodEvent composee(preedition, {});
      QCoreApplication::sendEvent(banc.jeu.get(), &composee);
      QCOMPARE(banc.jeu->Etat().Position_saisie, 4);
    }
    QInputMethodEvent validation;
    validation.setCommitString(validee);
    QCoreApplication::sendEvent(banc.jeu.get(), &validation);
    QCOMPARE(banc.jeu->Etat().Position_saisie, 5);
    banc.essai("N");
    QCOMPARE(banc.jeu->Etat().Score_joueur1, trouve ? 1 : 0);
    QCOMPARE(banc.jeu->Etat().Ligne_courante, trouve ? 1 : 2);
  }

  void essaiMarqueEtLigneSuivante() {
    Banc banc;
    banc.figer();
    banc.jeu->show();
    banc.essai("MAMANS");
    QCOMPARE(banc.ligne(1), QString("MAMANS"));
    QCOMPARE(banc.couleurs(1), QString("**..##"));
    QCOMPARE(banc.jeu->Etat().Ligne_courante, 2);
    // Letters found in place are given in the next row.
    QCOMPARE(banc.ligne(2), QString("MA...."));
    QCOMPARE(banc.sons().mid(6), (QStringList{"rouge", "rouge", "jaune", "jaune", "rouge", "rouge"}));
  }

  void essaiInvalideNeChangeRien_data() {
    QTest::addColumn<QString>("essai");
    QTest::newRow("digit") << "MAIS0N";
    QTest::newRow("blank") << "MAI ON";
    QTest::newRow("accent") << QString::fromUtf8("MAISÉN");
    // Beyond Latin-1, with the low byte of a capital: U+014F is no O.
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("MAIS\u014FN");
    QTest::newRow("backspace") << "MAISO\b";
    QTest::newRow("return") << "MAISO\r";
  }
  void essaiInvalideNeChangeRien() {
    QFETCH(QString, essai);
    Banc banc;
    banc.figer();
    banc.jeu->show();
    banc.essai(essai);
    QCOMPARE(banc.ligne(1), QString("M....."));
    QCOMPARE(banc.couleurs(1), QString("......"));
    QCOMPARE(banc.jeu->Etat().Ligne_courante, 2);
    QCOMPARE(banc.sons(), QStringList(6, "jaune"));  // typing only, no reveal
  }

  // A try lasts a hundred ticks of 50 ms: the row goes at 5 s, not before.
  void tempsEcouleUtiliseLaLigne() {
    Banc banc(1, 6, 50);
    banc.figer();
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.taper("MAI");
    QCoreApplication::processEvents();
    QCOMPARE(j.Etat().Position_saisie, 3);
    const int ms = banc.avancer_jusqua([&] { return j.Etat().Ligne_courante == 2; }, 10, 20000);
    QCOMPARE(j.Etat().Ligne_courante, 2);
    QCOMPARE(ms, 5000);
    // The letters typed so far are gone, and the bar starts again.
    QCOMPARE(j.Etat().Position_saisie, 0);
    QCOMPARE(j.Ligne_saisie[1]->text(), QString());
    QVERIFY(j.ProgressBar1->value() < 50);
    QCOMPARE(banc.ligne(1), QString("M....."));
    QVERIFY(j.Etat().Saisie_ouverte);
    QVERIFY(j.Timer1->isActive());
  }

  void lignesEpuisees() {
    Banc banc;
    banc.figer();
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.essai("MZZZZZ");  // row 1: M in place
    banc.essai("MZZZZA");  // row 2: A elsewhere
    for (int i = 0; i < 3; ++i) banc.essai("QQQQQQ");
    QCOMPARE(banc.reponses.size(), 1);
    QCOMPARE(banc.reponses[0].message, QString::fromUtf8("Prêt pour le mot suivant?"));
    QCOMPARE(banc.reponses[0].saisie, QString("MAISON"));
    QCOMPARE(j.Etat().Score_joueur1, 0);
    QCOMPARE(j.Etat().Ligne_courante, 1);
  }

  // Rows used up at each length: every row holds a try of its own, so a
  // wrong shift shows. Each row is marked and the next one pre-filled; at
  // the answer rows 2 .. n have moved up one row and the answer blinked
  // into the last one.
  void grilleDecaleeEtReponseEnBas_data() {
    QTest::addColumn<int>("lettres");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QStringList>("essais");
    QTest::addColumn<QStringList>("lignes");    // each row after its try
    QTest::addColumn<QStringList>("couleurs");  // its marks
    QTest::addColumn<QStringList>("suivantes"); // the next row as it opens
    QTest::newRow("6") << 6 << "MAISON"
                       << QStringList{"MZZZZA", "MAMANS", "MASQUE", "MAIS0N", "BBBBBB"}
                       << QStringList{"MZZZZA", "MAMANS", "MASQUE", "MA....", "BBBBBB"}
                       << QStringList{"*....#", "**..##", "**#...", "......", "......"}
                       << QStringList{"M.....", "MA....", "MA....", "MA...."};
    QTest::newRow("7") << 7 << "FENETRE"
                       << QStringList{"FZZZZZE", "FEZZZZZ", "FENOUIL", "FEN-ETE", "QQQQQQQ", "FENETRA"}
                       << QStringList{"FZZZZZE", "FEZZZZZ", "FENOUIL", "FEN...E", "QQQQQQQ", "FENETRA"}
                       << QStringList{"*.....*", "**.....", "***....", ".......", ".......", "******."}
                       << QStringList{"F.....E", "FE....E", "FEN...E", "FEN...E", "FEN...E"};
    QTest::newRow("8") << 8 << "MONTAGNE"
                       << QStringList{"MZZZZZZE", "MOZZZZZZ", "MONDAINE", "MON AGNE", "QQQQQQQQ", "BBBBBBBB",
                                      "MONTAGES"}
                       << QStringList{"MZZZZZZE", "MOZZZZZZ", "MONDAINE", "MON.A.NE", "QQQQQQQQ", "BBBBBBBB",
                                      "MONTAGES"}
                       << QStringList{"*......*", "**......", "***.*.**", "........", "........", "........",
                                      "******#."}
                       << QStringList{"M......E", "MO.....E", "MON.A.NE", "MON.A.NE", "MON.A.NE", "MON.A.NE"};
  }
  void grilleDecaleeEtReponseEnBas() {
    QFETCH(int, lettres);
    QFETCH(QString, mot);
    QFETCH(QStringList, essais);
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, couleurs);
    QFETCH(QStringList, suivantes);
    Banc banc(1, lettres);
    banc.figer();
    banc.mots({mot});
    banc.jeu->show();
    auto& j = *banc.jeu;
    const int n = lettres - 1;
    QCOMPARE(essais.size(), n);
    for (int r = 1; r < n; ++r) {
      banc.essai(essais[r - 1]);
      QCOMPARE(banc.ligne(r), lignes[r - 1]);
      QCOMPARE(banc.couleurs(r), couleurs[r - 1]);
      QCOMPARE(j.Etat().Ligne_courante, r + 1);
      QCOMPARE(banc.ligne(r + 1), suivantes[r - 1]);
      QCOMPARE(banc.couleurs(r + 1), QString(lettres, '.'));
    }
    QStringList vues, marques;
    bool quitter = true, aide = false, minuteur = true, saisie = true;
    int position = -1;
    banc.a_la_reponse = [&] {
      for (int r = 1; r <= n; ++r) vues << banc.ligne(r), marques << banc.couleurs(r);
      quitter = j.Image_quitter->isEnabled(), aide = j.Image_aide->isEnabled();
      minuteur = j.Timer1->isActive(), saisie = j.Etat().Saisie_ouverte;
      QKeyEvent touche(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("M"));
      QCoreApplication::sendEvent(&j, &touche);  // keys wait while the answer shows
      position = j.Etat().Position_saisie;
    };
    banc.essai(essais[n - 1]);
    // Rows 2 .. n moved up; the answer blinked into the last row.
    QCOMPARE(vues, lignes.mid(1) << mot);
    QCOMPARE(marques, couleurs.mid(1) << QString(lettres, '*'));
    QVERIFY(!quitter);
    QVERIFY(aide);
    QVERIFY(!minuteur);
    QVERIFY(!saisie);
    QCOMPARE(position, 0);
    QCOMPARE(banc.reponses.size(), 1);
    QCOMPARE(banc.reponses[0].message, QString::fromUtf8("Prêt pour le mot suivant?"));
    QCOMPARE(banc.reponses[0].saisie, mot);
    QVERIFY(banc.reponses[0].saisie_rouge);
    // After OK: a new word on a fresh grid.
    QVERIFY(j.Etat().Saisie_ouverte);
    QVERIFY(j.findChild<QWidget*>(QStringLiteral("Panel_jeu%1").arg(lettres))->isVisible());
    QVERIFY(j.Panel5->isHidden());
    QCOMPARE(banc.ligne(1), mot.left(1) + QString(lettres - 1, '.'));
    for (int r = 2; r <= n; ++r) QCOMPARE(banc.ligne(r), QString(lettres, '_'));
  }

  // The delays of a found word, on the stopped game clock moved a
  // millisecond at a time: 200 ms a letter written, 300 ms a mark, then the
  // answer blinks in twice, 250 ms before each blink and 150 ms a letter.
  void tempsDeLaRevelation() {
    Banc banc(1, 6, 600);
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    banc.jeu->show();
    auto& j = *banc.jeu;
    QList<int> instants;  // game milliseconds of each change of row 1
    QStringList vues;
    QString avant = banc.ligne(1) + banc.couleurs(1);
    QSignalSpy evalues(&j, &TForm_jeu6::essai_evalue);
    int ms = 0;
    auto noter = [&] {
      const QString vu = banc.ligne(1) + banc.couleurs(1);
      if (vu == avant) return;
      instants << ms;
      vues << vu;
      avant = vu;
    };
    banc.taper_aussitot("MAISON");
    noter();
    while (instants.size() < 24 && ms < 10000) {
      Horloge::avancer(1);
      ++ms;
      noter();
    }
    // The answer panel comes 150 ms after the last letter of the blink.
    Horloge::avancer(149);
    QVERIFY(j.Panel5->isHidden());
    Horloge::avancer(1);
    QVERIFY(j.Panel5->isVisible());
    QTRY_COMPARE(evalues.size(), 1);
    QCOMPARE(j.Etat().Score_joueur1, 1);
    QCOMPARE(vues.size(), 24);
    // Written, marked, then blinked in twice.
    const QStringList jalons{"M_____......", "MAISON......", "MAISON*.....", "MAISON******", "M_____*.....",
                             "MAISON******", "M_____*.....", "MAISON******"};
    QCOMPARE((QStringList{vues[0], vues[5], vues[6], vues[11], vues[12], vues[17], vues[18], vues[23]}), jalons);
    // What separates each change from the next one, exactly.
    QList<int> attendus;
    attendus << QList<int>(6, 200) << QList<int>(5, 300) << 300 + 250 << QList<int>(5, 150) << 150 + 250
             << QList<int>(5, 150);
    QList<int> ecarts;
    for (int i = 0; i + 1 < instants.size(); ++i) ecarts << instants[i + 1] - instants[i];
    QCOMPARE(ecarts, attendus);
    QCOMPARE(instants.first(), 0);
  }

  // The try timer is off while a try is written and revealed: a try typed
  // on the last tick but one is evaluated whole, and its row is not lost.
  // The stopped game clock is moved a millisecond at a time and the board
  // looked at after each one.
  void minuteurArreteDurantLaRevelation_data() {
    QTest::addColumn<int>("joueurs");
    QTest::newRow("one player") << 1;
    QTest::newRow("two players") << 2;
  }
  void minuteurArreteDurantLaRevelation() {
    QFETCH(int, joueurs);
    Banc banc(joueurs, 6, 50);  // 5 s a try, shorter than writing, marking and a blink
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.taper("MAISO");
    QTRY_COMPARE(j.Etat().Position_saisie, 5);
    QSignalSpy evalues(&j, &TForm_jeu6::essai_evalue);
    // The last key comes with the bar one tick from the end.
    for (int n = 0; j.Etat().Tics_joueur1 < 99 && n < 200; ++n) Horloge::avancer(50);
    QCOMPARE(j.Etat().Tics_joueur1, 99);
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("Z"));
    QCoreApplication::sendEvent(&j, &touche);
    int ms = 0;
    bool minuteur = false;
    int barre = 0, ligne = 1;
    while (evalues.isEmpty() && ms < 10000) {
      minuteur = minuteur || j.Timer1->isActive();
      barre = std::max({barre, j.ProgressBar1->value(), j.ProgressBar2->value()});
      ligne = std::max(ligne, j.Etat().Ligne_courante);
      Horloge::avancer(1);
      ++ms;
    }
    // Six letters written at 200 ms, six marks at 300 ms, and no more.
    QCOMPARE(ms, 6 * 200 + 6 * 300);
    QVERIFY(!minuteur);
    QCOMPARE(barre, 0);
    QCOMPARE(ligne, 1);  // no row was used up while the try was revealed
    QCOMPARE(banc.ligne(1), QString("MAISOZ"));
    QCOMPARE(banc.couleurs(1), QString("*****."));
    QCOMPARE(j.Etat().Ligne_courante, 2);
    QCOMPARE(banc.ligne(2), QString("MAISO."));
    QCOMPARE(j.Etat().Joueur_courant, joueurs == 2 ? 2 : 1);
    QVERIFY(j.Timer1->isActive());
    QVERIFY(banc.reponses.isEmpty());
  }

  void ligneCompleteParPreremplissage() {
    Banc banc;
    banc.figer();
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.essai("MAZZZZ");
    banc.essai("ZZISON");  // every column is now found in place
    QCOMPARE(banc.reponses.size(), 1);
    QCOMPARE(banc.reponses[0].message, QString::fromUtf8("Prêt pour le mot suivant?"));
    QCOMPARE(j.Etat().Score_joueur1, 0);
    QCOMPARE(j.Etat().Ligne_courante, 1);
  }

  void apresUnMotTrouveLesTempsEcoulesNeFelicitentPas() {
    Banc banc(1, 6, 50);
    banc.figer();
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.essai("MAISON");
    // Five rows of 5 s lost to the timer, then the answer.
    banc.avancer_jusqua([&] { return banc.reponses.size() >= 2; }, 10, 120000);
    QCOMPARE(banc.reponses.size(), 2);
    QCOMPARE(banc.reponses[0].message, QString("Bravo NOM #1 !!"));
    QCOMPARE(banc.reponses[1].message, QString::fromUtf8("Prêt pour le mot suivant?"));
    QCOMPARE(j.Etat().Score_joueur1, 1);
  }

  void deuxJoueursLeTourPasse() {
    Banc banc(2);
    banc.figer();
    banc.jeu->show();
    auto& j = *banc.jeu;
    j.Donner_joueurs(2, QStringLiteral("NOM #1"), QStringLiteral("ZOE"));
    QCOMPARE(j.Etat().Joueur_courant, 1);
    banc.essai("MZZZZZ");  // not found
    QCOMPARE(j.Etat().Joueur_courant, 2);
    QVERIFY(j.ProgressBar2->isVisible());
    banc.essai("MAIS0N");  // invalid
    QCOMPARE(j.Etat().Joueur_courant, 1);
    banc.essai("MAISON");  // found by player 1
    QCOMPARE(j.Etat().Score_joueur1, 1);
    QCOMPARE(banc.reponses.last().message, QString("Bravo NOM #1 !!"));
    QCOMPARE(j.Etat().Joueur_courant, 2);  // also into the next word
    banc.essai("MAISON");
    QCOMPARE(j.Etat().Score_joueur2, 1);
    QCOMPARE(banc.reponses.last().message, QString("Bravo ZOE !!"));
    QCOMPARE(j.Etat().Joueur_courant, 1);
  }

  // A try stops the typing player's time: the next try of that player
  // starts from 0, also for player 2.
  void barreRemiseAZeroParLEssai_data() {
    QTest::addColumn<int>("joueur");
    QTest::newRow("player 1") << 1;
    QTest::newRow("player 2") << 2;
  }
  void barreRemiseAZeroParLEssai() {
    QFETCH(int, joueur);
    Banc banc(2);
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    banc.jeu->show();
    auto& j = *banc.jeu;
    if (joueur == 2) banc.essai_fige("MZZZZZ");
    QCOMPARE(j.Etat().Joueur_courant, joueur);
    const int avant = j.Etat().Tics(joueur);
    Horloge::avancer(30 * 300);
    QCOMPARE(j.Etat().Tics(joueur), avant + 30);
    banc.essai_fige("MZZZZZ");
    // The other player's time runs now; the one who typed waits at 0.
    QCOMPARE(j.Etat().Joueur_courant, 3 - joueur);
    QCOMPARE(j.Etat().Tics(joueur), 0);
    QCOMPARE((joueur == 1 ? j.ProgressBar1 : j.ProgressBar2)->value(), 0);
  }

  void regleDesTicsADeux() {
    Banc banc(2, 6, 50);
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    banc.jeu->show();
    auto& j = *banc.jeu;
    // Player 1's ticks up to the last but one, then the last one.
    Horloge::avancer(99 * 50);
    QCOMPARE(j.ProgressBar1->value(), 99);
    // Player 1's time runs out: player 2's bar moves in the same tick.
    Horloge::avancer(50);
    QCOMPARE(j.Etat().Joueur_courant, 2);
    QVERIFY(j.Timer1->isActive());
    QCOMPARE(j.Etat().Tics_joueur2, 1);
    QCOMPARE(j.Etat().Tics_joueur1, 0);
    QCOMPARE(j.ProgressBar2->value(), 1);  // and the bars show it
    QCOMPARE(j.ProgressBar1->value(), 0);
    QCOMPARE(j.Etat().Ligne_courante, 2);
    // Player 2's runs out: player 1's bar stays at 0 until the next tick.
    Horloge::avancer(98 * 50);
    QCOMPARE(j.Etat().Tics_joueur2, 99);
    QCOMPARE(j.Etat().Ligne_courante, 2);
    Horloge::avancer(50);
    QCOMPARE(j.Etat().Joueur_courant, 1);
    QCOMPARE(j.Etat().Tics_joueur1, 0);
    QCOMPARE(j.Etat().Tics_joueur2, 0);
    QCOMPARE(j.Etat().Ligne_courante, 3);
  }

  // The end of a match: from a score of 9, and whole matches of ten words
  // at 7 and 8 letters.
  void dixiemeMotFinitLaPartie_data() {
    QTest::addColumn<int>("joueurs");
    QTest::addColumn<int>("lettres");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("courant_final");
    QTest::addColumn<int>("ensuite");  // the length of the next match
    QTest::newRow("6 letters, two players, from 9") << 2 << 6 << "MAISON" << 9 << 2 << 7;
    QTest::newRow("7 letters, whole match") << 1 << 7 << "FENETRE" << 0 << 1 << 8;
    QTest::newRow("8 letters, whole match") << 1 << 8 << "MONTAGNE" << 0 << 1 << 6;
  }
  void dixiemeMotFinitLaPartie() {
    QFETCH(int, joueurs);
    QFETCH(int, lettres);
    QFETCH(QString, mot);
    QFETCH(int, depart);
    QFETCH(int, courant_final);
    QFETCH(int, ensuite);
    Banc banc(joueurs, lettres);
    banc.figer();
    banc.mots({mot});
    banc.jeu->show();
    auto& j = *banc.jeu;
    int fins = 0;
    connect(&j, &TForm_jeu6::partie_finie, this, [&] { ++fins; });
    const int fondus_avant = j.HarmFade1->Operations();
    j.Compter_points(depart);
    for (int score = depart + 1; score < 10; ++score) {
      // A wrong try first, then the word: the first row keeps its marks.
      banc.essai(mot.left(1) + QString(lettres - 1, 'Z'));
      QCOMPARE(banc.couleurs(1), QString("*") + QString(lettres - 1, '.'));
      banc.essai(mot);
      QCOMPARE(j.Etat().Score_joueur1, score);
      QCOMPARE(j.Panel_scorejoueur1->text(), QString::number(score));
      QCOMPARE(j.Lampes[1][score]->Couleur_fond(), TForm_jeu6::Couleur_rouge);
      QCOMPARE(banc.reponses.last().message, QString("Bravo NOM #1 !!"));
      QCOMPARE(banc.reponses.last().saisie, mot);
      QCOMPARE(banc.ligne(1), mot.left(1) + QString(lettres - 1, '.'));
    }
    const int messages = banc.reponses.size();
    banc.essai(mot);
    QVERIFY(j.Panel_bravo->isVisible());
    QCOMPARE(j.HarmFade1->Operations() - fondus_avant, 2);  // the picture dissolves in twice
    QCOMPARE(fins, 1);  // and the match ends once
    QCOMPARE(banc.reponses.size(), messages);  // no message, no OK
    QCOMPARE(j.Etat().Score_joueur1, 10);
    QCOMPARE(j.Panel_scorejoueur1->text(), QString("10"));
    for (int i = 1; i <= 10; ++i) QCOMPARE(j.Lampes[1][i]->Couleur_fond(), TForm_jeu6::Couleur_rouge);
    QVERIFY(!j.Etat().Saisie_ouverte);
    QVERIFY(!j.Timer1->isActive());
    QCOMPARE(j.Etat().Joueur_courant, courant_final);  // the turn passed as after any try
    // Keys typed on the end picture are handled, and type nothing.
    banc.taper(mot);
    QCoreApplication::processEvents();
    Horloge::avancer(30);
    QCoreApplication::processEvents();
    QCOMPARE(j.Etat().Position_saisie, 0);

    // "Oui": a new match, settings read again.
    banc.mots({"MAISON", "FENETRE", "MONTAGNE"});
    banc.Ecrire_data(ensuite, 300);
    j.BitBtn1->click();
    QCOMPARE(j.Etat().Score_joueur1, 0);
    QCOMPARE(j.Etat().Score_joueur2, 0);
    QCOMPARE(j.Etat().Joueur_courant, 1);
    QCOMPARE(j.Etat().Nombre_lettres, ensuite);
    QVERIFY(j.findChild<QWidget*>(QStringLiteral("Panel_jeu%1").arg(ensuite))->isVisible());
    QVERIFY(!j.Panel_bravo->isVisible());
    for (int p = 1; p <= joueurs; ++p)
      for (int i = 1; i <= 10; ++i) QCOMPARE(j.Lampes[p][i]->Couleur_fond(), QColor(Qt::black));
    QVERIFY(j.Etat().Saisie_ouverte);
    j.BitBtn2->click();
    QVERIFY(!j.isVisible());
  }

  // The help button answers only while an answer shows: the help window
  // comes up beside the board.
  void aidePendantLaReponse() {
    Banc banc;
    banc.figer();
    TForm_aide aide;
    Form_aide = &aide;
    const auto fin = qScopeGuard([] { Form_aide = nullptr; });
    banc.jeu->show();
    auto& j = *banc.jeu;
    QTest::mouseClick(j.Image_aide, Qt::LeftButton);
    QVERIFY(!aide.isVisible());
    bool vue = false, avant = true;
    banc.a_la_reponse = [&] {
      avant = aide.isVisible();
      QTest::mouseClick(j.Image_aide, Qt::LeftButton);
      vue = aide.isVisible();
    };
    banc.essai("MAISON");
    QVERIFY(!avant);
    QVERIFY(vue);
    QVERIFY(j.isVisible());
  }

  void fermerPendantLaRevelation() {
    Banc banc;
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.taper_aussitot("MAMANS");
    // Close as soon as the reveal has begun: its first mark is on.
    int ms = 0;
    while (j.Grille[1][1]->Couleur_fond() != TForm_jeu6::Couleur_rouge && ms < 10000) Horloge::avancer(1), ++ms;
    QCOMPARE(ms, 6 * 200);
    emit j.Image_quitter->clic();
    QVERIFY(!j.isVisible());
    const QString couleurs = banc.couleurs(1);
    QCOMPARE(couleurs, QString("*....."));
    Horloge::avancer(10000);
    QCOMPARE(banc.couleurs(1), couleurs);  // no step of the reveal goes on
    QVERIFY(!j.Timer1->isActive());
    QCOMPARE(j.Sequences_en_cours(), 0);
    Horloge::liberer();
    // The next showing starts afresh.
    j.show();
    QCOMPARE(j.Etat().Ligne_courante, 1);
    QCOMPARE(banc.ligne(1), QString("M....."));
    banc.essai("MAISON");
    QCOMPARE(j.Etat().Score_joueur1, 1);
  }

  // Closed in the middle of a try, the board's match stands still: the try
  // timer is off, and no tick, row or turn moves behind the setup screen.
  void fermerPendantUnEssaiArreteLeMinuteur() {
    Banc banc(2, 6, 50);
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    banc.jeu->show();
    auto& j = *banc.jeu;
    Horloge::avancer(40 * 50);
    QCOMPARE(j.Etat().Tics_joueur1, 40);
    j.close();
    QVERIFY(!j.Timer1->isActive());
    const Etat_partie avant = j.Etat();
    Horloge::avancer(10 * Tics_par_essai * 50);
    QCOMPARE(j.Etat().Tics_joueur1, avant.Tics_joueur1);
    QCOMPARE(j.Etat().Tics_joueur2, avant.Tics_joueur2);
    QCOMPARE(j.Etat().Ligne_courante, avant.Ligne_courante);
    QCOMPARE(j.Etat().Joueur_courant, avant.Joueur_courant);
    QCOMPARE(j.ProgressBar1->value(), 40);
  }

  // A row whole by pre-filling shows the answer with the try timer running
  // through the blink; once the answer waits for OK the timer is off, and
  // nothing moves behind the panel however long it waits.
  void ligneCompleteAttendOkSansMinuteur() {
    Banc banc(2, 6, 50);
    banc.ok_auto = false;
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.essai_fige("MAZZZZ");
    banc.taper_aussitot("ZZISON");
    int ms = 0;
    bool minuteur_au_clignement = false;
    while (!(j.Panel5->isVisible() && j.Image_ok->isVisible()) && ms < 20000) {
      Horloge::avancer(1), ++ms;
      minuteur_au_clignement = minuteur_au_clignement || (j.Etat().Ligne_courante == 3 && j.Timer1->isActive());
    }
    QVERIFY(j.Image_ok->isVisible());
    QVERIFY(minuteur_au_clignement);
    QCOMPARE(j.Panel_suivant->text(), QString::fromUtf8("Prêt pour le mot suivant?"));
    QVERIFY(!j.Timer1->isActive());
    const Etat_partie avant = j.Etat();
    const int barre1 = j.ProgressBar1->value(), barre2 = j.ProgressBar2->value();
    Horloge::avancer(10 * Tics_par_essai * 50);
    QVERIFY(j.Image_ok->isVisible());
    QCOMPARE(j.Etat().Tics_joueur1, avant.Tics_joueur1);
    QCOMPARE(j.Etat().Tics_joueur2, avant.Tics_joueur2);
    QCOMPARE(j.Etat().Ligne_courante, avant.Ligne_courante);
    QCOMPARE(j.Etat().Joueur_courant, avant.Joueur_courant);
    QCOMPARE(j.Etat().Saisie, avant.Saisie);
    QCOMPARE(j.ProgressBar1->value(), barre1);
    QCOMPARE(j.ProgressBar2->value(), barre2);
  }

  // An interval under 50 ms written by hand into `data` is taken as 50 ms:
  // a try lasts 5 s, longer than any blink of the answer.
  void intervalleSousLeMinimum_data() {
    QTest::addColumn<int>("intervalle");
    QTest::addColumn<int>("tics");  // after 1 s
    QTest::newRow("10") << 10 << 20;
    QTest::newRow("1") << 1 << 20;
    QTest::newRow("50") << 50 << 20;
    QTest::newRow("51") << 51 << 19;
  }
  void intervalleSousLeMinimum() {
    QFETCH(int, intervalle);
    QFETCH(int, tics);
    Banc banc(1, 6, intervalle);
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    banc.jeu->show();
    QCOMPARE(banc.jeu->Timer1->interval(), std::max(50, intervalle));
    Horloge::avancer(1000);
    QCOMPARE(banc.jeu->Etat().Tics_joueur1, tics);
    // A hundred ticks of 50 ms end the try at 5 s.
    Horloge::avancer(4000 - 1);
    QCOMPARE(banc.jeu->Etat().Ligne_courante, 1);
    Horloge::avancer(1);
    QCOMPARE(banc.jeu->Etat().Ligne_courante, intervalle <= 50 ? 2 : 1);
  }

  // A handler of the board's signals may destroy the board: what the try
  // was doing ends there, and nothing of the board is touched afterwards.
  void detruitParUnGestionnaire() {
    Banc banc;
    banc.ok_auto = false;
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    banc.jeu->show();
    connect(banc.jeu.get(), &TForm_jeu6::essai_evalue, this, [&] { banc.jeu.reset(); });
    banc.taper_aussitot("MZZZZZ");
    int ms = 0;
    while (banc.jeu && ms < 10000) Horloge::avancer(1), ++ms;
    QVERIFY(!banc.jeu);
    QCOMPARE(ms, 6 * 200 + 6 * 300);
    Horloge::avancer(10000);
  }

  void fermerPendantLAttenteDeLaReponse() {
    Banc banc;
    banc.ok_auto = false;
    banc.figer();
    banc.jeu->show();
    auto& j = *banc.jeu;
    banc.taper("MAISON");
    banc.avancer_jusqua([&] { return j.Panel5->isVisible() && j.Image_ok->isVisible(); });
    QVERIFY(j.Image_ok->isVisible());
    j.close();
    QVERIFY(!j.isVisible());
    banc.avancer_jusqua([] { return false; }, 10, 50);
    QCOMPARE(j.Sequences_en_cours(), 0);
    QVERIFY(!j.Timer1->isActive());
    j.show();
    QCOMPARE(j.Etat().Score_joueur1, 0);
    QVERIFY(j.Etat().Saisie_ouverte);
    QVERIFY(j.Panel5->isHidden());
  }
};

QTEST_MAIN(TestPartie)
#include "tst_partie.moc"

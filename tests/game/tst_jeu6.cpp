// SPDX-License-Identifier: GPL-3.0-or-later
// The board's screen: cell tables found by name for each length, the player
// panels for one and two players, lamps, and the match starts that are
// refused because they would address cells that do not exist or draw from
// nothing.
#include "banc_jeu.h"

class TestJeu6 : public QObject {
  Q_OBJECT
private slots:
  void tablesDesCases_data() {
    QTest::addColumn<int>("lettres");
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QString>("derniere_case");
    QTest::addColumn<QRect>("geometrie_derniere");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("derniere_saisie");
    QTest::addColumn<QRect>("geometrie_saisie");
    QTest::newRow("6") << 6 << "Panel_jeu6" << "Panel5_6" << QRect(8 + 72 * 5, 8 + 80 * 4, 70, 70) << "Panel2"
                       << "Panel_rep6" << QRect(8 + 72 * 5, 5, 70, 70);
    QTest::newRow("7") << 7 << "Panel_jeu7" << "Panel8_6_7" << QRect(16 + 59 * 6, 16 + 64 * 5, 55, 55) << "Panel13"
                       << "Panel2_rep7" << QRect(8 + 64 * 6, 5, 60, 70);
    QTest::newRow("8") << 8 << "Panel_jeu8" << "Panel9_7_8" << QRect(24 + 51 * 7, 16 + 56 * 6, 45, 45) << "Panel1"
                       << "Panel3_rep8" << QRect(8 + 56 * 7, 5, 55, 70);
  }
  void tablesDesCases() {
    QFETCH(int, lettres);
    QFETCH(QString, grille);
    QFETCH(QString, derniere_case);
    QFETCH(QRect, geometrie_derniere);
    QFETCH(QString, saisie);
    QFETCH(QString, derniere_saisie);
    QFETCH(QRect, geometrie_saisie);
    Banc banc(2, lettres);
    banc.mots({"MAISON", "FENETRE", "MONTAGNE"});
    banc.jeu->show();
    auto& j = *banc.jeu;
    QCOMPARE(j.Etat().Nombre_lignes, lettres - 1);
    for (int r = 1; r < lettres; ++r)
      for (int c = 1; c <= lettres; ++c) {
        QVERIFY(j.Grille[r][c]);
        QCOMPARE(j.Grille[r][c]->parentWidget()->objectName(), grille);
      }
    QCOMPARE(j.Grille[lettres - 1][lettres]->objectName(), derniere_case);
    QCOMPARE(j.Grille[lettres - 1][lettres]->geometry(), geometrie_derniere);
    QCOMPARE(j.Ligne_saisie[lettres]->objectName(), derniere_saisie);
    QCOMPARE(j.Ligne_saisie[lettres]->geometry(), geometrie_saisie);
    QCOMPARE(j.Ligne_saisie[lettres]->parentWidget()->objectName(), saisie);
    QCOMPARE(j.Lampes[1][3]->objectName(), QString("P3_Joueur1"));
    QCOMPARE(j.Lampes[2][7]->objectName(), QString("P7_joueur2"));
    // Inside the single border of their box.
    QCOMPARE(j.Lampes[1][1]->geometry(), QRect(8, 122, 81, 7).translated(1, 1));
    QCOMPARE(j.Lampes[2][10]->geometry(), QRect(8, 50, 81, 7).translated(1, 1));
    // Only the grid and the entry row of this length show.
    int grilles = 0, saisies = 0;
    for (const char* nom : {"Panel_jeu6", "Panel_jeu7", "Panel_jeu8"})
      grilles += j.findChild<QWidget*>(nom)->isVisible();
    for (const char* nom : {"Panel2", "Panel13", "Panel1"}) saisies += j.findChild<QWidget*>(nom)->isVisible();
    QCOMPARE(grilles, 1);
    QCOMPARE(saisies, 1);
    QVERIFY(j.findChild<QWidget*>(grille)->isVisible());
    QVERIFY(j.findChild<QWidget*>(saisie)->isVisible());
    QCOMPARE(j.Label2->text(), QString("1"));
    QCOMPARE(j.Label1->text().size(), lettres);
  }

  void panneauxCouvrentLaGrille() {
    Banc banc;
    QCOMPARE(banc.jeu->Panel5->geometry(), banc.jeu->Panel_jeu6->geometry());
    QCOMPARE(banc.jeu->Panel_bravo->geometry(), banc.jeu->Panel_jeu6->geometry());
    // The answer and end panels lie above every grid.
    const QObjectList& enfants = banc.jeu->children();
    QVERIFY(enfants.indexOf(banc.jeu->Panel_bravo) > enfants.indexOf(banc.jeu->Panel5));
    QVERIFY(enfants.indexOf(banc.jeu->Panel5) > enfants.indexOf(banc.jeu->Panel_jeu8));
  }

  void afficherJoueurs_data() {
    QTest::addColumn<int>("joueurs");
    QTest::addColumn<int>("courant");
    QTest::addColumn<bool>("barre1");
    QTest::addColumn<bool>("barre2");
    QTest::addColumn<bool>("rire1");
    QTest::addColumn<bool>("rire2");
    QTest::addColumn<QColor>("fond1");
    QTest::addColumn<QColor>("nom1");
    QTest::addColumn<bool>("panneau2");
    QTest::newRow("two, player 1") << 2 << 1 << true << false << true << false << QColor("#C0C0C0") << QColor("#000080") << true;
    QTest::newRow("two, player 2") << 2 << 2 << false << true << false << true << QColor("#808080") << QColor("#000000") << true;
    QTest::newRow("one") << 1 << 1 << true << false << true << false << QColor("#C0C0C0") << QColor("#000080") << false;
  }
  void afficherJoueurs() {
    QFETCH(int, joueurs);
    QFETCH(int, courant);
    QFETCH(bool, barre1);
    QFETCH(bool, barre2);
    QFETCH(bool, rire1);
    QFETCH(bool, rire2);
    QFETCH(QColor, fond1);
    QFETCH(QColor, nom1);
    QFETCH(bool, panneau2);
    Banc banc(2);
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    banc.jeu->show();
    auto& j = *banc.jeu;
    // Player 1's try runs out: player 2's turn.
    Horloge::avancer(Tics_par_essai * 300);
    QCOMPARE(j.Etat().Joueur_courant, 2);
    QVERIFY(j.ProgressBar2->isVisible());
    // Then a match for these players, after one that stood on player 2's turn.
    j.close();
    j.Donner_joueurs(joueurs, QStringLiteral("NOM #1"), QStringLiteral("NOM #2"));
    j.show();
    while (j.Etat().Joueur_courant != courant) Horloge::avancer(300);
    QCOMPARE(j.ProgressBar1->isVisible(), barre1);
    QCOMPARE(j.ProgressBar2->isVisible(), barre2 && panneau2);
    QCOMPARE(j.Image1_rire->isVisible(), rire1);
    QCOMPARE(j.Image1_triste->isVisible(), !rire1);
    if (panneau2) {
      QCOMPARE(j.Image2_rire->isVisible(), rire2);
      QCOMPARE(j.Image2_triste->isVisible(), !rire2);
    }
    QCOMPARE(j.Panel_control1->Couleur_fond(), fond1);
    QCOMPARE(j.Label_joueur1->Couleur_texte(), nom1);
    QCOMPARE(j.Panel_control2->isVisible(), panneau2);
    QCOMPARE(j.Panel4->isVisible(), panneau2);
    QVERIFY(j.Panel5->isHidden());
    QVERIFY(j.Image_quitter->isEnabled());
    QVERIFY(!j.Image_aide->isEnabled());
  }

  void scoreNEteintJamaisUneLampe() {
    Banc banc(2);
    banc.jeu->show();
    auto& j = *banc.jeu;
    j.Afficher_score(2, 5);
    j.Afficher_score(2, 2);
    QCOMPARE(j.Panel_scorejoueur2->text(), QString("2"));
    for (int i = 1; i <= 5; ++i) QCOMPARE(j.Lampes[2][i]->Couleur_fond(), TForm_jeu6::Couleur_rouge);
    QCOMPARE(j.Lampes[2][6]->Couleur_fond(), QColor(Qt::black));
    j.Eteindre_lampes();
    for (int i = 1; i <= 10; ++i) QCOMPARE(j.Lampes[2][i]->Couleur_fond(), QColor(Qt::black));
  }

  // The places of the player panels' controls count from the inner edge of
  // their parent's single border, 1 pixel wide.
  void placesDansLesPanneaux_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    for (int j = 1; j <= 2; ++j) {
      const QString panneau = QStringLiteral("Panel_control%1").arg(j);
      const QString boite = j == 1 ? "Panel42" : "Panel53";
      auto ligne = [&](const QString& nom, const QString& parent, QRect place) {
        QTest::newRow(qPrintable(nom)) << nom << parent << place;
      };
      ligne(QStringLiteral("Label_joueur%1").arg(j), panneau, {0, 0, 143, 32});
      ligne(QStringLiteral("Panel_scorejoueur%1").arg(j), panneau, {24, 32, 97, 81});
      ligne(boite, panneau, {24, 120, 97, 137});
      ligne(QStringLiteral("ProgressBar%1").arg(j), panneau, {8, 268, 129, 17});
      ligne(QStringLiteral("Image%1_rire").arg(j), boite, {37, 16, 25, 25});
      ligne(QStringLiteral("Image%1_triste").arg(j), boite, {37, 16, 25, 25});
      ligne(j == 1 ? "P3_Joueur1" : "P3_joueur2", boite, {8, 106, 81, 7});
      ligne(QStringLiteral("P10_joueur%1").arg(j), boite, {8, 50, 81, 7});
    }
  }
  void placesDansLesPanneaux() {
    QFETCH(QString, controle);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    Banc banc(2);
    QWidget* w = banc.jeu->findChild<QWidget*>(controle);
    QVERIFY(w);
    auto* cadre = qobject_cast<QFrame*>(w->parentWidget());
    QVERIFY(cadre);
    QCOMPARE(cadre->objectName(), parent);
    QCOMPARE(cadre->frameWidth(), 1);
    QCOMPARE(w->geometry(), place.translated(1, 1));
  }

  // The pool's size is drawn in the same colour on every desktop.
  void couleurFixeDeLaTailleDeLaPioche() {
    const QPalette avant = QApplication::palette();
    QPalette sombre = avant;
    sombre.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(sombre);
    Banc banc;
    QApplication::setPalette(avant);
    QCOMPARE(banc.jeu->Label2->Couleur_texte(), QColor("#000000"));
  }

  // Which controls empty the hover captions when the pointer moves over
  // them: the window, its background picture, the grids, the player panels
  // and the answer panel; over anything else the caption stays.
  void survolEfface_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("efface");
    QTest::newRow("window") << "Form_jeu6" << QPoint(790, 590) << true;
    QTest::newRow("background") << "Image2" << QPoint(300, 20) << true;
    QTest::newRow("grid") << "Panel_jeu6" << QPoint(3, 3) << true;
    QTest::newRow("player panel 1") << "Panel_control1" << QPoint(4, 200) << true;
    QTest::newRow("player panel 2") << "Panel_control2" << QPoint(4, 200) << true;
    QTest::newRow("answer panel") << "Panel5" << QPoint(3, 3) << true;
    QTest::newRow("grid cell") << "Panel1_1" << QPoint(30, 30) << false;
    QTest::newRow("entry cell") << "Panel_rep1" << QPoint(30, 30) << false;
    QTest::newRow("lamp") << "P1_joueur1" << QPoint(40, 3) << false;
    QTest::newRow("score") << "Panel_scorejoueur1" << QPoint(10, 10) << false;
    QTest::newRow("name") << "Label_joueur1" << QPoint(5, 5) << false;
    QTest::newRow("lamp box") << "Panel42" << QPoint(4, 4) << false;
    QTest::newRow("time bar") << "ProgressBar1" << QPoint(20, 8) << false;
    QTest::newRow("backdrop") << "Panel3" << QPoint(3, 100) << false;
    QTest::newRow("pool size") << "Label2" << QPoint(2, 2) << false;
    QTest::newRow("the caption itself") << "Label_quitter" << QPoint(10, 10) << false;
  }
  void survolEfface() {
    QFETCH(QString, controle);
    QFETCH(QPoint, point);
    QFETCH(bool, efface);
    Banc banc(2);
    banc.ok_auto = false;
    banc.jeu->show();
    auto& j = *banc.jeu;
    QVERIFY(QTest::qWaitForWindowExposed(&j));
    QWidget* w = controle == "Form_jeu6" ? &j : j.findChild<QWidget*>(controle);
    QVERIFY(w);
    if (controle == "Panel5") w->show();
    QTest::mouseMove(j.Image_quitter, {5, 5});
    QTRY_COMPARE(j.Label_quitter->text(), QString("Quitter"));
    QCOMPARE(j.childAt(w->mapTo(&j, point)), controle == "Form_jeu6" ? nullptr : w);
    QTest::mouseMove(w, point);
    QTest::qWait(20);
    QCOMPARE(j.Label_quitter->text(), efface ? QString() : QString("Quitter"));
  }

  void survolDesBoutons() {
    Banc banc;
    banc.jeu->show();
    auto& j = *banc.jeu;
    QTest::mouseMove(j.Image_quitter, {5, 5});
    QTRY_COMPARE(j.Label_quitter->text(), QString("Quitter"));
    QTest::mouseMove(j.Image2, {300, 20});
    QTRY_COMPARE(j.Label_quitter->text(), QString());
    // A disabled help button gets no hover text: the move counts as one
    // over the window, which empties the other caption.
    QTest::mouseMove(j.Image_quitter, {5, 5});
    QTRY_COMPARE(j.Label_quitter->text(), QString("Quitter"));
    QTest::mouseMove(j.Image_aide, {5, 5});
    QTRY_COMPARE(j.Label_quitter->text(), QString());
    QCOMPARE(j.Label_aide->text(), QString());
    // Enabled, as while an answer waits, it shows its caption.
    j.Image_aide->setEnabled(true);
    QTest::mouseMove(j.Image_aide, {6, 6});
    QTRY_COMPARE(j.Label_aide->text(), QString("Aide"));
  }

  // A disabled button keeps its picture in colour; it only stops taking
  // clicks.
  void boutonDesactiveGardeSonImage_data() {
    QTest::addColumn<QString>("bouton");
    QTest::newRow("help") << "Image_aide";
    QTest::newRow("quit") << "Image_quitter";
  }
  void boutonDesactiveGardeSonImage() {
    QFETCH(QString, bouton);
    Banc banc;
    banc.jeu->show();
    auto* b = banc.jeu->findChild<Etiquette*>(bouton);
    QVERIFY(b);
    b->setEnabled(true);
    const QImage actif = b->grab().toImage();
    b->setEnabled(false);
    const QImage inactif = b->grab().toImage();
    QCOMPARE(inactif, actif);
    // The picture has colours of its own, not only greys.
    bool couleur = false;
    for (int y = 0; y < actif.height() && !couleur; ++y)
      for (int x = 0; x < actif.width() && !couleur; ++x) {
        const QColor k = actif.pixelColor(x, y);
        couleur = std::abs(k.red() - k.green()) > 60 || std::abs(k.green() - k.blue()) > 60;
      }
    QVERIFY(couleur);
    QSignalSpy clics(b, &Etiquette::clic);
    QTest::mouseClick(b, Qt::LeftButton, {}, {10, 10});
    QCOMPARE(clics.size(), 0);
  }

  // A board given settings it cannot play, or no word at all, starts no
  // match: the player hears why and is back on the setup screen.
  void departImpossible_data() {
    QTest::addColumn<int>("lettres");
    QTest::addColumn<int>("intervalle");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("sans_data");
    QTest::addColumn<QString>("message");
    const QString reglages = QStringLiteral("Réglages incorrects : temps ou nombre de lettres.");
    QTest::newRow("9 letters") << 9 << 300 << 1 << false << reglages;
    QTest::newRow("0 letters") << 0 << 300 << 1 << false << reglages;
    QTest::newRow("interval 0") << 6 << 0 << 1 << false << reglages;
    QTest::newRow("negative interval") << 7 << -50 << 1 << false << reglages;
    QTest::newRow("empty pool") << 7 << 300 << 1 << false << "Il n'y a aucun mot!!";
    QTest::newRow("level 4 without personal words") << 6 << 300 << 4 << false << "Il n'y a aucun mot!!";
    QTest::newRow("no data") << 6 << 300 << 1 << true << "Fichier introuvable.";
  }
  void departImpossible() {
    QFETCH(int, lettres);
    QFETCH(int, intervalle);
    QFETCH(int, niveau);
    QFETCH(bool, sans_data);
    QFETCH(QString, message);
    Banc banc;
    banc.Ecrire_data(lettres, intervalle, 1, niveau, 2);
    if (sans_data) QFile::remove(banc.dossier.filePath("data"));
    banc.jeu->show();
    QCOMPARE(banc.boites, QStringList{message});
    QVERIFY(!banc.jeu->Timer1->isActive());
    QVERIFY(!banc.jeu->Etat().Saisie_ouverte);
    QVERIFY(banc.jeu->Label1->text().isEmpty());
    QTRY_VERIFY(!banc.jeu->isVisible());
  }

  // A personal dictionary of words no try can type ("M....." would even be
  // found at its first row, its dots being the empty cells, and the board
  // would show it and draw again from inside that drawing) gives no word.
  void motsIntapablesNeSontPasTires() {
    Banc banc;
    banc.ok_auto = false;
    banc.Ecrire_data(6, 300, 1, 4, 1);
    test::ecrire(banc.dossier.filePath("perso"), "3\r\nM.....\r\nMAI ON\r\nMAIS0N\r\n");
    int pauses = -1;
    QTimer::singleShot(300, banc.jeu.get(), [&] {
      pauses = banc.jeu->Sequences_en_cours();
      banc.jeu->Arreter_partie();
    });
    banc.jeu->show();
    QTRY_VERIFY(pauses >= 0);
    QCOMPARE(pauses, 0);
    QCOMPARE(banc.boites, QStringList{"Il n'y a aucun mot!!"});
    QCOMPARE(banc.jeu->Taille_pioche(), 0);
  }

  // Personal words with accents or small letters are played as typed.
  void motPersoAccentuePlieEtTrouve() {
    Banc banc;
    banc.Ecrire_data(6, 300, 1, 4, 1);
    test::ecrire(banc.dossier.filePath("perso"), "1\r\n\xC3\xA9" "coles\r\n");
    banc.jeu->show();
    QCOMPARE(banc.boites, QStringList());
    QCOMPARE(banc.ligne(1), QString("E....."));
    banc.essai("ECOLES");
    QCOMPARE(banc.jeu->Etat().Score_joueur1, 1);
  }

  void sansSonRienNeJoue() {
    Banc banc(1, 6, 300, 2);
    banc.jeu->show();
    banc.essai("MZZZZZ");
    QCOMPARE(banc.couleurs(1), QString("*....."));
    QVERIFY(banc.sons().isEmpty());
  }
};

QTEST_MAIN(TestJeu6)
#include "tst_jeu6.moc"

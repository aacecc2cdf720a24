// SPDX-License-Identifier: GPL-3.0-or-later
// The player setup screen: names in capitals, the player count and the
// names handed to the board, the refusal when no word is left, the tab order
// after one player, and the captions under the icons.
#include "banc_jeu.h"

#include "game/fenetres.h"
#include "game/form_debut.h"
#include "game/windows/form_aide.h"
#include "game/windows/form_param.h"
#include "platform/scene.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {
const QString Refus = QStringLiteral("Il n'y a aucun mot, allez dans \"Règlages\"");

void bouger(QWidget* w, QPoint ou = {3, 3}) {
  QMouseEvent e(QEvent::MouseMove, ou, w->mapToGlobal(ou), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The order in which Tab walks the three fields.
QString ordre_tab(const TForm_debut& f) {
  QStringList ordre;
  const QList<QWidget*> champs{f.MaskEdit1, f.MaskEdit2, f.CheckBox1};
  const QWidget* w = &f;
  do {
    w = w->nextInFocusChain();
    if (champs.contains(w)) ordre << w->objectName();
  } while (w != &f);
  return ordre.join(',');
}

QString legendes(const TForm_debut& f) {
  return QStringList{f.Label_jouer->text(), f.Label_quitter->text(), f.Label_aide->text(), f.Label_param->text()}
      .join('|');
}

// The screen among the game's windows, as start-up leaves it.
struct Ecran {
  Ecran() {
    Initialiser_plateforme();
    debut = std::make_unique<TForm_debut>();
    Form_debut = debut.get();
  }
  ~Ecran() {
    Form_debut = nullptr;
    Form_jeu6 = nullptr;
    Form_param = nullptr;
    Form_aide = nullptr;
    Mots_disponibles = 0;
  }
  std::unique_ptr<TForm_debut> debut;
};
}  // namespace

class TestDebut : public QObject {
  Q_OBJECT
private slots:
  void depart() {
    Ecran e;
    auto& f = *e.debut;
    QCOMPARE(f.MaskEdit1->text(), QString("NOM #1"));
    QCOMPARE(f.MaskEdit2->text(), QString("NOM #2"));
    QVERIFY(f.CheckBox1->isChecked());
    QCOMPARE(f.Label1->text(), QString("2"));
    QCOMPARE(f.Nombre_joueurs_choisi, 0);
    QCOMPARE(f.Nom_joueur1, QString());
    QCOMPARE(ordre_tab(f), QString("MaskEdit1,MaskEdit2,CheckBox1"));
    QCOMPARE(f.parentWidget(), Scene::Instance()->Ecran());
    QCOMPARE(f.geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(f.MaskEdit2->geometry(), QRect(256, 360, 273, 30));
    QCOMPARE(f.CheckBox1->geometry(), QRect(504, 366, 17, 17));
    QVERIFY(f.MaskEdit2->geometry().contains(f.CheckBox1->geometry()));
    QCOMPARE(f.MaskEdit1->palette().color(QPalette::Text), QColor(0, 0, 128));
    QVERIFY(!f.Image3->pixmap().isNull());
    QVERIFY(!f.Image_param->pixmap().isNull());
  }

  // The screen's controls: places, sizes, colours and fonts.
  void controlesEnPlace_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("place");  // an empty size: the label follows its text
    QTest::addColumn<QColor>("texte");
    QTest::addColumn<int>("hauteur");  // 0: no font of its own
    QTest::addColumn<bool>("main");    // the hand pointer
    const QColor aucune;
    const QColor marine(0, 0, 128);
    QTest::newRow("Image_fond") << "Image_fond" << QRect(104, 0, 601, 577) << aucune << 0 << false;
    QTest::newRow("Image3") << "Image3" << QRect(256, 168, 273, 49) << aucune << 0 << false;
    QTest::newRow("MaskEdit1") << "MaskEdit1" << QRect(256, 224, 273, 30) << marine << 21 << false;
    QTest::newRow("Image1") << "Image1" << QRect(256, 304, 289, 49) << aucune << 0 << false;
    QTest::newRow("MaskEdit2") << "MaskEdit2" << QRect(256, 360, 273, 30) << marine << 21 << false;
    QTest::newRow("CheckBox1") << "CheckBox1" << QRect(504, 366, 17, 17) << aucune << 0 << true;
    QTest::newRow("Label1") << "Label1" << QRect(744, 304, 6, 13) << QColor(Qt::black) << 0 << false;
    QTest::newRow("Image_jouer") << "Image_jouer" << QRect(736, 511, 33, 33) << aucune << 0 << true;
    QTest::newRow("Label_jouer") << "Label_jouer" << QRect(728, 544, 0, 0) << QColor(0, 0, 255) << 19 << false;
    QTest::newRow("Image_quitter") << "Image_quitter" << QRect(32, 511, 33, 33) << aucune << 0 << true;
    QTest::newRow("Label_quitter") << "Label_quitter" << QRect(16, 544, 0, 0) << QColor(255, 0, 0) << 19 << false;
    QTest::newRow("Image_aide") << "Image_aide" << QRect(736, 16, 33, 33) << aucune << 0 << true;
    QTest::newRow("Label_aide") << "Label_aide" << QRect(731, 48, 0, 0) << QColor(0, 255, 0) << 19 << false;
    QTest::newRow("Image_param") << "Image_param" << QRect(32, 16, 33, 33) << aucune << 0 << true;
    QTest::newRow("Label_param") << "Label_param" << QRect(6, 48, 0, 0) << QColor(128, 0, 128) << 19 << false;
  }
  void controlesEnPlace() {
    QFETCH(QString, nom);
    QFETCH(QRect, place);
    QFETCH(QColor, texte);
    QFETCH(int, hauteur);
    QFETCH(bool, main);
    Ecran e;
    auto& f = *e.debut;
    QCOMPARE(f.geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(f.palette().color(QPalette::Window), QColor(Qt::black));
    QWidget* w = f.findChild<QWidget*>(nom);
    QVERIFY2(w, qPrintable(nom));
    QCOMPARE(w->parentWidget(), &f);
    QCOMPARE(w->pos(), place.topLeft());
    if (!place.size().isEmpty()) QCOMPARE(w->size(), place.size());
    QCOMPARE(w->cursor().shape() == Qt::PointingHandCursor, main);
    if (hauteur) {
      QCOMPARE(w->font().pixelSize(), hauteur);
      QCOMPARE(QFontInfo(w->font()).family(), QFontInfo(Arial(hauteur)).family());
    }
    if (auto* champ = qobject_cast<QLineEdit*>(w)) {
      QCOMPARE(champ->palette().color(QPalette::Text), texte);
      QCOMPARE(champ->palette().color(QPalette::Base), QColor(Qt::white));
      QVERIFY(!champ->hasFrame());
      QVERIFY(champ->font().bold());
    } else if (auto* e = qobject_cast<Etiquette*>(w)) {
      if (texte.isValid()) {
        QCOMPARE(e->Couleur_texte(), texte);
        // Captions are empty until the pointer comes over their icon.
        if (nom != "Label1") QCOMPARE(e->Legende(), QString());
      } else {
        QVERIFY2(!e->pixmap().isNull(), qPrintable(nom));
      }
    }
    if (nom == "Label1") {
      QCOMPARE(qobject_cast<Etiquette*>(w)->Couleur_fond(), QColor(Qt::black));
      QCOMPARE(w->font().pixelSize(), 11);
    }
  }

  void nomsEnMajuscules() {
    Ecran e;
    auto& f = *e.debut;
    f.MaskEdit1->clear();
    QTest::keyClicks(f.MaskEdit1, "dupont ");
    QKeyEvent accent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("é"));
    QApplication::sendEvent(f.MaskEdit1, &accent);
    QCOMPARE(f.MaskEdit1->text(), QString("DUPONT É"));
  }

  // Without a board: the count and the cut names, the fields uncut.
  void remiseSansPlateau_data() {
    QTest::addColumn<QString>("nom1");
    QTest::addColumn<QString>("nom2");
    QTest::addColumn<bool>("deux");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("remis1");
    QTest::addColumn<QString>("remis2");
    QTest::newRow("par defaut") << "NOM #1" << "NOM #2" << true << "2" << "NOM #1" << "NOM #2";
    QTest::newRow("un joueur") << "PAUL" << "JEAN" << false << "1" << "PAUL" << "JEAN";
    QTest::newRow("nom de 10") << "ABCDEFGHIJ" << "" << true << "2" << "ABCDEFG" << "";
    QTest::newRow("nom de 8") << "A" << "ABCDEFGH" << true << "2" << "A" << "ABCDEFG";
  }
  void remiseSansPlateau() {
    QFETCH(QString, nom1);
    QFETCH(QString, nom2);
    QFETCH(bool, deux);
    QFETCH(QString, label1);
    QFETCH(QString, remis1);
    QFETCH(QString, remis2);
    Ecran e;
    auto& f = *e.debut;
    Mots_disponibles = 1;
    f.MaskEdit1->setText(nom1);
    f.MaskEdit2->setText(nom2);
    f.CheckBox1->setChecked(deux);
    QTest::mouseClick(f.Image_jouer, Qt::LeftButton);
    QCOMPARE(f.Label1->text(), label1);
    QCOMPARE(f.Nombre_joueurs_choisi, label1.toInt());
    QCOMPARE(f.Nom_joueur1, remis1);
    QCOMPARE(f.Nom_joueur2, remis2);
    QCOMPARE(f.MaskEdit1->text(), nom1);
    QCOMPARE(f.MaskEdit2->text(), nom2);
  }

  // With the real board: its panels show the names and its match the count.
  void remiseAuPlateau_data() {
    QTest::addColumn<QString>("nom1");
    QTest::addColumn<bool>("deux");
    QTest::addColumn<QString>("vu1");
    QTest::addColumn<int>("joueurs");
    QTest::newRow("par defaut") << "NOM #1" << true << "NOM #1" << 2;
    QTest::newRow("un joueur") << "NOM #1" << false << "NOM #1" << 1;
    QTest::newRow("nom de 10") << "MAXIMILIEN" << true << "MAXIMIL" << 2;
  }
  void remiseAuPlateau() {
    QFETCH(QString, nom1);
    QFETCH(bool, deux);
    QFETCH(QString, vu1);
    QFETCH(int, joueurs);
    Ecran e;
    Banc banc;
    // The board's own default would hide a count that never arrived.
    banc.jeu->Donner_joueurs(3 - joueurs, QStringLiteral("?"), QStringLiteral("?"));
    Form_jeu6 = banc.jeu.get();
    auto& f = *e.debut;
    f.show();
    Mots_disponibles = 3135;
    f.MaskEdit1->setText(nom1);
    if (!deux) QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
    QTest::mouseClick(f.Image_jouer, Qt::LeftButton);
    QVERIFY(banc.jeu->isVisible());
    QCOMPARE(banc.jeu->Etat().Nombre_joueurs, joueurs);
    QCOMPARE(banc.jeu->Label_joueur1->text(), vu1);
    // The second name goes over with one player too.
    QCOMPARE(banc.jeu->Label_joueur2->text(), QString("NOM #2"));
    QCOMPARE(f.MaskEdit1->text(), nom1);
    QCOMPARE(banc.boites, QStringList());
    banc.jeu->Arreter_partie();
    banc.jeu->hide();
  }

  // No word under the settings: refused; once the settings window has
  // counted some, the same click starts the match.
  void refusPuisDepartApresReglages() {
    Ecran e;
    Banc banc;
    Form_jeu6 = banc.jeu.get();
    auto& f = *e.debut;
    f.show();
    f.MaskEdit1->setText(QStringLiteral("LUC"));
    Mots_disponibles = 0;
    QTest::mouseClick(f.Image_jouer, Qt::LeftButton);
    QCOMPARE(banc.boites, QStringList{Refus});
    QVERIFY(!banc.jeu->isVisible());
    QCOMPARE(f.Label1->text(), QString("2"));
    QCOMPARE(f.Nombre_joueurs_choisi, 0);
    QCOMPARE(f.Nom_joueur1, QString());
    QCOMPARE(banc.jeu->Label_joueur1->text(), QString("NOM #1"));

    TForm_param param;  // reads the board's folder: 6 letters, Facile, and its table of one word
    Form_param = &param;
    QCOMPARE(Mots_disponibles, 1);
    QTest::mouseClick(f.Image_jouer, Qt::LeftButton);
    QCOMPARE(banc.boites.size(), 1);
    QVERIFY(banc.jeu->isVisible());
    QCOMPARE(banc.jeu->Label_joueur1->text(), QString("LUC"));
    banc.jeu->Arreter_partie();
    banc.jeu->hide();
  }

  void ordreTabApresUnJoueur() {
    Ecran e;
    auto& f = *e.debut;
    f.show();
    QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
    QVERIFY(!f.CheckBox1->isChecked());
    QCOMPARE(f.MaskEdit2->palette().color(QPalette::Text), QColor(255, 255, 255));
    QCOMPARE(ordre_tab(f), QString("MaskEdit2,MaskEdit1,CheckBox1"));
    QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
    QVERIFY(f.CheckBox1->isChecked());
    QCOMPARE(f.MaskEdit2->palette().color(QPalette::Text), QColor(0, 0, 128));
    QCOMPARE(ordre_tab(f), QString("MaskEdit2,MaskEdit1,CheckBox1"));
  }

  // On the setup screen Tab walks its fields with real keys; once the board
  // covers it, Tab and Shift+Tab stay with the board: Tab is a key of the
  // try like Backspace (typed, so the try is refused), Shift+Tab types
  // nothing, and no field of the covered screen takes the keyboard.
  void tabulationGardeeParLePlateau_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<QString>("texte");  // as X11 gives it
    QTest::addColumn<int>("ligne");      // the row open after MA, the key, ISON
    QTest::addColumn<int>("score");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "\t" << 2 << 0;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "" << 1 << 1;
  }
  void tabulationGardeeParLePlateau() {
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(QString, texte);
    QFETCH(int, ligne);
    QFETCH(int, score);
    Ecran e;
    Banc banc;
    Form_jeu6 = banc.jeu.get();
    auto& f = *e.debut;
    f.Montrer();
    QVERIFY(QTest::qWaitForWindowActive(f.window()));
    f.MaskEdit1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.MaskEdit2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.MaskEdit1);
    const QString nom = f.MaskEdit1->text();

    banc.jeu->Montrer();
    QVERIFY(f.Couverte());
    QCOMPARE(QApplication::focusWidget(), banc.jeu.get());
    QSignalSpy evalues(banc.jeu.get(), &TForm_jeu6::essai_evalue);
    // Each key goes where a player's would: to the widget with the keyboard.
    auto frapper = [](int k, int m, const QString& t) {
      QKeyEvent appui(QEvent::KeyPress, k, Qt::KeyboardModifiers(m), t);
      QApplication::sendEvent(QApplication::focusWidget(), &appui);
    };
    auto lettres = [&](const QString& mot) {
      for (QChar c : mot) frapper(Qt::Key_A + (c.unicode() - 'A'), Qt::NoModifier, c);
    };
    lettres(QStringLiteral("MA"));
    frapper(touche, modificateurs, texte);
    QCOMPARE(QApplication::focusWidget(), banc.jeu.get());
    lettres(QStringLiteral("ISON"));
    QTRY_COMPARE_WITH_TIMEOUT(evalues.size(), 1, 20000);
    QCOMPARE(banc.jeu->Etat().Ligne_courante, ligne);
    QCOMPARE(banc.jeu->Etat().Score_joueur1, score);
    QCOMPARE(QApplication::focusWidget(), banc.jeu.get());
    QCOMPARE(f.MaskEdit1->text(), nom);
    QCOMPARE(f.MaskEdit2->text(), QString("NOM #2"));
    banc.jeu->Arreter_partie();
    banc.jeu->hide();
  }

  void legendesSousLesIcones() {
    Ecran e;
    auto& f = *e.debut;
    f.show();
    bouger(f.Image_jouer);
    QCOMPARE(legendes(f), QString("Jouer|||"));
    bouger(f.Image_param);
    QCOMPARE(legendes(f), QString("|||Réglages"));
    // Over the fields, the box and the player pictures nothing changes.
    for (QWidget* w : std::initializer_list<QWidget*>{f.MaskEdit1, f.MaskEdit2, f.CheckBox1, f.Image1, f.Image3})
      bouger(w);
    QCOMPARE(legendes(f), QString("|||Réglages"));
    bouger(f.Image_aide);
    QCOMPARE(legendes(f), QString("||Aide|"));
    bouger(f.Image_fond, {300, 300});
    QCOMPARE(legendes(f), QString("|||"));
    bouger(f.Image_quitter);
    QCOMPARE(legendes(f), QString("|Quitter||"));
    bouger(&f, {50, 300});
    QCOMPARE(legendes(f), QString("|||"));
  }

  void icones() {
    Ecran e;
    Banc banc;  // the folder that the settings window reads
    TForm_aide aide;
    TForm_param param;
    Form_aide = &aide;
    Form_param = &param;
    auto& f = *e.debut;
    f.show();
    QTest::mouseClick(f.Image_aide, Qt::LeftButton);
    QVERIFY(aide.isVisible());
    QTest::mouseClick(f.Image_param, Qt::LeftButton);
    QVERIFY(param.isVisible());
    QTest::mouseClick(f.Image_quitter, Qt::LeftButton);
    QVERIFY(!f.isVisible());
  }
};

QTEST_MAIN(TestDebut)
#include "tst_debut.moc"

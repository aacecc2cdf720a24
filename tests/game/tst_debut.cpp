// The player setup screen: names in capitals, the player count and the
// names handed to the board, the refusal when no word is left, the tab order
// after one player, and the captions under the icons.
#include "banc_jeu.h"

#include "game/fenetres.h"
#include "game/form_debut.h"
#include "game/windows/form_aide.h"
#include "game/windows/form_param.h"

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
    QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f.MaskEdit2->geometry(), QRect(256, 360, 273, 30));
    QCOMPARE(f.CheckBox1->geometry(), QRect(504, 366, 17, 17));
    QVERIFY(f.MaskEdit2->geometry().contains(f.CheckBox1->geometry()));
    QCOMPARE(f.MaskEdit1->palette().color(QPalette::Text), QColor(0, 0, 128));
    QVERIFY(!f.Image3->pixmap().isNull());
    QVERIFY(!f.Image_param->pixmap().isNull());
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
    banc.jeu->Joueurs_sans_ecran_debut = 3 - joueurs;
    Form_jeu6 = banc.jeu.get();
    auto& f = *e.debut;
    f.show();
    Mots_disponibles = 3135;
    f.MaskEdit1->setText(nom1);
    // Captions that the board's own could not be mistaken for.
    banc.jeu->Label_joueur1->Legende(QStringLiteral("?"));
    banc.jeu->Label_joueur2->Legende(QStringLiteral("?"));
    if (!deux) QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
    QTest::mouseClick(f.Image_jouer, Qt::LeftButton);
    QVERIFY(banc.jeu->isVisible());
    QCOMPARE(banc.jeu->Nombre_joueurs, joueurs);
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

    TForm_param param;  // reads the board's folder: 6 letters, Facile
    Form_param = &param;
    QCOMPARE(Mots_disponibles, 3135);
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

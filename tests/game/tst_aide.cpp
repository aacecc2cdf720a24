// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its three texts line by line, one topic at a time, the
// welcome text again after OK, the colours that follow the pointer and the
// contact link.
#include <QtTest>

#include "game/windows/form_aide.h"
#include "platform/plateforme.h"
#include "assets/auteurs.h"
#include "platform/systeme.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <memory>

namespace {
const QColor Blanc(0xFF, 0xFF, 0xFF);
const QColor Bleu(0x00, 0x00, 0xFF);
const QColor Rouge(0xFF, 0x00, 0x00);

// A pointer move over a control, delivered as the window system would.
void bouger(QWidget* w, QPoint ou = {2, 2}) {
  QMouseEvent e(QEvent::MouseMove, ou, w->mapToGlobal(ou), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

QStringList lignes_de(const QPlainTextEdit* m) {
  QStringList l;
  for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) l << b.text();
  return l;
}

QString visible(const TForm_aide& f) {
  QStringList v;
  for (const QPlainTextEdit* m : {f.Memo_bienvenue, f.Memo_Regle, f.Memo_commandes})
    if (m->isVisibleTo(&f)) v << m->objectName();
  return v.join(',');
}
}  // namespace

class TestAide : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { Initialiser_plateforme(); }

  void textes_data() {
    const char* const ADRESSE = nullptr;
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("attendu");
    auto liste = [](std::initializer_list<const char*> l) {
      QStringList s;
      for (const char* x : l) s << (x ? QString::fromUtf8(x) : Auteurs::Adresse_contact);
      return s;
    };
    QTest::newRow("bienvenue") << "Memo_bienvenue" << liste({
      "Bienvenue!!",
      "",
      "Merci d'avoir téléchargé KADRO!!",
      "",
      "Pour utiliser l'aide, choississez le thème à ",
      "gauche.",
      "",
      "Si vous avez des questions, des remarques ",
      "ou des suggestions,",
      "n'hésitez pas, contactez nous :",
      "",
      ADRESSE,
    });
    QTest::newRow("regle") << "Memo_Regle" << liste({
      "REGLE DU JEU :",
      "",
      "La règle de KADRO est assez simple, vous devez trouver un mot, en un certain",
      "nombre d'essais, et dans un temps donné.",
      "Pour ce faire, KADRO vous donne la première lettre et vous indique si les",
      "lettres que vous avez saisies sont dans le mot à trouver.",
      "",
      "1/ Entrez votre proposition, les lettres de votre mot s'affichent en bas de l'écran.",
      "Vous devez entrer votre mot avant la fin du chronomètre situé sur votre panneau",
      "de controle.",
      "",
      "2/ KADRO analyse votre proposition, trois possibilités :",
      "       - Le fond des lettres s'éclaire en jaune, celà signifie que ces lettres sont présentes ",
      "dans",
      "         le mot, mais ne sont pas à la bonne place.",
      "",
      "       - Le fond des lettres s'éclaire en rouge, celà signifie que ces lettres sont présentes",
      "         et bien placées (vous constaterez d'ailleurs que sur les lignes suivantes ces lettres",
      "         seront déjà positionnées).",
      "",
      "       - Si la couleur du fond ne s'éclaire pas, ces lettres ne sont pas dans le mot.",
      "",
      "3/ Pour chaque bonne réponse KADRO vous attribuera un point. ",
      "La partie s'arrête à 10 points.",
      "",
      "4/ Si vous jouez à deux, chacun d'entre vous joue après l'autre, après chaque ",
      "proposition.",
      "",
      "KADRO est une adaptation du jeu télévisé VEZAL.",
    });
    QTest::newRow("commandes") << "Memo_commandes" << liste({
      "LES COMMANDES :",
      "",
      "Les commandes sont très instinctives et le passage de la souris sur les boutons",
      "de commandes font apparaître leurs fonctions.",
      "",
      "La croix rouge   ----->  quitter",
      "La croix bleue   ----->   jouer",
      "La croix violette ---->   règlages du jeu",
      "La croix verte   ------>   accès à l'aide",
      "",
      "règlages :",
      "",
      "- Vous avez la possibilité de choisir le nombre de lettres du mot à trouver.",
      "6,7 ou 8 lettres, sachez que KADRO utilise plus de 20 000 mots!!",
      "Et que vous avez la possibilité d'en ajouter d'autres grace à un dictionnaire",
      "personnel. Utiliser l'éditeur!",
      "",
      "- Vous avez également la possibilité de règler le temps maximum du chronomètre.",
      "de 5 secondes à 1 minutes.",
      "",
      "- Vous pouvez aussi supprimer les effets sonores.",
      "",
      "- Vous avez enfin la possibilité de choisir le niveau de difficulté:",
      "",
      "*Facile = KADRO utilise des mots assez familiers, faisant parti du language",
      "              de tous les jours et si vous le souhaitez votre dictionnaire perso.",
      "",
      "*Difficile = KADRO utilise des mots moins familiers et si vous le souhaitez",
      "               votre dictionnaire perso.",
      "",
      "*Complet = KADRO utilise tous les mots de son dictionnaire (20 000 mots) et",
      "                 si vous le souhaitez votre dictionnaire perso. ",
      "",
      "*Perso = KADRO n'utilise que les mots de votre dictionnaire perso.",
      "",
    });
  }
  void textes() {
    QFETCH(QString, memo);
    QFETCH(QStringList, attendu);
    TForm_aide f;
    auto* m = f.findChild<QPlainTextEdit*>(memo);
    QVERIFY(m);
    const QStringList vues = lignes_de(m);
    QCOMPARE(vues.size(), attendu.size());
    for (int i = 0; i < attendu.size(); ++i) QCOMPARE(vues[i], attendu[i]);
    QVERIFY(m->isReadOnly());
    QCOMPARE(m->geometry(), QRect(216, 56, 433, 329));
    QCOMPARE(m->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  }

  void fenetre() {
    TForm_aide f;
    QCOMPARE(f.windowTitle(), QString("Aide"));
    // The outer frame at the given place, the client area of the given size.
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(44, 78));
    QCOMPARE(f.size(), QSize(660, 430));
    QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(f.Label2->text(), Auteurs::Adresse_contact);
    QVERIFY(f.Label2->font().underline());
    QCOMPARE(f.Label_regle->text(), QString("la règle du jeu"));
    QCOMPARE(f.Memo_bienvenue->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f.Memo_bienvenue->font().pixelSize(), 19);
    QVERIFY(f.Memo_bienvenue->font().bold());
    QCOMPARE(f.Memo_Regle->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(f.Memo_commandes->font().pixelSize(), 11);
    QVERIFY(!f.Image1->pixmap().isNull());
    f.show();
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
  }

  void themes() {
    TForm_aide f;
    f.show();
    QCOMPARE(visible(f), QString("Memo_bienvenue"));
    QTest::mouseClick(f.Label_regle, Qt::LeftButton);
    QCOMPARE(visible(f), QString("Memo_Regle"));
    QTest::mouseClick(f.Label_commandes, Qt::LeftButton);
    QCOMPARE(visible(f), QString("Memo_commandes"));
    // Shown again while shown: the topic stays.
    f.Montrer();
    QCOMPARE(visible(f), QString("Memo_commandes"));
    QTest::mouseClick(f.Label_Bienvenue, Qt::LeftButton);
    QCOMPARE(visible(f), QString("Memo_bienvenue"));
  }

  void okRevientALAccueil() {
    TForm_aide f;
    f.show();
    QTest::mouseClick(f.Label_regle, Qt::LeftButton);
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    f.Montrer();
    QCOMPARE(visible(f), QString("Memo_bienvenue"));
  }

  void couleursSuiventLePointeur() {
    TForm_aide f;
    f.show();
    bouger(f.Label_regle);
    QCOMPARE(f.Label_regle->Couleur_texte(), Bleu);
    QCOMPARE(f.Label_Bienvenue->Couleur_texte(), Blanc);
    bouger(f.Label_commandes);
    QCOMPARE(f.Label_commandes->Couleur_texte(), Bleu);
    // The title and the OK picture change nothing.
    bouger(f.Label1);
    bouger(f.Image1);
    QCOMPARE(f.Label_regle->Couleur_texte(), Bleu);
    bouger(f.Memo_bienvenue->viewport(), {50, 50});
    QCOMPARE(f.Label_regle->Couleur_texte(), Blanc);
    QCOMPARE(f.Label_commandes->Couleur_texte(), Blanc);
    bouger(f.Label2);
    QCOMPARE(f.Label2->Couleur_texte(), Rouge);
    bouger(&f, {10, 400});
    QCOMPARE(f.Label2->Couleur_texte(), Blanc);
    // A click on a topic whitens every topic label, the clicked one too.
    bouger(f.Label_regle);
    QTest::mouseClick(f.Label_regle, Qt::LeftButton);
    QCOMPARE(f.Label_regle->Couleur_texte(), Blanc);
  }

  void lienContact() {
    QStringList ouverts;
    Systeme::Definir_ouvreur_liens([&](const QString& l) { ouverts << l; });
    TForm_aide f;
    f.show();
    QTest::mouseClick(f.Label2, Qt::LeftButton);
    Systeme::Definir_ouvreur_liens(nullptr);
    QCOMPARE(ouverts, QStringList{"mailto:" + Auteurs::Adresse_contact + "?subject=Info KADRO"});
  }
};

QTEST_MAIN(TestAide)
#include "tst_aide.moc"

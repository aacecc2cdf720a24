// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its three texts line by line, one topic at a time, the
// welcome text again after OK, the colours that follow the pointer and the
// contact link.
#include <QtTest>


#include "game/windows/form_aide.h"
#include "platform/plateforme.h"
#include "platform/scene.h"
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

  // Each memo shows its text line by line, from the window's own table of
  // lines; a few lines of each pin the table itself (its first line, an
  // accented one, its last, and how many there are).
  void textes_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QMap<int, QString>>("reperes");
    QTest::newRow("bienvenue") << "Memo_bienvenue" << TForm_aide::Lignes_bienvenue() << 12
                               << QMap<int, QString>{{0, "Bienvenue!!"},
                                                     {2, "Merci d'avoir téléchargé KADRO!!"},
                                                     {4, "Pour utiliser l'aide, choississez le thème à "},
                                                     {11, Auteurs::Adresse_contact}};
    QTest::newRow("regle") << "Memo_Regle" << TForm_aide::Lignes_regle() << 29
                           << QMap<int, QString>{
                                  {0, "REGLE DU JEU :"},
                                  {12, "       - Le fond des lettres s'éclaire en jaune, celà signifie que ces "
                                       "lettres sont présentes "},
                                  {28, "KADRO est une adaptation du jeu télévisé VEZAL."}};
    QTest::newRow("commandes") << "Memo_commandes" << TForm_aide::Lignes_commandes() << 35
                               << QMap<int, QString>{{0, "LES COMMANDES :"},
                                                     {8, "La croix verte   ------>   accès à l'aide"},
                                                     {33, "*Perso = KADRO n'utilise que les mots de votre dictionnaire perso."},
                                                     {34, ""}};
  }
  void textes() {
    QFETCH(QString, memo);
    QFETCH(QStringList, texte);
    QFETCH(int, nombre);
    using Reperes = QMap<int, QString>;
    QFETCH(Reperes, reperes);
    QCOMPARE(texte.size(), nombre);
    for (auto r = reperes.cbegin(); r != reperes.cend(); ++r) QCOMPARE(texte[r.key()], r.value());
    TForm_aide f;
    auto* m = f.findChild<QPlainTextEdit*>(memo);
    QVERIFY(m);
    QCOMPARE(lignes_de(m), texte);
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
    // A tool window of the stage, kept above it alone.
    QVERIFY(f.windowFlags() & Qt::Tool);
    QVERIFY(!(f.windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(f.parentWidget(), Scene::Instance());
    QCOMPARE(f.Label2->text(), Auteurs::Adresse_contact);
    QVERIFY(f.Label2->font().underline());
    QCOMPARE(f.Label_regle->text(), QString("la règle du jeu"));
    QCOMPARE(f.Memo_bienvenue->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f.Memo_bienvenue->font().pixelSize(), 19);
    QVERIFY(f.Memo_bienvenue->font().bold());
    QCOMPARE(f.Memo_Regle->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(f.Memo_commandes->font().pixelSize(), 11);
    QVERIFY(!f.Image1->pixmap().isNull());
    // The close button some window managers draw does what OK does: the
    // next showing opens on the welcome text again.
    f.show();
    QTest::mouseClick(f.Label_regle, Qt::LeftButton);
    QVERIFY(!f.close());
    QVERIFY(!f.isVisible());
    f.show();
    QCOMPARE(visible(f), QString("Memo_bienvenue"));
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

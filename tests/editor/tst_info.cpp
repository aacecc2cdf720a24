// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's information window: its texts, the link to the authors and
// the colours of its two links.
#include <QtTest>

#include "banc_editeur.h"
#include "editor/info.h"
#include "platform/controles.h"
#include "platform/plateforme.h"
#include "assets/auteurs.h"
#include "platform/systeme.h"

namespace {
const QColor Blanc(255, 255, 255);
const QColor Rouge(255, 0, 0);
const QColor Bordeaux(128, 0, 0);
const QColor Bleu(0, 0, 255);
}  // namespace

// Each slot builds its own window, so a failure in one leaves no changed TInfo to the next. The
// link opener set through Systeme is not tied to a window, so the slot that replaces it must also
// clear it.
class TestInfo : public QObject {
  Q_OBJECT

  Etiquette* controle(TInfo& info, const char* nom) {
    // The search goes by object name through the whole child tree. A missing name aborts the
    // entire run through qFatal, so callers can use the result without a null test.
    auto* e = info.findChild<Etiquette*>(QString::fromLatin1(nom));
    if (!e) qFatal("no control %s", nom);
    return e;
  }

private slots:
  // Qt Test runs this slot once before the others, so the platform is set up before the first
  // window is built.
  void initTestCase() { Initialiser_plateforme(); }

  void fenetreEtTextes() {
    TInfo info;
    QCOMPARE(info.objectName(), QStringLiteral("Info"));
    QCOMPARE(info.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(info.size(), QSize(536, 263));
    QCOMPARE(info.frameGeometry().topLeft(), QPoint(152, 163));
    QVERIFY(info.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!info.isVisible());
    QCOMPARE(controle(info, "Label1")->text(), QStringLiteral("Dictionnaire personnel KADRO"));
    QCOMPARE(controle(info, "Label1")->pos(), QPoint(32, 8));
    // The title and the address are never cut.
    for (const char* nom : {"Label1", "Label2", "Label3"}) {
      Etiquette* e = controle(info, nom);
      // The label's name is the failure message, since the loop would otherwise not tell which of
      // the three was too narrow.
      QVERIFY2(e->width() >= e->fontMetrics().horizontalAdvance(e->text()), nom);
    }
    QCOMPARE(controle(info, "Label3")->text(), QStringLiteral("Pour toute information, contactez nous !"));
    QCOMPARE(controle(info, "Label2")->text(), Auteurs::Adresse_contact);
    QCOMPARE(controle(info, "Label2")->pos(), QPoint(168, 224));
    QVERIFY(controle(info, "Label2")->font().underline());
    QCOMPARE(controle(info, "Label4")->text(), QStringLiteral("Ok"));
    QCOMPARE(controle(info, "Label4")->geometry(), QRect(496, 232, 28, 24));
    QCOMPARE(controle(info, "Image1")->geometry(), QRect(216, 120, 105, 89));
    QVERIFY(controle(info, "Image1")->movie() != nullptr);
  }

  void lienVersLesAuteurs() {
    TInfo info;
    QStringList ouverts;
    // The opener only records the address. It holds ouverts by reference, so it must not outlive
    // this slot.
    Systeme::Definir_ouvreur_liens([&](const QString& a) { ouverts << a; });
    QTest::mouseClick(controle(info, "Label2"), Qt::LeftButton);
    // Cleared before the comparison, because a failing QCOMPARE returns at once and would leave an
    // opener pointing to a dead list.
    Systeme::Definir_ouvreur_liens({});
    // Comparing whole lists also checks the count: one click must open exactly one link.
    QCOMPARE(ouverts, QStringList{QStringLiteral("mailto:") + Auteurs::Adresse_contact +
                                  QStringLiteral("?subject=Info KADRO")});
  }

  // "Ok" hides the window; the "?" of the editor shows the same window
  // again, never a second one, and its "Ok" still closes it.
  void okCacheEtRevient() {
    Banc_editeur banc(Fichier_perso({"MAISON"}));
    TForm1& f = *banc.form;
    f.show();
    Etiquette* point = banc.controle<Etiquette>("Label6");
    TInfo* info = f.Info();
    QVERIFY(!info->isVisible());
    QTest::mouseClick(point, Qt::LeftButton);
    QVERIFY(info->isVisible());
    QTest::mouseClick(controle(*info, "Label4"), Qt::LeftButton);
    QVERIFY(!info->isVisible());
    QVERIFY(f.isVisible());
    QTest::mouseClick(point, Qt::LeftButton);
    QCOMPARE(f.Info(), info);
    QVERIFY(info->isVisible());
    int fenetres = 0;
    // Each match adds 1. Hidden top-level windows are listed too, so a second window would be
    // counted even if never shown.
    for (QWidget* w : QApplication::topLevelWidgets()) fenetres += w->objectName() == "Info";
    QCOMPARE(fenetres, 1);
    QTest::mouseClick(controle(*info, "Label4"), Qt::LeftButton);
    QVERIFY(!info->isVisible());
  }

  void couleursDesLiens() {
    TInfo info;
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    Etiquette* label2 = controle(info, "Label2");
    Etiquette* label4 = controle(info, "Label4");
    // Before any mouse move "Ok" is already red; it turns Bordeaux only once the mouse passes over
    // the window's background.
    QCOMPARE(label2->Couleur_texte(), Bleu);
    QCOMPARE(label4->Couleur_texte(), Rouge);
    QTest::mouseMove(label2, {20, 10});
    QCOMPARE(label2->Couleur_texte(), Blanc);
    // Over the title and the picture the links keep their colours.
    QTest::mouseMove(controle(info, "Label1"), {100, 10});
    QTest::mouseMove(controle(info, "Image1"), {50, 40});
    QCOMPARE(label2->Couleur_texte(), Blanc);
    // A bare point of the window, unlike the label and picture above, resets both links.
    QTest::mouseMove(&info, {10, 150});
    QCOMPARE(label2->Couleur_texte(), Bleu);
    QCOMPARE(label4->Couleur_texte(), Bordeaux);
    QTest::mouseMove(label4, {10, 10});
    QCOMPARE(label4->Couleur_texte(), Rouge);
    QTest::mouseMove(&info, {12, 150});
    QCOMPARE(label4->Couleur_texte(), Bordeaux);
  }
};

// Creates the application object that widgets need, then runs the private slots in the order
// declared.
QTEST_MAIN(TestInfo)
#include "tst_info.moc"

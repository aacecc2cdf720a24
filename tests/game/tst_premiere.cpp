// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen: its controls where the player expects them, the start-up
// work of its creation (word table, pointer), what it offers when that work
// fails, the hover captions and the link's colour, and its three icons.
#include <QtTest>

#include <QApplication>
#include <QFontMetrics>

#include <memory>

#include "game/fenetres.h"
#include "game/form_debut.h"
#include "game/form_premiere.h"
#include "game/windows/form_aide.h"
#include "outils_test.h"
#include "platform/boites.h"
#include "platform/horloge.h"
#include "platform/scene.h"
#include "platform/plateforme.h"
#include "assets/auteurs.h"
#include "platform/systeme.h"
#include "words/table_mots.h"

namespace {
struct Boite {
  QString titre, texte;
  Genre_boite genre;
};

const QColor Sentinelle(0x12, 0x34, 0x56);
}  // namespace

class TestPremiere : public QObject {
  Q_OBJECT

  std::unique_ptr<test::Dossier_de_travail> dossier;
  QList<Boite> boites;
  QStringList liens;

  // A program folder with the committed word list, or with what the test puts there.
  void preparer_dossier(bool avec_mots = true) {
    dossier = std::make_unique<test::Dossier_de_travail>();
    if (avec_mots) QVERIFY(QFile::copy(KADRO_SOURCE_DIR "/assets/mots", dossier->chemin("mots")));
    Systeme::Definir_repertoire_programme(dossier->path());
  }

  static QWidget* trouver(QWidget* w, const char* nom) {
    return w->findChild<QWidget*>(QString::fromLatin1(nom));
  }

private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("SOLBRA"));
    Initialiser_plateforme();
    Definir_intercepteur_boites([this](Genre_boite g, const QString& titre, const QString& texte) {
      boites.append({titre, texte, g});
    });
    Systeme::Definir_ouvreur_liens([this](const QString& l) { liens << l; });
  }

  void init() {
    boites.clear();
    liens.clear();
    Table_mots = Table_mots_t{};
    // Every title screen shows the pointer once: back to the count of a fresh start.
    Systeme::Retablir_pointeur();
    while (Systeme::Compte_pointeur() > 0) Systeme::Masquer_pointeur();
  }

  void cleanup() {
    Systeme::Definir_repertoire_programme({});
    dossier.reset();
  }

  void controlesEnPlace_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Image_fond") << "Image_fond" << QRect(97, 0, 600, 581);
    QTest::newRow("ScrollingTextBmp1") << "ScrollingTextBmp1" << QRect(144, 72, 497, 321);
    QTest::newRow("Label_web") << "Label_web" << QRect(192, 440, 401, 36);
    QTest::newRow("Image_aide") << "Image_aide" << QRect(736, 16, 33, 33);
    QTest::newRow("Image_jouer") << "Image_jouer" << QRect(736, 511, 33, 33);
    QTest::newRow("Image_quitter") << "Image_quitter" << QRect(32, 511, 33, 33);
    QTest::newRow("Panel1") << "Panel1" << QRect(144, 72, 497, 321);
    QTest::newRow("Image4") << "Image4" << QRect(200, 352, 113, 89);
  }
  void controlesEnPlace() {
    QFETCH(QString, nom);
    QFETCH(QRect, place);
    preparer_dossier();
    TForm_premiere f;
    QWidget* w = f.findChild<QWidget*>(nom);
    QVERIFY2(w, qPrintable(nom));
    QCOMPARE(w->geometry(), place);
    QCOMPARE(f.geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(f.parentWidget(), Scene::Instance()->Ecran());
    QCOMPARE(f.palette().color(QPalette::Window), QColor(Qt::black));
  }

  void libellesEtPolices_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<QColor>("couleur");
    QTest::addColumn<QString>("legende");
    const QColor blanc(Qt::white);
    QTest::newRow("Label_aide") << "Label_aide" << QPoint(731, 48) << 19 << QColor(0, 255, 0) << "";
    QTest::newRow("Label_jouer") << "Label_jouer" << QPoint(728, 544) << 19 << QColor(0, 0, 255) << "";
    QTest::newRow("Label_quitter") << "Label_quitter" << QPoint(16, 544) << 19 << QColor(255, 0, 0) << "";
    QTest::newRow("Label2") << "Label2" << QPoint(88, 8) << 29 << blanc << "Bienvenue dans KADRO";
    QTest::newRow("Label5") << "Label5" << QPoint(96, 64) << 16 << blanc
                            << "KADRO est un jeu de mots, à 1 ou 2 joueurs";
    QTest::newRow("Label6") << "Label6" << QPoint(80, 104) << 16 << blanc
                            << "Il vous faudra trouver des mots de 6,7 ou 8 lettres";
    QTest::newRow("Label7") << "Label7" << QPoint(72, 144) << 16 << blanc
                            << "parmi plus de 20 000 mots en un minimum de temps";
    QTest::newRow("Label8") << "Label8" << QPoint(40, 208) << 16 << blanc
                            << "N'oubliez pas de consulter l'aide pour connaître la règle du jeu";
    QTest::newRow("Label9") << "Label9" << QPoint(176, 248) << 19 << blanc << "Bonne Chance !!";
    QTest::newRow("Label12") << "Label12" << QPoint(184, 320) << 19 << blanc << "Une réalisation :";
  }
  void libellesEtPolices() {
    QFETCH(QString, nom);
    QFETCH(QPoint, place);
    QFETCH(int, hauteur);
    QFETCH(QColor, couleur);
    QFETCH(QString, legende);
    preparer_dossier();
    TForm_premiere f;
    auto* e = f.findChild<Etiquette*>(nom);
    QVERIFY2(e, qPrintable(nom));
    QCOMPARE(e->pos(), place);
    QCOMPARE(e->font().pixelSize(), hauteur);
    QCOMPARE(QFontInfo(e->font()).family(), QFontInfo(Arial(hauteur)).family());
    QCOMPARE(e->Couleur_texte(), couleur);
    QCOMPARE(e->Legende(), legende);
    // The introduction text lives in the panel that the rolling area paints.
    if (nom.startsWith("Label") && nom.size() <= 7) QCOMPARE(e->parentWidget(), f.Panel1);
  }

  void lienVersLesAuteurs() {
    preparer_dossier();
    TForm_premiere f;
    QVERIFY(f.Label_web->Legende().endsWith(QStringLiteral("sur le WEB")));
    QVERIFY(f.Label_web->Legende().contains(Auteurs::Nom));
    QCOMPARE(f.Label_web->font().pixelSize(), 32);
    QCOMPARE(f.Label_web->Couleur_texte(), QColor(Qt::white));
    QCOMPARE(f.Label_web->Couleur_fond().alpha(), 0);
    // The whole caption is drawn inside the label's 401 x 36.
    QFontMetrics m(f.Label_web->font());
    QVERIFY(m.horizontalAdvance(f.Label_web->Legende()) <= 401);
    QVERIFY(m.height() <= 36);
    f.show();
    QTest::mouseClick(f.Label_web, Qt::LeftButton);
    QCOMPARE(liens, QStringList{Auteurs::Page_web});
  }

  void creationReussie() {
    preparer_dossier();
    Systeme::Masquer_pointeur();  // as the splash leaves it
    TForm_premiere f;
    QVERIFY(boites.isEmpty());
    QCOMPARE(Systeme::Compte_pointeur(), 0);
    QCOMPARE(QDir::currentPath(), QDir(dossier->path()).canonicalPath());
    QCOMPARE(QString::fromStdString(Table_mots.mots[0]).isEmpty(), false);
    QCOMPARE(QString::fromStdString(Table_mots.mots[Nombre_mots_integres - 1]).isEmpty(), false);
    for (QWidget* w : {static_cast<QWidget*>(f.Image_fond), static_cast<QWidget*>(f.ScrollingTextBmp1),
                       static_cast<QWidget*>(f.Label_web), static_cast<QWidget*>(f.Image_jouer),
                       static_cast<QWidget*>(f.Image_quitter), static_cast<QWidget*>(f.Label_jouer),
                       static_cast<QWidget*>(f.Label_quitter), static_cast<QWidget*>(f.Image_aide),
                       static_cast<QWidget*>(f.Label_aide)})
      QVERIFY2(w->isVisibleTo(&f), qPrintable(w->objectName()));
    QVERIFY(!f.Panel1->isVisibleTo(&f));
    QVERIFY(f.ScrollingTextBmp1->Actif());
  }

  void texteQuiDefile() {
    preparer_dossier();
    TForm_premiere f;
    f.show();
    // Starts just below the area and climbs one pixel a step.
    const int debut = f.ScrollingTextBmp1->Decalage();
    QCOMPARE(debut, 321);
    QTRY_VERIFY_WITH_TIMEOUT(f.ScrollingTextBmp1->Decalage() < debut - 5, 2000);
    // The whole introduction, from the title to the logo, is rolled.
    QVERIFY(f.ScrollingTextBmp1->Hauteur_bloc() >= 352 + 89 - 8);
  }

  void creationEnEchec_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("texte");
    QTest::newRow("no word list") << "absent" << "Fichier introuvable.";
    QTest::newRow("short word list") << "court" << "Lecture au delà de la fin de fichier.";
    QTest::newRow("no program folder") << "dossier" << "Fichier introuvable.";
  }
  void creationEnEchec() {
    QFETCH(QString, cas);
    QFETCH(QString, texte);
    preparer_dossier(false);
    if (cas == "court") {
      QFile complet(KADRO_SOURCE_DIR "/assets/mots");
      QVERIFY(complet.open(QIODevice::ReadOnly));
      test::ecrire(dossier->chemin("mots"), complet.read(16 * 1000 + 7));
    }
    if (cas == "dossier") Systeme::Definir_repertoire_programme(dossier->chemin("disparu"));
    Systeme::Masquer_pointeur();
    TForm_premiere f;
    QCOMPARE(boites.size(), 1);
    QCOMPARE(boites[0].texte, texte);
    QCOMPARE(boites[0].titre, QStringLiteral("SOLBRA"));
    QCOMPARE(boites[0].genre, Genre_boite::Erreur);
    // The player can still leave, and sees the pointer to do it.
    QVERIFY(f.Image_quitter->isVisibleTo(&f));
    QVERIFY(f.Label_quitter->isVisibleTo(&f));
    QCOMPARE(Systeme::Compte_pointeur(), 0);
    // What needs the words stays away.
    QVERIFY(!f.Image_jouer->isVisibleTo(&f));
    QVERIFY(!f.Image_fond->isVisibleTo(&f));
    QVERIFY(!f.ScrollingTextBmp1->Actif());
  }

  void survols_data() {
    QTest::addColumn<QString>("sous");  // the control under the pointer, or the window
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("jouer");
    QTest::addColumn<QString>("quitter");
    QTest::addColumn<QString>("aide");
    QTest::addColumn<QColor>("web");
    // Every caption starts as "?" and the link in a colour of the test's own,
    // so each rule shows what it touches and what it leaves alone.
    const QColor inchange = Sentinelle;
    QTest::newRow("Jouer") << "Image_jouer" << QPoint(752, 527) << "Jouer" << "" << "?" << inchange;
    QTest::newRow("Quitter") << "Image_quitter" << QPoint(48, 527) << "" << "Quitter" << "?" << inchange;
    QTest::newRow("Aide") << "Image_aide" << QPoint(752, 32) << "?" << "?" << "Aide" << inchange;
    QTest::newRow("link") << "Label_web" << QPoint(390, 458) << "?" << "?" << "?" << QColor(0, 0, 255);
    QTest::newRow("background") << "Form_premiere" << QPoint(40, 300) << "" << "" << "" << QColor(Qt::white);
    QTest::newRow("picture") << "Image_fond" << QPoint(120, 300) << "" << "" << "" << QColor(Qt::white);
    QTest::newRow("rolling text") << "ScrollingTextBmp1" << QPoint(390, 230) << "" << "" << ""
                                  << QColor(Qt::white);
    // The captions have no handler of their own: the pointer slid from an
    // icon onto its caption leaves every caption as it was.
    QTest::newRow("Jouer caption") << "Label_jouer" << QPoint(731, 552) << "?" << "?" << "?" << inchange;
    QTest::newRow("Quitter caption") << "Label_quitter" << QPoint(19, 552) << "?" << "?" << "?" << inchange;
    QTest::newRow("Aide caption") << "Label_aide" << QPoint(734, 56) << "?" << "?" << "?" << inchange;
  }
  void survols() {
    QFETCH(QString, sous);
    QFETCH(QPoint, point);
    QFETCH(QString, jouer);
    QFETCH(QString, quitter);
    QFETCH(QString, aide);
    QFETCH(QColor, web);
    preparer_dossier();
    TForm_premiere f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.Label_jouer->Legende("?");
    f.Label_quitter->Legende("?");
    f.Label_aide->Legende("?");
    f.Label_web->Couleur_texte(Sentinelle);
    QWidget* cible = f.childAt(point);
    QCOMPARE(cible ? cible->objectName() : QStringLiteral("Form_premiere"), sous);
    // A real pointer move, so the event travels as it does on screen.
    QTest::mouseMove(&f, point);
    QTRY_COMPARE(f.Label_jouer->Legende(), jouer);
    QCOMPARE(f.Label_quitter->Legende(), quitter);
    QCOMPARE(f.Label_aide->Legende(), aide);
    QCOMPARE(f.Label_web->Couleur_texte(), web);
  }

  void jouerEtAide() {
    preparer_dossier();
    TForm_premiere f;
    Form_debut = new TForm_debut;
    Form_aide = new TForm_aide;
    f.show();
    QTest::mouseClick(f.Image_jouer, Qt::LeftButton);
    QVERIFY(Form_debut->isVisible());
    QVERIFY(!Form_aide->isVisible());
    QTest::mouseClick(f.Image_aide, Qt::LeftButton);
    QVERIFY(Form_aide->isVisible());
    // Covered by the setup screen, the text is still under way, asleep.
    QVERIFY(f.ScrollingTextBmp1->Actif());
    QVERIFY(!f.ScrollingTextBmp1->Eveille());
    delete Form_aide;
    delete Form_debut;
    Form_aide = nullptr;
    Form_debut = nullptr;
  }

  void texteCouvertPuisRevu() {
    // On a game clock that moves only when the test says so.
    preparer_dossier();
    Horloge::figer();
    TForm_premiere f;
    Form_debut = new TForm_debut;
    Form_aide = new TForm_aide;
    TScrollingTextBmp* texte = f.ScrollingTextBmp1;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // 10 ms a step from just below the area; a whole roll is 321 pixels
    // more than the block's height.
    const int tour = 321 + texte->Hauteur_bloc();
    QVERIFY(tour > 321 + 400);
    Horloge::avancer(1500);
    QTRY_COMPARE(texte->Decalage(), 321 - 150);

    // The help window leaves the text in view: it rolls on.
    QTest::mouseClick(f.Image_aide, Qt::LeftButton);
    QVERIFY(Form_aide->isVisible());
    QVERIFY(!f.Couverte());
    QVERIFY(texte->Eveille());
    Horloge::avancer(200);
    QTRY_COMPARE(texte->Decalage(), 321 - 170);
    Form_aide->close();

    // Under the setup screen it takes no step, whatever the time.
    QTest::mouseClick(f.Image_jouer, Qt::LeftButton);
    QVERIFY(Form_debut->isVisible());
    QVERIFY(f.Couverte());
    QVERIFY(!texte->Eveille());
    Horloge::avancer(2 * tour * 10 + 4560);
    QTest::qWait(50);
    QCOMPARE(texte->Decalage(), 321 - 170);

    // The setup screen's Quitter: the title screen shows again with the
    // text where two whole rolls and 456 steps more have brought it.
    Form_debut->close();
    QVERIFY(!f.Couverte());
    QCOMPARE(texte->Decalage(), 321 - 170 - 456);
    QVERIFY(texte->Eveille());
    Horloge::avancer(10);
    QTRY_COMPARE(texte->Decalage(), 321 - 170 - 457);

    // Through the restart below the bottom edge as well.
    Form_debut->Montrer();
    QVERIFY(!texte->Eveille());
    Horloge::avancer((tour - 627 + 5) * 10);
    Form_debut->close();
    QCOMPARE(texte->Decalage(), 321 - 5);

    Horloge::liberer();
    delete Form_aide;
    delete Form_debut;
    Form_aide = nullptr;
    Form_debut = nullptr;
  }

  void quitterFinitLaBoucle() {
    preparer_dossier();
    TForm_premiere f;
    f.show();
    QTimer::singleShot(0, &f, [&f] { QTest::mouseClick(f.Image_quitter, Qt::LeftButton); });
    // Should Quitter fail to end the loop, the test ends it with another code.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!f.ScrollingTextBmp1->Actif());
  }

  void fermerLaFenetrePrincipaleFinitLaBoucle() {
    preparer_dossier();
    TForm_premiere f;
    f.show();
    QTimer::singleShot(0, &f, [&f] { f.close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }
};

int main(int argc, char* argv[]) {
  Preparer_plateforme();
  QApplication application(argc, argv);
  TestPremiere t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_premiere.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// KADRO's start-up: the screen check and its refusal, the splash, the five
// windows in the order their creations need, errors that do not stop the
// start, and the end of the program by Quitter with the desktop given back.
#include <QtTest>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "game/board/form_jeu6.h"
#include "game/demarrage.h"
#include "game/fenetres.h"
#include "game/form_debut.h"
#include "game/form_premiere.h"
#include "game/splash.h"
#include "outils_sequence.h"
#include "outils_test.h"
#include "platform/boites.h"
#include "platform/horloge.h"
#include "platform/plateforme.h"
#include "platform/scene.h"
#include "platform/systeme.h"
#include "words/table_mots.h"

namespace {
const char* const Mode_enfant = "-demarrage-enfant";

// Run in a child process on a screen of the test's size: the whole start-up,
// with its boxes written out instead of shown.
int enfant(int argc, char* argv[]) {
  Preparer_plateforme();
  QApplication application(argc, argv);
  Initialiser_plateforme();
  Definir_intercepteur_boites([](Genre_boite, const QString& titre, const QString& texte) {
    std::printf("BOITE|%s|%s\n", qPrintable(titre), qPrintable(texte));
  });
  const int code = Demarrer_kadro(application);
  std::printf("CODE=%d FENETRES=%d POINTEUR=%d\n", code, int(QApplication::topLevelWidgets().size()),
              Systeme::Compte_pointeur());
  return 0;
}

struct Boite {
  QString titre, texte;
};

// Notes each step of the fades as it is painted: which fade, and when
// (game milliseconds from the witness's making).
class Temoin_fondus : public QObject {
public:
  struct Pas {
    int fondu;
    double ms;
  };
  explicit Temoin_fondus(const QList<THarmFade*>& fondus) : fondus_(fondus), vus_(fondus.size(), 0) {
    for (THarmFade* f : fondus_) f->installEventFilter(this);
    debut_ = Horloge::maintenant_exact();
  }
  bool eventFilter(QObject* objet, QEvent* e) override {
    // Compared as objects: the event may come while a fade is being destroyed,
    // when it is no longer a THarmFade.
    int i = -1;
    for (int k = 0; k < fondus_.size(); ++k)
      if (static_cast<QObject*>(fondus_[k]) == objet) i = k;
    // A fade also repaints when the one above it does; only a new picture is a step.
    if (e->type() == QEvent::Paint && i >= 0 && fondus_[i]->Affiche().cacheKey() != vus_[i]) {
      vus_[i] = fondus_[i]->Affiche().cacheKey();
      pas.append({i, Horloge::maintenant_exact() - debut_});
    }
    return false;
  }
  QList<Pas> pas;

private:
  QList<THarmFade*> fondus_;
  QList<qint64> vus_;
  double debut_ = 0;
};

void copier_fichiers_du_jeu(const QString& vers) {
  for (const char* f : {"mots", "data", "perso"}) {
    const QString source = QStringLiteral(KADRO_BIN_DIR "/") + f;
    if (QFile::exists(source)) QFile::copy(source, vers + "/" + f);
  }
}

bool outil_present(const QString& nom) { return !QStandardPaths::findExecutable(nom).isEmpty(); }
}  // namespace

class TestDemarrage : public QObject {
  Q_OBJECT

  QList<Boite> boites;
  std::unique_ptr<test::Dossier_de_travail> dossier;

  void remettre_pointeur() {
    Systeme::Retablir_pointeur();
    while (Systeme::Compte_pointeur() > 0) Systeme::Masquer_pointeur();
  }

private slots:
  void initTestCase() {
    Initialiser_plateforme();
    Definir_intercepteur_boites(
        [this](Genre_boite, const QString& titre, const QString& texte) { boites.append({titre, texte}); });
    Systeme::Definir_ouvreur_liens([](const QString&) {});
  }

  void init() {
    boites.clear();
    Table_mots = Table_mots_t{};
    Mots_disponibles = 0;
    remettre_pointeur();
    dossier = std::make_unique<test::Dossier_de_travail>();
    copier_fichiers_du_jeu(dossier->path());
    Systeme::Definir_repertoire_programme(dossier->path());
  }

  void cleanup() {
    Definir_observateur_creation({});
    Horloge::accelerer(1);
    Detruire_fenetres();
    Detruire_splash();
    Systeme::Definir_repertoire_programme({});
    dossier.reset();
  }

  void tailleEcran_data() {
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("accepte");
    // The stage of 800 x 600 stands on any monitor that can hold it.
    QTest::newRow("800x600") << QSize(800, 600) << true;
    QTest::newRow("1024x768") << QSize(1024, 768) << true;
    QTest::newRow("801x600") << QSize(801, 600) << true;
    QTest::newRow("640x480") << QSize(640, 480) << false;
    QTest::newRow("800x599") << QSize(800, 599) << false;
    QTest::newRow("799x1200") << QSize(799, 1200) << false;
  }
  void tailleEcran() {
    QFETCH(QSize, taille);
    QFETCH(bool, accepte);
    QCOMPARE(Ecran_accepte(taille), accepte);
  }

  void refusSurUnAutreEcran_data() {
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::newRow("799x600") << 799 << 600;
    QTest::newRow("800x599") << 800 << 599;
    QTest::newRow("640x480") << 640 << 480;
  }
  void refusSurUnAutreEcran() {
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QTemporaryDir config;
    test::ecrire(config.filePath("ecran.json"),
                 QStringLiteral(R"({"synchronousWindowSystemEvents": true, "screens": [{"name": "E", "x": 0,
                 "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(largeur)
                     .arg(hauteur)
                     .toUtf8());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.filePath("ecran.json"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {Mode_enfant});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
    const QString sortie = QString::fromUtf8(p.readAllStandardOutput());
    const QString programme = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // One box with the program file's name as caption, then the end: no
    // splash, no window, the pointer untouched.
    QCOMPARE(sortie, QStringLiteral("BOITE|%1|Relancez SOLBRA en 800x600, Merci!!\n"
                                    "CODE=0 FENETRES=0 POINTEUR=0\n")
                         .arg(programme));
  }

  void refusDuProgrammeSousX_data() {
    QTest::addColumn<QString>("taille");
    QTest::newRow("640x480") << "640x480";
    QTest::newRow("800x599") << "800x599";
  }
  void refusDuProgrammeSousX() {
    // The real program on a real X server: the box waits for its OK, alone on
    // screen, and the program then ends with code 0.
    QFETCH(QString, taille);
    for (const char* outil : {"Xvfb", "xdotool"})
      if (!outil_present(outil)) QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(outil)));
    // The server picks a free display number itself, one whose lock file
    // and sockets it can all have (the abstract one too, which a server of
    // another mount namespace holds while its files are out of sight here),
    // and writes it on its standard output once it listens. No reset, or the
    // server would refuse connections each time the last client leaves.
    QProcess xvfb;
    xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", taille + "x24", "-nolisten", "tcp", "-noreset"});
    QVERIFY(xvfb.waitForStarted());
    const auto arreter = qScopeGuard([&xvfb] {
      xvfb.terminate();
      if (!xvfb.waitForFinished(5000)) xvfb.kill(), xvfb.waitForFinished(5000);
    });
    QElapsedTimer attente;
    attente.start();
    while (!xvfb.canReadLine() && xvfb.state() == QProcess::Running && attente.elapsed() < 30000)
      xvfb.waitForReadyRead(1000);
    const QString affichage = QString::fromLatin1(xvfb.readLine()).trimmed();
    bool nombre = false;
    affichage.toInt(&nombre);
    QVERIFY2(nombre, qPrintable("no X server could start: " + xvfb.readAllStandardError()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.insert("DISPLAY", ":" + affichage);
    auto xdotool = [&env](const QStringList& arguments) {
      QProcess x;
      x.setProcessEnvironment(env);
      x.start("xdotool", arguments);
      x.waitForFinished(5000);
      return QString::fromLatin1(x.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    };

    // The server answers, with the screen of the test's size.
    QTRY_COMPARE_WITH_TIMEOUT(xdotool({"getdisplaygeometry"}).value(0), QString(taille).replace('x', ' '), 10000);

    QProcess kadro;
    kadro.setProcessEnvironment(env);
    kadro.setWorkingDirectory(dossier->path());
    kadro.start(QStringLiteral(KADRO_BIN_DIR "/kadro"));
    QVERIFY(kadro.waitForStarted());
    QStringList boite;
    QTRY_VERIFY2_WITH_TIMEOUT(!(boite = xdotool({"search", "--onlyvisible", "--name", "^kadro$"})).isEmpty(),
                              qPrintable(":" + affichage + " " + kadro.readAllStandardError()), 10000);
    // Nothing else came up: no splash, no title screen.
    QTest::qWait(300);
    QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "."}), boite);
    QCOMPARE(kadro.state(), QProcess::Running);
    xdotool({"windowfocus", "--sync", boite.first()});
    xdotool({"key", "--clearmodifiers", "Return"});
    QVERIFY(kadro.waitForFinished(5000));
    QCOMPARE(kadro.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kadro.exitCode(), 0);
  }

  void splash() {
    auto* s = new TFSplash;
    FSplash = s;
    // A failed check leaves no splash behind for the tests after this one.
    const auto fin = qScopeGuard([] { Detruire_splash(); });
    QCOMPARE(s->parentWidget(), Scene::Instance()->Ecran());
    QCOMPARE(s->geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(s->palette().color(QPalette::Window), QColor(Qt::black));
    struct Attendu {
      THarmFade* fondu;
      QRect place;
      int blend;
      QSize image;
      bool visible;
    };
    const Attendu attendus[] = {{s->HarmFade1, {0, 0, 800, 600}, 50, {0, 0}, true},
                                {s->HarmFade2, {104, 248, 612, 88}, 32, {612, 88}, false},
                                {s->HarmFade3, {304, 192, 200, 169}, 32, {200, 169}, false}};
    QVERIFY(test::finir(s->Montrer_tout_de_suite()));
    // Shown: the pointer hidden once and the desktop taken as the first picture.
    QCOMPARE(Systeme::Compte_pointeur(), -1);
    QCOMPARE(s->HarmFade1->PicFrom.size(), QSize(800, 600));
    for (const Attendu& a : attendus) {
      QCOMPARE(a.fondu->geometry(), a.place);
      QCOMPARE(a.fondu->BlendRate, a.blend);
      QCOMPARE(a.fondu->MsecPerFrame, 25);
      QCOMPARE(a.fondu->StretchToFit, false);
      QCOMPARE(a.fondu->ColorTo, QColor(Qt::black));
      QCOMPARE(a.fondu->ColorFrom, QColor(Qt::black));
      QCOMPARE(a.fondu->PicTo.size(), a.image);
      QCOMPARE(a.fondu->isVisible(), a.visible);
    }

    // On the stopped game clock, moved by hand a millisecond at a time: each
    // step comes at its exact time, whatever the machine's load.
    Horloge::figer();
    const auto liberer = qScopeGuard([] { Horloge::liberer(); });
    Temoin_fondus temoin({s->HarmFade1, s->HarmFade2, s->HarmFade3});
    Sequences animation;
    animation.Lancer(s->Jouer_animation());
    int ms = 0;
    while (animation.En_cours() > 0 && ms < 10000) {
      Horloge::avancer(1);
      ++ms;
    }
    QCOMPARE(animation.En_cours(), 0);
    // 1 s, the desktop's 51 steps, then twice 33 steps, 1 s and 33 steps.
    QCOMPARE(ms, 1000 + 51 * 25 + 2 * (33 * 25 + 1000 + 33 * 25));
    // The desktop fades out, then the banner fades in and out, then the
    // logo: each step reaches the screen in that order.
    QList<int> fondus;
    for (const auto& p : temoin.pas) fondus << p.fondu;
    QCOMPARE(fondus, QList<int>(51, 0) + QList<int>(66, 1) + QList<int>(66, 2));
    // A pause of 1 s before the desktop fades, with the banner whole, and
    // with the logo whole; 25 ms from each step to the next anywhere else.
    QCOMPARE(qRound(temoin.pas[0].ms), 1000);
    for (int i = 1; i < temoin.pas.size(); ++i) {
      const int ecart = qRound(temoin.pas[i].ms - temoin.pas[i - 1].ms);
      const bool pause = i == 51 + 33 || i == 51 + 66 + 33;
      QVERIFY2(ecart == (pause ? 1000 + 25 : 25), qPrintable(QStringLiteral("step %1: %2 ms").arg(i).arg(ecart)));
    }
    QCOMPARE(s->HarmFade1->Etapes_derniere_operation(), 51);
    QCOMPARE(s->HarmFade2->Etapes_derniere_operation(), 33);
    QCOMPARE(s->HarmFade3->Etapes_derniere_operation(), 33);
    // Every fade ends black: the desktop gone, banner and logo faded out again.
    for (const Attendu& a : attendus) {
      QVERIFY(a.fondu->isVisible());
      const QImage& vu = a.fondu->Affiche();
      QCOMPARE(vu.pixelColor(vu.width() / 2, vu.height() / 2), QColor(Qt::black));
    }
    Detruire_splash();
    QCOMPARE(FSplash, nullptr);
  }

  void ordreDeCreation() {
    QStringList ordre;
    bool mots_avant_reglages = false;
    Definir_observateur_creation([&](const char* fenetre) {
      ordre << fenetre;
      if (QLatin1String(fenetre) == QLatin1String("Form_param"))
        mots_avant_reglages = !Table_mots.mots[0].empty() && !Table_mots.mots[Nombre_mots_integres - 1].empty();
    });
    Donner_titre_application();
    Creer_fenetres();
    QCOMPARE(ordre, QStringList({"Form_premiere", "Form_debut", "Form_jeu6", "Form_param", "Form_aide"}));
    QVERIFY(mots_avant_reglages);
    // The settings window counted the words that the title screen loaded.
    QVERIFY(Mots_disponibles > 0);
    QVERIFY(Form_premiere && Form_debut && Form_jeu6 && Form_param && Form_aide);
    QVERIFY(Form_premiere->isVisible());
    // The stage is the one window shown, and the title screen the one screen in it.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != Scene::Instance()) QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    for (QWidget* w : std::initializer_list<QWidget*>{Form_debut, Form_jeu6}) QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(boites.isEmpty());
    Detruire_fenetres();
    QVERIFY(!Form_premiere && !Form_debut && !Form_jeu6 && !Form_param && !Form_aide);
  }

  void demarrageComplet_data() {
    QTest::addColumn<QString>("mots");
    QTest::addColumn<QStringList>("textes");
    QTest::newRow("with the word list") << "entier" << QStringList{};
    QTest::newRow("no word list") << "absent" << QStringList{"Fichier introuvable."};
    QTest::newRow("short word list") << "court" << QStringList{"Lecture au delà de la fin de fichier."};
  }
  void demarrageComplet() {
    QFETCH(QString, mots);
    QFETCH(QStringList, textes);
    if (mots != "entier") QVERIFY(QFile::remove(dossier->chemin("mots")));
    if (mots == "court") {
      QFile complet(KADRO_BIN_DIR "/mots");
      QVERIFY(complet.open(QIODevice::ReadOnly));
      test::ecrire(dossier->chemin("mots"), complet.read(16 * 20000));
    }
    Horloge::accelerer(100);

    QStringList ordre;
    bool sous_le_splash = false;
    int pointeur_pendant_splash = 0;
    Definir_observateur_creation([&](const char* fenetre) {
      ordre << fenetre;
      if (QLatin1String(fenetre) == QLatin1String("Form_premiere")) {
        sous_le_splash = FSplash && FSplash->isVisible();
        pointeur_pendant_splash = Systeme::Compte_pointeur();
      }
    });

    // Once the title screen is up on its own, look at it and click Quitter.
    bool vu = false, quitter_visible = false, jouer_visible = false;
    int pointeur_sur_titre = -99;
    QTimer guetteur;
    connect(&guetteur, &QTimer::timeout, [&] {
      if (FSplash || !Form_premiere || !Form_premiere->isVisible() || !Form_aide) return;
      guetteur.stop();
      vu = true;
      quitter_visible = Form_premiere->Image_quitter->isVisible();
      jouer_visible = Form_premiere->Image_jouer->isVisible();
      pointeur_sur_titre = Systeme::Compte_pointeur();
      QTest::mouseClick(Form_premiere->Image_quitter, Qt::LeftButton);
    });
    guetteur.start(10);
    QTimer::singleShot(20000, [] { QCoreApplication::exit(7); });

    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    QCOMPARE(Demarrer_kadro(*application), 0);

    QVERIFY(vu);
    QCOMPARE(ordre, QStringList({"Form_premiere", "Form_debut", "Form_jeu6", "Form_param", "Form_aide"}));
    QVERIFY(sous_le_splash);
    QCOMPARE(pointeur_pendant_splash, -1);
    QCOMPARE(pointeur_sur_titre, 0);
    QVERIFY(quitter_visible);
    QCOMPARE(jouer_visible, textes.isEmpty());
    // Each error is told once, in a box captioned with the application's title.
    QStringList vus;
    for (const Boite& b : boites) {
      QCOMPARE(b.titre, QStringLiteral("SOLBRA"));
      vus << b.texte;
    }
    QCOMPARE(vus, textes);
    // The end: windows and splash gone, the pointer as it was found.
    QCOMPARE(FSplash, nullptr);
    QVERIFY(!Form_premiere && !Form_debut && !Form_jeu6 && !Form_param && !Form_aide);
    QCOMPARE(Systeme::Compte_pointeur(), 0);
  }
};

int main(int argc, char* argv[]) {
  if (argc >= 2 && qstrcmp(argv[1], Mode_enfant) == 0) return enfant(argc, argv);
  Preparer_plateforme();
  QApplication application(argc, argv);
  TestDemarrage t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_demarrage.moc"

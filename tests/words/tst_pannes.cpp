// SPDX-License-Identifier: GPL-3.0-or-later
// Saves and reads that meet a broken world: a full disk, a save killed at any
// moment, a file that is a folder, a dangling link or unreadable, and files
// far larger than any the game writes. The player's words must survive all of
// it and every failure must say which one it is.
#include <QtTest>

#include <memory>
#include <random>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "outils_test.h"
#include "words/erreur_es.h"
#include "words/fichier.h"
#include "words/perso.h"
#include "words/reglages.h"

namespace {

// n distinct words of 6, 7 and 8 letters, spread over the three lists.
std::unique_ptr<Listes_perso_t> listes_de(int n, char graine) {
  auto listes = std::make_unique<Listes_perso_t>();
  for (int i = 0; i < n; ++i) {
    // The seed letter, then the word's rank within its length in base 26.
    std::string mot(std::size_t(6 + i % 3), 'A');
    mot[0] = graine;
    for (int k = i / 3, c = int(mot.size()) - 1; k > 0 && c > 0; k /= 26, --c) mot[std::size_t(c)] = char('A' + k % 26);
    if (Ajouter_mot(*listes, mot) != Ajout::Fait) qFatal("word %s not added", mot.c_str());
  }
  return listes;
}

QStringList temporaires_restes(const QString& dossier) {
  return QDir(dossier).entryList({"*kadro-*"}, QDir::Files | QDir::Hidden);
}

// The process's peak resident memory (VmHWM), which Linux lets a process
// bring back down to its present size.
bool remettre_pic_memoire() {
  QFile f("/proc/self/clear_refs");
  return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

long pic_memoire_ko() {
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& l : f.readAll().split('\n'))
    if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}

// Runs f in a child process and hands back the text it reported. The child
// leaves at once by _exit, so nothing of the test's own state runs twice.
QString dans_un_enfant(const std::function<QString()>& f) {
  int tube[2];
  if (::pipe(tube) != 0) qFatal("pipe");
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tube[0]);
    QByteArray texte = f().toUtf8();
    if (::write(tube[1], texte.constData(), std::size_t(texte.size())) < 0) ::_exit(2);
    ::_exit(0);
  }
  ::close(tube[1]);
  QByteArray texte;
  char tampon[256];
  for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;) texte.append(tampon, int(n));
  ::close(tube[0]);
  int etat = 0;
  ::waitpid(pid, &etat, 0);
  if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0) return "<child failed>";
  return QString::fromUtf8(texte);
}

// The step at which the save under test kills itself.
const char* etape_fatale = nullptr;
int passages_avant_mort = 0;
void crochet_mortel(const char* etape) {
  if (etape_fatale && std::strcmp(etape, etape_fatale) == 0 && passages_avant_mort-- == 0) ::raise(SIGKILL);
}

}  // namespace

class TestPannes : public QObject {
  Q_OBJECT
private slots:
  void disquePlein() {
    if (::geteuid() != 0) QSKIP("needs root to mount a small tmpfs: the full-disk case is not run");
    QTemporaryDir point;
    QVERIFY(point.isValid());
    QByteArray chemin = QFile::encodeName(point.path());
    if (::mount("tmpfs", chemin.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0)
      QSKIP(qPrintable(QString("cannot mount a tmpfs here (%1): the full-disk case is not run")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    struct Demonter {
      QByteArray chemin;
      ~Demonter() {
        if (::umount(chemin.constData()) != 0) ::umount2(chemin.constData(), MNT_DETACH);
      }
    } demonter{chemin};

    QString perso = point.filePath("perso");
    QString data = point.filePath("data");
    QByteArray ancien_perso("2\r\nMAISON\r\nJARDINS\r\n");
    Reglages r;
    r.Son = 1;
    r.Nombre_lettres = 7;
    r.Intervalle = 300;
    r.Niveau = Niveau_complet;
    r.Avec_perso = 2;
    r.Reserve_1[3] = 0x5A;
    Ecrire_reglages(r, data.toStdString());
    test::ecrire(perso, ancien_perso);
    QByteArray ancien_data = test::lire(data);

    // Fill the disk to its last byte.
    {
      QFile bourrage(point.filePath("bourrage"));
      QVERIFY(bourrage.open(QIODevice::WriteOnly));
      QByteArray bloc(4096, 'z');
      while (bourrage.write(bloc) == bloc.size() && bourrage.flush()) {
      }
      QByteArray octet(1, 'z');
      while (bourrage.write(octet) == 1 && bourrage.flush()) {
      }
    }

    auto listes = listes_de(3000, 'K');
    QCOMPARE(test::erreur_de([&] { Ecrire_perso(*listes, perso.toStdString()); }),
             QString("Disque plein"));
    r.Son = 2;
    QCOMPARE(test::erreur_de([&] { Ecrire_reglages(r, data.toStdString()); }), QString("Disque plein"));
    QCOMPARE(test::lire(perso), ancien_perso);
    QCOMPARE(test::lire(data), ancien_data);
    QCOMPARE(temporaires_restes(point.path()), QStringList());

    // Room again: the same saves go through.
    QVERIFY(QFile::remove(point.filePath("bourrage")));
    QVERIFY(Ecrire_perso(*listes, perso.toStdString()));
    QCOMPARE(test::lire(perso), QByteArray::fromStdString(Contenu_perso(*listes)));
  }

  void sauvegardeTuee_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("maniere");
    QTest::addColumn<int>("morts");
    // Killed from outside after a random delay, and killed from inside at
    // each step of the save.
    QTest::newRow("perso, random moment") << "perso" << "hasard" << 200;
    QTest::newRow("data, random moment") << "data" << "hasard" << 100;
    QTest::newRow("perso, each step") << "perso" << "etape" << 40;
    QTest::newRow("data, each step") << "data" << "etape" << 40;
  }
  void sauvegardeTuee() {
    QFETCH(QString, fichier);
    QFETCH(QString, maniere);
    QFETCH(int, morts);
    test::Dossier_de_travail dossier;
    const std::string chemin = dossier.chemin(fichier).toStdString();

    // Two whole contents, A and B; the child saves them in turn, forever.
    auto listes_a = listes_de(30000, 'A');
    auto listes_b = listes_de(29999, 'B');
    Reglages ra, rb;
    ra.Son = 1;
    ra.Nombre_lettres = 6;
    ra.Reserve_2.fill(0xAA);
    rb.Son = 2;
    rb.Nombre_lettres = 8;
    rb.Reserve_2.fill(0xBB);
    auto sauver = [&](bool a) {
      if (fichier == "perso") {
        // Whole contents in turn, each replacing the other, as the save's
        // last step writes them.
        Ecrire_atomique(chemin, Contenu_perso(a ? *listes_a : *listes_b));
      } else {
        Ecrire_reglages(a ? ra : rb, chemin);
      }
    };
    sauver(true);
    const QByteArray a = test::lire(dossier.chemin(fichier));
    sauver(false);
    const QByteArray b = test::lire(dossier.chemin(fichier));
    sauver(true);
    QVERIFY(a != b);

    // How long one save takes, so that the kills fall all over it.
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 4; ++i) sauver(i % 2 == 0);
    qint64 duree_us = std::max<qint64>(t.nsecsElapsed() / 4000, 50);

    std::mt19937 hasard(20240611u + uint32_t(morts));
    const char* etapes[] = {"ouvert", "ecrit", "synchronise", "remplace"};
    int vus_a = 0, vus_b = 0, perdus = 0, restes = 0;
    for (int k = 0; k < morts; ++k) {
      const bool premier = hasard() % 2 == 0;
      pid_t pid = ::fork();
      if (pid == 0) {
        if (maniere == "etape") {
          etape_fatale = etapes[k % 4];
          passages_avant_mort = int(hasard() % 3);
          Definir_crochet_ecriture(crochet_mortel);
        }
        for (bool tour = premier;; tour = !tour) {
          try {
            sauver(tour);
          } catch (...) {
            ::_exit(3);
          }
        }
      }
      QVERIFY(pid > 0);
      if (maniere == "hasard") {
        std::uniform_int_distribution<qint64> delai(0, 3 * duree_us);
        QThread::usleep(quint64(delai(hasard)));
        ::kill(pid, SIGKILL);
      }
      int etat = 0;
      QCOMPARE(::waitpid(pid, &etat, 0), pid);
      QVERIFY2(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL, "the saving child must die by SIGKILL");

      QByteArray vu = test::lire(dossier.chemin(fichier));
      if (vu == a) ++vus_a;
      else if (vu == b) ++vus_b;
      else ++perdus;
      // A save cut before its last step leaves its hidden temporary behind;
      // it is never the player's file, and is cleared for the next round.
      for (const QString& nom : temporaires_restes(dossier.path())) {
        ++restes;
        QFile::remove(dossier.chemin(nom));
      }
    }
    qInfo("%s killed %d times (%s, one save ~%lld us): %d times A whole, %d times B whole, %d lost, "
          "%d temporaries left behind",
          qPrintable(fichier), morts, qPrintable(maniere), duree_us, vus_a, vus_b, perdus, restes);
    QCOMPARE(perdus, 0);
    QVERIFY(vus_a + vus_b == morts);
  }

  void fichierInutilisable_data() {
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("lecteur");
    QTest::addColumn<QString>("erreur");
    for (const char* lecteur : {"compte", "pioche", "editeur", "reglages"}) {
      QString l(lecteur);
      QTest::addRow("folder, %s", lecteur) << "dossier" << l << "Un dossier porte le nom du fichier";
      // The editor creates a missing dictionary; a dangling link is one.
      QTest::addRow("dangling link, %s", lecteur) << "lien" << l << (l == "editeur" ? "" : "Fichier introuvable");
      QTest::addRow("unreadable, %s", lecteur) << "illisible" << l << "Accès au fichier refusé";
      // A pipe would keep its reader waiting for a writer: refused at once.
      QTest::addRow("pipe, %s", lecteur) << "tube" << l << "Ce n'est pas un fichier ordinaire";
    }
  }
  void fichierInutilisable() {
    QFETCH(QString, forme);
    QFETCH(QString, lecteur);
    QFETCH(QString, erreur);
    test::Dossier_de_travail dossier;
    QString nom = lecteur == "reglages" ? "data" : "perso";
    QString chemin = dossier.chemin(nom);
    if (forme == "dossier") {
      QVERIFY(QDir().mkdir(chemin));
    } else if (forme == "lien") {
      QVERIFY(QFile::link(dossier.chemin("ailleurs"), chemin));
    } else if (forme == "tube") {
      QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0644), 0);
    } else {
      test::ecrire(chemin, nom == "data" ? QByteArray(40, 1) : QByteArray("1\r\nMAISON\r\n"));
      QVERIFY(QFile::setPermissions(chemin, {}));
      // Root reads anything: the reader then runs as nobody.
      QVERIFY(QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther));
    }

    const std::string c = chemin.toStdString();
    auto lire = [&]() -> QString {
      if (forme == "illisible" && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        return "<cannot become nobody>";
      return test::erreur_de([&] {
        if (lecteur == "compte" || lecteur == "pioche") {
          Charger_perso(c);
        } else if (lecteur == "editeur") {
          Listes_perso_t perso;
          if (!Lire_perso(perso, c)) throw std::logic_error("an empty dictionary expected");
        } else {
          Reglages r;
          Lire_reglages(r, c);
        }
      });
    };
    QString obtenu = forme == "illisible" ? dans_un_enfant(lire) : lire();
    if (obtenu == "<cannot become nobody>") QSKIP("cannot run the reader as an unprivileged user here");
    QCOMPARE(obtenu, erreur);
    if (forme == "lien" && lecteur == "editeur") QCOMPARE(test::lire(chemin), QByteArray("0\r\n"));
  }

  void fichiersDemesures_data() {
    QTest::addColumn<QByteArray>("debut");
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<int>("repetitions");
    QTest::addColumn<QString>("erreur");
    QTest::addColumn<int>("mots6");
    const int dix_mo = 10 * 1024 * 1024;
    // A count too large to hold is a hint like any other.
    QTest::newRow("count 2^31") << QByteArray("2147483648\r\n") << QByteArray("MAISON\r\n") << 1000 << "" << 1000;
    QTest::newRow("count 2^40") << QByteArray("1099511627776\r\n") << QByteArray("MAISON\r\n") << 10 << "" << 10;
    QTest::newRow("count 2^31-1, no lines") << QByteArray("2147483647\r\n") << QByteArray() << 0 << "" << 0;
    QTest::newRow("count 2^31-1, some lines") << QByteArray("2147483647\r\n") << QByteArray("MAISON\r\n") << 12345 << "" << 12345;
    QTest::newRow("a 10 MB line") << QByteArray("2\r\n") << QByteArray("A") << dix_mo << "" << 0;
    QTest::newRow("a 10 MB count line") << QByteArray() << QByteArray("7") << dix_mo << "" << 0;
    QTest::newRow("a million lines") << QByteArray("1000000\r\n") << QByteArray("MAISON\r\n") << 1000000 << "" << 1000000;
    QTest::newRow("a million empty lines") << QByteArray("1000000\r\n") << QByteArray("\r\n") << 1000000 << "" << 0;
    QTest::newRow("a million LF in one line") << QByteArray("1\r\n") << QByteArray("\n") << 1000000 << "" << 0;
  }
  void fichiersDemesures() {
    QFETCH(QByteArray, debut);
    QFETCH(QByteArray, ligne);
    QFETCH(int, repetitions);
    QFETCH(QString, erreur);
    QFETCH(int, mots6);
    test::Dossier_de_travail dossier;
    {
      // Written in pieces, so that the test itself never holds the file.
      QFile f("perso");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(debut);
      QByteArray bloc = ligne.repeated(std::min(repetitions, 10000));
      for (int fait = 0; fait < repetitions; fait += 10000)
        f.write(bloc.constData(), qint64(ligne.size()) * std::min(10000, repetitions - fait));
      f.write("\r\n");
    }
    auto listes = std::make_unique<Listes_perso_t>();
    const bool pic_mesurable = remettre_pic_memoire();
    const long pic_avant = pic_memoire_ko();

    QElapsedTimer t;
    t.start();
    Mots_perso_jeu jeu;
    QCOMPARE(test::erreur_de([&] { jeu = Charger_perso(); }), erreur);
    const qint64 us_jeu = t.nsecsElapsed() / 1000;
    const long pic_jeu = pic_memoire_ko() - pic_avant;
    t.restart();
    QCOMPARE(test::erreur_de([&] { Lire_perso(*listes); }), erreur);
    const qint64 us_editeur = t.nsecsElapsed() / 1000;
    const long pic_pris = pic_memoire_ko() - pic_avant;
    const qint64 taille = QFileInfo("perso").size();

    qInfo("%s (%lld bytes): game %lld us, editor %lld us, peak memory game +%ld kB, editor +%ld kB",
          QTest::currentDataTag(), taille, us_jeu, us_editeur, pic_jeu, pic_pris);
    if (erreur.isEmpty()) {
      // The same word on every line is one word of the game's.
      QCOMPARE(jeu.mots(6).size(), std::size_t(mots6 > 0 ? 1 : 0));
      QCOMPARE(listes->compte(6), std::min(mots6, Mots_par_liste_max));
      QCOMPARE(listes->lignes(), mots6 + (ligne == "A" ? 1 : 0));
    }
    // The game's readers keep at most 64 letters of a line and the words
    // they take: nothing grows with the size of the file. The editor keeps
    // every line, each in a string of its own (some tens of bytes for a
    // line of six letters), and no more than that.
    if (pic_mesurable) {
      QVERIFY2(pic_jeu < 4 * 1024, qPrintable(QString("peak memory grew by %1 kB").arg(pic_jeu)));
      QVERIFY2(pic_pris < 4 * 1024 + 16 * taille / 1024,
               qPrintable(QString("the editor's peak memory grew by %1 kB").arg(pic_pris)));
    }
    // Generous: the figures printed above are the measure, this only catches
    // a reader that went quadratic or waits on something.
    QVERIFY2(us_jeu + us_editeur < 10'000'000, "the reads took more than 10 s");
  }

  void lienVersLeDictionnaire() {
    // A player may keep the dictionary elsewhere and link to it: a save goes
    // to the linked file and the link stays a link.
    test::Dossier_de_travail dossier;
    QVERIFY(QDir().mkdir("ailleurs"));
    test::ecrire("ailleurs/mes_mots", "1\r\nMAISON\r\n");
    QVERIFY(QFile::link("ailleurs/mes_mots", "perso"));
    Listes_perso_t perso;
    QVERIFY(!Lire_perso(perso));
    QCOMPARE(Ajouter_mot(perso, "JARDIN"), Ajout::Fait);
    QVERIFY(Ecrire_perso(perso));
    QVERIFY(QFileInfo("perso").isSymLink());
    QCOMPARE(test::lire("ailleurs/mes_mots"), QByteArray("2\r\nMAISON\r\nJARDIN\r\n"));
    QCOMPARE(temporaires_restes(dossier.path()), QStringList());
  }
};

QTEST_GUILESS_MAIN(TestPannes)
#include "tst_pannes.moc"

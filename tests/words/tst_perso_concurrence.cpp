// SPDX-License-Identifier: GPL-3.0-or-later
// Editors closed at once, as real processes, on one `perso`: each saves
// through the editor's own load, change and save, while another program
// appends lines to the file without any lock. Every window's change and
// every appended line must be in the file at the end.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "fichiers_perso.h"
#include "outils_test.h"
#include "words/perso.h"

namespace {
// The n-th word of the file, 8 letters: B then the rank in base 26.
QByteArray mot_de_base(int n) {
  QByteArray mot(8, 'A');
  mot[0] = 'B';
  for (int c = 7; c >= 1; --c, n /= 26) mot[c] = char('A' + n % 26);
  return mot;
}

QString pilote() { return QCoreApplication::applicationDirPath() + QStringLiteral("/pilote_perso"); }

std::unique_ptr<QProcess> lancer(const QStringList& arguments) {
  auto p = std::make_unique<QProcess>();
  p->setProcessChannelMode(QProcess::SeparateChannels);
  p->start(pilote(), arguments);
  return p;
}

bool pret(QProcess& p) {
  while (!p.canReadLine())
    if (!p.waitForReadyRead(30000)) return false;
  return p.readLine() == "pret\n";
}
}  // namespace

class TestPersoConcurrence : public QObject {
  Q_OBJECT
private slots:
  void editeursFermesEnsemble_data() {
    QTest::addColumn<int>("taille_ko");
    QTest::addColumn<int>("editeurs");
    for (int taille : {80, 3 * 1024})
      for (int editeurs : {2, 3, 5})
        QTest::addRow("%d kB, %d editors and a program appending", taille, editeurs) << taille << editeurs;
  }
  void editeursFermesEnsemble() {
    QFETCH(int, taille_ko);
    QFETCH(int, editeurs);
    test::Dossier_de_travail dossier;
    const int nombre = taille_ko * 1024 / 10;
    QByteArrayList base;
    base.reserve(nombre);
    QByteArray fichier = QByteArray::number(nombre) + "\r\n";
    for (int i = 0; i < nombre; ++i) {
      base << mot_de_base(i);
      fichier += base.last() + "\r\n";
    }
    test::ecrire("perso", fichier);

    // Each editor adds a word of its own and deletes one of the file.
    std::vector<std::unique_ptr<QProcess>> processus;
    QByteArrayList ajoutes, supprimes;
    for (int e = 0; e < editeurs; ++e) {
      ajoutes << QByteArray("ZZZZZ") + char('A' + e);
      supprimes << base[e * 7];
      processus.push_back(lancer({"editer", "perso", "go", QString::fromLatin1(ajoutes.last()),
                                  QString::fromLatin1(supprimes.last())}));
    }
    const int lignes_ajoutees = 150;
    processus.push_back(lancer({"ajouter", "perso", "go", "ajout-", QString::number(lignes_ajoutees)}));
    for (auto& p : processus) QVERIFY2(pret(*p), qPrintable(p->readAllStandardError()));
    test::ecrire("go", "");
    for (auto& p : processus) {
      QVERIFY(p->waitForFinished(120000));
      QCOMPARE(p->exitStatus(), QProcess::NormalExit);
      QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    }

    QByteArrayList lignes = test::lire("perso").split('\n');
    QCOMPARE(lignes.takeLast(), QByteArray());
    for (QByteArray& l : lignes) {
      QVERIFY2(l.endsWith('\r'), l.constData());
      l.chop(1);
    }
    // The count is the last save's: lines appended after it are not in it.
    bool nombre_lu = false;
    const qsizetype compte = lignes.takeFirst().toLongLong(&nombre_lu);
    QVERIFY(nombre_lu);
    QVERIFY(compte >= nombre && compte <= lignes.size());
    // Every word of the file that nobody deleted, in its order.
    qsizetype j = 0;
    int trouves = 0;
    for (const QByteArray& mot : base) {
      if (supprimes.contains(mot)) continue;
      while (j < lignes.size() && lignes[j] != mot) ++j;
      QVERIFY2(j < lignes.size(), ("lost or moved: " + mot).constData());
      ++trouves;
    }
    QCOMPARE(trouves, nombre - editeurs);
    // Every window's word once, and every appended line once.
    for (const QByteArray& mot : ajoutes) QCOMPARE(lignes.count(mot), 1);
    for (int i = 0; i < lignes_ajoutees; ++i)
      QCOMPARE(lignes.count(QByteArray("ajout-") + QByteArray::number(i).rightJustified(5, '0')), 1);
    for (const QByteArray& mot : supprimes) QCOMPARE(lignes.count(mot), 0);
    QCOMPARE(lignes.size(), qsizetype(nombre - editeurs + editeurs + lignes_ajoutees));
  }

  // Another program holds the saves' lock, a real process: the save asks
  // without waiting, or waits as long as it is told and no longer, and
  // leaves the file and its changes as they were for the next try.
  void verrouTenuAilleurs_data() {
    QTest::addColumn<int>("attente_ms");
    QTest::newRow("no wait") << 0;
    QTest::newRow("300 ms") << 300;
  }
  void verrouTenuAilleurs() {
    QFETCH(int, attente_ms);
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "1\r\nMAISON\r\n");
    Listes_perso_t perso;
    Lire_perso(perso);
    QCOMPARE(Ajouter_mot(perso, "CERISE"), Ajout::Fait);
    test::Detenteur_verrou autre("perso");
    QVERIFY(autre.pret());
    QElapsedTimer t;
    t.start();
    const QString e = test::erreur_de([&] { Ecrire_perso(perso, "perso", std::chrono::milliseconds(attente_ms)); });
    const qint64 duree = t.elapsed();
    QCOMPARE(e, QStringLiteral("Un autre programme enregistre ce fichier"));
    QVERIFY2(duree >= attente_ms && duree < attente_ms + 200, qPrintable(QString::number(duree)));
    QCOMPARE(test::lire("perso"), QByteArray("1\r\nMAISON\r\n"));
    QVERIFY(perso.modifie());
    autre.lacher();
    QVERIFY(Ecrire_perso(perso, "perso", std::chrono::milliseconds(attente_ms)));
    QCOMPARE(test::lire("perso"), QByteArray("2\r\nMAISON\r\nCERISE\r\n"));
  }

  // Let go while a save waits for it: the save goes on at once.
  void verrouLachePendantLAttente() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "1\r\nMAISON\r\n");
    Listes_perso_t perso;
    Lire_perso(perso);
    Ajouter_mot(perso, "CERISE");
    QProcess autre;
    autre.start("flock", {QString::fromStdString(Chemin_verrou("perso")), "sleep", "0.3"});
    QVERIFY(autre.waitForStarted(5000));
    QTest::qWait(100);
    QElapsedTimer t;
    t.start();
    QVERIFY(Ecrire_perso(perso, "perso", std::chrono::seconds(5)));
    QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
    QVERIFY(autre.waitForFinished(5000));
    QCOMPARE(test::lire("perso"), QByteArray("2\r\nMAISON\r\nCERISE\r\n"));
  }

  // A lock file that cannot be used is named, with what is wrong with it,
  // and the file stays as it was.
  void verrouInutilisable_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("erreur");
    QTest::newRow("a folder") << "dossier" << "Un dossier porte le nom du verrou .perso.verrou";
    QTest::newRow("a link to nothing") << "lien" << "Le verrou .perso.verrou est un lien, pas un fichier";
    QTest::newRow("a pipe") << "tube" << "Le verrou .perso.verrou n'est pas un fichier ordinaire";
  }
  void verrouInutilisable() {
    QFETCH(QString, cas);
    QFETCH(QString, erreur);
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "1\r\nMAISON\r\n");
    if (cas == "dossier") QVERIFY(QDir(".").mkdir(".perso.verrou"));
    if (cas == "lien") QVERIFY(::symlink("nulle-part", ".perso.verrou") == 0);
    if (cas == "tube") QVERIFY(::mkfifo(".perso.verrou", 0644) == 0);
    Listes_perso_t perso;
    Lire_perso(perso);
    Ajouter_mot(perso, "CERISE");
    QCOMPARE(test::erreur_de([&] { Ecrire_perso(perso); }), erreur);
    QCOMPARE(test::lire("perso"), QByteArray("1\r\nMAISON\r\n"));
    QVERIFY(!QFile::exists("nulle-part"));
  }

  // A folder shared by a family's group: a member saves, the owner saves
  // after. The file keeps its group and mode, the lock is the group's too,
  // and neither is refused. Run as other users, which only root can.
  void dossierDeFamille() {
    if (::geteuid() != 0) QSKIP("needs root to run the saves as other users of one group");
    if (QStandardPaths::findExecutable("setpriv").isEmpty()) QSKIP("setpriv(1) is missing");
    constexpr uid_t Proprietaire = 64010, Membre = 64011;
    constexpr gid_t Famille = 64000, Groupe_membre = 64012;
    // A folder the two can reach, with the driver in it.
    QTemporaryDir base(QStringLiteral("/tmp/kadro-famille-XXXXXX"));
    QVERIFY(base.isValid());
    QVERIFY(::chmod(base.path().toLocal8Bit(), 0755) == 0);
    const QString pilote_copie = base.filePath("pilote_perso");
    QVERIFY(QFile::copy(pilote(), pilote_copie));
    QVERIFY(::chmod(pilote_copie.toLocal8Bit(), 0755) == 0);
    const QString dossier = base.filePath("famille");
    QVERIFY(QDir().mkdir(dossier));
    QVERIFY(::chown(dossier.toLocal8Bit(), Proprietaire, Famille) == 0 && ::chmod(dossier.toLocal8Bit(), 0775) == 0);
    const QString perso = dossier + "/perso";
    test::ecrire(perso, "1\r\nMAISON\r\n");
    QVERIFY(::chown(perso.toLocal8Bit(), Proprietaire, Famille) == 0 && ::chmod(perso.toLocal8Bit(), 0664) == 0);
    test::ecrire(dossier + "/go", "");
    auto sauver = [&](uid_t uid, gid_t gid, const char* mot) {
      QProcess p;
      p.setWorkingDirectory(dossier);
      p.start("setpriv", {"--reuid=" + QString::number(uid), "--regid=" + QString::number(gid),
                          "--groups=" + QString::number(Famille), pilote_copie, "editer", "perso", "go", mot});
      if (!p.waitForFinished(30000)) return QByteArray("no end");
      return p.exitCode() == 0 ? QByteArray() : p.readAllStandardError() + p.readAllStandardOutput();
    };
    QCOMPARE(sauver(Membre, Groupe_membre, "CERISE"), QByteArray());
    struct stat info {};
    QVERIFY(::stat(perso.toLocal8Bit(), &info) == 0);
    QCOMPARE(info.st_gid, Famille);
    QCOMPARE(info.st_mode & 07777, mode_t(0664));
    QVERIFY(::stat((dossier + "/.perso.verrou").toLocal8Bit(), &info) == 0);
    QCOMPARE(info.st_gid, Famille);
    QCOMPARE(info.st_mode & 0060, mode_t(0060));
    QCOMPARE(sauver(Proprietaire, Proprietaire, "BALLON"), QByteArray());
    QCOMPARE(test::lire(perso), QByteArray("3\r\nMAISON\r\nCERISE\r\nBALLON\r\n"));
  }
};

QTEST_GUILESS_MAIN(TestPersoConcurrence)
#include "tst_perso_concurrence.moc"

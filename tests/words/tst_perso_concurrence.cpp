// SPDX-License-Identifier: GPL-3.0-or-later
// Editors closed at once, as real processes, on one `perso`: each saves
// through the editor's own load, change and save, while another program
// appends lines to the file without any lock. Every window's change and
// every appended line must be in the file at the end.
#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <vector>

#include "outils_test.h"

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
};

QTEST_GUILESS_MAIN(TestPersoConcurrence)
#include "tst_perso_concurrence.moc"

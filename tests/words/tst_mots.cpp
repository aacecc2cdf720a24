// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the built-in word list: the table follows the file record by
// record, and a damaged file ends in its French error, never outside a record.
#include <QtTest>

#include "outils_test.h"
#include "words/erreur_es.h"
#include "words/table_mots.h"

namespace {
// Builds one 16-byte record: a length byte, up to eleven letters, then the category in bytes 12 to
// 15. A negative longueur means the true size; any other value is written as given, so a record
// can lie about its length. reste fills whatever the letters leave unused.
QByteArray fiche(const QByteArray& lettres, int32_t categorie, int longueur = -1,
                 char reste = 0) {
  QByteArray f(16, reste);
  f[0] = char(longueur < 0 ? lettres.size() : longueur);
  for (int i = 0; i < lettres.size() && i < 11; ++i) f[1 + i] = lettres[i];
  auto u = uint32_t(categorie);
  // Low byte first: category 1 becomes 01 00 00 00.
  for (int i = 0; i < 4; ++i) f[12 + i] = char(u >> (8 * i));
  return f;
}

// Record i holds MOTi, so a word read back tells which record it came from. Categories alternate 0
// and 1.
QByteArray liste(int n) {
  QByteArray octets;
  octets.reserve(n * 16);
  for (int i = 0; i < n; ++i) octets += fiche(QByteArray("MOT") + QByteArray::number(i), i % 2);
  return octets;
}
}  // namespace

class TestMots : public QObject {
  Q_OBJECT
private slots:
  void exempleDuFormat() {
    // 06 'ABSENT' then five unused bytes and category 1.
    QByteArray octets = fiche("ABSENT", 1) + liste(Nombre_mots_integres - 1);
    auto table = std::make_unique<Table_mots_t>();
    Lire_mots_octets(octets.constData(), octets.size(), *table);
    QCOMPARE(QString::fromStdString(table->mots[0]), QString("ABSENT"));
    QCOMPARE(table->categories[0], Categorie_rare);
    // ABSENT takes index 0 and shifts the numbered words by one, so index 20328 holds MOT20327.
    QCOMPARE(QString::fromStdString(table->mots[20328]), QString("MOT20327"));
    QVERIFY(table->mots[20329].empty());
  }

  void longueursEtOctetsInutilises_data() {
    QTest::addColumn<QByteArray>("enregistrement");
    QTest::addColumn<QString>("attendu");
    // A reader that ignored the length would return MAISONZZZZZ.
    QTest::newRow("garbage after the letters") << fiche("MAISON", 0, 6, 'Z') << "MAISON";
    QTest::newRow("length 0") << fiche("", 0, 0, 'Q') << "";
    QTest::newRow("length 255 cut at the record") << fiche("ABCDEFGHIJK", 0, 255) << "ABCDEFGHIJK";
    // Twelve is the first length too long: taking it literally would pull the first category byte
    // into the word.
    QTest::newRow("length 12 cut at 11") << fiche("ABCDEFGHIJK", 0, 12) << "ABCDEFGHIJK";
  }
  void longueursEtOctetsInutilises() {
    QFETCH(QByteArray, enregistrement);
    QFETCH(QString, attendu);
    QByteArray octets = enregistrement + liste(Nombre_mots_integres - 1);
    auto table = std::make_unique<Table_mots_t>();
    Lire_mots_octets(octets.constData(), octets.size(), *table);
    QCOMPARE(QString::fromStdString(table->mots[0]), attendu);
    // fiche writes the category over the filler, so 'Z' or 'Q' must not show up here.
    QCOMPARE(table->categories[0], 0);
  }

  void fichierEnDisque_data() {
    QTest::addColumn<int>("fiches");
    QTest::addColumn<QString>("erreur");
    QTest::addColumn<int>("remplies");
    QTest::newRow("exact") << Nombre_mots_integres << "" << Nombre_mots_integres;
    QTest::newRow("longer") << Nombre_mots_integres + 7 << "" << Nombre_mots_integres;
    QTest::newRow("one short") << Nombre_mots_integres - 1
                               << "Lecture au delà de la fin de fichier" << Nombre_mots_integres - 1;
    QTest::newRow("empty") << 0 << "Lecture au delà de la fin de fichier" << 0;
  }
  void fichierEnDisque() {
    QFETCH(int, fiches);
    QFETCH(QString, erreur);
    QFETCH(int, remplies);
    test::Dossier_de_travail dossier;
    QByteArray octets = liste(fiches);
    octets += QByteArray(5, 'x');  // a torn last record is no record
    test::ecrire("mots", octets);
    auto table = std::make_unique<Table_mots_t>();
    // Stays empty when the read succeeds, which is what the "exact" and "longer" rows expect.
    QString obtenu;
    try {
      Lire_mots(*table);
    } catch (const Erreur_es& e) {
      obtenu = QString::fromStdString(e.what());
    }
    QCOMPARE(obtenu, erreur);
    // Words read before the error stay in the table. With no record at all, the index would be -1,
    // hence the guard.
    if (remplies > 0)
      QCOMPARE(QString::fromStdString(table->mots[remplies - 1]), QString("MOT%1").arg(remplies - 1));
    // The first entry past the last whole record must be untouched, even by the five torn bytes.
    if (remplies < Nombre_mots_integres) QVERIFY(table->mots[remplies].empty());
  }

  void fichierAbsent() {
    test::Dossier_de_travail dossier;
    auto table = std::make_unique<Table_mots_t>();
    try {
      Lire_mots(*table);
      // Reached only if nothing was thrown; an exception of another type is not caught here and
      // fails the test too.
      QFAIL("a missing list must fail");
    } catch (const Erreur_es& e) {
      QCOMPARE(e.code(), int(Es_introuvable));
      QCOMPARE(QString::fromStdString(Texte_boite(e.what())), QString("Fichier introuvable."));
    }
  }
};

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestMots)
#include "tst_mots.moc"

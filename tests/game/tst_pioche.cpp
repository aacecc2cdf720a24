// SPDX-License-Identifier: GPL-3.0-or-later
// The pool of a match: the level and the personal flag choose the
// categories, the length chooses the words, and the draw is uniform.
#include <QtTest>

#include "game/board/pioche.h"

#include <map>

namespace {
// A small table: built-in words at the start, personal words after 20329.
std::unique_ptr<Table_mots_t> petite_table() {
  auto t = std::make_unique<Table_mots_t>();
  t->mots[0] = "MAISON", t->categories[0] = Categorie_courant;
  t->mots[1] = "JARDIN", t->categories[1] = Categorie_rare;
  t->mots[2] = "FENETRE", t->categories[2] = Categorie_courant;
  t->mots[3] = "BALCON", t->categories[3] = Categorie_courant;
  t->mots[4] = "CHATON", t->categories[4] = 2;  // a category no list uses
  t->mots[Nombre_mots_integres] = "MAISON", t->categories[Nombre_mots_integres] = Categorie_perso;
  t->mots[Nombre_mots_integres + 1] = "CERISE", t->categories[Nombre_mots_integres + 1] = Categorie_perso;
  t->mots[Nombre_mots_integres + 2] = "VOITURE", t->categories[Nombre_mots_integres + 2] = Categorie_perso;
  return t;
}

QStringList pool(const Table_mots_t& t, int scan, int lettres, int niveau, int avec) {
  std::vector<std::string> p;
  int n = Construire_pioche(t, scan, lettres, niveau, avec, p);
  QStringList r;
  for (int i = 1; i <= n; ++i) r << QString::fromStdString(p[i]);
  return r;
}
}  // namespace

class TestPioche : public QObject {
  Q_OBJECT
private slots:
  void filtre_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("avec");
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("facile sans") << 1 << 2 << QStringList{"MAISON", "BALCON"};
    QTest::newRow("facile avec") << 1 << 1 << QStringList{"MAISON", "BALCON", "MAISON", "CERISE"};
    QTest::newRow("difficile sans") << 2 << 2 << QStringList{"JARDIN"};
    QTest::newRow("difficile avec") << 2 << 1 << QStringList{"JARDIN", "MAISON", "CERISE"};
    QTest::newRow("complet sans") << 3 << 2 << QStringList{"MAISON", "JARDIN", "BALCON"};
    QTest::newRow("complet avec: every category") << 3 << 1
                                                  << QStringList{"MAISON", "JARDIN", "BALCON", "CHATON", "MAISON", "CERISE"};
    QTest::newRow("perso avec") << 4 << 1 << QStringList{"MAISON", "CERISE"};
    QTest::newRow("perso sans") << 4 << 2 << QStringList{"MAISON", "CERISE"};
    QTest::newRow("level 0") << 0 << 1 << QStringList{};
    QTest::newRow("level 5") << 5 << 2 << QStringList{};
  }
  void filtre() {
    QFETCH(int, niveau);
    QFETCH(int, avec);
    QFETCH(QStringList, attendu);
    auto t = petite_table();
    // The personal words are in the scan here; with Avec_perso 2 the board
    // scans the built-in words only, which the next test shows.
    QCOMPARE(pool(*t, Nombre_mots_integres + 3, 6, niveau, avec), attendu);
  }

  void motsPersoHorsDuScan() {
    auto t = petite_table();
    QCOMPARE(pool(*t, Nombre_mots_integres, 6, 4, 2), QStringList{});
    // Words left by an earlier, longer load lie outside the scan.
    QCOMPARE(pool(*t, Nombre_mots_integres + 1, 6, 4, 1), QStringList{"MAISON"});
    QCOMPARE(pool(*t, Nombre_mots_integres + 3, 7, 3, 1), (QStringList{"FENETRE", "VOITURE"}));
  }

  // A word the entry cannot type never enters the pool, wherever it stands
  // in the table: "M....." would even be found at its first row, its dots
  // being the empty cells.
  void motsIntapablesHorsDeLaPioche() {
    auto t = std::make_unique<Table_mots_t>();
    const char* mots[] = {"M.....", "MAIS0N", "MAI ON", "maison", "\xC9" "COLES", "MAISON"};
    int i = 0;
    for (const char* m : mots) {
      t->mots[i] = m, t->categories[i] = Categorie_courant;
      t->mots[Nombre_mots_integres + i] = m, t->categories[Nombre_mots_integres + i] = Categorie_perso;
      ++i;
    }
    QCOMPARE(pool(*t, Nombre_mots_integres + i, 6, 3, 1), (QStringList{"MAISON", "MAISON"}));
  }

  // Our draw over the pool: every position from 1 to the pool's size can
  // come, the first and the last included, and nothing outside; the same
  // seed draws the same positions again.
  void tirageDansLaPioche_data() {
    QTest::addColumn<int>("taille");
    QTest::addColumn<int>("tirages");
    QTest::newRow("one word") << 1 << 50;
    QTest::newRow("two words") << 2 << 200;
    QTest::newRow("six words") << 6 << 6000;
    QTest::newRow("a full table") << Taille_table_mots << 20000;
  }
  void tirageDansLaPioche() {
    QFETCH(int, taille);
    QFETCH(int, tirages);
    std::mt19937 hasard(1234), meme(1234);
    std::map<int, int> vus;
    for (int i = 0; i < tirages; ++i) {
      const int p = Tirer_position(taille, hasard);
      QVERIFY2(p >= 1 && p <= taille, qPrintable(QString::number(p)));
      QCOMPARE(Tirer_position(taille, meme), p);
      ++vus[p];
    }
    if (taille <= 6) {
      // Each position comes, and none far less often than its share.
      QCOMPARE(int(vus.size()), taille);
      for (const auto& [p, n] : vus) QVERIFY2(n > tirages / taille / 2, qPrintable(QString::number(p)));
    } else {
      // Both ends of a large pool are reached.
      QVERIFY(vus.begin()->first <= taille / 100);
      QVERIFY(vus.rbegin()->first > taille - taille / 100);
    }
  }
};

QTEST_APPLESS_MAIN(TestPioche)
#include "tst_pioche.moc"

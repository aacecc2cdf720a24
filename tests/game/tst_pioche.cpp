// SPDX-License-Identifier: GPL-3.0-or-later
// The pool of a match: the level and the personal flag choose the
// categories, the length chooses the words, and the draw is uniform.
#include <QtTest>

#include "game/board/pioche.h"

#include <map>

namespace {
// A small table of built-in words, and personal words beside it.
std::unique_ptr<Table_mots_t> petite_table() {
  auto t = std::make_unique<Table_mots_t>();
  t->mots[0] = "MAISON", t->categories[0] = Categorie_courant;
  t->mots[1] = "JARDIN", t->categories[1] = Categorie_rare;
  t->mots[2] = "FENETRE", t->categories[2] = Categorie_courant;
  t->mots[3] = "BALCON", t->categories[3] = Categorie_courant;
  t->mots[4] = "CHATON", t->categories[4] = 2;  // a category no list uses
  return t;
}

Mots_perso_jeu petit_perso() { return Mots_perso_de_octets("3\r\nMAISON\r\ncerise\r\nVOITURE\r\n"); }

Reglages reglages(int lettres, int niveau, int avec) {
  Reglages r;
  r.Nombre_lettres = lettres;
  r.Niveau = niveau;
  r.Avec_perso = avec;
  return r;
}

QStringList pool(const Table_mots_t& t, const Mots_perso_jeu& perso, int lettres, int niveau, int avec) {
  std::vector<std::string> p;
  const Reglages r = reglages(lettres, niveau, avec);
  const int n = Construire_pioche(r, t, perso, &p);
  // The count alone is the same number.
  if (Construire_pioche(r, t, perso) != n) return {"<count differs>"};
  QStringList mots;
  for (int i = 1; i <= n; ++i) mots << QString::fromStdString(p[std::size_t(i)]);
  return mots;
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
    // The personal level's words are all it has, whatever the flag says:
    // the settings window shows its box ticked and counts them.
    QTest::newRow("perso, flag off") << 4 << 2 << QStringList{"MAISON", "CERISE"};
    QTest::newRow("perso, flag neither") << 4 << 0 << QStringList{"MAISON", "CERISE"};
    QTest::newRow("level 0") << 0 << 1 << QStringList{};
    QTest::newRow("level 5") << 5 << 2 << QStringList{};
  }
  void filtre() {
    QFETCH(int, niveau);
    QFETCH(int, avec);
    QFETCH(QStringList, attendu);
    auto t = petite_table();
    QCOMPARE(pool(*t, petit_perso(), 6, niveau, avec), attendu);
  }

  void longueurChoisie() {
    auto t = petite_table();
    QCOMPARE(pool(*t, petit_perso(), 7, 3, 1), (QStringList{"FENETRE", "VOITURE"}));
    QCOMPARE(pool(*t, petit_perso(), 8, 3, 1), QStringList{});
    QCOMPARE(pool(*t, petit_perso(), 5, 3, 1), QStringList{});
    QCOMPARE(pool(*t, petit_perso(), 0, 3, 1), QStringList{});
  }

  // A word the entry cannot type never enters the pool: "M....." would even
  // be found at its first row, its dots being the empty cells.
  void motsIntapablesHorsDeLaPioche() {
    auto t = std::make_unique<Table_mots_t>();
    const char* mots[] = {"M.....", "MAIS0N", "MAI ON", "maison", "\xC9" "COLES", "MAISON"};
    int i = 0;
    for (const char* m : mots) t->mots[i] = m, t->categories[i++] = Categorie_courant;
    Mots_perso_jeu perso;
    for (const char* m : mots) perso.par_longueur[0].emplace_back(m);
    QCOMPARE(pool(*t, perso, 6, 3, 1), (QStringList{"MAISON", "MAISON"}));
  }

  // Our draw over the pool: every position from 1 to the pool's size can
  // come, the first and the last included, and nothing outside.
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
    std::mt19937 hasard(1234);
    std::map<int, int> vus;
    for (int i = 0; i < tirages; ++i) {
      const int p = Tirer_position(taille, hasard);
      QVERIFY2(p >= 1 && p <= taille, qPrintable(QString::number(p)));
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

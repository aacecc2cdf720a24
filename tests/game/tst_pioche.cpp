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

  void tirageUniforme() {
    // Chi-square over 60000 draws from a pool of 6: with 5 degrees of
    // freedom, 20.5 is the 0.1% threshold.
    std::mt19937 hasard(1234);
    const int taille = 6, tirages = 60000;
    std::map<int, int> vus;
    for (int i = 0; i < tirages; ++i) {
      int p = Tirer_position(taille, hasard);
      QVERIFY(p >= 1 && p <= taille);
      ++vus[p];
    }
    double attendu = double(tirages) / taille, chi2 = 0;
    for (int p = 1; p <= taille; ++p) chi2 += (vus[p] - attendu) * (vus[p] - attendu) / attendu;
    QVERIFY2(chi2 < 20.5, qPrintable(QString::number(chi2)));
  }
};

QTEST_APPLESS_MAIN(TestPioche)
#include "tst_pioche.moc"

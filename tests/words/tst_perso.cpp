// SPDX-License-Identifier: GPL-3.0-or-later
// The personal dictionary: one set of reading rules for the editor, the
// settings count and the word pool, each with its own cap, and a save that
// replaces the file whole or not at all.
#include <QtTest>

#include <cerrno>

#include "outils_test.h"
#include "words/erreur_es.h"
#include "words/fichier.h"
#include "words/perso.h"

namespace {
QStringList lire_mots(const QByteArray& octets, int32_t plafond, Lecture_perso* r = nullptr) {
  QStringList mots;
  Lecture_perso l = Lire_octets_perso(std::string_view(octets.constData(), octets.size()), plafond,
                                      [&](std::string_view m) {
                                        mots << QString::fromLatin1(m.data(), int(m.size()));
                                      });
  if (r) *r = l;
  return mots;
}

QString erreur_de(const std::function<void()>& f) {
  try {
    f();
  } catch (const Erreur_es& e) {
    return QString::fromStdString(e.what());
  }
  return {};
}

QByteArray fichier_de(int n, const char* mot = "MAISON") {
  QByteArray o = QByteArray::number(n) + "\r\n";
  for (int i = 0; i < n; ++i) o += QByteArray(mot) + "\r\n";
  return o;
}
}  // namespace

class TestPerso : public QObject {
  Q_OBJECT
private slots:
  void reglesDeLecture_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("compte");
    QTest::addColumn<QStringList>("mots");
    QTest::newRow("normal") << QByteArray("2\r\nMAISON\r\nJARDINS\r\n") << 2 << QStringList{"MAISON", "JARDINS"};
    QTest::newRow("zero bytes") << QByteArray() << 0 << QStringList{};
    QTest::newRow("only blanks") << QByteArray(" \t\r\n\r\n") << 0 << QStringList{};
    QTest::newRow("count 0 then lines") << QByteArray("0\r\nMAISON\r\n") << 0 << QStringList{};
    QTest::newRow("negative count") << QByteArray("-3\r\nMAISON\r\n") << -3 << QStringList{};
    QTest::newRow("blanks before the count") << QByteArray("\r\n  2  trailing\r\nAB\r\nCD\r\nEF\r\n") << 2
                                             << QStringList{"AB", "CD"};
    QTest::newRow("more lines than the count") << QByteArray("1\r\nMAISON\r\nJARDIN\r\n") << 1 << QStringList{"MAISON"};
    QTest::newRow("fewer lines than the count") << QByteArray("5\r\nMAISON\r\n") << 5 << QStringList{"MAISON"};
    QTest::newRow("LF alone does not end a line") << QByteArray("2\r\nMAI\nSON\r\nJARDIN\r\n") << 2
                                                  << QStringList{"MAI\nSON", "JARDIN"};
    QTest::newRow("LF-only file") << QByteArray("2\nMAISON\nJARDIN\n") << 2 << QStringList{};
    QTest::newRow("0x1A ends the file") << QByteArray("3\r\nMAISON\r\nJAR\x1A" "DIN\r\nTOTO\r\n") << 3
                                        << QStringList{"MAISON", "JAR"};
    QTest::newRow("blanks belong to the word") << QByteArray("1\r\n MAI SON \r\n") << 1 << QStringList{" MAI SON "};
    QTest::newRow("CR without LF") << QByteArray("2\rMAISON\rJARDIN\r") << 2 << QStringList{"MAISON", "JARDIN"};
    QTest::newRow("no final line end") << QByteArray("1\r\nMAISON") << 1 << QStringList{"MAISON"};
    // A byte order mark, as text editors put in front of the first line.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF" "2\r\nMAISON\r\nJARDIN\r\n") << 2
                                     << QStringList{"MAISON", "JARDIN"};
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << 0 << QStringList{};
    QTest::newRow("byte order mark before blanks") << QByteArray("\xEF\xBB\xBF\r\n 1\r\nMAISON\r\n") << 1
                                                   << QStringList{"MAISON"};
    QTest::newRow("mark inside a word line is the word's") << QByteArray("1\r\n\xEF\xBB\xBFMAISON\r\n") << 1
                                                           << QStringList{QString::fromLatin1("\xEF\xBB\xBFMAISON")};
  }
  void reglesDeLecture() {
    QFETCH(QByteArray, octets);
    QFETCH(int, compte);
    QFETCH(QStringList, mots);
    Lecture_perso r;
    QCOMPARE(lire_mots(octets, Sans_plafond, &r), mots);
    QCOMPARE(r.compte, compte);
  }

  void compteIncorrect_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("letters") << QByteArray("abc\r\nMAISON\r\n");
    QTest::newRow("digits then letters") << QByteArray("12a\r\n");
    QTest::newRow("sign alone") << QByteArray("-\r\n");
    QTest::newRow("2^31") << QByteArray("2147483648\r\n");
    QTest::newRow("very long number") << QByteArray(5000, '9');
    // Only one mark, and only at the very start.
    QTest::newRow("two byte order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "1\r\nMAISON\r\n");
    QTest::newRow("mark after a blank") << QByteArray(" \xEF\xBB\xBF" "1\r\nMAISON\r\n");
    QTest::newRow("half a mark") << QByteArray("\xEF\xBB" "1\r\nMAISON\r\n");
  }
  void compteIncorrect() {
    QFETCH(QByteArray, octets);
    QCOMPARE(erreur_de([&] { lire_mots(octets, Sans_plafond); }), QString("Saisie numérique incorrecte"));
  }

  void uneLigneDeCentKilo() {
    QByteArray o = "2\r\n" + QByteArray(100 * 1024, 'A') + "\r\nMAISON\r\n";
    QStringList mots = lire_mots(o, Sans_plafond);
    QCOMPARE(mots.size(), 2);
    QCOMPARE(mots[0].size(), int(Longueur_mot_gardee));
    QCOMPARE(mots[1], QString("MAISON"));
  }

  void plafondDuPoolEtCompteSansPlafond() {
    test::Dossier_de_travail dossier;
    QByteArray o = fichier_de(10001);
    o.replace(o.size() - 8, 6, "JARDIN");  // the 10001st word differs
    test::ecrire("perso", o);
    auto table = std::make_unique<Table_mots_t>();
    table->mots[Nombre_mots_integres + 9999] = "AUTRE";
    QCOMPARE(Charger_perso(*table), 10000);
    QCOMPARE(QString::fromStdString(table->mots[Nombre_mots_integres + 9999]), QString("MAISON"));
    QCOMPARE(table->categories[Nombre_mots_integres], Categorie_perso);
    auto comptes = Compter_perso();
    QCOMPARE(comptes[0], 10001);
  }

  void lignesManquantesLuesCommeMotsVides() {
    test::Dossier_de_travail dossier;
    auto table = std::make_unique<Table_mots_t>();
    for (int i = 0; i < 5; ++i) table->mots[Nombre_mots_integres + i] = "ANCIEN";
    test::ecrire("perso", "4\r\nMAISON\r\n");
    QCOMPARE(Charger_perso(*table), 4);
    QCOMPARE(QString::fromStdString(table->mots[Nombre_mots_integres]), QString("MAISON"));
    for (int i = 1; i < 4; ++i) QVERIFY(table->mots[Nombre_mots_integres + i].empty());
    // Left from an earlier, longer load: outside the four slots in use.
    QCOMPARE(QString::fromStdString(table->mots[Nombre_mots_integres + 4]), QString("ANCIEN"));
  }

  void compteImmenseSansLignes() {
    // Two billion words announced, none there: read at once, nothing counted.
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "2147483647\r\nMAISON\r\n");
    QElapsedTimer t;
    t.start();
    auto comptes = Compter_perso();
    QCOMPARE(comptes[0], 1);
    QVERIFY(t.elapsed() < 1000);
  }

  void lecteursDuJeuSansFichier() {
    test::Dossier_de_travail dossier;
    QCOMPARE(erreur_de([] { Compter_perso(); }), QString("Fichier introuvable"));
    auto table = std::make_unique<Table_mots_t>();
    QCOMPARE(erreur_de([&] { Charger_perso(*table); }), QString("Fichier introuvable"));
    QVERIFY(!QFile::exists("perso"));
  }

  void editeurCreeLeFichierManquant() {
    test::Dossier_de_travail dossier;
    auto listes = std::make_unique<Listes_perso_t>();
    int32_t total = 99;
    QVERIFY(Lire_perso(*listes, total));
    QCOMPARE(total, 0);
    QCOMPARE(test::lire("perso"), QByteArray("0\r\n"));
  }

  void editeurRegroupeParLongueur() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "6\r\nCHATEAUX\r\nMAISON\r\nABC\r\nJARDINS\r\nBALLON\r\nMONTAGNE\r\n");
    auto listes = std::make_unique<Listes_perso_t>();
    int32_t total = 0;
    QVERIFY(!Lire_perso(*listes, total));
    QCOMPARE(listes->compte(6), 2);
    QCOMPARE(listes->compte(7), 1);
    QCOMPARE(listes->compte(8), 2);
    QCOMPARE(total, 5);  // ABC has no list: the count follows the lists
    Ecrire_perso(*listes, total);
    QCOMPARE(test::lire("perso"),
             QByteArray("5\r\nMAISON\r\nBALLON\r\nJARDINS\r\nCHATEAUX\r\nMONTAGNE\r\n"));
  }

  void dictionnaireVide() {
    test::Dossier_de_travail dossier;
    auto listes = std::make_unique<Listes_perso_t>();
    Ecrire_perso(*listes, 0);
    QCOMPARE(test::lire("perso"), QByteArray("\x30\x0D\x0A"));
    int32_t total = 0;
    QVERIFY(Lire_perso(*listes, total));
  }

  void ajoutEtSuppression() {
    auto listes = std::make_unique<Listes_perso_t>();
    int32_t total = 0;
    for (const char* m : {"ABCDEFG", "BCDEFGH", "CDEFGHI", "DEFGHIJ", "EFGHIJK"})
      QCOMPARE(Ajouter_mot(*listes, total, m), Ajout::Fait);
    QCOMPARE(Ajouter_mot(*listes, total, "CDEFGHI"), Ajout::Existant);
    QCOMPARE(Ajouter_mot(*listes, total, "abcdef"), Ajout::Invalide);
    QCOMPARE(Ajouter_mot(*listes, total, "ÉCOLES"), Ajout::Invalide);
    QVERIFY(Supprimer_mot(*listes, total, "BCDEFGH"));
    QCOMPARE(listes->compte(7), 4);
    QCOMPARE(total, 4);
    QCOMPARE(QString::fromStdString(listes->mot(7, 2)), QString("CDEFGHI"));
    QCOMPARE(QString::fromStdString(listes->mot(7, 4)), QString("EFGHIJK"));
    QVERIFY(listes->mot(7, 5).empty());
    QVERIFY(!Supprimer_mot(*listes, total, "ERREUR"));
    QVERIFY(!Supprimer_mot(*listes, total, "BCDE"));
  }

  void entreeValide_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<bool>("valide");
    QTest::newRow("6") << QByteArray("MAISON") << true;
    QTest::newRow("8") << QByteArray("MONTAGNE") << true;
    QTest::newRow("5") << QByteArray("MAISO") << false;
    QTest::newRow("9") << QByteArray("MONTAGNES") << false;
    QTest::newRow("small") << QByteArray("maison") << false;
    QTest::newRow("digit") << QByteArray("MAIS0N") << false;
    QTest::newRow("blank") << QByteArray("MAI ON") << false;
    QTest::newRow("hyphen") << QByteArray("MAI-ON") << false;
    QTest::newRow("accent") << QByteArray("\xC9" "COLES") << false;
  }
  void entreeValide() {
    QFETCH(QByteArray, texte);
    QFETCH(bool, valide);
    QCOMPARE(Entree_valide(std::string_view(texte.constData(), texte.size())), valide);
  }

  void listePleine() {
    auto listes = std::make_unique<Listes_perso_t>();
    int32_t total = 0;
    std::string mot = "AAAAAA";
    for (int i = 0; i < Mots_par_liste_max; ++i) {
      int n = i;
      for (int c = 5; c >= 1; --c, n /= 26) mot[c] = char('A' + n % 26);
      QCOMPARE(Ajouter_mot(*listes, total, mot), Ajout::Fait);
    }
    QCOMPARE(Ajouter_mot(*listes, total, "ZZZZZZ"), Ajout::Liste_pleine);
    QCOMPARE(listes->compte(6), Mots_par_liste_max);
    QCOMPARE(total, Mots_par_liste_max);
    QCOMPARE(Ajouter_mot(*listes, total, "ZZZZZZZ"), Ajout::Fait);
  }

  void sauvegardeRefuseeLaisseLeFichier() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "1\r\nMAISON\r\n");
    if (!test::rendre_inalterable("perso")) QSKIP("chattr +i is not available here: cannot make a file unwritable as root");
    auto listes = std::make_unique<Listes_perso_t>();
    int32_t total = 0;
    Ajouter_mot(*listes, total, "JARDIN");
    QString e = erreur_de([&] { Ecrire_perso(*listes, total); });
    test::rendre_inalterable("perso", false);
    QCOMPARE(e, QString("Accès au fichier refusé"));
    QCOMPARE(test::lire("perso"), QByteArray("1\r\nMAISON\r\n"));
    QCOMPARE(QDir(".").entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
    Ecrire_perso(*listes, total);
    QCOMPARE(test::lire("perso"), QByteArray("1\r\nJARDIN\r\n"));
  }

  void temporairesAbandonnesEffaces() {
    // Left by saves that were killed: an old one goes, a fresh one may belong
    // to a save of the other program still under way, and stays.
    test::Dossier_de_travail dossier;
    test::ecrire(".kadro-vieux1", "0\r\n");
    test::ecrire(".kadro-recent", "0\r\n");
    test::ecrire(".autre-fichier", "x");
    QFile vieux(".kadro-vieux1");
    QVERIFY(vieux.open(QIODevice::ReadWrite));
    QVERIFY(vieux.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
    vieux.close();
    auto listes = std::make_unique<Listes_perso_t>();
    Ecrire_perso(*listes, 0);
    QVERIFY(!QFile::exists(".kadro-vieux1"));
    QVERIFY(QFile::exists(".kadro-recent"));
    QVERIFY(QFile::exists(".autre-fichier"));
    QCOMPARE(test::lire("perso"), QByteArray("0\r\n"));
  }

  // Every reader of the file takes a mark in front of the count; the
  // editor's next save writes the words without it.
  void marqueDOrdreDansLesTroisLecteurs() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "\xEF\xBB\xBF" "3\r\nMAISON\r\nJARDINS\r\nBALLON\r\n");
    auto comptes = Compter_perso();
    QCOMPARE(comptes, (std::array<int32_t, 3>{2, 1, 0}));
    auto table = std::make_unique<Table_mots_t>();
    QCOMPARE(Charger_perso(*table), 3);
    QCOMPARE(QString::fromStdString(table->mots[Nombre_mots_integres]), QString("MAISON"));
    auto listes = std::make_unique<Listes_perso_t>();
    int32_t total = 0;
    QVERIFY(!Lire_perso(*listes, total));
    QCOMPARE(total, 3);
    Ecrire_perso(*listes, total);
    QCOMPARE(test::lire("perso"), QByteArray("3\r\nMAISON\r\nBALLON\r\nJARDINS\r\n"));
  }

  // A read that fails part-way leaves the editor's lists empty and its total
  // 0, never words in the lists behind a total of 0.
  void lectureCoupeeLaisseLesListesVides() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", fichier_de(20000));  // 160 kB: more than one read
    Definir_crochet_lecture([](std::size_t deja_lus) { return deja_lus > 0 ? EIO : 0; });
    auto listes = std::make_unique<Listes_perso_t>();
    int32_t total = 0;
    const QString e = erreur_de([&] { Lire_perso(*listes, total); });
    Definir_crochet_lecture(nullptr);
    QCOMPARE(e, QString("Erreur E/S 5"));
    QCOMPARE(listes->comptes, (std::array<int32_t, 3>{0, 0, 0}));
    QCOMPARE(total, 0);
    QVERIFY(listes->mot(6, 1).empty());
    // Read whole, the same file fills the list.
    QVERIFY(!Lire_perso(*listes, total));
    QCOMPARE(listes->compte(6), Mots_par_liste_max);
  }

  void motDuJeu_data() {
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QByteArray>("jeu");
    QTest::newRow("capitals") << QByteArray("MAISON") << QByteArray("MAISON");
    QTest::newRow("small letters") << QByteArray("maison") << QByteArray("MAISON");
    QTest::newRow("Latin-1 accent") << QByteArray("\xC9" "COLES") << QByteArray("ECOLES");
    QTest::newRow("UTF-8 accent") << QByteArray("\xC3\x89" "COLES") << QByteArray("ECOLES");
    QTest::newRow("UTF-8 small accents") << QByteArray("\xC3\xA9l\xC3\xA8ve") << QByteArray("ELEVE");
    QTest::newRow("Latin-1 cedilla") << QByteArray("GAR\xC7ON") << QByteArray("GARCON");
    QTest::newRow("UTF-8 ligature") << QByteArray("C\xC5\x92URS") << QByteArray("COEURS");
    QTest::newRow("Windows ligature byte") << QByteArray("S\x9C" "URS") << QByteArray("SOEURS");
    QTest::newRow("Latin-1 ligature") << QByteArray("\xC6THER") << QByteArray("AETHER");
    QTest::newRow("dots") << QByteArray("M.....") << QByteArray();
    QTest::newRow("digit") << QByteArray("MAIS0N") << QByteArray();
    QTest::newRow("blank inside") << QByteArray("MAI SON") << QByteArray();
    QTest::newRow("trailing blank") << QByteArray("MAISON ") << QByteArray();
    QTest::newRow("hyphen") << QByteArray("PORTE-A") << QByteArray();
    QTest::newRow("LF inside") << QByteArray("MAI\nSON") << QByteArray();
    QTest::newRow("letter of no French word") << QByteArray("\xC3\x9E" "ORSEN") << QByteArray();
    QTest::newRow("other script") << QByteArray("\xD0\x9C\xD0\x90\xD0\x98") << QByteArray();
    QTest::newRow("broken UTF-8 read byte by byte") << QByteArray("\xC3" "COLES") << QByteArray("ACOLES");
    QTest::newRow("empty") << QByteArray() << QByteArray();
  }
  void motDuJeu() {
    QFETCH(QByteArray, mot);
    QFETCH(QByteArray, jeu);
    QCOMPARE(QByteArray::fromStdString(Mot_du_jeu(std::string_view(mot.constData(), mot.size()))), jeu);
  }

  // The count and the pool take the same words: accents folded, and nothing
  // the entry cannot type.
  void compteEtPiocheSansMotsIntapables() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "7\r\n\xC9" "COLES\r\n\xC3\x89" "COLIER\r\nM.....\r\nMAIS0N\r\nMAI SON\r\nfraise\r\nJARDINS\r\n");
    QCOMPARE(Compter_perso(), (std::array<int32_t, 3>{2, 2, 0}));
    auto table = std::make_unique<Table_mots_t>();
    QCOMPARE(Charger_perso(*table), 7);
    QStringList mots;
    for (int k = 0; k < 7; ++k) mots << QString::fromStdString(table->mots[Nombre_mots_integres + k]);
    QCOMPARE(mots, (QStringList{"ECOLES", "ECOLIER", "", "", "", "FRAISE", "JARDINS"}));
  }

  void persoEstUnDossier() {
    test::Dossier_de_travail dossier;
    QDir().mkdir("perso");
    QCOMPARE(erreur_de([] { Compter_perso(); }), QString("Erreur E/S 21"));
    auto listes = std::make_unique<Listes_perso_t>();
    QCOMPARE(erreur_de([&] { Ecrire_perso(*listes, 0); }), QString("Erreur E/S 21"));
  }
};

QTEST_GUILESS_MAIN(TestPerso)
#include "tst_perso.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The personal dictionary: one lenient reader for the editor, the settings
// count and the word pool; an editor that writes back every line it read
// and merges its changes into the file as it is at the save.
#include <QtTest>

#include <sys/stat.h>

#include <cerrno>

#include "fichiers_perso.h"
#include "outils_test.h"
#include "words/erreur_es.h"
#include "words/fichier.h"
#include "words/perso.h"

Q_DECLARE_METATYPE(QByteArrayList)

namespace {
QByteArrayList lire_lignes(const QByteArray& octets, std::size_t longueur_max = Lignes_entieres,
                           Lecture_perso* r = nullptr) {
  QByteArrayList lignes;
  Lecture_perso l = Lire_octets_perso(std::string_view(octets.constData(), std::size_t(octets.size())), longueur_max,
                                      [&](std::string_view m) { lignes << QByteArray(m.data(), qsizetype(m.size())); });
  if (r) *r = l;
  return lignes;
}

QStringList mots_du_jeu(const Mots_perso_jeu& mots) {
  QStringList tous;
  for (int lettres = 6; lettres <= 8; ++lettres)
    for (const std::string& m : mots.mots(lettres)) tous << QString::fromStdString(m);
  return tous;
}

QByteArray fichier_de(int n, const char* mot = "MAISON") {
  QByteArray o = QByteArray::number(n) + "\r\n";
  for (int i = 0; i < n; ++i) o += QByteArray(mot) + "\r\n";
  return o;
}

// n different words of `lettres` capitals, the first starting with graine.
QByteArrayList mots_differents(int n, int lettres, char graine = 'A') {
  QByteArrayList mots;
  for (int i = 0; i < n; ++i) {
    QByteArray mot(lettres, 'A');
    mot[0] = graine;
    for (int c = lettres - 1, k = i; c >= 1; --c, k /= 26) mot[c] = char('A' + k % 26);
    mots << mot;
  }
  return mots;
}

QByteArray fichier_des(const QByteArrayList& mots) {
  return QByteArray::number(mots.size()) + "\r\n" + mots.join("\r\n") + "\r\n";
}

QStringList textes(const Listes_perso_t& perso, std::size_t longueur) {
  QStringList t;
  for (const Mot_liste& m : perso.liste(longueur)) t << QString::fromStdString(m.texte);
  return t;
}
}  // namespace

class TestPerso : public QObject {
  Q_OBJECT
private slots:
  // Every file players make, through the one reader: the same word lines,
  // and the same game words for the settings count and the pool.
  void fichiersDesJoueurs_data() { test::table_fichiers_perso(); }
  void fichiersDesJoueurs() {
    QFETCH(QByteArray, octets);
    QFETCH(QByteArrayList, lignes);
    QFETCH(QStringList, jeu);
    QCOMPARE(lire_lignes(octets), lignes);
    QCOMPARE(mots_du_jeu(Mots_perso_de_octets(std::string_view(octets.constData(), std::size_t(octets.size())))), jeu);
  }

  // The same files through the editor: loaded, one word added, saved. Every
  // word line of the file is in the saved file as it was written, the new
  // word too, and the count line counts every line.
  void editeurGardeChaqueLigne_data() { test::table_fichiers_perso(); }
  void editeurGardeChaqueLigne() {
    QFETCH(QByteArray, octets);
    QFETCH(QByteArrayList, lignes);
    test::Dossier_de_travail dossier;
    test::ecrire("perso", octets);
    Listes_perso_t perso;
    QCOMPARE(Lire_perso(perso), lignes.isEmpty());
    QCOMPARE(Ajouter_mot(perso, "QUILLES"), Ajout::Fait);
    QVERIFY(Ecrire_perso(perso));
    QVERIFY(test::garde_tout(lignes, {"QUILLES"}, test::lire("perso")));
    // Read again, the saved file lists the same words.
    Listes_perso_t relu;
    Lire_perso(relu);
    for (std::size_t l = 6; l <= 8; ++l) QCOMPARE(textes(relu, l), textes(perso, l));
    QCOMPARE(relu.gardees, perso.gardees);
  }

  void listesDeLEditeur() {
    const QByteArray o("8\nCHATEAUX\n\xC3\x89" "COLES\nABC\nJARDINS\nS\xC5\x92URS\nMONTAGNE\nPORTE-CLE\nA PEINE\n");
    Listes_perso_t perso = Perso_de_octets(std::string_view(o.constData(), std::size_t(o.size())));
    // Each word as it was written, decoded, in the list of its letters: a
    // ligature is two of them, as the game plays it.
    QCOMPARE(textes(perso, 6), (QStringList{"ÉCOLES", "SŒURS"}));
    QCOMPARE(textes(perso, 7), (QStringList{"JARDINS", "A PEINE"}));
    QCOMPARE(textes(perso, 8), (QStringList{"CHATEAUX", "MONTAGNE"}));
    QCOMPARE(perso.gardees, (std::vector<std::string>{"ABC", "PORTE-CLE"}));
    QCOMPARE(perso.Total_perso(), 6);
    QCOMPARE(perso.lignes(), 8);
    QVERIFY(!perso.modifie());
  }

  void sansChangementRienNEstEcrit() {
    test::Dossier_de_travail dossier;
    const QByteArray o("3\nMAISON\nPOMMES\n\nCHAT\n");
    test::ecrire("perso", o);
    Listes_perso_t perso;
    Lire_perso(perso);
    QVERIFY(!Ecrire_perso(perso));
    // A word added and deleted again is no change either.
    QCOMPARE(Ajouter_mot(perso, "JARDIN"), Ajout::Fait);
    QVERIFY(Supprimer_mot(perso, "JARDIN"));
    QVERIFY(!perso.modifie());
    QVERIFY(!Ecrire_perso(perso));
    QCOMPARE(test::lire("perso"), o);
  }

  void suppressionEtRegroupement() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "6\r\nCHATEAUX\r\nMAISON\r\nABC\r\nJARDINS\r\nBALLON\r\nMONTAGNE\r\n");
    Listes_perso_t perso;
    QVERIFY(!Lire_perso(perso));
    QVERIFY(Supprimer_mot(perso, "BALLON"));
    QVERIFY(Ecrire_perso(perso));
    QCOMPARE(test::lire("perso"), QByteArray("5\r\nMAISON\r\nJARDINS\r\nCHATEAUX\r\nMONTAGNE\r\nABC\r\n"));
  }

  void dictionnaireVide() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "1\r\nMAISON\r\n");
    Listes_perso_t perso;
    QVERIFY(!Lire_perso(perso));
    QVERIFY(Supprimer_mot(perso, "MAISON"));
    QVERIFY(Ecrire_perso(perso));
    QCOMPARE(test::lire("perso"), QByteArray("\x30\x0D\x0A"));
    QVERIFY(Lire_perso(perso));
  }

  void editeurCreeLeFichierManquant() {
    test::Dossier_de_travail dossier;
    Listes_perso_t perso;
    QVERIFY(Lire_perso(perso));
    QCOMPARE(perso.lignes(), 0);
    QCOMPARE(test::lire("perso"), QByteArray("0\r\n"));
  }

  void ajoutEtSuppression() {
    Listes_perso_t perso = Perso_de_octets("2\r\n\xC3\x89" "COLES\r\nabcdefg\r\n");
    for (const char* m : {"BCDEFGH", "CDEFGHI", "DEFGHIJ", "EFGHIJK"}) QCOMPARE(Ajouter_mot(perso, m), Ajout::Fait);
    QCOMPARE(Ajouter_mot(perso, "CDEFGHI"), Ajout::Existant);
    // The game plays these as words already listed in another writing.
    QCOMPARE(Ajouter_mot(perso, "ECOLES"), Ajout::Existant);
    QCOMPARE(Ajouter_mot(perso, "ABCDEFG"), Ajout::Existant);
    QCOMPARE(Ajouter_mot(perso, "abcdef"), Ajout::Invalide);
    QCOMPARE(Ajouter_mot(perso, "ÉCOLES"), Ajout::Invalide);
    QVERIFY(Supprimer_mot(perso, "CDEFGHI"));
    QCOMPARE(textes(perso, 7), (QStringList{"abcdefg", "BCDEFGH", "DEFGHIJ", "EFGHIJK"}));
    QVERIFY(Supprimer_mot(perso, "ÉCOLES"));
    QCOMPARE(perso.supprimees, (std::vector<std::string>{"\xC3\x89" "COLES"}));
    QVERIFY(!Supprimer_mot(perso, "ERREUR"));
    QVERIFY(!Supprimer_mot(perso, "BCDE"));
    QCOMPARE(perso.Total_perso(), 4);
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

  // A list holds 10000 words: the next typed word is refused; lines read
  // beyond a full list are kept and written back.
  void listePleine() {
    test::Dossier_de_travail dossier;
    QByteArrayList mots = mots_differents(10002, 6);
    test::ecrire("perso", fichier_des(mots));
    Listes_perso_t perso;
    Lire_perso(perso);
    QCOMPARE(perso.compte(6), Mots_par_liste_max);
    QCOMPARE(perso.gardees.size(), std::size_t(2));
    QCOMPARE(Ajouter_mot(perso, "ZZZZZZ"), Ajout::Liste_pleine);
    QCOMPARE(Ajouter_mot(perso, "ZZZZZZZ"), Ajout::Fait);
    QVERIFY(Ecrire_perso(perso));
    QVERIFY(test::garde_tout(mots, {"ZZZZZZZ"}, test::lire("perso")));
  }

  void uneLigneDeCentKilo() {
    test::Dossier_de_travail dossier;
    const QByteArray longue(100 * 1024, 'A');
    const QByteArray o = "2\r\n" + longue + "\r\nMAISON\r\n";
    // The game's readers keep the start of it, enough to know it is no word.
    const QByteArrayList lignes = lire_lignes(o, Longueur_mot_gardee);
    QCOMPARE(lignes.size(), 2);
    QCOMPARE(lignes[0].size(), qsizetype(Longueur_mot_gardee));
    QCOMPARE(lignes[1], QByteArray("MAISON"));
    // The editor writes it back whole.
    test::ecrire("perso", o);
    Listes_perso_t perso;
    Lire_perso(perso);
    Ajouter_mot(perso, "JARDIN");
    Ecrire_perso(perso);
    QVERIFY(test::garde_tout({longue, "MAISON"}, {"JARDIN"}, test::lire("perso")));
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
    QCOMPARE(test::erreur_de([&] { lire_lignes(octets); }), QString("Saisie numérique incorrecte"));
  }

  // The count line is only a hint, for every reader.
  void compteIndicatif() {
    Lecture_perso r;
    QCOMPARE(lire_lignes("1\r\nMAISON\r\nJARDIN\r\n", Lignes_entieres, &r), (QByteArrayList{"MAISON", "JARDIN"}));
    QCOMPARE(r.compte, 1);
    QCOMPARE(r.lignes, 2);
    QCOMPARE(lire_lignes("2147483647\r\nMAISON\r\n", Lignes_entieres, &r), QByteArrayList{"MAISON"});
    QCOMPARE(r.compte, 2147483647);
  }

  // Personal words of one length: at most 10000 of that length, whatever
  // the other lengths hold, and a word written twice counts once.
  void motsDuJeuParLongueur() {
    test::Dossier_de_travail dossier;
    QByteArrayList mots = mots_differents(10001, 6);
    mots << "ELEPHANT" << mots[0] << "\xC3\xA9l\xC3\xA9phant";
    test::ecrire("perso", fichier_des(mots));
    const Mots_perso_jeu jeu = Charger_perso();
    QCOMPARE(jeu.mots(6).size(), std::size_t(Nombre_mots_perso_max));
    QCOMPARE(QByteArray::fromStdString(jeu.mots(6).back()), mots[9999]);
    QCOMPARE(jeu.mots(7).size(), std::size_t(0));
    QCOMPARE(jeu.mots(8), std::vector<std::string>{"ELEPHANT"});
  }

  void lecteursDuJeuSansFichier() {
    test::Dossier_de_travail dossier;
    QCOMPARE(test::erreur_de([] { Charger_perso(); }), QString("Fichier introuvable"));
    QVERIFY(!QFile::exists("perso"));
  }

  void sauvegardeRefuseeLaisseLeFichier() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "1\r\nMAISON\r\n");
    Listes_perso_t perso;
    Lire_perso(perso);
    Ajouter_mot(perso, "JARDIN");
    if (!test::rendre_inalterable("perso")) QSKIP("chattr +i is not available here: cannot make a file unwritable as root");
    QString e = test::erreur_de([&] { Ecrire_perso(perso); });
    test::rendre_inalterable("perso", false);
    QCOMPARE(e, QString("Accès au fichier refusé"));
    QCOMPARE(test::lire("perso"), QByteArray("1\r\nMAISON\r\n"));
    QCOMPARE(QDir(".").entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
    // The changes are still there for the next try.
    QVERIFY(Ecrire_perso(perso));
    QCOMPARE(test::lire("perso"), QByteArray("2\r\nMAISON\r\nJARDIN\r\n"));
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
    Listes_perso_t perso;
    Ajouter_mot(perso, "JARDIN");
    QVERIFY(Ecrire_perso(perso));
    QVERIFY(!QFile::exists(".kadro-vieux1"));
    QVERIFY(QFile::exists(".kadro-recent"));
    QVERIFY(QFile::exists(".autre-fichier"));
    QCOMPARE(test::lire("perso"), QByteArray("1\r\nJARDIN\r\n"));
  }

  // Two editors on one file, or the file edited by hand while an editor
  // is open: each save applies its own additions and deletions to what the
  // file holds then, and nobody's words are lost.
  void deuxEditeursSurUnFichier() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "3\r\nMAISON\r\nPOMMES\r\nCERISE\r\n");
    Listes_perso_t a, b;
    Lire_perso(a);
    Lire_perso(b);
    QCOMPARE(Ajouter_mot(a, "JARDIN"), Ajout::Fait);
    QVERIFY(Supprimer_mot(a, "POMMES"));
    QVERIFY(Ecrire_perso(a));
    QCOMPARE(Ajouter_mot(b, "BALLON"), Ajout::Fait);
    QCOMPARE(Ajouter_mot(b, "JARDIN"), Ajout::Fait);  // also added by the other: once in the file
    QVERIFY(Supprimer_mot(b, "CERISE"));
    QVERIFY(Ecrire_perso(b));
    QCOMPARE(test::lire("perso"), QByteArray("3\r\nMAISON\r\nJARDIN\r\nBALLON\r\n"));
    QCOMPARE(textes(b, 6), (QStringList{"MAISON", "JARDIN", "BALLON"}));
  }

  void modificationALaMainPendantLEdition() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "2\r\nMAISON\r\nPOMMES\r\n");
    Listes_perso_t perso;
    Lire_perso(perso);
    QCOMPARE(Ajouter_mot(perso, "JARDINS"), Ajout::Fait);
    test::ecrire("perso", "2\nMAISON\nPOMMES\n\xC3\xA9l\xC3\xA9phant\ncerise\n");
    QVERIFY(Ecrire_perso(perso));
    QVERIFY(test::garde_tout({"MAISON", "POMMES", "\xC3\xA9l\xC3\xA9phant", "cerise"}, {"JARDINS"},
                             test::lire("perso")));
  }

  // A file deleted while the editor is open is written again from the
  // editor's lists; one that became unreadable is left as it is.
  void fichierDisparuOuAbimeAvantLaSauvegarde() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "1\r\nMAISON\r\n");
    Listes_perso_t perso;
    Lire_perso(perso);
    Ajouter_mot(perso, "JARDIN");
    QFile::remove("perso");
    QVERIFY(Ecrire_perso(perso));
    QCOMPARE(test::lire("perso"), QByteArray("2\r\nMAISON\r\nJARDIN\r\n"));
    Ajouter_mot(perso, "BALLON");
    test::ecrire("perso", "trois\r\nMAISON\r\n");
    QCOMPARE(test::erreur_de([&] { Ecrire_perso(perso); }), QString("Saisie numérique incorrecte"));
    QCOMPARE(test::lire("perso"), QByteArray("trois\r\nMAISON\r\n"));
  }

  // Every reader of the file takes a mark in front of the count; the
  // editor's next save writes the words without it.
  void marqueDOrdreDansLesTroisLecteurs() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "\xEF\xBB\xBF" "3\r\nMAISON\r\nJARDINS\r\nBALLON\r\n");
    QCOMPARE(mots_du_jeu(Charger_perso()), (QStringList{"MAISON", "BALLON", "JARDINS"}));
    Listes_perso_t perso;
    QVERIFY(!Lire_perso(perso));
    QCOMPARE(perso.Total_perso(), 3);
    Ajouter_mot(perso, "QUILLES");
    Ecrire_perso(perso);
    QCOMPARE(test::lire("perso"), QByteArray("4\r\nMAISON\r\nBALLON\r\nJARDINS\r\nQUILLES\r\n"));
  }

  // A read that fails part-way leaves the editor's dictionary empty, never
  // some of the words.
  void lectureCoupeeLaisseLesListesVides() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", fichier_des(mots_differents(20000, 6)));  // 160 kB: more than one read
    Definir_crochet_lecture([](std::size_t deja_lus) { return deja_lus > 0 ? EIO : 0; });
    Listes_perso_t perso;
    const QString e = test::erreur_de([&] { Lire_perso(perso); });
    Definir_crochet_lecture(nullptr);
    QCOMPARE(e, QString("Erreur E/S 5"));
    QCOMPARE(perso.lignes(), 0);
    // Read whole, the same file fills the list.
    QVERIFY(!Lire_perso(perso));
    QCOMPARE(perso.compte(6), Mots_par_liste_max);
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
    QTest::newRow("blanks around") << QByteArray(" MAISON\t") << QByteArray("MAISON");
    QTest::newRow("hyphen") << QByteArray("PORTE-A") << QByteArray();
    QTest::newRow("LF inside") << QByteArray("MAI\nSON") << QByteArray();
    QTest::newRow("letter of no French word") << QByteArray("\xC3\x9E" "ORSEN") << QByteArray();
    QTest::newRow("other script") << QByteArray("\xD0\x9C\xD0\x90\xD0\x98") << QByteArray();
    QTest::newRow("broken UTF-8 read byte by byte") << QByteArray("\xC3" "COLES") << QByteArray("ACOLES");
    QTest::newRow("grave A") << QByteArray("D\xC3\x89J\xC3\x80VU") << QByteArray("DEJAVU");
    QTest::newRow("valid UTF-8, then a byte that is not") << QByteArray("\xC3\x8ATRES\xC9") << QByteArray("ASTRESE");
    QTest::newRow("empty") << QByteArray() << QByteArray();
  }
  void motDuJeu() {
    QFETCH(QByteArray, mot);
    QFETCH(QByteArray, jeu);
    QCOMPARE(QByteArray::fromStdString(Mot_du_jeu(std::string_view(mot.constData(), mot.size()))), jeu);
  }

  void persoEstUnDossier() {
    test::Dossier_de_travail dossier;
    QDir().mkdir("perso");
    QCOMPARE(test::erreur_de([] { Charger_perso(); }), QString("Erreur E/S 21"));
    Listes_perso_t perso;
    QCOMPARE(test::erreur_de([&] { Lire_perso(perso); }), QString("Erreur E/S 21"));
  }

  // A pipe in place of the file would keep a reader waiting for ever: every
  // reader refuses it at once.
  void persoEstUnTube() {
    test::Dossier_de_travail dossier;
    QCOMPARE(::mkfifo("perso", 0644), 0);
    QCOMPARE(test::erreur_de([] { Charger_perso(); }), QString("Accès au fichier refusé"));
    Listes_perso_t perso;
    QCOMPARE(test::erreur_de([&] { Lire_perso(perso); }), QString("Accès au fichier refusé"));
    QCOMPARE(test::erreur_de([] { Charger_perso("/dev/zero"); }), QString("Accès au fichier refusé"));
  }
};

QTEST_GUILESS_MAIN(TestPerso)
#include "tst_perso.moc"

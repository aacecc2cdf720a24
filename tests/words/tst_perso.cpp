// SPDX-License-Identifier: GPL-3.0-or-later
// The personal dictionary: one lenient reader for the editor, the settings
// count and the word pool; an editor that writes back every line it read
// and merges its changes into the file as it is at the save.
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fichiers_perso.h"
#include "outils_test.h"
#include "words/erreur_es.h"
#include "words/fichier.h"
#include "words/perso.h"
#include "words/reglages.h"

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
  // line of the file is in the saved file as it was written, in its place,
  // the new word too, and the count line counts the word lines.
  void editeurGardeChaqueLigne_data() { test::table_fichiers_perso(); }
  void editeurGardeChaqueLigne() {
    QFETCH(QByteArray, octets);
    QFETCH(QByteArrayList, lignes);
    QFETCH(QStringList, jeu);
    test::Dossier_de_travail dossier;
    test::ecrire("perso", octets);
    Listes_perso_t perso;
    QCOMPARE(Lire_perso(perso), lignes.isEmpty());
    QCOMPARE(Ajouter_mot(perso, "QUILLES"), Ajout::Fait);
    QVERIFY(Ecrire_perso(perso));
    QVERIFY(test::garde_en_place(octets, {}, {"QUILLES"}, test::lire("perso")));
    // Read again, the saved file lists the same words.
    Listes_perso_t relu;
    Lire_perso(relu);
    for (std::size_t l = 6; l <= 8; ++l) QCOMPARE(textes(relu, l), textes(perso, l));
    QCOMPARE(relu.gardees, perso.gardees);
    // And the game plays the same words, the new one with them.
    QStringList joues = mots_du_jeu(Charger_perso());
    QVERIFY(joues.removeOne("QUILLES"));
    QCOMPARE(joues, jeu);
  }

  // Saves change what the player changed and nothing more, also when the
  // file was rewritten meanwhile by another program.
  void sauvegardes_data() { test::table_sauvegardes(); }
  void sauvegardes() {
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, entre_temps);
    QFETCH(QStringList, supprimer);
    QFETCH(QStringList, ajouter);
    QFETCH(QByteArray, apres);
    test::Dossier_de_travail dossier;
    test::ecrire("perso", avant);
    Listes_perso_t perso;
    Lire_perso(perso);
    if (!entre_temps.isEmpty()) test::ecrire("perso", entre_temps);
    QByteArrayList supprimees;
    for (const QString& mot : supprimer) {
      for (const auto& liste : perso.listes)
        for (const Mot_liste& m : liste)
          if (QString::fromStdString(m.texte) == mot) supprimees = {QByteArray::fromStdString(m.octets)};
      QVERIFY(Supprimer_mot(perso, mot.toStdString()));
    }
    QByteArrayList ajouts;
    for (const QString& mot : ajouter) {
      QCOMPARE(Ajouter_mot(perso, mot.toStdString()), Ajout::Fait);
      ajouts << mot.toLatin1();
    }
    QVERIFY(Ecrire_perso(perso));
    const QByteArray sauve = test::lire("perso");
    QCOMPARE(sauve, apres);
    // The invariant says the same of every row read by the editor alone.
    if (entre_temps.isEmpty() && supprimer.size() <= 1) QVERIFY(test::garde_en_place(avant, supprimees, ajouts, sauve));
  }

  // "Empty" is a file without a single line that is not blank, listed or
  // not.
  void videSelonLesLignes_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("vide");
    QTest::newRow("two lines no list shows") << QByteArray("2\r\nCHAT\r\nCHIEN\r\n") << false;
    QTest::newRow("a heading alone") << QByteArray("# mes mots\r\n") << false;
    QTest::newRow("count 0") << QByteArray("0\r\n") << true;
    QTest::newRow("count and blank lines") << QByteArray("5\r\n\r\n \r\n\x1A") << true;
    QTest::newRow("0 bytes") << QByteArray() << true;
  }
  void videSelonLesLignes() {
    QFETCH(QByteArray, octets);
    QFETCH(bool, vide);
    test::Dossier_de_travail dossier;
    test::ecrire("perso", octets);
    Listes_perso_t perso;
    QCOMPARE(Lire_perso(perso), vide);
  }

  void listesDeLEditeur() {
    const QByteArray o("8\nCHATEAUX\n\xC3\x89" "COLES\nABC\nJARDINS\nS\xC5\x92URS\nMONTAGNE\nPORTE-CLE\nA PEINE\n");
    Listes_perso_t perso = Perso_de_octets(std::string_view(o.constData(), std::size_t(o.size())));
    // Each word as it was written, decoded, in the list of its letters: a
    // ligature is two of them, as the game plays it.
    QCOMPARE(textes(perso, 6), (QStringList{"ÉCOLES", "SŒURS"}));
    QCOMPARE(textes(perso, 7), (QStringList{"JARDINS", "A PEINE"}));
    QCOMPARE(textes(perso, 8), (QStringList{"CHATEAUX", "MONTAGNE"}));
    QCOMPARE(perso.gardees, 2);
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

  void suppressionSurPlace() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "6\r\nCHATEAUX\r\nMAISON\r\nABC\r\nJARDINS\r\nBALLON\r\nMONTAGNE\r\n");
    Listes_perso_t perso;
    QVERIFY(!Lire_perso(perso));
    QVERIFY(Supprimer_mot(perso, "BALLON"));
    QVERIFY(Ecrire_perso(perso));
    QCOMPARE(test::lire("perso"), QByteArray("5\r\nCHATEAUX\r\nMAISON\r\nABC\r\nJARDINS\r\nMONTAGNE\r\n"));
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

  // A word with blanks or marks a player cannot see is the word the player
  // sees: listed under its real length, shown without them, and the same
  // word typed again is no new word.
  void motsInvisiblesReconnus_data() {
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QString>("vu");
    QTest::newRow("no-break space after") << QByteArray("CERISE\xC2\xA0") << QString::fromUtf8("CERISE\xC2\xA0");
    QTest::newRow("narrow no-break space before") << QByteArray("\xE2\x80\xAF" "CERISE")
                                                  << QString::fromUtf8("\xE2\x80\xAF" "CERISE");
    QTest::newRow("zero-width space after") << QByteArray("CERISE\xE2\x80\x8B") << "CERISE";
    QTest::newRow("zero-width joiner inside") << QByteArray("CER\xE2\x80\x8DISE") << "CERISE";
    QTest::newRow("byte order mark before") << QByteArray("\xEF\xBB\xBF" "CERISE") << "CERISE";
    QTest::newRow("decomposed acute") << QByteArray("CE\xCC\x81RISE") << QString::fromUtf8("CÉRISE");
    QTest::newRow("decomposed, small letters") << QByteArray("ce\xCC\x81rise") << QString::fromUtf8("cérise");
  }
  void motsInvisiblesReconnus() {
    QFETCH(QByteArray, ligne);
    QFETCH(QString, vu);
    Listes_perso_t perso = Perso_de_octets(("1\r\n" + ligne + "\r\n").toStdString());
    QCOMPARE(textes(perso, 6), QStringList{vu});
    QCOMPARE(perso.gardees, 0);
    QCOMPARE(Ajouter_mot(perso, "CERISE"), Ajout::Existant);
    QCOMPARE(Mot_du_jeu(ligne.toStdString()), std::string("CERISE"));
    QCOMPARE(Longueur_de_ligne(ligne.toStdString()), std::size_t(6));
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
    QCOMPARE(perso.gardees, 2);
    QCOMPARE(Ajouter_mot(perso, "ZZZZZZ"), Ajout::Liste_pleine);
    QCOMPARE(Ajouter_mot(perso, "ZZZZZZZ"), Ajout::Fait);
    QVERIFY(Ecrire_perso(perso));
    QVERIFY(test::garde_en_place(fichier_des(mots), {}, {"ZZZZZZZ"}, test::lire("perso")));
  }

  // One reading of a line for both programs: a word the editor lists is one
  // the game plays, and a line the game cannot play the editor keeps
  // unlisted, whatever blanks stand around it.
  void uneLectureDUneLigne_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("mot");
    auto fois = [](const char* texte, int n) {
      QByteArray o;
      for (int i = 0; i < n; ++i) o += texte;
      return o;
    };
    QTest::newRow("60 spaces before") << "1\r\n" + fois(" ", 60) + "MAISON\r\n" << true;
    QTest::newRow("200 tabs before, 100 spaces after") << "1\r\n" + fois("\t", 200) + "MAISON" + fois(" ", 100) + "\r\n"
                                                       << true;
    QTest::newRow("20 zero-width spaces before") << "1\r\n" + fois("\xE2\x80\x8B", 20) + "MAISON\r\n" << false;
    QTest::newRow("30 no-break spaces before") << "1\r\n" + fois("\xC2\xA0", 30) + "MAISON\r\n" << false;
    QTest::newRow("29 no-break spaces before") << "1\r\n" + fois("\xC2\xA0", 29) + "MAISON\r\n" << true;
    QTest::newRow("a letter far after") << "1\r\nMAISON" + fois(" ", 59) + "\xC2\xA0\r\n" << false;
    QTest::newRow("the count and 70 spaces before") << "1" + fois(" ", 70) + "MAISON\r\n" << true;
    QTest::newRow("no count, 100 spaces before") << fois(" ", 100) + "MAISON\r\n" << true;
    // The game's reader keeps twice its cut of the first line, count
    // included, and reads the count in what it kept: past that, the word
    // after the count is lost to the game alone.
    QTest::newRow("long count line: the count and 200 spaces before") << "1" + fois(" ", 200) + "MAISON\r\n" << true;
    QTest::newRow("long count line: a count of 200 digits") << fois("0", 199) + "1 MAISON\r\n" << true;
  }
  void uneLectureDUneLigne() {
    QFETCH(QByteArray, octets);
    QFETCH(bool, mot);
    const std::string o = octets.toStdString();
    const Listes_perso_t editeur = Perso_de_octets(o);
    QCOMPARE(editeur.compte(6), mot ? 1 : 0);
    QCOMPARE(editeur.lignes(), 1);
    const bool compte_long = QByteArray(QTest::currentDataTag()).startsWith("long count line");
    if (compte_long) QEXPECT_FAIL("", "the game reads the count in the cut first line", Continue);
    QCOMPARE(Mots_perso_de_octets(o).mots(6), mot ? std::vector<std::string>{"MAISON"} : std::vector<std::string>{});
    // And through a file, as both programs read it.
    test::Dossier_de_travail dossier;
    test::ecrire("perso", octets);
    if (compte_long) QEXPECT_FAIL("", "the game reads the count in the cut first line", Continue);
    QCOMPARE(Charger_perso().mots(6).size(), std::size_t(mot ? 1 : 0));
    Listes_perso_t lu;
    Lire_perso(lu);
    QCOMPARE(lu.compte(6), mot ? 1 : 0);
  }

  void uneLigneDeCentKilo() {
    test::Dossier_de_travail dossier;
    const QByteArray longue(100 * 1024, 'A');
    const QByteArray o = "2\r\n" + longue + "\r\nMAISON\r\n";
    // The game's readers keep the start of it, enough to know it is no word.
    const QByteArrayList lignes = lire_lignes(o, Longueur_mot_gardee);
    QCOMPARE(lignes.size(), 2);
    QCOMPARE(lignes[0].size(), qsizetype(Longueur_mot_gardee + 1));
    QVERIFY(Ligne_trop_longue(lignes[0].toStdString()));
    QCOMPARE(lignes[1], QByteArray("MAISON"));
    // The editor writes it back whole.
    test::ecrire("perso", o);
    Listes_perso_t perso;
    Lire_perso(perso);
    Ajouter_mot(perso, "JARDIN");
    Ecrire_perso(perso);
    QVERIFY(test::garde_en_place(o, {}, {"JARDIN"}, test::lire("perso")));
  }

  // A first line that holds no count is a line like the others, for every
  // reader: nothing is refused.
  void premiereLigneSansCompte_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QByteArrayList>("lignes");
    QTest::newRow("letters") << QByteArray("abc\r\nMAISON\r\n") << QByteArrayList{"abc", "MAISON"};
    QTest::newRow("digits then letters") << QByteArray("12a\r\n") << QByteArrayList{"12a"};
    QTest::newRow("sign alone") << QByteArray("-\r\n") << QByteArrayList{"-"};
    QTest::newRow("mark after a blank") << QByteArray(" \xEF\xBB\xBF" "1\r\nMAISON\r\n")
                                        << QByteArrayList{" \xEF\xBB\xBF" "1", "MAISON"};
    QTest::newRow("half a mark") << QByteArray("\xEF\xBB" "1\r\nMAISON\r\n") << QByteArrayList{"\xEF\xBB" "1", "MAISON"};
    QTest::newRow("a word, no line end") << QByteArray("MAISON") << QByteArrayList{"MAISON"};
  }
  void premiereLigneSansCompte() {
    QFETCH(QByteArray, octets);
    QFETCH(QByteArrayList, lignes);
    Lecture_perso r;
    QCOMPARE(test::erreur_de([&] { QCOMPARE(lire_lignes(octets, Lignes_entieres, &r), lignes); }), QString());
    QVERIFY(!r.ligne_de_compte);
    QCOMPARE(r.compte, 0);
  }

  // The count line is only a hint, for every reader.
  void compteIndicatif() {
    Lecture_perso r;
    QCOMPARE(lire_lignes("1\r\nMAISON\r\nJARDIN\r\n", Lignes_entieres, &r), (QByteArrayList{"MAISON", "JARDIN"}));
    QCOMPARE(r.compte, 1);
    QCOMPARE(r.lignes, 2);
    QCOMPARE(lire_lignes("2147483647\r\nMAISON\r\n", Lignes_entieres, &r), QByteArrayList{"MAISON"});
    QCOMPARE(r.compte, 2147483647);
    // A count too large to hold is a count all the same, the nearest held.
    QCOMPARE(lire_lignes("99999999999 MAISON\r\n", Lignes_entieres, &r), QByteArrayList{"MAISON"});
    QVERIFY(r.ligne_de_compte);
    QCOMPARE(r.compte, INT32_MAX);
    lire_lignes("-2147483648\r\n", Lignes_entieres, &r);
    QCOMPARE(r.compte, INT32_MIN);
    QVERIFY(r.ligne_de_compte);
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
    QCOMPARE(QDir(".").entryList({"*kadro-*"}, QDir::Files | QDir::Hidden), QStringList());  // no temporary left
    // The changes are still there for the next try.
    QVERIFY(Ecrire_perso(perso));
    QCOMPARE(test::lire("perso"), QByteArray("2\r\nMAISON\r\nJARDIN\r\n"));
  }

  void temporairesAbandonnesEffaces() {
    // Left by saves of this file that were killed: an old one goes, a fresh
    // one may belong to a save of the other program still under way, and
    // stays. No other file goes, however old and whatever its name.
    test::Dossier_de_travail dossier;
    const QStringList vieux{".perso.kadro-vieux1", ".kadro-vieux1", ".perso.kadro-notes-2024", ".data.kadro-vieux1",
                            ".autre-fichier"};
    for (const QString& nom : vieux) {
      test::ecrire(nom, "0\r\n");
      QFile f(nom);
      QVERIFY(f.open(QIODevice::ReadWrite));
      QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
    }
    test::ecrire(".perso.kadro-recent", "0\r\n");
    Listes_perso_t perso;
    Ajouter_mot(perso, "JARDIN");
    QVERIFY(Ecrire_perso(perso));
    QVERIFY(!QFile::exists(".perso.kadro-vieux1"));
    QVERIFY(QFile::exists(".perso.kadro-recent"));
    for (const QString& nom : vieux.mid(1)) QVERIFY2(QFile::exists(nom), qPrintable(nom));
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
    QVERIFY(test::garde_en_place("2\nMAISON\nPOMMES\n\xC3\xA9l\xC3\xA9phant\ncerise\n", {}, {"JARDINS"},
                                 test::lire("perso")));
  }

  // A file deleted while the editor is open is written again from the
  // editor's lists; one rewritten without a count is merged like any; a
  // folder put in its place is left as it is.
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
    QVERIFY(Ecrire_perso(perso));
    QCOMPARE(test::lire("perso"), QByteArray("3\r\ntrois\r\nMAISON\r\nBALLON\r\n"));
    Ajouter_mot(perso, "CERISE");
    QVERIFY(QFile::remove("perso"));
    QVERIFY(QDir().mkdir("perso"));
    QCOMPARE(test::erreur_de([&] { Ecrire_perso(perso); }), QString("Un dossier porte le nom du fichier"));
    QVERIFY(QFileInfo("perso").isDir());
  }

  // Every reader of the file takes a mark in front of the count; the
  // editor's next save keeps it.
  void marqueDOrdreDansLesTroisLecteurs() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "\xEF\xBB\xBF" "3\r\nMAISON\r\nJARDINS\r\nBALLON\r\n");
    QCOMPARE(mots_du_jeu(Charger_perso()), (QStringList{"MAISON", "BALLON", "JARDINS"}));
    Listes_perso_t perso;
    QVERIFY(!Lire_perso(perso));
    QCOMPARE(perso.Total_perso(), 3);
    Ajouter_mot(perso, "QUILLES");
    Ecrire_perso(perso);
    QCOMPARE(test::lire("perso"), QByteArray("\xEF\xBB\xBF" "4\r\nMAISON\r\nJARDINS\r\nQUILLES\r\nBALLON\r\n"));
  }

  // The reader takes a file a piece at a time: the same bytes read from the
  // disk give the lines and the count they give from memory, wherever its
  // pieces end, for the editor and for the game.
  void pieceParPieceCommeEnMemoire_data() {
    QTest::addColumn<QByteArray>("octets");
    const QByteArray marque("\xEF\xBB\xBF");
    // The reader's pieces are 64 KiB: 21845 marks fill the first one but
    // for one byte.
    QTest::newRow("marks across the first piece") << marque.repeated(21846) + "1 MAISON\r\nJARDIN\r\n";
    QTest::newRow("marks up to the first piece's end") << marque.repeated(21845) + "\xEF" "1\r\nJARDIN\r\n";
    QTest::newRow("marks, half a mark across the piece")
        << marque.repeated(21845) + "\xEF\xBB" "1 MAISON\r\nJARDIN\r\n";
    QTest::newRow("UTF-16 marks across the first piece")
        << QByteArray("\xFF\xFE") + QByteArray("\xFF\xFE").repeated(40000) + QByteArray("1\0\r\0\n\0", 6);
    QTest::newRow("CR LF across the first piece")
        << "1\r\n" + QByteArray(65532, 'A') + "\r\nMAISON\r\nJARDIN\r\n";
  }
  void pieceParPieceCommeEnMemoire() {
    QFETCH(QByteArray, octets);
    test::Dossier_de_travail dossier;
    test::ecrire("perso", octets);
    for (const std::size_t longueur : {Lignes_entieres, Longueur_mot_gardee}) {
      Lecture_perso en_memoire, du_disque;
      const QByteArrayList lignes = lire_lignes(octets, longueur, &en_memoire);
      QByteArrayList lues;
      du_disque = Lire_fichier_perso("perso", longueur,
                                     [&](std::string_view m) { lues << QByteArray(m.data(), qsizetype(m.size())); });
      QCOMPARE(lues, lignes);
      QCOMPARE(du_disque.ligne_de_compte, en_memoire.ligne_de_compte);
      QCOMPARE(du_disque.compte, en_memoire.compte);
    }
  }

  // What the editor lists from a file is what its save finds there: a
  // listed word deleted is gone from the saved file, whatever comes before
  // the count.
  void suppressionApresDesMilliersDeMarques() {
    test::Dossier_de_travail dossier;
    const QByteArray marques = QByteArray("\xEF\xBB\xBF").repeated(21846);
    test::ecrire("perso", marques + "2 MAISON\r\nJARDIN\r\n");
    Listes_perso_t perso;
    QVERIFY(!Lire_perso(perso));
    QCOMPARE(textes(perso, 6), (QStringList{"MAISON", "JARDIN"}));
    QVERIFY(Supprimer_mot(perso, "MAISON"));
    QVERIFY(Ecrire_perso(perso));
    QCOMPARE(test::lire("perso"), marques + "1\r\nJARDIN\r\n");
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
    QCOMPARE(e, QString("Erreur de lecture du disque"));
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
    QCOMPARE(test::erreur_de([] { Charger_perso(); }), QString("Un dossier porte le nom du fichier"));
    Listes_perso_t perso;
    QCOMPARE(test::erreur_de([&] { Lire_perso(perso); }), QString("Un dossier porte le nom du fichier"));
  }

  // A pipe in place of the file would keep a reader waiting for ever: every
  // reader refuses it at once.
  void persoEstUnTube() {
    test::Dossier_de_travail dossier;
    QCOMPARE(::mkfifo("perso", 0644), 0);
    QCOMPARE(test::erreur_de([] { Charger_perso(); }), QString("Ce n'est pas un fichier ordinaire"));
    Listes_perso_t perso;
    QCOMPARE(test::erreur_de([&] { Lire_perso(perso); }), QString("Ce n'est pas un fichier ordinaire"));
    QCOMPARE(test::erreur_de([] { Charger_perso("/dev/zero"); }), QString("Ce n'est pas un fichier ordinaire"));
  }

  // What each program says of a `perso` it cannot use, by what stands in its
  // place, for the editor's load and the game's reading.
  void messagesDesFichiers_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("editeur");
    QTest::addColumn<QString>("jeu");
    QTest::newRow("a folder") << "dossier" << "Un dossier porte le nom du fichier"
                              << "Un dossier porte le nom du fichier";
    QTest::newRow("a link loop") << "boucle" << "Les liens vers le fichier tournent en rond"
                                 << "Les liens vers le fichier tournent en rond";
    QTest::newRow("a pipe") << "tube" << "Ce n'est pas un fichier ordinaire" << "Ce n'est pas un fichier ordinaire";
    QTest::newRow("missing, in a protected folder") << "protege" << "Fichier introuvable, et son dossier refuse de le créer"
                                                    << "Fichier introuvable";
    QTest::newRow("too large for the editor") << "grand"
                                              << "Fichier trop grand pour l'éditeur (plus de 64 Mo), laissé tel quel"
                                              << "";
  }
  void messagesDesFichiers() {
    QFETCH(QString, cas);
    QFETCH(QString, editeur);
    QFETCH(QString, jeu);
    test::Dossier_de_travail dossier;
    QDir().mkdir("ici");
    QDir::setCurrent("ici");
    if (cas == "dossier") QVERIFY(QDir().mkdir("perso"));
    if (cas == "boucle") {
      QVERIFY(QFile::link("autre", "perso"));
      QVERIFY(QFile::link("perso", "autre"));
    }
    if (cas == "tube") QCOMPARE(::mkfifo("perso", 0644), 0);
    if (cas == "protege" && !test::rendre_inalterable(QDir::currentPath())) QSKIP("chattr +i is not available here");
    if (cas == "grand") {
      // Sparse: no disk is taken, and nothing of it is read.
      QFile f("perso");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("1\r\nMAISON\r\n");
      QVERIFY(f.resize(Taille_perso_lue_max + 1));
    }
    Listes_perso_t perso;
    const QString vu_editeur = test::erreur_de([&] { Lire_perso(perso); });
    const QString vu_jeu = cas == "grand" ? QString() : test::erreur_de([] { Charger_perso(); });
    if (cas == "protege") test::rendre_inalterable(QDir::currentPath(), false);
    QCOMPARE(vu_editeur, editeur);
    QCOMPARE(vu_jeu, jeu);
    QCOMPARE(perso.lignes(), 0);
    // The game's reader streams a large file like any: one word in it.
    if (cas == "grand") QCOMPARE(Charger_perso().mots(6), std::vector<std::string>{"MAISON"});
    if (cas == "protege") QVERIFY(!QFile::exists("perso"));
    if (cas == "grand") QCOMPARE(QFileInfo("perso").size(), Taille_perso_lue_max + 1);
  }

  // Encodings the reader cannot take whole are refused by the editor and
  // left as they are, at its start and at a save alike; a file of zeros
  // after its text, or UTF-16 with its mark, is read.
  void encodagesInconnus_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("refuse");
    auto large = [](const QByteArray& texte, int largeur, bool gros) {
      QByteArray o;
      for (char c : texte) {
        QByteArray unite(largeur, '\0');
        unite[gros ? largeur - 1 : 0] = c;
        o += unite;
      }
      return o;
    };
    const QByteArray texte = "2\r\nMAISON\r\nJARDIN\r\n";
    QTest::newRow("UTF-32 LE with its mark") << QByteArray("\xFF\xFE\0\0", 4) + large(texte, 4, false) << true;
    QTest::newRow("UTF-32 BE with its mark") << QByteArray("\0\0\xFE\xFF", 4) + large(texte, 4, true) << true;
    QTest::newRow("UTF-16 LE without a mark") << large(texte, 2, false) << true;
    QTest::newRow("UTF-16 BE without a mark") << large(texte, 2, true) << true;
    QTest::newRow("UTF-16 LE with its mark") << QByteArray("\xFF\xFE") + large(texte, 2, false) << false;
    QTest::newRow("zeros after the text") << texte + QByteArray(5000, '\0') << false;
  }
  void encodagesInconnus() {
    QFETCH(QByteArray, octets);
    QFETCH(bool, refuse);
    const QString erreur = refuse ? QStringLiteral("Fichier en UTF-32 ou en UTF-16 sans marque, illisible : laissé tel quel")
                                  : QString();
    test::Dossier_de_travail dossier;
    test::ecrire("perso", octets);
    Listes_perso_t perso;
    QCOMPARE(test::erreur_de([&] { Lire_perso(perso); }), erreur);
    QCOMPARE(perso.compte(6), refuse ? 0 : 2);
    // Put in place of a good file while the editor was open.
    test::ecrire("perso", "1\r\nMAISON\r\n");
    Lire_perso(perso);
    Ajouter_mot(perso, "CERISE");
    test::ecrire("perso", octets);
    QCOMPARE(test::erreur_de([&] { Ecrire_perso(perso); }), erreur);
    if (refuse) QCOMPARE(test::lire("perso"), octets);
  }

  // The game reads no more than it needs: it stops once its lists are full,
  // and never reads past the editor's limit, whatever the file's size. A
  // file larger than that gives the words of its start, and says so.
  void jeuLitCeQuIlFaut_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<bool>("tronque");
    QTest::newRow("sparse, 8 GiB") << "immense" << true;
    QTest::newRow("lists full at the start") << "pleines" << false;
    QTest::newRow("just at the limit") << "limite" << false;
  }
  void jeuLitCeQuIlFaut() {
    QFETCH(QString, cas);
    QFETCH(bool, tronque);
    test::Dossier_de_travail dossier;
    QByteArray debut;
    if (cas == "pleines") {
      QByteArrayList mots = mots_differents(10000, 6) + mots_differents(10000, 7) + mots_differents(10000, 8);
      debut = fichier_des(mots);
    } else {
      debut = "1\r\nMAISON\r\n";
    }
    {
      QFile f("perso");
      QVERIFY(f.open(QIODevice::WriteOnly));
      QCOMPARE(f.write(debut), debut.size());
      const qint64 taille = cas == "immense" ? (qint64(8) << 30) : cas == "limite" ? Taille_perso_lue_max : 64 << 20;
      QVERIFY(f.resize(taille));
      if (cas == "limite") {
        QVERIFY(f.seek(taille - 8));
        QCOMPARE(f.write("\nBALLON\n"), 8);
      }
    }
    static std::size_t plus_loin;
    plus_loin = 0;
    Definir_crochet_lecture([](std::size_t deja_lus) {
      plus_loin = std::max(plus_loin, deja_lus);
      return 0;
    });
    const Mots_perso_jeu jeu = Charger_perso();
    Definir_crochet_lecture(nullptr);
    QCOMPARE(jeu.tronque, tronque);
    if (cas == "pleines") {
      for (int lettres = 6; lettres <= 8; ++lettres) QCOMPARE(jeu.mots(lettres).size(), std::size_t(10000));
      QVERIFY2(plus_loin <= std::size_t(debut.size()) + 65536, qPrintable(QString::number(plus_loin)));
    } else {
      QCOMPARE(jeu.mots(6).size(), std::size_t(cas == "limite" ? 2 : 1));
      QVERIFY2(plus_loin <= std::size_t(Taille_perso_lue_max) + 1, qPrintable(QString::number(plus_loin)));
    }
  }

  // The editor never writes a file it would then refuse: at its limit an
  // addition is refused, and deleting still works; a file a little past it
  // (lines appended by another program) still opens.
  void limiteDeLEditeur_data() {
    QTest::addColumn<qint64>("taille");
    QTest::addColumn<bool>("ajout");
    QTest::newRow("64 MiB exactly") << qint64(Taille_perso_max) << false;
    QTest::newRow("64 MiB and 100 bytes") << qint64(Taille_perso_max + 100) << false;
    QTest::newRow("1 kB under 64 MiB") << qint64(Taille_perso_max - 1024) << true;
  }
  void limiteDeLEditeur() {
    QFETCH(qint64, taille);
    QFETCH(bool, ajout);
    test::Dossier_de_travail dossier;
    {
      QFile f("perso");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("2\r\nMAISON\r\nJARDIN\r\n");
      QVERIFY(f.resize(taille - 2));
      QVERIFY(f.seek(taille - 2));
      f.write("\r\n");
    }
    Listes_perso_t perso;
    QVERIFY(!Lire_perso(perso));
    QCOMPARE(perso.compte(6), 2);
    QCOMPARE(Ajouter_mot(perso, "CERISE"), ajout ? Ajout::Fait : Ajout::Fichier_plein);
    QVERIFY(Supprimer_mot(perso, "JARDIN"));
    QVERIFY(Ecrire_perso(perso));
    QVERIFY(QFileInfo("perso").size() <= Taille_perso_max + (taille > Taille_perso_max ? 100 : 0));
    Listes_perso_t relu;
    QVERIFY(!Lire_perso(relu));
    QCOMPARE(textes(relu, 6), ajout ? QStringList({"MAISON", "CERISE"}) : QStringList({"MAISON"}));
  }

  // A save keeps the file's mode and owner, `perso` and `data` alike.
  void modeEtProprietaireGardes_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("mode");
    QTest::newRow("perso 0600") << "perso" << 0600;
    QTest::newRow("perso 0664") << "perso" << 0664;
    QTest::newRow("data 0600") << "data" << 0600;
    QTest::newRow("data 0664") << "data" << 0664;
  }
  void modeEtProprietaireGardes() {
    QFETCH(QString, fichier);
    QFETCH(int, mode);
    test::Dossier_de_travail dossier;
    if (fichier == "perso") test::ecrire("perso", "1\r\nMAISON\r\n");
    else Ecrire_reglages(Reglages{}, "data");
    QCOMPARE(::chmod(fichier.toLatin1().constData(), mode_t(mode)), 0);
    // Only the superuser can give a file to someone else.
    const bool autre_proprietaire = ::geteuid() == 0;
    if (autre_proprietaire) QCOMPARE(::chown(fichier.toLatin1().constData(), 4321, 4322), 0);
    if (fichier == "perso") {
      Listes_perso_t perso;
      Lire_perso(perso);
      Ajouter_mot(perso, "JARDIN");
      QVERIFY(Ecrire_perso(perso));
      QCOMPARE(test::lire("perso"), QByteArray("2\r\nMAISON\r\nJARDIN\r\n"));
    } else {
      Reglages r;
      r.Son = 2;
      Ecrire_reglages(r, "data");
      Reglages relu;
      Lire_reglages(relu, "data");
      QCOMPARE(int(relu.Son), 2);
    }
    struct stat info {};
    QCOMPARE(::stat(fichier.toLatin1().constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), mode);
    if (autre_proprietaire) {
      QCOMPARE(int(info.st_uid), 4321);
      QCOMPARE(int(info.st_gid), 4322);
    }
  }

  // perso a link to a link, each relative to its own folder, not to the
  // working one: the file at the end of the chain is saved, the links stay.
  void liensRelatifsEnChaine() {
    test::Dossier_de_travail dossier;
    QDir().mkpath("a");
    QDir().mkpath("b");
    test::ecrire("b/vrai", "1\r\nMAISON\r\n");
    QVERIFY(QFile::link("../b/vrai", "a/lien"));
    QVERIFY(QFile::link("a/lien", "perso"));
    // A decoy where the second link would lead if read from the working folder.
    test::ecrire("vrai", "decoy\r\n");
    Listes_perso_t perso;
    QVERIFY(!Lire_perso(perso));
    Ajouter_mot(perso, "JARDIN");
    QVERIFY(Ecrire_perso(perso));
    QCOMPARE(test::lire("b/vrai"), QByteArray("2\r\nMAISON\r\nJARDIN\r\n"));
    QVERIFY(QFileInfo("perso").isSymLink());
    QVERIFY(QFileInfo("a/lien").isSymLink());
    QCOMPARE(test::lire("vrai"), QByteArray("decoy\r\n"));
  }

  // A file that another program rewrites in place between the merge and the
  // rename is merged again from what it then holds; lines it only appends
  // are caught up, at the end of the new file, without merging again.
  void changePendantLaSauvegarde_data() {
    QTest::addColumn<bool>("reecrit");
    QTest::addColumn<int>("essais");
    QTest::addColumn<QByteArray>("attendu");
    QTest::newRow("rewritten in place") << true << 2 << QByteArray("2\r\nPOMMES\r\nJARDIN\r\n");
    QTest::newRow("a line appended") << false << 1 << QByteArray("2\r\nMAISON\r\nJARDIN\r\nPOMMES\r\n");
  }
  void changePendantLaSauvegarde() {
    QFETCH(bool, reecrit);
    QFETCH(int, essais);
    QFETCH(QByteArray, attendu);
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "1\r\nMAISON\r\n");
    Listes_perso_t perso;
    Lire_perso(perso);
    Ajouter_mot(perso, "JARDIN");
    static int fois;
    static bool en_place;
    fois = 0;
    en_place = reecrit;
    Definir_crochet_ecriture([](const char* etape) {
      if (std::string_view(etape) == "synchronise" && fois++ == 0) {
        QFile f("perso");
        if (en_place ? f.open(QIODevice::ReadWrite | QIODevice::Truncate) : f.open(QIODevice::Append))
          f.write(en_place ? "1\r\nPOMMES\r\n" : "POMMES\r\n");
      }
    });
    const bool ecrit = Ecrire_perso(perso);
    Definir_crochet_ecriture(nullptr);
    QVERIFY(ecrit);
    QCOMPARE(fois, essais);
    QCOMPARE(test::lire("perso"), attendu);
  }

  // A program that appends all through the save: every line it appends is
  // caught up, once, and the save ends.
  void ajoutsSansCessePendantLaSauvegarde() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "1\r\nMAISON\r\n");
    Listes_perso_t perso;
    Lire_perso(perso);
    Ajouter_mot(perso, "JARDIN");
    static int lignes;
    lignes = 0;
    Definir_crochet_ecriture([](const char* etape) {
      if (std::string_view(etape) != "synchronise") return;
      QFile f("perso");
      if (f.open(QIODevice::Append)) f.write(QByteArray("AJOUT") + char('A' + lignes++) + "\r\n");
    });
    const bool ecrit = Ecrire_perso(perso);
    Definir_crochet_ecriture(nullptr);
    QVERIFY(ecrit);
    QByteArray attendu = "2\r\nMAISON\r\nJARDIN\r\n";
    for (int i = 0; i < lignes; ++i) attendu += QByteArray("AJOUT") + char('A' + i) + "\r\n";
    QCOMPARE(test::lire("perso"), attendu);
  }

  // Lines another program appends to the old file after that check, while
  // the new one takes its place, reach the old file alone: the save finds
  // them there and appends them to the new one.
  void ajoutALAncienFichierPendantLeRemplacement() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "1\r\nMAISON\r\n");
    Listes_perso_t perso;
    Lire_perso(perso);
    Ajouter_mot(perso, "JARDIN");
    static int ancien;
    ancien = -1;
    Definir_crochet_ecriture([](const char* etape) {
      const std::string_view e(etape);
      if (e == "synchronise" && ancien == -1) ancien = ::open("perso", O_WRONLY | O_APPEND);
      if (e == "remplace" && ancien >= 0) {
        if (::write(ancien, "POMMES\r\n", 8) != 8) qWarning("append failed");
        ::close(ancien);
        ancien = -2;
      }
    });
    const bool ecrit = Ecrire_perso(perso);
    Definir_crochet_ecriture(nullptr);
    QVERIFY(ecrit);
    QCOMPARE(ancien, -2);
    QCOMPARE(test::lire("perso"), QByteArray("3\r\nMAISON\r\nJARDIN\r\nPOMMES\r\n"));
  }

  // A file rewritten again and again during every attempt: the save gives up
  // after a while, says so, and leaves the file to the other program.
  void modifieSansCesse() {
    test::Dossier_de_travail dossier;
    test::ecrire("perso", "1\r\nMAISON\r\n");
    Listes_perso_t perso;
    Lire_perso(perso);
    Ajouter_mot(perso, "JARDIN");
    // Rewritten in place each time, in two ways that take turns: never an
    // append that can be caught up.
    static int fois;
    fois = 0;
    Definir_crochet_ecriture([](const char* etape) {
      if (std::string_view(etape) != "synchronise") return;
      QFile f("perso");
      if (f.open(QIODevice::ReadWrite | QIODevice::Truncate))
        f.write(fois++ % 2 ? "1\r\nMAISON\r\nPOMMES\r\n" : "1\r\nPOMMES\r\nMAISON\r\n\r\n");
    });
    const QString e = test::erreur_de([&] { Ecrire_perso(perso); });
    Definir_crochet_ecriture(nullptr);
    QCOMPARE(e, QString("Fichier modifié sans cesse par un autre programme"));
    const QByteArray fichier = test::lire("perso");
    QVERIFY(fichier == "1\r\nMAISON\r\nPOMMES\r\n" || fichier == "1\r\nPOMMES\r\nMAISON\r\n\r\n");
    QVERIFY(!fichier.contains("JARDIN"));
    QCOMPARE(QDir(".").entryList({"*kadro-*"}, QDir::Files | QDir::Hidden), QStringList());
    // The words are still there for the next try.
    QVERIFY(Ecrire_perso(perso));
    QVERIFY(test::lire("perso").contains("JARDIN"));
  }
};

QTEST_GUILESS_MAIN(TestPerso)
#include "tst_perso.moc"

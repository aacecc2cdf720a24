// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record: 40 little-endian bytes whose reserved part passes from
// the last read to the next write untouched.
#include <QtTest>

#include "outils_test.h"
#include "words/erreur_es.h"
#include "words/reglages.h"

namespace {
// Checks how the settings record is laid out as bytes, read from and written to the file "data",
// and merged with new choices, then checks the error texts built from system numbers. The tests
// that touch the disk each make a Dossier_de_travail before using the relative name "data". Slots
// ending in _data fill a table, and Qt Test runs the slot of the same name once for each row.
QByteArray octets_de(const Reglages& r) {
  auto o = Octets_reglages(r);
  return QByteArray(reinterpret_cast<const char*>(o.data()), int(o.size()));
}
}  // namespace

class TestReglages : public QObject {
  Q_OBJECT
private slots:
  void dispositionDesOctets() {
    Reglages r;
    r.Son = 1;
    r.Nombre_lettres = 7;
    r.Intervalle = 600;
    r.Niveau = Niveau_perso;
    r.Avec_perso = -2;
    QByteArray o = octets_de(r);
    QCOMPARE(o.size(), 40);
    // Five 32-bit fields, lowest byte first: 600 is 0x0258 and gives 58020000, and -2 in two's
    // complement gives feffffff.
    QCOMPARE(o.mid(0, 20).toHex(), QByteArray("01000000070000005802000004000000feffffff"));
    QCOMPARE(o.mid(20), QByteArray(20, 0));
  }

  void allerRetourGardeLesReserves() {
    test::Dossier_de_travail dossier;
    QByteArray fichier;
    // Each byte differs from its neighbours, so a reserved part shifted by even one byte would
    // show. Bytes 20 to 39 hold 0xB4 to 0xC7.
    for (int i = 0; i < 44; ++i) fichier += char(0xA0 + i);  // 44 bytes: only 40 count
    test::ecrire("data", fichier);
    Reglages image;
    Lire_reglages(image);
    image.Son = 2;
    image.Nombre_lettres = 8;
    image.Intervalle = 50;
    image.Niveau = Niveau_complet;
    image.Avec_perso = 1;
    Ecrire_reglages(image);
    QByteArray ecrit = test::lire("data");
    QCOMPARE(ecrit.size(), 40);
    QCOMPARE(ecrit.mid(20), fichier.mid(20, 20));
    Reglages relu;
    Lire_reglages(relu);
    QCOMPARE(relu.Intervalle, 50);
    QCOMPARE(relu.Niveau, Niveau_complet);
  }

  void poserGardeLesReserves() {
    // Confirmed settings go into the last record read: its reserved bytes
    // are the file's, not those of when the choices were first loaded.
    Reglages lu;
    // A different fill for each reserved field lets the checks below tell where one ends and the
    // next begins.
    lu.Reserve_1.fill(0xA1);
    lu.Reserve_2.fill(0xA2);
    lu.Remplissage.fill(0xA3);
    Reglages choix;
    choix.Son = 2;
    choix.Nombre_lettres = 7;
    choix.Intervalle = 600;
    choix.Niveau = Niveau_perso;
    choix.Avec_perso = 1;
    Poser_reglages(lu, choix);
    const auto octets = Octets_reglages(lu);
    const auto attendus = Octets_reglages(choix);
    QVERIFY(std::equal(octets.begin(), octets.begin() + 20, attendus.begin()));
    // Reserve_1 takes bytes 20 to 28, Reserve_2 bytes 29 to 37, and Remplissage the last two.
    QVERIFY(std::all_of(octets.begin() + 20, octets.begin() + 29, [](uint8_t o) { return o == 0xA1; }));
    QVERIFY(std::all_of(octets.begin() + 29, octets.begin() + 38, [](uint8_t o) { return o == 0xA2; }));
    QCOMPARE(int(octets[38]), 0xA3);
    QCOMPARE(int(octets[39]), 0xA3);
  }

  void fichiersAbimes_data() {
    QTest::addColumn<int>("taille");  // -1: no file
    QTest::addColumn<QString>("erreur");
    QTest::newRow("missing") << -1 << "Fichier introuvable";
    // One byte short of the record: a partial read counts as a failure, just like an empty file.
    QTest::newRow("39 bytes") << 39 << "Lecture au delà de la fin de fichier";
    QTest::newRow("empty") << 0 << "Lecture au delà de la fin de fichier";
    QTest::newRow("40 bytes") << 40 << "";
  }
  void fichiersAbimes() {
    QFETCH(int, taille);
    QFETCH(QString, erreur);
    test::Dossier_de_travail dossier;
    if (taille >= 0) test::ecrire("data", QByteArray(taille, 7));
    Reglages image;
    // A value no row's file can produce: four bytes of 7 read as 0x07070707, so 42 means the field
    // was not touched.
    image.Son = 42;
    QCOMPARE(test::erreur_de([&] { Lire_reglages(image); }), erreur);
    // A failed read leaves the image as it was.
    QCOMPARE(image.Son, erreur.isEmpty() ? 0x07070707 : 42);
    // Reading a missing file must not create it.
    QVERIFY(taille >= 0 || !QFile::exists("data"));
  }

  // A file the game may not write is read all the same, and said to be
  // read-only; writing it is refused and leaves it as it was.
  void fichierInalterable() {
    test::Dossier_de_travail dossier;
    QByteArray avant(40, 3);
    test::ecrire("data", avant);
    if (!test::rendre_inalterable("data")) QSKIP("chattr +i is not available here: cannot make a file unwritable as root");
    Reglages image;
    QString lecture = test::erreur_de([&] { Lire_reglages(image); });
    // Copied now, because the checks wait until the protection is lifted.
    const bool lecture_seule = Reglages_en_lecture_seule;
    QString ecriture = test::erreur_de([&] { Ecrire_reglages(image); });
    // Lifted before any check: a failing QCOMPARE returns from the slot at once and would leave
    // behind a file that cannot be deleted.
    test::rendre_inalterable("data", false);
    QCOMPARE(lecture, QString());
    QCOMPARE(image.Son, 0x03030303);
    QVERIFY(lecture_seule);
    QCOMPARE(ecriture, QString("Accès au fichier refusé"));
    QCOMPARE(test::lire("data"), avant);
    // The flag follows the latest read, so a read of the now writable file must clear it.
    Lire_reglages(image);
    QVERIFY(!Reglages_en_lecture_seule);
  }

  void textesDErreur_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texte");
    QTest::newRow("ENOENT") << ENOENT << "Fichier introuvable.";
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "Nom de fichier incorrect.";
    QTest::newRow("EMFILE") << EMFILE << "Trop de fichiers ouverts.";
    QTest::newRow("EACCES") << EACCES << "Accès au fichier refusé.";
    QTest::newRow("EROFS") << EROFS << "Accès au fichier refusé.";
    QTest::newRow("ENOSPC") << ENOSPC << "Disque plein.";
    // EIO is 5, the same number as Es_acces_refuse, so this row fails if system numbers are passed
    // through untranslated.
    QTest::newRow("EIO") << EIO << "Erreur de lecture du disque.";
    QTest::newRow("EXDEV") << EXDEV << "Le fichier est sur un autre disque.";
    // EPROTO is 71 on Linux and has no case in depuis_errno, so the number itself ends up in the
    // text.
    QTest::newRow("a number without a text") << EPROTO << "Erreur E/S 71.";
  }
  void textesDErreur() {
    QFETCH(int, numero);
    QFETCH(QString, texte);
    QCOMPARE(QString::fromStdString(Texte_boite(Erreur_es::depuis_errno(numero).what())), texte);
  }
};

QTEST_GUILESS_MAIN(TestReglages)
#include "tst_reglages.moc"

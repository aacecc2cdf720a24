// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `perso` files as players really make them (a Linux editor's LF lines,
// Notepad's UTF-8 with its mark, a count never updated, blank lines, words
// of other lengths), shared by the reader's tests and the editor's, and the
// one promise checked on each: a save keeps every word line of the file.

#include <QByteArray>
#include <QByteArrayList>
#include <QStringList>
#include <QtTest>

namespace test {

// Columns: the file's bytes, the word lines every reader sees in them (as
// bytes, in file order), and the words the game plays from them (folded,
// once each, 6 then 7 then 8 letters).
inline void table_fichiers_perso() {
  QTest::addColumn<QByteArray>("octets");
  QTest::addColumn<QByteArrayList>("lignes");
  QTest::addColumn<QStringList>("jeu");
  const QByteArrayList trois{"MAISON", "POMMES", "CERISE"};
  const QStringList trois_jeu{"MAISON", "POMMES", "CERISE"};
  QTest::newRow("as the programs write it") << QByteArray("3\r\nMAISON\r\nPOMMES\r\nCERISE\r\n") << trois << trois_jeu;
  QTest::newRow("LF line ends") << QByteArray("3\nMAISON\nPOMMES\nCERISE\n") << trois << trois_jeu;
  QTest::newRow("CR line ends") << QByteArray("3\rMAISON\rPOMMES\rCERISE\r") << trois << trois_jeu;
  QTest::newRow("CR CR LF") << QByteArray("3\r\r\nMAISON\r\r\nPOMMES\r\r\nCERISE\r\r\n") << trois << trois_jeu;
  QTest::newRow("LF and CR LF mixed") << QByteArray("3\r\nMAISON\nPOMMES\r\nCERISE\n") << trois << trois_jeu;
  QTest::newRow("blank lines") << QByteArray("3\r\n\r\nMAISON\r\n\r\nPOMMES\r\n \t\r\nCERISE\r\n\r\n") << trois
                               << trois_jeu;
  QTest::newRow("count 0 with words typed by hand") << QByteArray("0\r\nMAISON\r\nPOMMES\r\nCERISE\r\n") << trois
                                                    << trois_jeu;
  QTest::newRow("negative count") << QByteArray("-2\r\nMAISON\r\nPOMMES\r\nCERISE\r\n") << trois << trois_jeu;
  QTest::newRow("count never raised") << QByteArray("1\r\nMAISON\r\nPOMMES\r\nCERISE\r\n") << trois << trois_jeu;
  QTest::newRow("count larger than the lines") << QByteArray("9\r\nMAISON\r\nPOMMES\r\nCERISE\r\n") << trois
                                               << trois_jeu;
  QTest::newRow("blank lines before the count") << QByteArray("\r\n\r\n3\r\nMAISON\r\nPOMMES\r\nCERISE") << trois << trois_jeu;
  QTest::newRow("Ctrl-Z before a word and at the end")
      << QByteArray("3\r\nMAISON\r\n\x1APOMMES\r\nCERISE\r\n\x1A") << trois << trois_jeu;
  QTest::newRow("byte order mark and LF lines") << QByteArray("\xEF\xBB\xBF" "3\nMAISON\nPOMMES\nCERISE\n") << trois
                                                << trois_jeu;
  QTest::newRow("UTF-8 accents, 8 letters in 10 bytes")
      << QByteArray("2\r\nMAISON\r\n\xC3\x89L\xC3\x89MENTS\r\n") << QByteArrayList{"MAISON", "\xC3\x89L\xC3\x89MENTS"}
      << QStringList{"MAISON", "ELEMENTS"};
  QTest::newRow("Latin-1 accent") << QByteArray("1\r\n\xC9" "COLES\r\n") << QByteArrayList{"\xC9" "COLES"}
                                  << QStringList{"ECOLES"};
  QTest::newRow("two accents, one a grave A") << QByteArray("1\r\nD\xC3\x89J\xC3\x80VU\r\n")
                                              << QByteArrayList{"D\xC3\x89J\xC3\x80VU"} << QStringList{"DEJAVU"};
  // Valid UTF-8 up to a byte that is not: the whole word is read a byte a
  // letter, Ê's two bytes as Ã and Š.
  QTest::newRow("UTF-8 then a byte that is not") << QByteArray("1\r\n\xC3\x8ATRES\xC9\r\n")
                                                 << QByteArrayList{"\xC3\x8ATRES\xC9"} << QStringList{"ASTRESE"};
  QTest::newRow("one word in three writings")
      << QByteArray("3\r\n\xC3\x89" "COLES\r\nECOLES\r\n\xC3\xA9" "coles\r\n")
      << QByteArrayList{"\xC3\x89" "COLES", "ECOLES", "\xC3\xA9" "coles"} << QStringList{"ECOLES"};
  QTest::newRow("small letters and blanks around") << QByteArray("2\r\nfraise\r\n MAISON \r\n")
                                                   << QByteArrayList{"fraise", " MAISON "}
                                                   << QStringList{"FRAISE", "MAISON"};
  QTest::newRow("lines of other lengths") << QByteArray("3\r\nCHAT\r\nMAISON\r\nANTICONSTITUTION\r\n")
                                          << QByteArrayList{"CHAT", "MAISON", "ANTICONSTITUTION"}
                                          << QStringList{"MAISON"};
  QTest::newRow("lines no entry can type") << QByteArray("3\r\nPORTE-CL\r\nM.....\r\nAU REVOIR\r\n")
                                           << QByteArrayList{"PORTE-CL", "M.....", "AU REVOIR"} << QStringList{};
  QTest::newRow("no final line end") << QByteArray("2\r\nMAISON\r\nJARDINS") << QByteArrayList{"MAISON", "JARDINS"}
                                     << QStringList{"MAISON", "JARDINS"};
  QTest::newRow("empty") << QByteArray() << QByteArrayList{} << QStringList{};
}

// The lines of a file the editor wrote: a count that matches them, every
// line ended by CR LF. Fails the test otherwise.
inline QByteArrayList lignes_ecrites(const QByteArray& fichier) {
  QByteArrayList lignes = fichier.split('\n');
  if (lignes.isEmpty() || !lignes.last().isEmpty()) {
    QTest::qFail("the file does not end with a line end", __FILE__, __LINE__);
    return {};
  }
  lignes.removeLast();
  for (QByteArray& l : lignes) {
    if (!l.endsWith('\r') || l.count('\r') != 1) {
      QTest::qFail(("a line not ended by CR LF: " + l).constData(), __FILE__, __LINE__);
      return {};
    }
    l.chop(1);
  }
  const QByteArray compte = lignes.takeFirst();
  if (compte != QByteArray::number(lignes.size())) {
    QTest::qFail(("count line " + compte + " for " + QByteArray::number(lignes.size()) + " lines").constData(),
                 __FILE__, __LINE__);
    return {};
  }
  return lignes;
}

// Every line read is in the saved file as it was written (each as many
// times as it was read), and so is every word added.
inline bool garde_tout(const QByteArrayList& lues, const QByteArrayList& ajouts, const QByteArray& sauve) {
  QByteArrayList restantes = lignes_ecrites(sauve);
  for (const QByteArrayList* l : {&lues, &ajouts})
    for (const QByteArray& ligne : *l)
      if (!restantes.removeOne(ligne)) {
        qWarning("line lost at the save: %s", ligne.constData());
        return false;
      }
  if (!restantes.isEmpty()) {
    qWarning("line added at the save: %s", restantes.first().constData());
    return false;
  }
  return true;
}

}  // namespace test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `perso` files as players really make them (a Linux editor's LF lines,
// Notepad's UTF-8 with its mark, a count never updated, blank lines, words
// of other lengths), shared by the reader's tests and the editor's, and the
// one promise checked on each: a save keeps every word line of the file.

#include <QByteArray>
#include <QByteArrayList>
#include <QStringList>
#include <QProcess>
#include <QtTest>

#include <string>

#include "words/erreur_es.h"
#include "words/fichier.h"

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
  // A count followed by text: the text is a line of its own.
  QTest::newRow("a word after the count") << QByteArray("1 MAISON\r\nJARDIN\r\n") << QByteArrayList{"MAISON", "JARDIN"}
                                          << QStringList{"MAISON", "JARDIN"};
  QTest::newRow("a heading after the count") << QByteArray("2\tmes mots\r\nJARDIN\r\nBALLON\r\n")
                                             << QByteArrayList{"mes mots", "JARDIN", "BALLON"}
                                             << QStringList{"JARDIN", "BALLON"};
  // No count line: the first line is a line like the others.
  QTest::newRow("a plain list") << QByteArray("MAISON\nJARDIN\n") << QByteArrayList{"MAISON", "JARDIN"}
                                << QStringList{"MAISON", "JARDIN"};
  QTest::newRow("a small first word") << QByteArray("maison\r\nJARDIN\r\n") << QByteArrayList{"maison", "JARDIN"}
                                      << QStringList{"MAISON", "JARDIN"};
  QTest::newRow("a CSV heading") << QByteArray("mot;lettres\r\nMAISON\r\n") << QByteArrayList{"mot;lettres", "MAISON"}
                                 << QStringList{"MAISON"};
  QTest::newRow("count with a dot") << QByteArray("3.\r\nMAISON\r\n") << QByteArrayList{"3.", "MAISON"}
                                    << QStringList{"MAISON"};
  QTest::newRow("count then a no-break space") << QByteArray("3\xC2\xA0\r\nMAISON\r\n")
                                               << QByteArrayList{"3\xC2\xA0", "MAISON"} << QStringList{"MAISON"};
  QTest::newRow("two byte order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "1\r\nMAISON\r\n")
                                        << QByteArrayList{"MAISON"} << QStringList{"MAISON"};
  QTest::newRow("count of 2^31") << QByteArray("2147483648\r\nMAISON\r\n") << QByteArrayList{"MAISON"}
                                 << QStringList{"MAISON"};
  QTest::newRow("count of -2^31") << QByteArray("-2147483648\r\nMAISON\r\n") << QByteArrayList{"MAISON"}
                                  << QStringList{"MAISON"};
  QTest::newRow("count of 5000 digits") << QByteArray(5000, '9') + "\r\nMAISON\r\n" << QByteArrayList{"MAISON"}
                                        << QStringList{"MAISON"};
  // UTF-16, as Windows editors save "Unicode": handed over in UTF-8.
  const QString unicode = QChar(0xFEFF) + QString::fromUtf8("2\r\nMAISON\r\n\xC3\x89" "COLES\r\n");
  QByteArray le(reinterpret_cast<const char*>(unicode.utf16()), unicode.size() * 2);
  QByteArray be = le;
  for (qsizetype i = 0; i + 1 < be.size(); i += 2) std::swap(be[i], be[i + 1]);
  QTest::newRow("UTF-16 little-endian") << le << QByteArrayList{"MAISON", "\xC3\x89" "COLES"}
                                        << QStringList{"MAISON", "ECOLES"};
  QTest::newRow("UTF-16 big-endian") << be << QByteArrayList{"MAISON", "\xC3\x89" "COLES"}
                                     << QStringList{"MAISON", "ECOLES"};
  // Blanks and forms a player cannot see.
  QTest::newRow("a no-break space after a word") << QByteArray("2\r\nCERISE\xC2\xA0\r\nPOMMES\r\n")
                                                 << QByteArrayList{"CERISE\xC2\xA0", "POMMES"}
                                                 << QStringList{"CERISE", "POMMES"};
  QTest::newRow("a zero-width space in a word") << QByteArray("1\r\nCERI\xE2\x80\x8BSE\xE2\x80\x8B\r\n")
                                                << QByteArrayList{"CERI\xE2\x80\x8BSE\xE2\x80\x8B"}
                                                << QStringList{"CERISE"};
  QTest::newRow("a byte order mark mid-file") << QByteArray("2\r\nMAISON\r\n\xEF\xBB\xBFJARDINS\r\n")
                                              << QByteArrayList{"MAISON", "\xEF\xBB\xBFJARDINS"}
                                              << QStringList{"MAISON", "JARDINS"};
  QTest::newRow("decomposed accents") << QByteArray("1\r\nE\xCC\x81LE\xCC\x80VES\r\n")
                                      << QByteArrayList{"E\xCC\x81LE\xCC\x80VES"} << QStringList{"ELEVES"};
  QTest::newRow("Latin-1 no-break space") << QByteArray("1\r\n\xA0MAISON\xA0\r\n") << QByteArrayList{"\xA0MAISON\xA0"}
                                          << QStringList{"MAISON"};
  QTest::newRow("headings between the words")
      << QByteArray("3\n# fruits\nPOMMES\n\n# arbres\nPOMMIER\n")
      << QByteArrayList{"# fruits", "POMMES", "# arbres", "POMMIER"} << QStringList{"POMMES", "POMMIER"};
  QTest::newRow("only blank lines") << QByteArray("\r\n \r\n\r\n") << QByteArrayList{} << QStringList{};
}

// The lines of a text, each with its line end (CR LF, LF, CR or CR CR LF),
// so that they give the text back put end to end. A UTF-16 text is taken in
// UTF-8 behind a UTF-8 mark, as a save writes it back.
struct Ligne_et_fin {
  QByteArray texte, fin;
};
inline QList<Ligne_et_fin> lignes_et_fins(QByteArray o) {
  if (o.startsWith("\xFF\xFE") || o.startsWith("\xFE\xFF")) {
    const bool gros = o.startsWith("\xFE\xFF");
    QString t;
    for (qsizetype i = 2; i + 1 < o.size(); i += 2)
      t += QChar(gros ? (uchar(o[i]) << 8 | uchar(o[i + 1])) : (uchar(o[i + 1]) << 8 | uchar(o[i])));
    o = "\xEF\xBB\xBF" + t.toUtf8();
  }
  QList<Ligne_et_fin> lignes;
  qsizetype i = 0;
  while (i < o.size()) {
    qsizetype f = i;
    while (f < o.size() && o[f] != '\r' && o[f] != '\n') ++f;
    qsizetype apres = f;
    for (const char* fin : {"\r\r\n", "\r\n", "\n", "\r"})
      if (o.mid(f, qsizetype(strlen(fin))) == fin) {
        apres = f + qsizetype(strlen(fin));
        break;
      }
    lignes.append({o.mid(i, f - i), o.mid(f, apres - f)});
    i = apres;
  }
  return lignes;
}

inline bool blanche(const QByteArray& l) {
  for (char c : l)
    if (uchar(c) > 0x20) return false;
  return true;
}

// The number at the start of a count line, and what stands around it; false
// when the line holds no count.
inline bool compte_de(const QByteArray& l, QByteArray& avant, QByteArray& apres) {
  qsizetype i = 0;
  while (i < l.size() && uchar(l[i]) <= 0x20) ++i;
  qsizetype j = i;
  if (j < l.size() && (l[j] == '-' || l[j] == '+')) ++j;
  const qsizetype chiffres = j;
  while (j < l.size() && l[j] >= '0' && l[j] <= '9') ++j;
  if (j == chiffres || (j < l.size() && uchar(l[j]) > 0x20)) return false;
  avant = l.left(i);
  apres = l.mid(j);
  return true;
}

// The promise of every save: the lines not deleted are in the saved file
// byte for byte, in their order, with their own line ends (the last one
// may gain one); the deleted lines are gone and each added word stands
// once on a line of its own; the count line is the file's own with its
// number alone rewritten, or a new first line, and it counts the word
// lines after it. supprimees are the deleted lines' bytes.
inline bool garde_en_place(const QByteArray& avant, const QByteArrayList& supprimees, const QByteArrayList& ajouts,
                           const QByteArray& sauve) {
  auto echec = [](const QByteArray& quoi) {
    qWarning("%s", quoi.constData());
    return false;
  };
  QList<Ligne_et_fin> anciennes = lignes_et_fins(avant);
  QList<Ligne_et_fin> nouvelles = lignes_et_fins(sauve);
  const QByteArray marque("\xEF\xBB\xBF");
  const bool avec_marque = !anciennes.isEmpty() && anciennes[0].texte.startsWith(marque);
  if (!nouvelles.isEmpty() && nouvelles[0].texte.startsWith(marque) != avec_marque)
    return echec("the byte order mark was not kept as it was");
  for (auto* l : {&anciennes, &nouvelles})
    while (!l->isEmpty() && (*l)[0].texte.startsWith(marque)) (*l)[0].texte.remove(0, 3);
  // The new count line: the first line that is not blank.
  qsizetype n_compte = 0;
  while (n_compte < nouvelles.size() && blanche(nouvelles[n_compte].texte)) ++n_compte;
  QByteArray avant_n, apres_n;
  if (n_compte == nouvelles.size() || !compte_de(nouvelles[n_compte].texte, avant_n, apres_n))
    return echec("no count line in the saved file");
  qsizetype a_compte = 0;
  while (a_compte < anciennes.size() && blanche(anciennes[a_compte].texte)) ++a_compte;
  QByteArray avant_a, apres_a;
  const bool compte_ancien = a_compte < anciennes.size() && compte_de(anciennes[a_compte].texte, avant_a, apres_a);
  // Word lines after the count.
  qsizetype mots = 0;
  for (qsizetype i = n_compte + 1; i < nouvelles.size(); ++i) mots += !blanche(nouvelles[i].texte);
  {
    QByteArray l = nouvelles[n_compte].texte.mid(avant_n.size());
    if (l.left(l.size() - apres_n.size()).toLongLong() != mots) return echec("count line " + l + " for " + QByteArray::number(mots));
  }
  if (compte_ancien) {
    if (avant_n != avant_a) return echec("blanks before the count changed");
    // The text after the count stays, unless it was the word deleted.
    if (apres_n != apres_a && !(apres_n.isEmpty() && supprimees.contains(apres_a.trimmed())))
      return echec("text after the count changed: " + apres_a + " -> " + apres_n);
    anciennes[a_compte].texte = "<compte>";
    nouvelles[n_compte].texte = "<compte>";
  } else {
    if (n_compte != 0) return echec("the new count line is not first");
    nouvelles.removeFirst();
  }
  // Added words out, each once; then the rest is the old file less the
  // deleted lines.
  for (const QByteArray& mot : ajouts) {
    qsizetype trouve = -1;
    for (qsizetype i = 0; i < nouvelles.size(); ++i)
      if (nouvelles[i].texte == mot && (trouve < 0 || i > trouve)) trouve = i;
    if (trouve < 0) return echec("added word missing: " + mot);
    nouvelles.removeAt(trouve);
  }
  QByteArrayList a_retirer = supprimees;
  qsizetype j = 0;
  for (qsizetype i = 0; i < anciennes.size(); ++i) {
    const Ligne_et_fin& l = anciennes[i];
    if (j < nouvelles.size() && nouvelles[j].texte == l.texte &&
        (nouvelles[j].fin == l.fin || (l.fin.isEmpty() && i == anciennes.size() - 1))) {
      ++j;
      continue;
    }
    if (a_retirer.removeOne(l.texte)) continue;
    return echec("line lost or moved at the save: " + l.texte);
  }
  if (j != nouvelles.size()) return echec("line added at the save: " + nouvelles[j].texte);
  return true;
}

// Saves that change a file as the player asked and nothing more. Columns:
// the file read, the file as another program rewrote it before the save
// (empty: untouched), the words deleted (as the lists show them), the
// words typed, and the file saved.
inline QByteArray fichier_de_mots(int nombre, int lettres) {
  QByteArray o = QByteArray::number(nombre) + "\r\n";
  for (int i = 0; i < nombre; ++i) {
    QByteArray mot(lettres, 'A');
    for (int c = lettres - 1, k = i; c >= 1; --c, k /= 26) mot[c] = char('A' + k % 26);
    o += mot + "\r\n";
  }
  return o;
}
inline void table_sauvegardes() {
  QTest::addColumn<QByteArray>("avant");
  QTest::addColumn<QByteArray>("entre_temps");
  QTest::addColumn<QStringList>("supprimer");
  QTest::addColumn<QStringList>("ajouter");
  QTest::addColumn<QByteArray>("apres");
  QTest::newRow("each word after the last of its length")
      << QByteArray("3\r\nCHATEAUX\r\nMAISON\r\nJARDINS\r\n") << QByteArray() << QStringList{}
      << QStringList{"CERISE", "MONTAGNE", "ABRICOT"}
      << QByteArray("6\r\nCHATEAUX\r\nMONTAGNE\r\nMAISON\r\nCERISE\r\nJARDINS\r\nABRICOT\r\n");
  QTest::newRow("a length with no word yet: at the end") << QByteArray("2\r\nCHAT\r\nPOMMIER\r\n") << QByteArray()
                                                         << QStringList{} << QStringList{"MAISON"}
                                                         << QByteArray("3\r\nCHAT\r\nPOMMIER\r\nMAISON\r\n");
  QTest::newRow("a deletion leaves the others in place")
      << QByteArray("6\r\nCHATEAUX\r\nMAISON\r\nABC\r\nJARDINS\r\nBALLON\r\nMONTAGNE\r\n") << QByteArray()
      << QStringList{"BALLON"} << QStringList{}
      << QByteArray("5\r\nCHATEAUX\r\nMAISON\r\nABC\r\nJARDINS\r\nMONTAGNE\r\n");
  QTest::newRow("the word after the count kept") << QByteArray("1 MAISON\r\nJARDIN\r\n") << QByteArray()
                                                 << QStringList{} << QStringList{"CERISE"}
                                                 << QByteArray("2 MAISON\r\nJARDIN\r\nCERISE\r\n");
  QTest::newRow("the word after the count deleted") << QByteArray("1 MAISON\r\nJARDIN\r\n") << QByteArray()
                                                    << QStringList{"MAISON"} << QStringList{}
                                                    << QByteArray("1\r\nJARDIN\r\n");
  QTest::newRow("a heading after the count kept") << QByteArray("2\tmes mots\nJARDIN\nBALLON\n") << QByteArray()
                                                  << QStringList{"JARDIN"} << QStringList{"CERISE"}
                                                  << QByteArray("2\tmes mots\nBALLON\nCERISE\n");
  QTest::newRow("headings stay by their words") << QByteArray("3\n# fruits\nPOMMES\n\n# arbres\nPOMMIER\n")
                                                << QByteArray() << QStringList{} << QStringList{"CERISE", "ABRICOT"}
                                                << QByteArray("6\n# fruits\nPOMMES\nCERISE\n\n# arbres\nPOMMIER\nABRICOT\n");
  QTest::newRow("a plain list gains a count") << QByteArray("MAISON\nJARDIN") << QByteArray() << QStringList{}
                                              << QStringList{"CERISE"} << QByteArray("3\nMAISON\nJARDIN\nCERISE\n");
  QTest::newRow("a first line of no number gains a count") << QByteArray("3.\r\nMAISON\r\n") << QByteArray()
                                                           << QStringList{} << QStringList{"CERISE"}
                                                           << QByteArray("3\r\n3.\r\nMAISON\r\nCERISE\r\n");
  QTest::newRow("blank lines and Ctrl-Z in place") << QByteArray("2\r\n\r\nMAISON\r\n\x1A\r\nPOMMES\r\n\x1A")
                                                   << QByteArray() << QStringList{"MAISON"} << QStringList{}
                                                   << QByteArray("1\r\n\r\n\x1A\r\nPOMMES\r\n\x1A");
  QTest::newRow("the byte order mark kept") << QByteArray("\xEF\xBB\xBF" "1\nMAISON\n") << QByteArray()
                                            << QStringList{} << QStringList{"JARDIN"}
                                            << QByteArray("\xEF\xBB\xBF" "2\nMAISON\nJARDIN\n");
  QTest::newRow("CR line ends kept") << QByteArray("1\rMAISON") << QByteArray() << QStringList{}
                                     << QStringList{"JARDIN"} << QByteArray("2\rMAISON\rJARDIN\r");
  QTest::newRow("a new file ends lines with CR LF") << QByteArray() << QByteArray() << QStringList{}
                                                    << QStringList{"JARDIN"} << QByteArray("1\r\nJARDIN\r\n");
  QTest::newRow("a count too large rewritten") << QByteArray("99999999999\r\nMAISON\r\n") << QByteArray()
                                               << QStringList{} << QStringList{"JARDIN"}
                                               << QByteArray("2\r\nMAISON\r\nJARDIN\r\n");
  QTest::newRow("count of -2^31 rewritten") << QByteArray("-2147483648\r\nMAISON\r\n") << QByteArray()
                                            << QStringList{} << QStringList{"JARDIN"}
                                            << QByteArray("2\r\nMAISON\r\nJARDIN\r\n");
  QTest::newRow("deleted, then typed again in another writing")
      << QByteArray("1\r\n\xC3\x89" "COLES\r\n") << QByteArray() << QStringList{QString::fromUtf8("ÉCOLES")}
      << QStringList{"ECOLES"} << QByteArray("1\r\nECOLES\r\n");
  QTest::newRow("a word hiding a zero-width space is that word")
      << QByteArray("1\r\nCERISE\xE2\x80\x8B\r\n") << QByteArray() << QStringList{} << QStringList{"POMMES"}
      << QByteArray("2\r\nCERISE\xE2\x80\x8B\r\nPOMMES\r\n");
  QTest::newRow("UTF-16 written back in UTF-8")
      << QByteArray("\xFF\xFE" "1\0\r\0\n\0\xC9\0C\0O\0L\0E\0S\0\r\0\n\0", 24) << QByteArray() << QStringList{}
      << QStringList{"JARDIN"} << QByteArray("\xEF\xBB\xBF" "2\r\n\xC3\x89" "COLES\r\nJARDIN\r\n");
  QTest::newRow("words saved meanwhile by hand stay")
      << QByteArray("2\r\nMAISON\r\nPOMMES\r\n") << QByteArray("2\nMAISON\nPOMMES\n\xC3\xA9l\xC3\xA9phant\ncerise\n")
      << QStringList{"POMMES"} << QStringList{"JARDINS"}
      << QByteArray("4\nMAISON\n\xC3\xA9l\xC3\xA9phant\ncerise\nJARDINS\n");
  QTest::newRow("a deletion applies to the file as it is then")
      << QByteArray("3\r\nMAISON\r\nMAISON\r\nPOMMES\r\n") << QByteArray("2\r\nMAISON\r\nPOMMES\r\n")
      << QStringList{"MAISON"} << QStringList{} << QByteArray("1\r\nPOMMES\r\n");
  // The list filled up on disk: the typed word is kept, after it, unlisted.
  const QByteArray pleine = fichier_de_mots(10000, 6);
  QByteArray pleine_apres = pleine + "ZZZZZZ\r\n";
  pleine_apres.replace(0, 5, "10001");
  QTest::newRow("a list filled meanwhile keeps the word")
      << QByteArray("1\r\nMAISON\r\n") << pleine << QStringList{} << QStringList{"ZZZZZZ"} << pleine_apres;
}

// Another program holding a file's saves: flock(1) on the file's lock,
// a real process, for as long as this lives or until lacher(). Its command
// reads its input to the end, so that closing that input ends it.
class Detenteur_verrou {
public:
  explicit Detenteur_verrou(const QString& fichier) : verrou_(QString::fromStdString(Chemin_verrou(fichier.toStdString()))) {
    processus_.start(QStringLiteral("flock"), {QStringLiteral("-o"), verrou_, QStringLiteral("cat")});
    // Held once a try of our own finds it taken (for at most 5 s).
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000 && !(pret_ = tenu(fichier.toStdString()))) QTest::qWait(10);
  }
  ~Detenteur_verrou() { lacher(); }
  // The lock is held by the process.
  bool pret() const { return pret_; }
  void lacher() {
    if (processus_.state() == QProcess::NotRunning) return;
    processus_.closeWriteChannel();
    if (!processus_.waitForFinished(5000)) {
      processus_.kill();
      processus_.waitForFinished(5000);
    }
  }

private:
  static bool tenu(const std::string& fichier) {
    try {
      Verrou_fichier essai(fichier);
      return false;
    } catch (const Erreur_es& e) {
      return e.code() == Es_verrou_occupe;
    }
  }
  QString verrou_;
  QProcess processus_;
  bool pret_ = false;
};

}  // namespace test

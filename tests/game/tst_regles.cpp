// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a match on its plain state, without a window: pre-filling a
// row, moving the rows up, the try timer, typing, and what ends a word.
#include <QtTest>

#include "game/board/regles.h"

namespace {
// A match of the word's length, one or two players, on row 1.
Etat_partie partie(const std::string& mot, int joueurs = 1) {
  // The word's length sets the width of the grid: "MAISON" makes a match of 6 letters. Input is
  // still closed in the state returned, so a test that types must first set Saisie_ouverte, or
  // Taper takes nothing.
  Etat_partie e;
  Regles::Nouvelle_partie(e, int(mot.size()), joueurs);
  Regles::Choisir_mot(e, mot, 1);
  return e;
}

// A row as the reveal leaves it: its letters and marks, "." for no mark.
void rangee(Etat_partie& e, int r, const QByteArray& lettres, const QByteArray& marques) {
  // Columns count from 1 in a row but from 0 in the byte arrays, hence the c - 1; both arrays need
  // at least Nombre_lettres bytes. A "." among the letters is stored as a real character, while a
  // "." among the marks becomes 0. The cast to unsigned char keeps a byte above 127 from being
  // sign-extended.
  for (int c = 1; c <= e.Nombre_lettres; ++c)
    e.Lignes[r][c] = {char16_t(static_cast<unsigned char>(lettres[c - 1])),
                      marques[c - 1] == '.' ? char(0) : marques[c - 1]};
}

// Rows given as "TRY/MARKS" one after the other from row 1; the open row is
// the one after them.
void jouer_rangees(Etat_partie& e, const QStringList& rangees) {
  // Rows count from 1 and r is raised before use, so after the loop it holds the last row written.
  // Two rows given leave row 3 open; an empty list leaves row 1 open.
  int r = 0;
  for (const QString& t : rangees) {
    const QStringList p = t.split('/');
    rangee(e, ++r, p[0].toLatin1(), p[1].toLatin1());
  }
  e.Ligne_courante = r + 1;
}

// A cell holding 0 prints as "_", so an erased cell can be told from one holding the "." that
// pre-filling writes where no letter is given.
QString lettres(const Rangee& ligne, int n) {
  QString s;
  for (int c = 1; c <= n; ++c) s += ligne[c].Lettre ? QChar(ligne[c].Lettre) : QChar('_');
  return s;
}
// The reverse of what rangee() does with its marks: 0 prints as ".", so a row without marks reads
// "......".
QString marques(const Rangee& ligne, int n) {
  QString s;
  for (int c = 1; c <= n; ++c) s += ligne[c].Marque ? QChar::fromLatin1(ligne[c].Marque) : QChar('.');
  return s;
}
}  // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own Etat_partie, so none depends on another or on
// their order.
class TestRegles : public QObject {
  Q_OBJECT
private slots:
  // In the marks, "*" is a letter in its place, "#" a letter of the word in another place, and "x"
  // a letter that earns nothing. Only "*" carries a letter down to the open row.
  void preremplirLigne_data() {
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<bool>("complete");
    QTest::newRow("first row: the first letter only") << QByteArray("MAISON") << QStringList{} << "M....." << false;
    QTest::newRow("red letters given, yellow ones not")
        << QByteArray("MAISON") << QStringList{"MAMANS/**xx##"} << "MA...." << false;
    QTest::newRow("found in different rows")
        << QByteArray("MAISON") << QStringList{"MZZZZN/*xxxx*", "QQIQQQ/xx*xxx"} << "M.I..N" << false;
    // A lost try leaves its row with the given letters but no marks. The A in column 2 is
    // therefore not carried on, and M comes back only because the first letter is always given.
    QTest::newRow("a lost try's given letters give nothing")
        << QByteArray("MAISON") << QStringList{"MA..../......"} << "M....." << false;
    // Columns 1 and 2 are found in the first row, 3 to 6 in the second. Together they cover the
    // word, so the call returns true although neither try was right.
    QTest::newRow("every column found in place: whole")
        << QByteArray("MAISON") << QStringList{"MAZZZZ/**xxxx", "ZZISON/xx****"} << "MAISON" << true;
    QTest::newRow("eight letters, one column missing")
        << QByteArray("MONTAGNE") << QStringList{"MONTAGNZ/*******x"} << "MONTAGN." << false;
    // The blank of the word in column 4 is never matched by the S of the try, so that column stays
    // "." and the row is not whole.
    QTest::newRow("a personal word with a blank")
        << QByteArray("MAI ON") << QStringList{"MAISON/***x**"} << "MAI.ON" << false;
  }
  void preremplirLigne() {
    QFETCH(QByteArray, mot);
    QFETCH(QStringList, rangees);
    QFETCH(QString, attendu);
    QFETCH(bool, complete);
    Etat_partie e = partie(mot.toStdString());
    // The earlier rows and the open row's number must be in place first, since pre-filling reads
    // the former and writes into the latter.
    jouer_rangees(e, rangees);
    Regles::Ouvrir_ligne(e);
    QCOMPARE(Regles::Preremplir_ligne(e), complete);
    QCOMPARE(lettres(e.Lignes[e.Ligne_courante], e.Nombre_lettres), attendu);
    // Given letters stay plain.
    QCOMPARE(marques(e.Lignes[e.Ligne_courante], e.Nombre_lettres), QString(e.Nombre_lettres, '.'));
  }

  // The open row moves down one row at a time; only past the last one are
  // the rows used up.
  void avancerLigne_data() {
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<int>("depuis");
    QTest::addColumn<bool>("reste");
    QTest::newRow("6 letters, row 1") << QByteArray("MAISON") << 1 << true;
    // A 6-letter word has 5 rows and an 8-letter word has 7, so these cases stand on either side
    // of each limit.
    QTest::newRow("6 letters, second to last row") << QByteArray("MAISON") << 4 << true;
    QTest::newRow("6 letters, last row") << QByteArray("MAISON") << 5 << false;
    QTest::newRow("8 letters, second to last row") << QByteArray("MONTAGNE") << 6 << true;
    QTest::newRow("8 letters, last row") << QByteArray("MONTAGNE") << 7 << false;
  }
  void avancerLigne() {
    QFETCH(QByteArray, mot);
    QFETCH(int, depuis);
    Etat_partie e = partie(mot.toStdString());
    // Reaches the starting row by the same call that is under test; each of these moves must still
    // report a row left.
    for (int r = 1; r < depuis; ++r) QVERIFY(Regles::Avancer_ligne(e));
    QCOMPARE(e.Ligne_courante, depuis);
    QTEST(Regles::Avancer_ligne(e), "reste");
    // The number moves on even when no row is left: from row 5 of 5 it becomes 6. Code that
    // indexes a row by it must look at the returned value first.
    QCOMPARE(e.Ligne_courante, depuis + 1);
  }

  // Emptying the grid empties every row and reopens row 1, wherever the
  // word stood.
  void viderGrille_data() {
    QTest::addColumn<int>("ligne");
    QTest::newRow("row 1") << 1;
    QTest::newRow("row 3") << 3;
    QTest::newRow("past the last row") << 6;
  }
  void viderGrille() {
    QFETCH(int, ligne);
    Etat_partie e = partie("MAISON");
    jouer_rangees(e, {"MAMANS/**xx##", "MASQUE/**#xxx", "ZZZZZZ/xxxxxx", "QQQQQQ/xxxxxx", "MAISON/******"});
    // jouer_rangees has just set the open row to 6, after the five rows given; the case's own row
    // replaces it.
    e.Ligne_courante = ligne;
    Regles::Vider_grille(e);
    QCOMPARE(e.Ligne_courante, 1);
    // Goes up to row 7, the most a match uses, although a 6-letter match has 5: rows outside the
    // current grid must be empty too.
    for (int r = 1; r <= 7; ++r) QCOMPARE(e.Lignes[r], Rangee{});
  }

  // The animation's steps, one cell at a time.
  void ecrireEtReveler() {
    Etat_partie e = partie("MAISON");
    e.Saisie_ouverte = true;
    // Typed in small letters on purpose: Taper stores capitals, which the rewritten row shows
    // below. The sixth letter completes the try.
    for (char16_t k : std::u16string(u"mamans")) Regles::Taper(e, k);
    rangee(e, 1, "M.....", "......");
    Regles::Commencer_evaluation(e);
    QVERIFY(!e.Saisie_ouverte);
    // The given M and the dots must both go before the try is written; "_" in the next check
    // proves that the cells hold 0 and not ".".
    Regles::Effacer_ligne(e, 1);
    QCOMPARE(lettres(e.Lignes[1], 6), QString("______"));
    for (int c = 1; c <= 6; ++c) Regles::Ecrire_lettre(e, 1, c);
    QCOMPARE(lettres(e.Lignes[1], 6), QString("MAMANS"));
    QCOMPARE(marques(e.Lignes[1], 6), QString("......"));
    // The marks of the whole try are worked out here at once, and Reveler_marque then hands them
    // to the row one column at a time. Revealing therefore has to come after this call.
    Regles::Marquer(e);
    QString revelees;
    for (int c = 1; c <= 6; ++c) revelees += QChar::fromLatin1(Regles::Reveler_marque(e, c));
    // MAMANS against MAISON: M and A are in place, the second M and second A get "x" because the
    // word has just one of each, and N and S are in the word but elsewhere.
    QCOMPARE(revelees, QString("**xx##"));
    QCOMPARE(marques(e.Lignes[1], 6), QString("**xx##"));
    QVERIFY(!e.Mot_trouve);
    // The answer is written over the try, and each letter gets "*" whatever mark the cell had
    // before.
    for (int c = 1; c <= 6; ++c) Regles::Montrer_lettre(e, 1, c, e.Mot_cherche);
    QCOMPARE(lettres(e.Lignes[1], 6), QString("MAISON"));
    QCOMPARE(marques(e.Lignes[1], 6), QString("******"));
  }

  void decalerLignes() {
    Etat_partie e = partie("MAISON");
    const char* essais[] = {"AAAAAA", "BBBBBB", "CCCCCC", "DDDDDD", "EEEEEE"};
    const char* notes[] = {"*xxxxx", "x*xxxx", "xx#xxx", "xxx*xx", "xxxx##"};
    // Each row has its own letter and its own marks, so a row copied from the wrong place, or
    // without its marks, would show.
    for (int r = 1; r <= 5; ++r) rangee(e, r, essais[r - 1], notes[r - 1]);
    Regles::Decaler_lignes(e);
    // The arrays count from 0, so essais[r] is what row r + 1 held: row 1 now reads BBBBBB and row
    // 4 EEEEEE.
    for (int r = 1; r <= 4; ++r) {
      QCOMPARE(lettres(e.Lignes[r], 6), QString(essais[r]));
      QCOMPARE(marques(e.Lignes[r], 6), QString(notes[r]));
    }
    // The last row keeps its own until it is written over.
    QCOMPARE(lettres(e.Lignes[5], 6), QString("EEEEEE"));
    QCOMPARE(marques(e.Lignes[5], 6), QString("xxxx##"));
  }

  // A bar runs from 0 to 99, and the tick that would make it 100 ends the try: the bar returns to
  // 0 and, with two players, the turn passes.
  void compterTic_data() {
    QTest::addColumn<int>("joueurs");
    QTest::addColumn<int>("courant");
    QTest::addColumn<int>("tics1");
    QTest::addColumn<int>("tics2");
    QTest::addColumn<bool>("perdu");
    QTest::addColumn<int>("courant_apres");
    QTest::addColumn<int>("tics1_apres");
    QTest::addColumn<int>("tics2_apres");
    QTest::addColumn<bool>("saisie_videe");
    QTest::newRow("one player, a tick") << 1 << 1 << 0 << 0 << false << 1 << 1 << 0 << false;
    // A lost try takes its typed letters with it, with one player as with two.
    QTest::newRow("one player, the hundredth") << 1 << 1 << 99 << 0 << true << 1 << 0 << 0 << true;
    QTest::newRow("two, player 1 ticks") << 2 << 1 << 50 << 7 << false << 1 << 51 << 7 << false;
    QTest::newRow("two, player 2 ticks, player 1's bar stays") << 2 << 2 << 40 << 10 << false << 2 << 40 << 11 << false;
    // Player 1 stands at 99, so this tick is the hundredth: the try is lost, player 2 is in turn
    // and both bars read 0.
    QTest::newRow("two, player 1's time runs out") << 2 << 1 << 99 << 0 << true << 2 << 0 << 0 << true;
    QTest::newRow("two, player 2's time runs out") << 2 << 2 << 0 << 99 << true << 1 << 0 << 0 << true;
  }
  void compterTic() {
    QFETCH(int, joueurs);
    QFETCH(int, courant);
    QFETCH(int, tics1);
    QFETCH(int, tics2);
    Etat_partie e = partie("MAISON", joueurs);
    e.Joueur_courant = courant;
    e.Tics_joueur1 = tics1;
    e.Tics_joueur2 = tics2;
    // Input must be open for the two letters to be taken; they show whether the tick kept the
    // typed try (position 2) or emptied it (position 0).
    e.Saisie_ouverte = true;
    Regles::Taper(e, u'M');
    Regles::Taper(e, u'A');
    QTEST(Regles::Compter_tic(e), "perdu");
    QTEST(e.Joueur_courant, "courant_apres");
    QTEST(e.Tics_joueur1, "tics1_apres");
    QTEST(e.Tics_joueur2, "tics2_apres");
    QFETCH(bool, saisie_videe);
    QCOMPARE(e.Mot_tape.empty(), saisie_videe);
    QCOMPARE(e.Position_saisie, saisie_videe ? 0 : 2);
    QCOMPARE(e.Saisie[1].Lettre, saisie_videe ? char16_t(0) : u'M');
    // Input stays open: the next try is open at once.
    QVERIFY(e.Saisie_ouverte);
  }

  // A tick taken while the board runs a step of its own moves the bar of the
  // player in turn, but never ends the try: the turn, the row and the typed
  // letters stay.
  void ticRetenu_data() {
    QTest::addColumn<int>("joueurs");
    QTest::addColumn<int>("courant");
    QTest::addColumn<int>("tics1");
    QTest::addColumn<int>("tics2");
    QTest::addColumn<int>("tics1_apres");
    QTest::addColumn<int>("tics2_apres");
    QTest::newRow("one player") << 1 << 1 << 10 << 0 << 11 << 0;
    // The bar stops at 99 instead of reaching 100, which leaves the loss of the try to the next
    // ordinary Compter_tic.
    QTest::newRow("one player, at the last but one") << 1 << 1 << 99 << 0 << 99 << 0;
    QTest::newRow("two, player 2") << 2 << 2 << 5 << 98 << 5 << 99;
    QTest::newRow("two, player 2 at the last but one") << 2 << 2 << 5 << 99 << 5 << 99;
  }
  void ticRetenu() {
    QFETCH(int, joueurs);
    QFETCH(int, courant);
    Etat_partie e = partie("MAISON", joueurs);
    e.Joueur_courant = courant;
    QFETCH(int, tics1);
    QFETCH(int, tics2);
    e.Tics_joueur1 = tics1;
    e.Tics_joueur2 = tics2;
    e.Saisie_ouverte = true;
    Regles::Taper(e, u'M');
    // Unlike Compter_tic, the result to check is only the bar: player, typed position and row must
    // be the same after the call, even from 99.
    Regles::Compter_tic_retenu(e);
    QTEST(e.Tics_joueur1, "tics1_apres");
    QTEST(e.Tics_joueur2, "tics2_apres");
    QCOMPARE(e.Joueur_courant, courant);
    QCOMPARE(e.Position_saisie, 1);
    QCOMPARE(e.Ligne_courante, 1);
  }

  void deuxJoueursCentTicsChacun() {
    // Two hundred ticks from the start of a word: player 1's time runs out
    // at the hundredth, player 2's bar starts in that same tick.
    Etat_partie e = partie("MAISON", 2);
    int perdus = 0;
    // Counts the ticks that report a loss: 99 return false and one returns true.
    for (int t = 1; t <= 100; ++t) perdus += Regles::Compter_tic(e) ? 1 : 0;
    QCOMPARE(perdus, 1);
    QCOMPARE(e.Joueur_courant, 2);
    // Tick 101 is counted for player 2, whose bar then reads 1.
    QVERIFY(Regles::Compter_tic(e) == false);
    QCOMPARE(e.Tics_joueur2, 1);
  }

  void taper_data() {
    QTest::addColumn<QString>("touches");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("valide");
    QTest::newRow("small letters upper-cased") << "maison" << "MAISON" << true << true;
    QTest::newRow("three letters") << "MAI" << "MAI" << false << false;
    // The sixth letter closes input, so X and Y find it closed and leave the typed word alone.
    QTest::newRow("keys after the last are not taken") << "MAISONXY" << "MAISON" << true << true;
    // Upper-casing leaves the é as it is. The accented letter still fills a column, so the try is
    // complete but not valid.
    QTest::newRow("accent kept, refused") << QString::fromUtf8("maisén") << QString::fromUtf8("MAISéN") << true << false;
    QTest::newRow("beyond Latin-1, refused") << QString::fromUtf8("MAIS€N") << QString::fromUtf8("MAIS€N") << true << false;
    // Its low byte is a capital O: the try is still no word.
    QTest::newRow("beyond Latin-1, low byte of a capital") << QString::fromUtf8("MAIS\u014FN")
                                                          << QString::fromUtf8("MAIS\u014FN") << true << false;
    // The last letter of the alphabet, where a range test written one too short would fail.
    QTest::newRow("small z upper-cased") << "gazons" << "GAZONS" << true << true;
    // Backspace erases nothing: it takes the sixth column like any other key, which completes the
    // try and makes it invalid.
    QTest::newRow("backspace is a character") << "MAISO\b" << "MAISO\b" << true << false;
    QTest::newRow("space") << "MAI ON" << "MAI ON" << true << false;
  }
  void taper() {
    QFETCH(QString, touches);
    QFETCH(QString, tape);
    QFETCH(bool, complete);
    QFETCH(bool, valide);
    Etat_partie e = partie("MAISON");
    e.Saisie_ouverte = true;
    bool fini = false;
    // Taper stands to the left of || so that it runs for every key. With fini first, the keys
    // after the completing one would never be sent, and the MAISONXY case would check nothing.
    for (QChar k : touches) fini = Regles::Taper(e, k.unicode()).complete || fini;
    QCOMPARE(QString::fromStdU16String(e.Mot_tape), tape);
    QCOMPARE(e.Position_saisie, int(tape.size()));
    // Position_saisie is both the number of letters typed and, as cells count from 1, the index of
    // the last one filled.
    QCOMPARE(QChar(e.Saisie[e.Position_saisie].Lettre), tape.back());
    QCOMPARE(fini, complete);
    QCOMPARE(e.Saisie_ouverte, !complete);
    QCOMPARE(Regles::Essai_valide(e), valide);
  }

  void rienNEntreSaisieFermee() {
    Etat_partie e = partie("MAISON");
    const Regles::Frappe f = Regles::Taper(e, u'M');
    QVERIFY(!f.prise);
    QVERIFY(e.Mot_tape.empty());
    QCOMPARE(e.Position_saisie, 0);
  }

  void finDuMot_data() {
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QByteArray>("essai");  // the try of the open row; empty: timed out
    QTest::addColumn<int>("fin");
    using F = Regles::Fin_mot;
    QTest::newRow("found on the first row") << QByteArray("MAISON") << QStringList{} << QByteArray("MAISON") << int(F::Trouve);
    // Four rows are used, so the try is on row 5, the last: finding the word wins over running out
    // of rows.
    QTest::newRow("found on the last row")
        << QByteArray("MAISON") << QStringList{"QQQQQQ/xxxxxx", "QQQQQQ/xxxxxx", "QQQQQQ/xxxxxx", "QQQQQQ/xxxxxx"}
        << QByteArray("MAISON") << int(F::Trouve);
    QTest::newRow("missed, rows left") << QByteArray("MAISON") << QStringList{} << QByteArray("MAMANS") << int(F::Aucune);
    // The fifth character is the digit 0, not the letter O, so the try is refused and gets no
    // marks.
    QTest::newRow("refused, rows left") << QByteArray("MAISON") << QStringList{} << QByteArray("MAIS0N") << int(F::Aucune);
    QTest::newRow("timed out, rows left") << QByteArray("MAISON") << QStringList{} << QByteArray() << int(F::Aucune);
    QTest::newRow("missed on the last row")
        << QByteArray("MAISON") << QStringList{"QQQQQQ/xxxxxx", "QQQQQQ/xxxxxx", "QQQQQQ/xxxxxx", "QQQQQQ/xxxxxx"}
        << QByteArray("MAMANS") << int(F::Lignes_epuisees);
    QTest::newRow("timed out on the last of seven rows")
        << QByteArray("MONTAGNE")
        << QStringList{"QQQQQQQQ/xxxxxxxx", "QQQQQQQQ/xxxxxxxx", "QQQQQQQQ/xxxxxxxx", "QQQQQQQQ/xxxxxxxx",
                       "QQQQQQQQ/xxxxxxxx", "QQQQQQQQ/xxxxxxxx"}
        << QByteArray() << int(F::Lignes_epuisees);
    // MA from the first row and ISON from this try would fill the next row entirely, leaving
    // nothing to guess; the word ends there.
    QTest::newRow("the next row is whole by pre-filling")
        << QByteArray("MAISON") << QStringList{"MAZZZZ/**xxxx"} << QByteArray("ZZISON") << int(F::Ligne_complete);
    // The same letters are known, but the try is on row 5 of 5: having no row left is decided
    // before the whole row.
    QTest::newRow("whole by pre-filling, but no row left")
        << QByteArray("MAISON") << QStringList{"MAZZZZ/**xxxx", "QQQQQQ/xxxxxx", "QQQQQQ/xxxxxx", "QQQQQQ/xxxxxx"}
        << QByteArray("ZZISON") << int(F::Lignes_epuisees);
    // A and M are only misplaced in the first row. ISON is found and M is given as first letter,
    // so column 2 stays open and the word goes on.
    QTest::newRow("yellow letters do not fill")
        << QByteArray("MAISON") << QStringList{"AMZZZZ/##xxxx"} << QByteArray("ZZISON") << int(F::Aucune);
  }
  void finDuMot() {
    QFETCH(QByteArray, mot);
    QFETCH(QStringList, rangees);
    QFETCH(QByteArray, essai);
    QFETCH(int, fin);
    Etat_partie e = partie(mot.toStdString());
    jouer_rangees(e, rangees);
    Regles::Ouvrir_ligne(e);
    Regles::Preremplir_ligne(e);
    e.Saisie_ouverte = true;
    for (char k : essai) Regles::Taper(e, char16_t(k));
    // A timed-out or refused try skips this block, so its row keeps the pre-filled letters without
    // marks, as in a real lost try.
    if (!essai.isEmpty() && Regles::Essai_valide(e)) {
      Regles::Marquer(e);
      // Does in one go what the animation does cell by cell. Marques counts from 0 and the row
      // from 1.
      for (int c = 1; c <= e.Nombre_lettres; ++c)
        e.Lignes[e.Ligne_courante][c] = {char16_t(essai[c - 1]), e.Marques[c - 1]};
    }
    QCOMPARE(int(Regles::Fin_du_mot(e)), fin);
    // Deciding changes nothing.
    QCOMPARE(e.Ligne_courante, int(rangees.size()) + 1);
  }

  void pointsEtTours_data() {
    QTest::addColumn<int>("joueurs");
    QTest::addColumn<int>("courant");
    QTest::addColumn<int>("score1");
    QTest::addColumn<int>("score2");
    QTest::addColumn<bool>("gagnee");
    QTest::addColumn<int>("suivant");
    QTest::newRow("one player scores") << 1 << 1 << 3 << 0 << false << 1;
    // Ten points win: 9 becomes 10 here, whereas player 2's 9 two points of view below is not
    // enough while player 1 scores.
    QTest::newRow("one player's tenth") << 1 << 1 << 9 << 0 << true << 1;
    QTest::newRow("player 1 scores, player 2 next") << 2 << 1 << 0 << 9 << false << 2;
    QTest::newRow("player 2's tenth") << 2 << 2 << 4 << 9 << true << 1;
  }
  void pointsEtTours() {
    QFETCH(int, joueurs);
    QFETCH(int, courant);
    QFETCH(int, score1);
    QFETCH(int, score2);
    Etat_partie e = partie("MAISON", joueurs);
    e.Joueur_courant = courant;
    e.Score_joueur1 = score1;
    e.Score_joueur2 = score2;
    Regles::Marquer_point(e);
    // The comparison adds 1 for the player in turn and 0 for the other, whose score must not move.
    QCOMPARE(e.Score_joueur1, score1 + (courant == 1));
    QCOMPARE(e.Score_joueur2, score2 + (courant == 2));
    QTEST(Regles::Partie_gagnee(e), "gagnee");
    // Keys are taken again after the try unless that ended the match.
    Regles::Ouvrir_saisie(e);
    QCOMPARE(e.Saisie_ouverte, !Regles::Partie_gagnee(e));
    // The turn passes even after a winning point, so player 2's tenth still leaves player 1 in
    // turn; a lone player stays player 1.
    Regles::Passer_tour(e);
    QTEST(e.Joueur_courant, "suivant");
  }

  // An answer waits for OK with keys closed; OK empties the grid for the
  // next word; a new word's bars start at 0 for both players.
  void reponseEtMotSuivant() {
    Etat_partie e = partie("MAISON", 2);
    // Two rows leave row 3 open, so the return to row 1 after OK is a real change.
    jouer_rangees(e, {"MAMANS/**xx##", "MASQUE/**#xxx"});
    e.Saisie_ouverte = true;
    Regles::Attendre_ok(e);
    QVERIFY(e.Reponse_attendue);
    QVERIFY(!e.Saisie_ouverte);
    Regles::Ok_donne(e);
    QVERIFY(!e.Reponse_attendue);
    QCOMPARE(e.Ligne_courante, 1);
    for (int r = 1; r <= 5; ++r) QCOMPARE(e.Lignes[r], Rangee{});
    // Both bars get different values other than 0, so resetting just the bar of the player in turn
    // would fail.
    e.Tics_joueur1 = 12;
    e.Tics_joueur2 = 34;
    Regles::Remettre_barres(e);
    QCOMPARE(e.Tics_joueur1, 0);
    QCOMPARE(e.Tics_joueur2, 0);
    Regles::Finir_partie(e);
    QVERIFY(e.Partie_finie);
    QVERIFY(!e.Saisie_ouverte);
  }

  void nouvellePartieRepartDeZero() {
    Etat_partie e = partie("MAISON", 2);
    // The state is made to look like a finished match, since Nouvelle_partie is called again on
    // the same object and must not rely on a fresh one.
    e.Score_joueur2 = 10;
    e.Joueur_courant = 2;
    e.Tics_joueur1 = 40;
    rangee(e, 3, "MAISON", "******");
    e.Ligne_courante = 3;
    e.Partie_finie = true;
    Regles::Nouvelle_partie(e, 8, 1);
    QCOMPARE(e.Nombre_lettres, 8);
    QCOMPARE(e.Nombre_lignes, 7);
    QCOMPARE(e.Nombre_joueurs, 1);
    QCOMPARE(e.Score_joueur2, 0);
    QCOMPARE(e.Joueur_courant, 1);
    QCOMPARE(e.Tics_joueur1, 0);
    QCOMPARE(e.Ligne_courante, 1);
    QCOMPARE(e.Lignes[3], Rangee{});
    QVERIFY(!e.Partie_finie);
  }

  void reponseEnSaisie() {
    Etat_partie e = partie("MAISON");
    e.Saisie_ouverte = true;
    // Q is not in the word, so any trace of the typed letter would show once the answer is written
    // in the input row.
    Regles::Taper(e, u'Q');
    Regles::Reponse_en_saisie(e, e.Mot_cherche);
    QCOMPARE(lettres(e.Saisie, 6), QString("MAISON"));
    QCOMPARE(marques(e.Saisie, 6), QString("******"));
    // Emptying the input row must also empty Mot_tape, the typed word kept beside the cells; one
    // without the other would leave them out of step.
    Regles::Vider_saisie(e);
    QCOMPARE(e.Saisie, Rangee{});
    QVERIFY(e.Mot_tape.empty());
  }
};

// No application object is created, which suits rules that work on plain state; a test added here
// cannot use widgets.
QTEST_APPLESS_MAIN(TestRegles)
#include "tst_regles.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Marking a try: well-placed letters first, then the leftmost unused
// occurrences; a letter is never marked more often than the word holds it.
#include <QtTest>

#include "game/board/marquage.h"

// Checks two free functions, Marquer_essai and Mot_valide, with tables of rows and one generated
// sweep. Qt Test pairs each "_data" slot with the slot of the same name and runs that slot once
// per row. The tables fix exact results, while the sweep checks only an upper bound on marks per
// letter. No state is shared between the slots.
class TestMarquage : public QObject {
  Q_OBJECT
private slots:
  void marques_data() {
    QTest::addColumn<QByteArray>("cherche");
    QTest::addColumn<QByteArray>("essai");
    QTest::addColumn<QByteArray>("marques");
    // The worked examples of the game's rules.
    QTest::newRow("MAMANS") << QByteArray("MAISON") << QByteArray("MAMANS") << QByteArray("**xx##");
    QTest::newRow("SAISON") << QByteArray("MAISON") << QByteArray("SAISON") << QByteArray("x*****");
    QTest::newRow("TTOOOO") << QByteArray("BATEAU") << QByteArray("TTOOOO") << QByteArray("#xxxxx");
    QTest::newRow("LOLLOB") << QByteArray("BALLON") << QByteArray("LOLLOB") << QByteArray("xx***#");
    // Both T of LETTRE are taken by the placed ones at positions 3 and 4, so the leading T gets
    // "x". The second E and the R are elsewhere in the word and get "#".
    QTest::newRow("TETTER") << QByteArray("LETTRE") << QByteArray("TETTER") << QByteArray("x***##");
    QTest::newRow("NACHOS") << QByteArray("CHATON") << QByteArray("NACHOS") << QByteArray("####*x");
    QTest::newRow("found") << QByteArray("MAISON") << QByteArray("MAISON") << QByteArray("******");
    // Repeated letters of our own.
    QTest::newRow("four E, the word has three") << QByteArray("FERMETE") << QByteArray("EEEEXXX") << QByteArray("#*#xxxx");
    // The A at both ends are placed and use up the word's two, leaving none for the four between.
    QTest::newRow("placed one serves first") << QByteArray("ABCDEA") << QByteArray("AAAAAA") << QByteArray("*xxxx*");
    QTest::newRow("no shared letter") << QByteArray("MAISON") << QByteArray("TTTTTT") << QByteArray("xxxxxx");
    QTest::newRow("anagram") << QByteArray("ECRITURE") << QByteArray("RECITURE") << QByteArray("###*****");
    QTest::newRow("personal word with a blank") << QByteArray("MAI ON") << QByteArray("MAISON") << QByteArray("***x**");
  }
  void marques() {
    QFETCH(QByteArray, cherche);
    QFETCH(QByteArray, essai);
    QFETCH(QByteArray, marques);
    Marques_t m = Marquer_essai(essai.toStdString(), cherche.toStdString());
    QCOMPARE(QByteArray(m.data(), int(m.size())), marques);
    // The expected marks also give the expected verdict: true only for a row made of "*" alone.
    QCOMPARE(Tout_bien_place(m), marques == QByteArray(marques.size(), '*'));
  }

  void jamaisPlusQueLeMotNeLeContient() {
    // Every try over a small alphabet against every word: no letter gets
    // more "*" and "#" than the word holds.
    const std::string lettres = "ABC";
    std::string mot(6, 'A'), essai(6, 'A');
    for (int a = 0; a < 729; ++a) {
      // The digits of a in base 3 pick the letters, lowest digit first: 5 gives "CBAAAA". Six
      // digits make 3^6 = 729 words.
      for (int i = 0, n = a; i < 6; ++i, n /= 3) mot[i] = lettres[n % 3];
      // Takes one try in seven, 105 per word. As 7 is no multiple of 3, the first letter still
      // changes from one try to the next.
      for (int b = 0; b < 729; b += 7) {
        for (int i = 0, n = b; i < 6; ++i, n /= 3) essai[i] = lettres[n % 3];
        Marques_t m = Marquer_essai(essai, mot);
        for (char l : lettres) {
          int marquees = 0;
          for (int i = 0; i < 6; ++i) marquees += essai[i] == l && m[i] != Marque_absente;
          QVERIFY(marquees <= std::count(mot.begin(), mot.end(), l));
        }
      }
    }
  }

  void validite_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<int>("lettres");
    QTest::addColumn<bool>("valide");
    QTest::newRow("capitals") << QByteArray("MAISON") << 6 << true;
    QTest::newRow("eight") << QByteArray("MONTAGNE") << 8 << true;
    QTest::newRow("small letter") << QByteArray("MAISoN") << 6 << false;
    QTest::newRow("digit") << QByteArray("MAIS0N") << 6 << false;
    QTest::newRow("blank") << QByteArray("MAI ON") << 6 << false;
    // The accented letter is one byte here, so the length is right and only the character can
    // cause the refusal.
    QTest::newRow("accent") << QByteArray("MA\xC9SON").left(6) << 6 << false;
    QTest::newRow("backspace") << QByteArray("MAISO\b") << 6 << false;
    QTest::newRow("return") << QByteArray("MAISO\r") << 6 << false;
    QTest::newRow("too short") << QByteArray("MAISO") << 6 << false;
  }
  void validite() {
    QFETCH(QByteArray, texte);
    QFETCH(int, lettres);
    QFETCH(bool, valide);
    QCOMPARE(Mot_valide(std::string_view(texte.constData(), texte.size()), lettres), valide);
  }
};

// No application object is created, as these tests need no event loop.
QTEST_APPLESS_MAIN(TestMarquage)
#include "tst_marquage.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Names and personal words are entered in capitals, one character for one,
// so the text keeps its length and the cursor its place.
#include <QLineEdit>
#include <QtTest>

#include "platform/majuscules.h"

class TestMajuscules : public QObject {
  Q_OBJECT
private slots:
  void validate_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("small letters") << "dupont" << "DUPONT";
    QTest::newRow("accents") << QString::fromUtf8("éloïse") << QString::fromUtf8("ÉLOÏSE");
    QTest::newRow("capitals, digits and blanks kept") << "AB 12-c" << "AB 12-C";
    // Its capital would be two letters: it stays as it is.
    QTest::newRow("sharp s") << QString::fromUtf8("straße") << QString::fromUtf8("STRAßE");
    QTest::newRow("empty") << "" << "";
  }
  void validate() {
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    Majuscules m(nullptr);
    int position = 3;
    QCOMPARE(m.validate(texte, position), QValidator::Acceptable);
    QCOMPARE(texte, attendu);
    QCOMPARE(position, 3);
  }

  void champDeSaisie() {
    QLineEdit champ;
    champ.setValidator(new Majuscules(&champ));
    QTest::keyClicks(&champ, "gross");
    champ.insert(QString::fromUtf8("ß"));
    QCOMPARE(champ.text(), QString::fromUtf8("GROSSß"));
    QCOMPARE(champ.cursorPosition(), 6);
  }
};

QTEST_MAIN(TestMajuscules)
#include "tst_majuscules.moc"

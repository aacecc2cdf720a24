// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's main window: adding typed words with their checks, picking
// and deleting, the counts, the start without a file and the save on exit.
#include <QGroupBox>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

#include "banc_editeur.h"
#include "words/fichiers_perso.h"
#include "editor/info.h"
#include "platform/controles.h"
#include "platform/plateforme.h"
#include "words/fichier.h"

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {
const QStringList Mots_depart{"MAISON", "JARDIN", "POMMIER", "PARAPLUI"};

// Distinct words of one length, enough to fill a list.
QStringList Mots_generes(int nombre, int longueur) {
  QStringList mots;
  for (int i = 0; i < nombre; ++i) {
    QString m(longueur, QLatin1Char('A'));
    for (int k = longueur - 1, n = i; k >= 0 && n > 0; --k, n /= 26) m[k] = QLatin1Char(char('A' + n % 26));
    mots << m;
  }
  return mots;
}

void taper(Banc_editeur& b, const QString& texte) {
  auto* edit = b.controle<QLineEdit>("Edit1");
  edit->clear();
  // Key by key with the character as its text, accented letters included.
  for (QChar c : texte) {
    const Qt::Key touche = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, edit, touche, QString(c), Qt::NoModifier);
  }
}

// Holds the saves of this process at their first write, until let go (20 s
// at most), and then lets them go on or fail as a full disk does: the test
// looks at the window while a save is half-way. Made after the bench, it
// lets go and ends the window's save before it goes.
class Sauvegarde_retenue {
public:
  Sauvegarde_retenue(Banc_editeur& b, bool echec) : banc_(b) {
    atteinte_ = false;
    lachee_ = false;
    echec_ = echec;
    Definir_crochet_ecriture(&crochet);
  }
  ~Sauvegarde_retenue() {
    lacher();
    banc_.form.reset();
    Definir_crochet_ecriture(nullptr);
  }
  static bool atteinte() { return atteinte_; }
  static void lacher() { lachee_ = true; }

private:
  static void crochet(const char* etape) {
    if (std::strcmp(etape, "ecrit") != 0 || atteinte_.exchange(true)) return;
    QDeadlineTimer limite(20000);
    while (!lachee_ && !limite.hasExpired()) QThread::msleep(1);
    if (echec_) throw Erreur_es::depuis_errno(ENOSPC);
  }
  static inline std::atomic<bool> atteinte_{false}, lachee_{false}, echec_{false};
  Banc_editeur& banc_;
};

// Counts the paint events of the widgets it watches.
class Peintures : public QObject {
public:
  int nombre = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++nombre;
    return false;
  }
};

// The exit picture clicked, and the save it starts let run to its end.
bool sortir(Banc_editeur& b) {
  QTest::mouseClick(b.controle("Image1"), Qt::LeftButton);
  return b.sauvegarde_finie();
}

void ajouter(Banc_editeur& b, const QString& texte) {
  taper(b, texte);
  QTest::mouseClick(b.controle<QPushButton>("Button1"), Qt::LeftButton);
}

// Double click on a line of a list, as the user picks a word.
void double_cliquer(Banc_editeur& b, const char* liste, int ligne) {
  auto* edit = b.controle<QPlainTextEdit>(liste);
  QTextCursor c(edit->document()->findBlockByNumber(ligne));
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
  QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, edit->cursorRect(c).center());
}
}  // namespace

class TestForm1 : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { Initialiser_plateforme(); }

  void fenetreEtControles_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Image2") << "Image2" << QRect(32, 8, 89, 57);
    QTest::newRow("Image3") << "Image3" << QRect(168, 0, 105, 65);
    QTest::newRow("Image4") << "Image4" << QRect(304, 0, 105, 65);
    QTest::newRow("Panel6") << "Panel6" << QRect(8, 64, 137, 17);
    QTest::newRow("Panel7") << "Panel7" << QRect(152, 64, 137, 17);
    QTest::newRow("Panel8") << "Panel8" << QRect(296, 64, 137, 17);
    QTest::newRow("RichEdit3") << "RichEdit3" << QRect(8, 80, 137, 385);
    QTest::newRow("RichEdit2") << "RichEdit2" << QRect(152, 80, 137, 385);
    QTest::newRow("RichEdit1") << "RichEdit1" << QRect(296, 80, 137, 385);
    QTest::newRow("Panel2") << "Panel2" << QRect(464, 40, 185, 41);
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(456, 96, 217, 137);
    QTest::newRow("Edit1") << "Edit1" << QRect(8, 38, 113, 27);
    QTest::newRow("Button1") << "Button1" << QRect(176, 40, 33, 25);
    QTest::newRow("Panel3") << "Panel3" << QRect(8, 72, 201, 41);
    QTest::newRow("GroupBox2") << "GroupBox2" << QRect(456, 248, 217, 185);
    QTest::newRow("Panel1") << "Panel1" << QRect(16, 104, 185, 41);
    QTest::newRow("Button2") << "Button2" << QRect(168, 152, 33, 25);
    QTest::newRow("Image1") << "Image1" << QRect(464, 448, 49, 41);
  }
  void fenetreEtControles() {
    QFETCH(QString, nom);
    QFETCH(QRect, place);
    Banc_editeur b(Fichier_perso(Mots_depart));
    QCOMPARE(b.controle(nom.toLatin1().constData())->geometry(), place);
    QCOMPARE(b.form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(b.form->windowTitle(), QStringLiteral("Dictionnaire Personnel KADRO"));
    QCOMPARE(b.form->size(), QSize(686, 503));
    QCOMPARE(b.form->frameGeometry().topLeft(), QPoint(46, 104));
    // An ordinary window of the desktop, which lists it and can always bring
    // it back, with the buttons to minimise and close it; it keeps its size.
    QCOMPARE(b.form->windowType(), Qt::Window);
    QVERIFY(!(b.form->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(b.form->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(b.form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(b.form->windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  void texteDesControles() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    QCOMPARE(b.legende("Label1"), QStringLiteral("Il y a actuellement dans le fichier :"));
    QCOMPARE(b.controle<QGroupBox>("GroupBox1")->title(), QStringLiteral("Ajouter un mot"));
    QCOMPARE(b.controle<QGroupBox>("GroupBox2")->title(), QStringLiteral("Supprimer un mot"));
    QCOMPARE(b.legende("Label4") + " " + b.legende("Label3") + " " + b.legende("Label5"),
             QStringLiteral("Pour sélectionner le mot à supprimer, double cliquez dans l'une des listes."));
    QCOMPARE(b.legende("Label2"), QStringLiteral("Supprimer le mot?"));
    QCOMPARE(b.legende("Label6"), QStringLiteral("?"));
    QCOMPARE(b.controle<QPushButton>("Button2")->text(), QStringLiteral("&Ok"));
    QCOMPARE(b.controle<Etiquette>("Label6")->Couleur_texte(), QColor(0, 255, 0));
    QCOMPARE(b.controle<Etiquette>("Panel3")->Couleur_texte(), QColor(255, 0, 0));
    QVERIFY(b.controle<QPlainTextEdit>("RichEdit1")->isReadOnly());
    QVERIFY(!b.controle<Etiquette>("Image2")->pixmap().isNull());
    QVERIFY(b.controle<Etiquette>("Image1")->movie()->isValid());
  }

  void listesAuDepart() {
    Banc_editeur b(Fichier_perso({"PARAPLUI", "MAISON", "POMMIER", "JARDIN", "CERISIER"}));
    QVERIFY(b.boites.isEmpty());
    QCOMPARE(b.lignes("RichEdit3"), QStringList({"MAISON", "JARDIN"}));
    QCOMPARE(b.lignes("RichEdit2"), QStringList({"POMMIER"}));
    QCOMPARE(b.lignes("RichEdit1"), QStringList({"PARAPLUI", "CERISIER"}));
    QCOMPARE(b.legende("Panel6"), QStringLiteral("2"));
    QCOMPARE(b.legende("Panel7"), QStringLiteral("1"));
    QCOMPARE(b.legende("Panel8"), QStringLiteral("2"));
    QCOMPARE(b.legende("Panel2"), QStringLiteral("5 mots"));
  }

  void unSeulMot() {
    Banc_editeur b(Fichier_perso({"POMMIER"}));
    QCOMPARE(b.legende("Panel2"), QStringLiteral("1 mots"));
  }

  void ajoutTapeEnMinuscules() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    taper(b, QStringLiteral("cerise"));
    QCOMPARE(b.controle<QLineEdit>("Edit1")->text(), QStringLiteral("CERISE"));
    QTest::mouseClick(b.controle<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(b.lignes("RichEdit3"), QStringList({"MAISON", "JARDIN", "CERISE"}));
    QCOMPARE(b.legende("Panel6"), QStringLiteral("3"));
    QCOMPARE(b.legende("Panel2"), QStringLiteral("5 mots"));
    QCOMPARE(b.legende("Panel3"), QString());
    QCOMPARE(b.controle<QLineEdit>("Edit1")->text(), QStringLiteral("CERISE"));
    // Nothing reaches the file before the exit.
    QCOMPARE(test::lire(b.chemin_perso()), Fichier_perso(Mots_depart));
  }

  void lettresAccentueesEnCapitales() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    taper(b, QString::fromUtf8("écolière"));
    QCOMPARE(b.controle<QLineEdit>("Edit1")->text(), QString::fromUtf8("ÉCOLIÈRE"));
  }

  void entreesRefusees_data() {
    QTest::addColumn<QString>("entree");
    QTest::newRow("5 letters") << "pomme";
    QTest::newRow("9 letters") << "parapluie";
    QTest::newRow("digit") << "mais0n";
    QTest::newRow("blank") << "mai son";
    QTest::newRow("hyphen") << "porte-a";
    QTest::newRow("accented capital") << QString::fromUtf8("écoles");
    QTest::newRow("empty") << "";
  }
  void entreesRefusees() {
    QFETCH(QString, entree);
    Banc_editeur b(Fichier_perso(Mots_depart));
    ajouter(b, entree);
    QCOMPARE(b.legende("Panel3"), QStringLiteral("ERREUR"));
    QCOMPARE(b.form->Total(), 4);
    QCOMPARE(b.legende("Panel2"), QStringLiteral("4 mots"));
    QCOMPARE(b.lignes("RichEdit3") + b.lignes("RichEdit2") + b.lignes("RichEdit1"), Mots_depart);
  }

  void motExistantPuisFrappe() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    ajouter(b, QStringLiteral("cerisier"));
    QCOMPARE(b.legende("Panel3"), QString());
    QTest::mouseClick(b.controle<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(b.legende("Panel3"), QStringLiteral("Mot existant"));
    QCOMPARE(b.lignes("RichEdit1"), QStringList({"PARAPLUI", "CERISIER"}));
    QCOMPARE(b.legende("Panel2"), QStringLiteral("5 mots"));
    // Any change of the entry clears the message.
    QTest::keyClick(b.controle<QLineEdit>("Edit1"), Qt::Key_Backspace);
    QCOMPARE(b.legende("Panel3"), QString());
    ajouter(b, QStringLiteral("jardin"));
    QCOMPARE(b.legende("Panel3"), QStringLiteral("Mot existant"));
    QTest::keyClicks(b.controle<QLineEdit>("Edit1"), QStringLiteral("s"));
    QCOMPARE(b.legende("Panel3"), QString());
  }

  void listePleine() {
    const QStringList pleins = Mots_generes(10000, 6);
    Banc_editeur b(Fichier_perso(pleins + QStringList{"POMMIER"}));
    QCOMPARE(b.legende("Panel6"), QStringLiteral("10000"));
    ajouter(b, QStringLiteral("zzzzzz"));
    QCOMPARE(b.legende("Panel3"), QStringLiteral("Liste pleine"));
    QCOMPARE(b.form->Listes().compte(6), 10000);
    QCOMPARE(b.form->Total(), 10001);
    QCOMPARE(b.legende("Panel2"), QStringLiteral("10001 mots"));
    // A word already there is still "existant", and other lengths still take words.
    ajouter(b, pleins.last());
    QCOMPARE(b.legende("Panel3"), QStringLiteral("Mot existant"));
    ajouter(b, QStringLiteral("abricot"));
    QCOMPARE(b.lignes("RichEdit2"), QStringList({"POMMIER", "ABRICOT"}));
  }

  void suppressionDuDeuxieme() {
    Banc_editeur b(Fichier_perso({"MAISON", "ABRICOT", "POMMIER", "CERISES", "FRAISES", "PRUNEAU"}));
    double_cliquer(b, "RichEdit2", 1);
    QCOMPARE(b.legende("Panel1"), QStringLiteral("POMMIER"));
    QTest::mouseClick(b.controle<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(b.lignes("RichEdit2"), QStringList({"ABRICOT", "CERISES", "FRAISES", "PRUNEAU"}));
    QCOMPARE(b.legende("Panel7"), QStringLiteral("4"));
    QCOMPARE(b.legende("Panel2"), QStringLiteral("5 mots"));
    QCOMPARE(b.legende("Panel1"), QString());
    QCOMPARE(b.lignes("RichEdit3"), QStringList({"MAISON"}));
  }

  // A word picked in a list with two or three clicks is the word alone, and
  // Ok deletes it.
  void choixALaSouris_data() {
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("clics");
    QTest::addColumn<QString>("mot");
    QTest::newRow("double click") << 1 << 2 << "JARDIN";
    QTest::newRow("triple click") << 1 << 3 << "JARDIN";
    QTest::newRow("triple click, first line") << 0 << 3 << "MAISON";
    QTest::newRow("triple click, last line") << 2 << 3 << "ERREUR";
  }
  void choixALaSouris() {
    QFETCH(int, ligne);
    QFETCH(int, clics);
    QFETCH(QString, mot);
    Banc_editeur b(Fichier_perso({"MAISON", "JARDIN", "ERREUR"}));
    b.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.form.get()));
    auto* liste = b.controle<QPlainTextEdit>("RichEdit3");
    QTextCursor c(liste->document()->findBlockByNumber(ligne));
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
    const QPoint point = liste->cursorRect(c).center();
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, point);
    if (clics == 3) {
      QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, point);
      QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, point);
    }
    QCOMPARE(b.legende("Panel1"), mot);
    QCOMPARE(liste->textCursor().selectedText(), mot);
    QTest::mouseClick(b.controle<QPushButton>("Button2"), Qt::LeftButton);
    QStringList reste{"MAISON", "JARDIN", "ERREUR"};
    reste.removeOne(mot);
    QCOMPARE(b.lignes("RichEdit3"), reste);
    QCOMPARE(b.form->Total(), 2);
  }

  void choixRefuses_data() {
    QTest::addColumn<int>("debut");
    QTest::addColumn<int>("fin");
    QTest::addColumn<QString>("vu");
    // Positions in the text "MAISON\nJARDIN\nERREUR".
    QTest::newRow("part of a word") << 1 << 4 << "AIS";
    QTest::newRow("two lines") << 0 << 13 << "MAISON\nJARDIN";
    QTest::newRow("across a line end") << 3 << 10 << "SON\nJAR";
  }
  void choixRefuses() {
    QFETCH(int, debut);
    QFETCH(int, fin);
    QFETCH(QString, vu);
    Banc_editeur b(Fichier_perso({"MAISON", "JARDIN", "ERREUR"}));
    auto* liste = b.controle<QPlainTextEdit>("RichEdit3");
    QTextCursor c(liste->document());
    c.setPosition(debut);
    c.setPosition(fin, QTextCursor::KeepAnchor);
    liste->setTextCursor(c);
    QCOMPARE(b.legende("Panel1"), vu);
    QTest::mouseClick(b.controle<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(b.legende("Panel1"), QStringLiteral("ERREUR"));
    QCOMPARE(b.lignes("RichEdit3"), QStringList({"MAISON", "JARDIN", "ERREUR"}));
    QCOMPARE(b.form->Total(), 3);
    // The text "ERREUR" is then looked up like any pick, and this list holds it.
    QTest::mouseClick(b.controle<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(b.lignes("RichEdit3"), QStringList({"MAISON", "JARDIN"}));
    QCOMPARE(b.legende("Panel2"), QStringLiteral("2 mots"));
  }

  void ajoutEffaceLeChoixDesAutresListes() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    auto* liste = b.controle<QPlainTextEdit>("RichEdit1");
    QTextCursor c(liste->document());
    c.setPosition(1);
    c.setPosition(5, QTextCursor::KeepAnchor);
    liste->setTextCursor(c);
    QCOMPARE(b.legende("Panel1"), QStringLiteral("ARAP"));
    // Adding a 6-letter word leaves the 8-letter list as it was, but the pick
    // is gone as after any refresh of the lists.
    ajouter(b, QStringLiteral("cerise"));
    QCOMPARE(b.legende("Panel1"), QString());
    QVERIFY(!liste->textCursor().hasSelection());
    QCOMPARE(b.lignes("RichEdit1"), QStringList({"PARAPLUI"}));
  }

  void choixVideNeFaitRien() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    QCOMPARE(b.legende("Panel1"), QString());
    QTest::mouseClick(b.controle<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(b.legende("Panel1"), QString());
    QCOMPARE(b.form->Total(), 4);
    QCOMPARE(b.lignes("RichEdit3") + b.lignes("RichEdit2") + b.lignes("RichEdit1"), Mots_depart);
  }

  void departSansFichier() {
    Banc_editeur b;
    QCOMPARE(test::lire(b.chemin_perso()), QByteArray("0\r\n"));
    QCOMPARE(b.boites.size(), 1);
    QCOMPARE(b.boites[0].genre, Genre_boite::Message);
    QCOMPARE(b.boites[0].texte, QStringLiteral("Le fichier est vide!!"));
    for (const char* liste : {"RichEdit1", "RichEdit2", "RichEdit3"}) QCOMPARE(b.lignes(liste), QStringList());
    for (const char* panneau : {"Panel6", "Panel7", "Panel8"}) QCOMPARE(b.legende(panneau), QStringLiteral("0"));
    QCOMPARE(b.legende("Panel2"), QStringLiteral("0 mots"));
  }

  // A file that cannot be read whole (a read that fails part-way, a file
  // too large to edit), or a missing one that its folder does not let the
  // editor make, is the player's all the same: the editor says it leaves it
  // as it is, takes no word, and writes nothing when it is left, through
  // the exit picture or by the desktop.
  void fichierIllisibleLaisseTelQuel_data() {
    QTest::addColumn<QString>("panne");
    QTest::addColumn<QString>("erreur");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<bool>("par_le_bureau");
    for (bool bureau : {false, true}) {
      const char* par = bureau ? ", closed by the desktop" : "";
      QTest::addRow("read failing part-way%s", par) << "coupee" << "Erreur de lecture du disque." << TForm1::Texte_fichier_garde
                                                    << bureau;
      QTest::addRow("too large%s", par) << "grand"
                                        << "Fichier trop grand pour l'éditeur (plus de 64 Mo), laissé tel quel."
                                        << TForm1::Texte_fichier_trop_grand << bureau;
      QTest::addRow("UTF-32%s", par) << "utf32"
                                     << "Fichier en UTF-32 ou en UTF-16 sans marque, illisible : laissé tel quel."
                                     << TForm1::Texte_fichier_garde << bureau;
      QTest::addRow("missing in a protected folder%s", par)
          << "protege" << "Fichier introuvable, et son dossier refuse de le créer." << TForm1::Texte_dossier_protege
          << bureau;
    }
  }
  void fichierIllisibleLaisseTelQuel() {
    QFETCH(QString, panne);
    QFETCH(QString, erreur);
    QFETCH(QString, legende);
    QFETCH(bool, par_le_bureau);
    // 12000 words of 7 letters: the first read of 64 kB succeeds, the next fails.
    QByteArray octets = Fichier_perso(Mots_generes(12000, 7));
    std::unique_ptr<Banc_editeur> banc;
    if (panne == "coupee") {
      Definir_crochet_lecture([](std::size_t deja_lus) { return deja_lus > 0 ? EIO : 0; });
      banc = std::make_unique<Banc_editeur>(octets);
      Definir_crochet_lecture(nullptr);
    } else if (panne == "utf32") {
      octets = QByteArray("\xFF\xFE\0\0", 4);
      for (char c : QByteArray("1\r\nMAISON\r\n")) octets += QByteArray(1, c) + QByteArray(3, '\0');
      banc = std::make_unique<Banc_editeur>(octets);
    } else if (panne == "grand") {
      // Sparse: it takes no disk.
      octets = "1\r\nMAISON\r\n";
      banc = std::make_unique<Banc_editeur>(&octets, [](const QString& dossier) {
        QFile f(dossier + QStringLiteral("/perso"));
        if (!f.resize(Taille_perso_lue_max + 1)) qWarning("cannot make a large perso");
      });
    } else {
      banc = std::make_unique<Banc_editeur>(nullptr, [](const QString& dossier) {
        if (!test::rendre_inalterable(dossier)) qWarning("chattr +i is not available here");
      });
      test::rendre_inalterable(QFileInfo(banc->chemin_perso()).path(), false);
      octets = "<absent>";
    }
    Banc_editeur& b = *banc;
    QCOMPARE(b.boites.size(), 1);
    QCOMPARE(b.boites[0].genre, Genre_boite::Erreur);
    QCOMPARE(b.boites[0].texte, erreur);
    QVERIFY(b.form->Lecture_incomplete());
    // One line in the window says so, and it fits in the window.
    QCOMPARE(b.legende("Label1"), legende);
    QVERIFY(b.controle<QLabel>("Label1")->fontMetrics().horizontalAdvance(legende) <=
            b.form->width() - b.controle("Label1")->x());
    QCOMPARE(b.legende("Panel2"), QString());
    QCOMPARE(b.lignes("RichEdit2"), QStringList());
    QCOMPARE(b.form->Total(), 0);
    // No word can be added to a dictionary that cannot be saved.
    QVERIFY(!b.controle("Edit1")->isEnabled());
    QVERIFY(!b.controle("Button1")->isEnabled());
    ajouter(b, QStringLiteral("abricot"));
    QCOMPARE(b.lignes("RichEdit2"), QStringList());
    QCOMPARE(b.form->Total(), 0);
    // The player can still leave, and the file is as it was.
    b.form->show();
    QSignalSpy fin(b.form.get(), &TForm1::Termine);
    if (par_le_bureau) QVERIFY(b.form->close());
    else QTest::mouseClick(b.controle("Image1"), Qt::LeftButton);
    QCOMPARE(fin.size(), 1);
    QVERIFY(!b.form->isVisible());
    QCOMPARE(b.boites.size(), 1);
    if (panne == "grand") {
      QCOMPARE(QFileInfo(b.chemin_perso()).size(), Taille_perso_lue_max + 1);
      QFile f(b.chemin_perso());
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.read(octets.size()), octets);
    } else {
      QCOMPARE(test::lire(b.chemin_perso()), octets);
    }
  }

  // A mark of byte order in front of the count, as text editors add it, is
  // read past, and the save keeps it.
  void marqueDOrdreAuDebut() {
    Banc_editeur b(QByteArray("\xEF\xBB\xBF") + Fichier_perso({"POMMIER", "MAISON"}));
    QVERIFY(b.boites.isEmpty());
    QVERIFY(!b.form->Lecture_incomplete());
    QCOMPARE(b.legende("Label1"), QStringLiteral("Il y a actuellement dans le fichier :"));
    QCOMPARE(b.lignes("RichEdit3"), QStringList({"MAISON"}));
    QCOMPARE(b.lignes("RichEdit2"), QStringList({"POMMIER"}));
    ajouter(b, QStringLiteral("jardin"));
    QVERIFY(sortir(b));
    QCOMPARE(test::lire(b.chemin_perso()), QByteArray("\xEF\xBB\xBF" "3\r\nPOMMIER\r\nMAISON\r\nJARDIN\r\n"));
  }

  // Words that a hand-made file holds with accents, in a one-byte encoding
  // or in UTF-8: each shows as written, in the list of its number of
  // letters, and a double click then the second Ok deletes exactly that
  // word.
  void suppressionDeMotsAccentues_data() {
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("vu");
    QTest::newRow("Latin-1") << QByteArray("\xC9" "COLES") << "RichEdit3" << QStringLiteral("ÉCOLES");
    QTest::newRow("UTF-8") << QByteArray("\xC3\x89" "COLIER") << "RichEdit2" << QStringLiteral("ÉCOLIER");
    QTest::newRow("UTF-8, two accents") << QByteArray("\xC3\xA9l\xC3\xA8ves") << "RichEdit3"
                                        << QStringLiteral("élèves");
    QTest::newRow("UTF-8, a ligature") << QByteArray("C\xC5\x92URS") << "RichEdit3" << QStringLiteral("CŒURS");
    // Separators that would break the line in two show as a sign.
    QTest::newRow("a paragraph separator") << QByteArray("MAI\xE2\x80\xA9SON") << "RichEdit2"
                                           << QStringLiteral("MAI\u2424SON");
    QTest::newRow("a line separator") << QByteArray("MAI\xE2\x80\xA8SON") << "RichEdit2"
                                      << QStringLiteral("MAI\u2424SON");
  }
  void suppressionDeMotsAccentues() {
    QFETCH(QByteArray, mot);
    QFETCH(QString, liste);
    QFETCH(QString, vu);
    const QByteArray nom = liste.toLatin1();
    Banc_editeur b("3\r\nMAISON\r\n" + mot + "\r\nPOMMIER\r\n");
    QVERIFY(b.lignes(nom.constData()).contains(vu));
    const int ligne = int(b.lignes(nom.constData()).indexOf(vu));
    double_cliquer(b, nom.constData(), ligne);
    QCOMPARE(b.legende("Panel1"), vu);
    QTest::mouseClick(b.controle<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(b.legende("Panel1"), QString());
    QVERIFY(!b.lignes(nom.constData()).contains(vu));
    QCOMPARE(b.form->Total(), 2);
    QVERIFY(sortir(b));
    QCOMPARE(test::lire(b.chemin_perso()), QByteArray("2\r\nMAISON\r\nPOMMIER\r\n"));
  }

  // A double click picks the whole line, a word with a blank or a hyphen too.
  void doubleClicPrendLaLigne() {
    Banc_editeur b(Fichier_perso({"MAI SON", "PORTE-A", "JARDIN"}));
    double_cliquer(b, "RichEdit2", 0);
    QCOMPARE(b.legende("Panel1"), QStringLiteral("MAI SON"));
    double_cliquer(b, "RichEdit2", 1);
    QCOMPARE(b.legende("Panel1"), QStringLiteral("PORTE-A"));
    QTest::mouseClick(b.controle<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(b.lignes("RichEdit2"), QStringList({"MAI SON"}));
  }

  // Closed by the desktop (Alt+F4, the end of the session): the words are
  // saved as through the exit picture.
  void fermetureParLeBureauSauve() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    b.form->show();
    QSignalSpy fin(b.form.get(), &TForm1::Termine);
    ajouter(b, QStringLiteral("abricot"));
    // The window closes once the words are saved.
    QVERIFY(!b.form->close());
    QVERIFY(b.sauvegarde_finie());
    QCOMPARE(fin.size(), 1);
    QVERIFY(!b.form->isVisible());
    QVERIFY(b.boites.isEmpty());
    QCOMPARE(test::lire(b.chemin_perso()),
             QByteArray("5\r\nMAISON\r\nJARDIN\r\nPOMMIER\r\nABRICOT\r\nPARAPLUI\r\n"));
  }

  void fermetureParLeBureauRefuseeGardeLaFenetre() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    if (!test::rendre_inalterable(b.chemin_perso())) QSKIP("this file system cannot make a file unwritable");
    b.form->show();
    QSignalSpy fin(b.form.get(), &TForm1::Termine);
    ajouter(b, QStringLiteral("abricot"));
    const bool ferme = b.form->close();
    const bool fini = b.sauvegarde_finie();
    test::rendre_inalterable(b.chemin_perso(), false);
    QVERIFY(fini);
    QVERIFY(!ferme);
    QCOMPARE(b.boites.size(), 1);
    QCOMPARE(b.boites[0].genre, Genre_boite::Erreur);
    QCOMPARE(b.boites[0].texte, QStringLiteral("Accès au fichier refusé. ") + TForm1::Texte_quitter_encore);
    QCOMPARE(fin.size(), 0);
    QVERIFY(b.form->isVisible());
    QCOMPARE(test::lire(b.chemin_perso()), Fichier_perso(Mots_depart));
    // Once the file takes writes again, the next close saves and ends.
    QVERIFY(!b.form->close());
    QVERIFY(b.sauvegarde_finie());
    QCOMPARE(fin.size(), 1);
    QCOMPARE(test::lire(b.chemin_perso()),
             QByteArray("5\r\nMAISON\r\nJARDIN\r\nPOMMIER\r\nABRICOT\r\nPARAPLUI\r\n"));
  }

  // Left with nothing changed, the file is not touched: its line ends,
  // order and count stay the player's.
  void sortieSansChangementNEcritRien() {
    const QByteArray fichier("1\nPARAPLUI\nMAISON\nPOMMIER\n\nJARDIN\n");
    Banc_editeur b(fichier);
    b.form->show();
    QSignalSpy fin(b.form.get(), &TForm1::Termine);
    ajouter(b, QStringLiteral("abricot"));
    double_cliquer(b, "RichEdit2", 1);
    QCOMPARE(b.legende("Panel1"), QStringLiteral("ABRICOT"));
    QTest::mouseClick(b.controle<QPushButton>("Button2"), Qt::LeftButton);
    QTest::mouseClick(b.controle("Image1"), Qt::LeftButton);
    QCOMPARE(fin.size(), 1);
    QVERIFY(!b.form->isVisible());
    QCOMPARE(test::lire(b.chemin_perso()), fichier);
  }

  // The files players make, through the window: loaded, one word typed and
  // added, left by the exit picture. Every word line of the file is in the
  // saved file as it was written, the new word too, and the count line
  // counts every line; lines no list shows are announced under the total.
  void fichiersDesJoueurs_data() { test::table_fichiers_perso(); }
  void fichiersDesJoueurs() {
    QFETCH(QByteArray, octets);
    QFETCH(QByteArrayList, lignes);
    Banc_editeur b(octets);
    QCOMPARE(b.boites.size(), lignes.isEmpty() ? 1 : 0);
    const int listees = b.form->Total();
    const int gardees = int(lignes.size()) - listees;
    QCOMPARE(b.legende("Label7"), TForm1::Texte_lignes_gardees(gardees));
    QCOMPARE(b.legende("Panel2"), QString::number(listees) + QStringLiteral(" mots"));
    ajouter(b, QStringLiteral("quilles"));
    QCOMPARE(b.form->Total(), listees + 1);
    QVERIFY(sortir(b));
    QVERIFY(test::garde_en_place(octets, {}, {"QUILLES"}, test::lire(b.chemin_perso())));
  }

  // The saves of the shared table, through the window: each deleted word
  // double-clicked in its list and deleted, each added word typed, the exit
  // picture clicked.
  void sauvegardes_data() { test::table_sauvegardes(); }
  void sauvegardes() {
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, entre_temps);
    QFETCH(QStringList, supprimer);
    QFETCH(QStringList, ajouter);
    QFETCH(QByteArray, apres);
    Banc_editeur b(avant);
    if (!entre_temps.isEmpty()) test::ecrire(b.chemin_perso(), entre_temps);
    for (const QString& mot : supprimer) {
      bool fait = false;
      for (const char* liste : {"RichEdit3", "RichEdit2", "RichEdit1"}) {
        const int ligne = int(b.lignes(liste).lastIndexOf(mot));
        if (ligne < 0) continue;
        double_cliquer(b, liste, ligne);
        QCOMPARE(b.legende("Panel1"), mot);
        QTest::mouseClick(b.controle<QPushButton>("Button2"), Qt::LeftButton);
        fait = true;
        break;
      }
      QVERIFY2(fait, qPrintable(mot));
    }
    for (const QString& mot : ajouter) {
      ::ajouter(b, mot);
      QCOMPARE(b.legende("Panel3"), QString());
    }
    QVERIFY(sortir(b));
    QCOMPARE(test::lire(b.chemin_perso()), apres);
  }

  void lignesGardeesAnnoncees() {
    QStringList mots = Mots_generes(10003, 6);
    Banc_editeur b(Fichier_perso(mots + QStringList{"CHAT", "ANTICONSTITUTION", "POMMIER"}));
    QCOMPARE(b.legende("Panel6"), QStringLiteral("10000"));
    QCOMPARE(b.legende("Panel2"), QStringLiteral("10001 mots"));
    QCOMPARE(b.legende("Label7"), QStringLiteral("+ 5 lignes gardées telles quelles"));
    QCOMPARE(TForm1::Texte_lignes_gardees(1), QStringLiteral("+ 1 ligne gardée telle quelle"));
    // The line is drawn whole inside the window, between the total and the
    // frame below it.
    auto* l = b.controle<QLabel>("Label7");
    QVERIFY(l->geometry().right() < b.form->width());
    QVERIFY(l->geometry().top() >= b.controle("Panel2")->geometry().bottom());
    QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= b.form->width() - l->x());
  }

  // Two windows on one file (the menu entry clicked twice): each save
  // applies its own changes to the file as it is then.
  void deuxEditeursSurUnFichier() {
    Banc_editeur a(Fichier_perso(Mots_depart));
    auto b = std::make_unique<TForm1>(QFileInfo(a.chemin_perso()).path());
    ajouter(a, QStringLiteral("abricot"));
    double_cliquer(a, "RichEdit3", 0);
    QTest::mouseClick(a.controle<QPushButton>("Button2"), Qt::LeftButton);
    QVERIFY(sortir(a));
    auto* edit = b->findChild<QLineEdit*>("Edit1");
    edit->setText(QStringLiteral("CERISE"));
    QTest::mouseClick(b->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QSignalSpy fin_b(b.get(), &TForm1::Termine);
    QVERIFY(!b->close());
    QTRY_COMPARE_WITH_TIMEOUT(fin_b.size(), 1, 20000);
    QCOMPARE(test::lire(a.chemin_perso()),
             QByteArray("5\r\nJARDIN\r\nCERISE\r\nPOMMIER\r\nABRICOT\r\nPARAPLUI\r\n"));
  }

  // A file that cannot be written never keeps the window open: left
  // unchanged, it quits at once; with changes, the first request shows the
  // error and the second quits after saying that the changes are lost.
  void fichierNonInscriptible_data() {
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("par_le_bureau");
    QTest::newRow("unchanged, exit picture") << false << false;
    QTest::newRow("unchanged, desktop") << false << true;
    QTest::newRow("changed, exit picture") << true << false;
    QTest::newRow("changed, desktop") << true << true;
  }
  void fichierNonInscriptible() {
    QFETCH(bool, change);
    QFETCH(bool, par_le_bureau);
    Banc_editeur b(Fichier_perso(Mots_depart));
    if (!test::rendre_inalterable(b.chemin_perso())) QSKIP("this file system cannot make a file unwritable");
    b.form->show();
    QSignalSpy fin(b.form.get(), &TForm1::Termine);
    if (change) ajouter(b, QStringLiteral("abricot"));
    auto quitter = [&] {
      if (par_le_bureau) b.form->close();
      else QTest::mouseClick(b.controle("Image1"), Qt::LeftButton);
      return b.sauvegarde_finie();
    };
    bool fini = quitter();
    const bool reste = fin.isEmpty() && b.form->isVisible();
    if (change && reste) fini = quitter() && fini;
    test::rendre_inalterable(b.chemin_perso(), false);
    QVERIFY(fini);
    QCOMPARE(reste, change);
    QCOMPARE(fin.size(), 1);
    QVERIFY(!b.form->isVisible());
    QStringList vues;
    for (const Boite_vue& v : b.boites) vues << v.texte;
    const QStringList attendues =
        change ? QStringList{"Accès au fichier refusé. " + TForm1::Texte_quitter_encore, TForm1::Texte_changements_perdus}
               : QStringList{};
    QCOMPARE(vues, attendues);
    QCOMPARE(test::lire(b.chemin_perso()), Fichier_perso(Mots_depart));
  }

  void sortieApresChangements() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    ajouter(b, QStringLiteral("abricot"));
    double_cliquer(b, "RichEdit3", 0);
    QTest::mouseClick(b.controle<QPushButton>("Button2"), Qt::LeftButton);
    QVERIFY(sortir(b));
    QCOMPARE(test::lire(b.chemin_perso()), QByteArray("4\r\nJARDIN\r\nPOMMIER\r\nABRICOT\r\nPARAPLUI\r\n"));
  }

  void sauvegardeRefuseePuisReprise() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    if (!test::rendre_inalterable(b.chemin_perso())) QSKIP("this file system cannot make a file unwritable");
    b.form->show();
    QSignalSpy fin(b.form.get(), &TForm1::Termine);
    ajouter(b, QStringLiteral("abricot"));
    const bool fini = sortir(b);
    const bool refuse = b.boites.size() == 1;
    test::rendre_inalterable(b.chemin_perso(), false);
    QVERIFY(fini);
    QVERIFY(refuse);
    QCOMPARE(b.boites[0].genre, Genre_boite::Erreur);
    QCOMPARE(b.boites[0].texte, QStringLiteral("Accès au fichier refusé. ") + TForm1::Texte_quitter_encore);
    QCOMPARE(fin.size(), 0);
    QVERIFY(b.form->isVisible());
    QCOMPARE(test::lire(b.chemin_perso()), Fichier_perso(Mots_depart));
    QCOMPARE(b.form->Total(), 5);
    QVERIFY(sortir(b));
    QCOMPARE(fin.size(), 1);
    QCOMPARE(test::lire(b.chemin_perso()),
             QByteArray("5\r\nMAISON\r\nJARDIN\r\nPOMMIER\r\nABRICOT\r\nPARAPLUI\r\n"));
  }

  // Another program holds the file's saves: the exit never holds up the
  // window. It says what it waits for, takes words meanwhile, and saves them
  // all once the other program is done.
  void sortiePendantUneAutreSauvegarde() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    b.form->show();
    QSignalSpy fin(b.form.get(), &TForm1::Termine);
    test::Detenteur_verrou autre(b.chemin_perso());
    QVERIFY(autre.pret());
    ajouter(b, QStringLiteral("abricot"));
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(b.controle("Image1"), Qt::LeftButton);
    QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(b.legende("Label8"), TForm1::Texte_attente_verrou, 3000);
    QVERIFY(b.form->isVisible());
    QCOMPARE(fin.size(), 0);
    // The window is alive: a word typed now is saved too.
    ajouter(b, QStringLiteral("cerises"));
    QCOMPARE(b.form->Total(), 6);
    // A second click and the desktop's close change nothing meanwhile.
    QTest::mouseClick(b.controle("Image1"), Qt::LeftButton);
    QVERIFY(!b.form->close());
    QTest::qWait(300);
    QCOMPARE(fin.size(), 0);
    QCOMPARE(test::lire(b.chemin_perso()), Fichier_perso(Mots_depart));
    autre.lacher();
    QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 1, 3000);
    QVERIFY(b.boites.isEmpty());
    QVERIFY(!b.form->isVisible());
    QCOMPARE(test::lire(b.chemin_perso()),
             QByteArray("6\r\nMAISON\r\nJARDIN\r\nPOMMIER\r\nABRICOT\r\nCERISES\r\nPARAPLUI\r\n"));
  }

  // Held for longer than the exit waits: it gives up, says so, and leaves
  // the file as it was and the words in the window; leaving again saves.
  void autreSauvegardeTropLongue() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    b.form->show();
    QSignalSpy fin(b.form.get(), &TForm1::Termine);
    test::Detenteur_verrou autre(b.chemin_perso());
    QVERIFY(autre.pret());
    ajouter(b, QStringLiteral("abricot"));
    QTest::mouseClick(b.controle("Image1"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(b.boites.size(), 1, TForm1::Attente_verrou_ms + 3000);
    QCOMPARE(b.boites[0].genre, Genre_boite::Erreur);
    QCOMPARE(b.boites[0].texte, TForm1::Texte_verrou_abandonne);
    QCOMPARE(b.legende("Label8"), QString());
    QCOMPARE(fin.size(), 0);
    QVERIFY(b.form->isVisible());
    QCOMPARE(b.form->Total(), 5);
    QCOMPARE(test::lire(b.chemin_perso()), Fichier_perso(Mots_depart));
    autre.lacher();
    QVERIFY(sortir(b));
    QCOMPARE(fin.size(), 1);
    QCOMPARE(test::lire(b.chemin_perso()),
             QByteArray("5\r\nMAISON\r\nJARDIN\r\nPOMMIER\r\nABRICOT\r\nPARAPLUI\r\n"));
  }

  // The save runs beside the window: held half-way, its file written to
  // the temporary file but not yet in place, the window still answers and
  // repaints, says that it saves, takes no word, and a second click or the
  // desktop's close change nothing. Let go, it ends the program or, failed,
  // shows its box with the words kept in the window.
  void sauvegardeACoteDeLaFenetre_data() {
    QTest::addColumn<bool>("echec");
    QTest::addColumn<bool>("par_le_bureau");
    QTest::newRow("saved, exit picture") << false << false;
    QTest::newRow("saved, desktop") << false << true;
    QTest::newRow("disk full, exit picture") << true << false;
    QTest::newRow("disk full, desktop") << true << true;
  }
  void sauvegardeACoteDeLaFenetre() {
    QFETCH(bool, echec);
    QFETCH(bool, par_le_bureau);
    Banc_editeur b(Fichier_perso(Mots_depart));
    b.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.form.get()));
    QSignalSpy fin(b.form.get(), &TForm1::Termine);
    ajouter(b, QStringLiteral("abricot"));
    Sauvegarde_retenue retenue(b, echec);
    int tics = 0;
    QTimer tic;
    tic.setInterval(1);
    connect(&tic, &QTimer::timeout, [&] { ++tics; });
    tic.start();
    if (par_le_bureau) QVERIFY(!b.form->close());
    else QTest::mouseClick(b.controle("Image1"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Sauvegarde_retenue::atteinte(), 10000);
    QVERIFY(b.form->En_sauvegarde());
    // The window's events go on while the save is held.
    const int tics_avant = tics;
    QTRY_VERIFY_WITH_TIMEOUT(tics >= tics_avant + 5, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(b.legende("Label8"), TForm1::Texte_enregistrement, 5000);
    QVERIFY(!b.controle("Button1")->isEnabled());
    QVERIFY(!b.controle("Button2")->isEnabled());
    // It repaints meanwhile, the saying included.
    Peintures peintures;
    b.controle("Label8")->installEventFilter(&peintures);
    b.controle("Label8")->update();
    QTRY_VERIFY_WITH_TIMEOUT(peintures.nombre > 0, 5000);
    ajouter(b, QStringLiteral("cerises"));
    double_cliquer(b, "RichEdit3", 0);
    QTest::mouseClick(b.controle<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(b.lignes("RichEdit2"), QStringList({"POMMIER", "ABRICOT"}));
    QCOMPARE(b.lignes("RichEdit3"), QStringList({"MAISON", "JARDIN"}));
    QTest::mouseClick(b.controle("Image1"), Qt::LeftButton);
    QVERIFY(!b.form->close());
    QCOMPARE(fin.size(), 0);
    QVERIFY(b.form->isVisible());
    QVERIFY(b.form->En_sauvegarde());
    QCOMPARE(test::lire(b.chemin_perso()), Fichier_perso(Mots_depart));
    Sauvegarde_retenue::lacher();
    QVERIFY(b.sauvegarde_finie());
    // Nothing of the save is left beside the file.
    QCOMPARE(QDir(b.dossier()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({".perso.verrou", "perso"}));
    QCOMPARE(b.legende("Label8"), QString());
    if (!echec) {
      QCOMPARE(fin.size(), 1);
      QVERIFY(!b.form->isVisible());
      QVERIFY(b.boites.isEmpty());
      QCOMPARE(test::lire(b.chemin_perso()),
               QByteArray("5\r\nMAISON\r\nJARDIN\r\nPOMMIER\r\nABRICOT\r\nPARAPLUI\r\n"));
      return;
    }
    QCOMPARE(fin.size(), 0);
    QVERIFY(b.form->isVisible());
    QCOMPARE(b.boites.size(), 1);
    QCOMPARE(b.boites[0].genre, Genre_boite::Erreur);
    QCOMPARE(b.boites[0].texte, QStringLiteral("Disque plein. ") + TForm1::Texte_quitter_encore);
    QCOMPARE(test::lire(b.chemin_perso()), Fichier_perso(Mots_depart));
    // The words are the window's again, and it takes more.
    QCOMPARE(b.form->Total(), 5);
    QVERIFY(b.controle("Button1")->isEnabled());
    ajouter(b, QStringLiteral("cerises"));
    QCOMPARE(b.lignes("RichEdit2"), QStringList({"POMMIER", "ABRICOT", "CERISES"}));
    // The disk has room again: leaving again saves them all.
    QVERIFY(sortir(b));
    QCOMPARE(fin.size(), 1);
    QVERIFY(!b.form->isVisible());
    QCOMPARE(test::lire(b.chemin_perso()),
             QByteArray("6\r\nMAISON\r\nJARDIN\r\nPOMMIER\r\nABRICOT\r\nCERISES\r\nPARAPLUI\r\n"));
  }

  // A file of tens of megabytes, as other programs leave them: the window's
  // timer goes on ticking between the click on the exit picture and the end
  // of the save, where a save on the window's thread would let it tick only
  // after.
  void grandeSauvegardeSansArret() {
    const int lignes = 20 * 1024 * 1024 / 11;
    QByteArray corps;
    corps.reserve(lignes * 11);
    for (int i = 0; i < lignes; ++i) corps += "L" + QByteArray::number(i).rightJustified(8, '0') + "\r\n";
    Banc_editeur b(QByteArray::number(lignes) + "\r\n" + corps);
    QVERIFY(b.boites.isEmpty());
    ajouter(b, QStringLiteral("cerise"));
    int tics = 0, tics_au_clic = -1, tics_a_la_fin = -1;
    QTimer tic;
    tic.setInterval(1);
    connect(&tic, &QTimer::timeout, [&] { ++tics; });
    connect(b.form.get(), &TForm1::Termine, [&] { tics_a_la_fin = tics; });
    tic.start();
    QTest::mouseClick(b.controle("Image1"), Qt::LeftButton);
    tics_au_clic = tics;
    QVERIFY(b.sauvegarde_finie(120000));
    QVERIFY(b.boites.isEmpty());
    QVERIFY2(tics_a_la_fin > tics_au_clic, qPrintable(QStringLiteral("%1 ticks at the click, %2 at the end")
                                                          .arg(tics_au_clic)
                                                          .arg(tics_a_la_fin)));
    QCOMPARE(test::lire(b.chemin_perso()), QByteArray::number(lignes + 1) + "\r\n" + corps + "CERISE\r\n");
  }

  void couleursDuPointInterrogation_data() {
    QTest::addColumn<QString>("ailleurs");
    QTest::newRow("window") << "Form1";
    QTest::newRow("list") << "RichEdit2";
    QTest::newRow("group box") << "GroupBox2";
    QTest::newRow("exit picture") << "Image1";
  }
  void couleursDuPointInterrogation() {
    QFETCH(QString, ailleurs);
    Banc_editeur b(Fichier_perso(Mots_depart));
    b.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.form.get()));
    auto* label6 = b.controle<Etiquette>("Label6");
    QTest::mouseMove(label6, label6->rect().center());
    QCOMPARE(label6->Couleur_texte(), QColor(0, 128, 0));
    QWidget* cible = ailleurs == "Form1" ? b.form.get() : b.controle(ailleurs.toLatin1().constData());
    // A spot of the target that no child covers.
    QPoint point = ailleurs == "Form1" ? QPoint(440, 300)
                   : ailleurs == "GroupBox2" ? QPoint(5, 150)
                                             : QPoint(10, 10);
    QTest::mouseMove(cible, point);
    QCOMPARE(label6->Couleur_texte(), QColor(0, 255, 0));
  }

  void informationsSansDouble() {
    Banc_editeur b(Fichier_perso(Mots_depart));
    b.form->show();
    QVERIFY(!b.form->Info()->isVisible());
    auto* label6 = b.controle<Etiquette>("Label6");
    QTest::mouseClick(label6, Qt::LeftButton);
    QVERIFY(b.form->Info()->isVisible());
    QTest::mouseClick(label6, Qt::LeftButton);
    int fenetres = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("Info") && w->isVisible()) ++fenetres;
    QCOMPARE(fenetres, 1);
    // The editor stays usable while the information shows.
    ajouter(b, QStringLiteral("abricot"));
    QCOMPARE(b.legende("Panel7"), QStringLiteral("2"));
  }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"

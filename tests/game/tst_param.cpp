// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window: the live word count and its table, the controls set
// from `data` as a player's clicks would set them, the time per try, and
// what reaches `data` on confirm, including the starts that failed.
#include <QtTest>


#include "game/fenetres.h"
#include "game/board/pioche.h"
#include "game/windows/compte_mots.h"
#include "game/windows/form_param.h"
#include "outils_test.h"
#include "platform/boites.h"
#include "platform/plateforme.h"
#include "platform/scene.h"
#include "platform/systeme.h"
#include "words/perso.h"
#include "words/reglages.h"
#include "words/table_mots.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QtEndian>
#include <QRadioButton>
#include <QSlider>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// n different words of `lettres` capitals.
QByteArrayList mots_de(int n, int lettres) {
  QByteArrayList mots;
  for (int i = 0; i < n; ++i) {
    QByteArray mot(lettres, 'Q');
    for (int c = lettres - 1, k = i; c >= 1; --c, k /= 26) mot[c] = char('A' + k % 26);
    mots << mot;
  }
  return mots;
}

// A `perso` of the given numbers of different 6, 7 and 8-letter words.
QByteArray perso(int six, int sept, int huit) {
  const QByteArrayList mots = mots_de(six, 6) + mots_de(sept, 7) + mots_de(huit, 8);
  QByteArray o = QByteArray::number(mots.size()) + "\r\n";
  for (const QByteArray& m : mots) o += m + "\r\n";
  return o;
}

Mots_perso_jeu perso_jeu(int six, int sept, int huit) {
  const QByteArray o = perso(six, sept, huit);
  return Mots_perso_de_octets(std::string_view(o.constData(), std::size_t(o.size())));
}

QByteArray data(int32_t son, int32_t lettres, int32_t intervalle, int32_t niveau, int32_t avec,
                uint8_t reserve = 0) {
  Reglages r;
  r.Son = son;
  r.Nombre_lettres = lettres;
  r.Intervalle = intervalle;
  r.Niveau = niveau;
  r.Avec_perso = avec;
  r.Reserve_1.fill(reserve);
  r.Reserve_2.fill(reserve);
  auto o = Octets_reglages(r);
  return QByteArray(reinterpret_cast<const char*>(o.data()), int(o.size()));
}

int32_t champ(const QByteArray& octets, int decalage) {
  return qFromLittleEndian<int32_t>(octets.constData() + decalage);
}

// A click where a player would click: on the round or square mark.
void cliquer(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
}  // namespace

// The program's folder with its files, boxes noted instead of shown, and the
// window created as at start-up.
struct Banc_param {
  Banc_param(const QByteArray* contenu_data, const QByteArray* contenu_perso) {
    Systeme::Definir_repertoire_programme(dossier.path());
    Definir_intercepteur_boites([this](Genre_boite genre, const QString&, const QString& texte) {
      boites << (genre == Genre_boite::Erreur ? QStringLiteral("E:") : QStringLiteral("M:")) + texte;
    });
    if (contenu_data) test::ecrire(chemin("data"), *contenu_data);
    if (contenu_perso) test::ecrire(chemin("perso"), *contenu_perso);
    Image_reglages = Reglages{};
    Reglages_en_memoire = false;
    Mots_disponibles = 0;
    fenetre = std::make_unique<TForm_param>();
  }
  ~Banc_param() {
    fenetre.reset();
    Definir_intercepteur_boites(nullptr);
  }
  QString chemin(const QString& nom) const { return dossier.filePath(nom); }
  QByteArray lire_data() const { return test::lire(chemin("data")); }

  QTemporaryDir dossier;
  QStringList boites;
  std::unique_ptr<TForm_param> fenetre;
};

class TestParam : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() {
    Initialiser_plateforme();
    // The built-in words, as the title screen loads them before this window.
    Lire_mots(Table_mots, KADRO_SOURCE_DIR "/assets/mots");
  }

  // The count of the built-in list, through the pool's own rule, for each
  // choice: the numbers of the list the board draws from.
  void compterMots_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("avec");
    QTest::addColumn<int>("lettres");
    QTest::addColumn<int>("attendu");
    // Personal words: 3 of 6 letters, 4 of 7, 5 of 8.
    QTest::newRow("facile 6") << Niveau_facile << false << 6 << 3135;
    QTest::newRow("facile 6 perso") << Niveau_facile << true << 6 << 3138;
    QTest::newRow("difficile 6") << Niveau_difficile << false << 6 << 2094;
    QTest::newRow("facile 7") << Niveau_facile << false << 7 << 4303;
    QTest::newRow("difficile 7") << Niveau_difficile << false << 7 << 2803;
    QTest::newRow("difficile 7 perso") << Niveau_difficile << true << 7 << 2807;
    QTest::newRow("facile 8") << Niveau_facile << false << 8 << 4768;
    QTest::newRow("difficile 8") << Niveau_difficile << false << 8 << 3226;
    QTest::newRow("complet 8") << Niveau_complet << false << 8 << 7994;
    QTest::newRow("complet 8 perso") << Niveau_complet << true << 8 << 7999;
    QTest::newRow("complet 6 perso") << Niveau_complet << true << 6 << 5232;
    QTest::newRow("perso 7") << Niveau_perso << true << 7 << 4;
    QTest::newRow("perso 7, flag off") << Niveau_perso << false << 7 << 4;
    QTest::newRow("aucun niveau 8") << int(Aucun_choix) << false << 8 << 0;
    QTest::newRow("aucun niveau 8 perso") << int(Aucun_choix) << true << 8 << 0;
    QTest::newRow("aucune longueur") << Niveau_complet << true << int(Aucun_choix) << 0;
  }
  void compterMots() {
    QFETCH(int, niveau);
    QFETCH(bool, avec);
    QFETCH(int, lettres);
    QFETCH(int, attendu);
    Reglages r;
    r.Niveau = niveau;
    r.Avec_perso = avec ? 1 : 2;
    r.Nombre_lettres = lettres;
    QCOMPARE(Construire_pioche(r, Table_mots, perso_jeu(3, 4, 5)), attendu);
  }

  void texteNombre_data() {
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("texte");
    QTest::newRow("0") << 0 << "0 mot";
    QTest::newRow("1") << 1 << "1 mot";
    QTest::newRow("2") << 2 << "2 mots";
    QTest::newRow("3135") << 3135 << "3135 mots";
  }
  void texteNombre() {
    QFETCH(int, nombre);
    QFETCH(QString, texte);
    QCOMPARE(Texte_nombre_mots(nombre), texte);
  }

  void tempsParEssai() {
    const QList<int> intervalles{50, 100, 200, 300, 400, 600};
    const QStringList textes{"5 secondes", "10 secondes", "20 secondes", "30 secondes", "40 secondes", "1 minute"};
    for (int p = 0; p < Positions_temps; ++p) {
      QCOMPARE(Intervalle_position(p), intervalles[p]);
      QCOMPARE(Texte_position(p), textes[p]);
      QCOMPARE(Position_intervalle(intervalles[p]), p);
    }
    QCOMPARE(Position_intervalle(250), -1);
    QCOMPARE(Position_intervalle(0), -1);
  }

  // The window as built: tool window on top, its caption and texts as the
  // players know them, one track bar of six positions.
  void fenetre() {
    const QByteArray d = data(1, 6, 300, 1, 2), p = perso(0, 0, 0);
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    QCOMPARE(f.windowTitle(), QString("Règlages"));
    // A tool window of the stage, kept above it alone.
    QVERIFY(f.windowFlags() & Qt::Tool);
    QVERIFY(!(f.windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(f.parentWidget(), Scene::Instance());
    QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
    // The outer frame at the given place, the client area of the given size.
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(138, 80));
    QCOMPARE(f.size(), QSize(543, 415));
    // The group boxes are silver inside, as the panel they lie on.
    for (QGroupBox* g : {f.GroupBox1, f.GroupBox2, f.GroupBox3, f.GroupBox4}) {
      const QImage vu = g->grab().toImage();
      QCOMPARE(vu.pixelColor(4, vu.height() / 2), QColor(0xC0, 0xC0, 0xC0));
      QCOMPARE(vu.pixelColor(vu.width() - 5, vu.height() / 2), QColor(0xC0, 0xC0, 0xC0));
    }
    QCOMPARE(f.Radio_difficile->text(), QString("Difficle"));
    QCOMPARE(f.Radio_queperso->text(), QString("Perso"));
    QCOMPARE(f.TrackBar1->minimum(), 0);
    QCOMPARE(f.TrackBar1->maximum(), 5);
    QCOMPARE(f.TrackBar1->pageStep(), 1);
    QCOMPARE(f.TrackBar1->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(f.TrackBar1->geometry(), QRect(8, 56, 201, 41));
    QCOMPARE(f.Check_perso->geometry(), QRect(40, 200, 17, 17));
    QCOMPARE(f.Image1->geometry(), QRect(128, 47, 49, 41));
    QCOMPARE(f.Image1->mapTo(&f, QPoint(0, 0)), QPoint(248 + 128, 304 + 47));
    QVERIFY(!f.Image1->pixmap().isNull());
    QCOMPARE(f.findChild<QRadioButton*>("RadioButton3")->geometry(), QRect(40, 144, 113, 17));
    QCOMPARE(f.Label_nombre->font().pixelSize(), 21);
  }

  // Creation selects the controls from `data`; each handler runs as for a
  // player's click, and the count follows.
  void creation_data() {
    QTest::addColumn<QByteArray>("contenu_data");
    QTest::addColumn<QByteArray>("contenu_perso");
    QTest::addColumn<QString>("lettres");
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<bool>("coche");
    QTest::addColumn<QString>("son");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("6 facile sans perso") << data(1, 6, 300, 1, 2) << perso(2, 0, 0) << "RadioButton1"
                                         << "Radio_facile" << false << "Radio_oui" << 3 << "30 secondes"
                                         << "3135 mots";
    QTest::newRow("8 complet avec 5 perso") << data(2, 8, 50, 3, 1) << perso(1, 2, 5) << "RadioButton3"
                                            << "Radio_complet" << true << "Radio_non" << 0 << "5 secondes"
                                            << "7999 mots";
    QTest::newRow("perso sans mot de 7") << data(1, 7, 600, 4, 1) << perso(3, 0, 2) << "RadioButton2"
                                         << "Radio_queperso" << true << "Radio_oui" << 5 << "1 minute"
                                         << "0 mot";
    QTest::newRow("perso un mot de 7") << data(1, 7, 100, 4, 1) << perso(3, 1, 2) << "RadioButton2"
                                       << "Radio_queperso" << true << "Radio_oui" << 1 << "10 secondes"
                                       << "1 mot";
  }
  void creation() {
    QFETCH(QByteArray, contenu_data);
    QFETCH(QByteArray, contenu_perso);
    QFETCH(QString, lettres);
    QFETCH(QString, niveau);
    QFETCH(bool, coche);
    QFETCH(QString, son);
    QFETCH(int, position);
    QFETCH(QString, temps);
    QFETCH(QString, nombre);
    Banc_param banc(&contenu_data, &contenu_perso);
    auto& f = *banc.fenetre;
    QCOMPARE(banc.boites, QStringList());
    for (auto* r : f.findChildren<QRadioButton*>())
      QCOMPARE(r->isChecked(), r->objectName() == lettres || r->objectName() == niveau || r->objectName() == son);
    QCOMPARE(f.Check_perso->isChecked(), coche);
    QCOMPARE(f.TrackBar1->value(), position);
    QCOMPARE(f.Label2->text(), temps);
    QCOMPARE(f.Label_nombre->text(), nombre);
    QCOMPARE(Mots_disponibles, nombre.section(' ', 0, 0).toInt());
    QCOMPARE(f.Nombre_mots, Mots_disponibles);
    // The working values are the loaded ones.
    QCOMPARE(f.Choix.Nombre_lettres, champ(contenu_data, 4));
    QCOMPARE(f.Choix.Intervalle, champ(contenu_data, 8));
    QCOMPARE(f.Choix.Niveau, champ(contenu_data, 12));
  }

  // The close button some window managers draw goes the OK picture's way.
  void confirmer_data() {
    QTest::addColumn<bool>("par_le_bureau");
    QTest::newRow("the OK picture") << false;
    QTest::newRow("the desktop's close") << true;
  }

  void aucunMotRefuseLaConfirmation_data() { confirmer_data(); }
  void aucunMotRefuseLaConfirmation() {
    QFETCH(bool, par_le_bureau);
    const QByteArray d = data(1, 7, 600, 4, 1), p = perso(3, 0, 2);
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    f.show();
    QCOMPARE(f.Label_nombre->text(), QString("0 mot"));
    if (par_le_bureau) QVERIFY(!f.close());
    else QTest::mouseClick(f.Image1, Qt::LeftButton);
    QCOMPARE(banc.boites, QStringList{"M:Il n'y a aucun mot!!"});
    QVERIFY(f.isVisible());
    QCOMPARE(banc.lire_data(), d);
  }

  void unMotEstAccepte_data() { confirmer_data(); }
  void unMotEstAccepte() {
    QFETCH(bool, par_le_bureau);
    const QByteArray d = data(1, 7, 600, 4, 1), p = perso(0, 1, 0);
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    f.show();
    QCOMPARE(f.Label_nombre->text(), QString("1 mot"));
    cliquer(f.Radio_non);
    if (par_le_bureau) f.close();
    else QTest::mouseClick(f.Image1, Qt::LeftButton);
    QCOMPARE(banc.boites, QStringList());
    QVERIFY(!f.isVisible());
    QCOMPARE(banc.lire_data(), data(2, 7, 600, 4, 1));
  }

  void decocherSousPersoGardeLaCase() {
    const QByteArray d = data(1, 8, 300, 4, 1), p = perso(0, 0, 3);
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    f.show();
    QCOMPARE(f.Label_nombre->text(), QString("3 mots"));
    cliquer(f.Check_perso);
    QVERIFY(f.Check_perso->isChecked());
    QCOMPARE(f.Choix.Avec_perso, 1);
    QCOMPARE(f.Label_nombre->text(), QString("3 mots"));
    QCOMPARE(Mots_disponibles, 3);
  }

  // Leaving the personal level keeps its words until the box is unticked.
  void facileApresPersoGardeLaCase() {
    const QByteArray d = data(1, 6, 300, 1, 2), p = perso(4, 0, 0);
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    f.show();
    QCOMPARE(f.Label_nombre->text(), QString("3135 mots"));
    cliquer(f.Radio_queperso);
    QVERIFY(f.Check_perso->isChecked());
    QCOMPARE(f.Label_nombre->text(), QString("4 mots"));
    cliquer(f.Radio_facile);
    QVERIFY(f.Check_perso->isChecked());
    QCOMPARE(f.Choix.Niveau, Niveau_facile);
    QCOMPARE(f.Choix.Avec_perso, 1);
    QCOMPARE(f.Label_nombre->text(), QString("3139 mots"));
    cliquer(f.Check_perso);
    QCOMPARE(f.Choix.Avec_perso, 2);
    QCOMPARE(f.Label_nombre->text(), QString("3135 mots"));
    cliquer(f.RadioButton2);
    QCOMPARE(f.Choix.Nombre_lettres, 7);
    QCOMPARE(Mots_disponibles, 4303);
  }

  // The sound buttons change no count: a count that would change shows it.
  void sonNeRecomptePas() {
    const QByteArray d = data(1, 6, 300, 1, 1), p = perso(2, 0, 0);
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    f.show();
    QCOMPARE(Mots_disponibles, 3137);
    f.Perso_jeu = perso_jeu(10, 0, 0);
    cliquer(f.Radio_non);
    QCOMPARE(f.Choix.Son, 2);
    cliquer(f.Radio_oui);
    QCOMPARE(f.Choix.Son, 1);
    QCOMPARE(Mots_disponibles, 3137);
    QCOMPARE(f.Label_nombre->text(), QString("3137 mots"));
    cliquer(f.RadioButton1);  // already selected: no change, no recount
    cliquer(f.Radio_complet);
    QCOMPARE(Mots_disponibles, 3135 + 2094 + 10);
  }

  void montrerRecompte() {
    const QByteArray d = data(1, 6, 300, 3, 1), p = perso(2, 0, 0);
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    f.Perso_jeu = perso_jeu(7, 0, 0);
    Mots_disponibles = 0;
    f.show();
    QCOMPARE(Mots_disponibles, 3135 + 2094 + 7);
    QCOMPARE(f.Label_nombre->text(), QString("5236 mots"));
  }

  void intervalleEtReserveAuRetour() {
    const QByteArray d = data(1, 6, 600, 1, 2, 0xAB), p = perso(0, 0, 0);
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    f.show();
    QCOMPARE(f.TrackBar1->value(), 5);
    QCOMPARE(f.Label2->text(), QString("1 minute"));
    f.TrackBar1->setFocus();
    QTest::keyClick(f.TrackBar1, Qt::Key_Home);
    QCOMPARE(f.TrackBar1->value(), 0);
    QCOMPARE(f.Label2->text(), QString("5 secondes"));
    QTest::keyClick(f.TrackBar1, Qt::Key_PageUp);
    QCOMPARE(f.Label2->text(), QString("10 secondes"));
    QTest::keyClick(f.TrackBar1, Qt::Key_PageDown);
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    QCOMPARE(banc.lire_data(), data(1, 6, 50, 1, 2, 0xAB));
  }

  void sonZeroEcritDeux() {
    const QByteArray d = data(0, 8, 200, 2, 2), p = perso(0, 0, 0);
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    QVERIFY(f.Radio_non->isChecked());
    QCOMPARE(f.Choix.Son, 2);
    f.show();
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    QCOMPARE(champ(banc.lire_data(), 0), 2);
  }

  void niveauPersoCocheLaCase() {
    const QByteArray d = data(1, 6, 300, 4, 2), p = perso(1, 0, 0);
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    QVERIFY(f.Radio_queperso->isChecked());
    QVERIFY(f.Check_perso->isChecked());
    f.show();
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    QCOMPARE(banc.lire_data(), data(1, 6, 300, 4, 1));
  }

  // Without `data` the length and level stay unchosen and nothing is
  // counted; choosing and confirming creates the file.
  void dataManquant() {
    const QByteArray p = perso(0, 2, 0);
    Banc_param banc(nullptr, &p);
    auto& f = *banc.fenetre;
    QCOMPARE(banc.boites, QStringList{"E:Fichier introuvable."});
    for (auto* r : f.findChildren<QRadioButton*>())
      QVERIFY2(r->isChecked() == (r == f.Radio_non), qPrintable(r->objectName()));
    QVERIFY(!f.Check_perso->isChecked());
    QCOMPARE(f.Label_nombre->text(), QString());
    QCOMPARE(Mots_disponibles, 0);
    f.show();
    QCOMPARE(f.Label_nombre->text(), QString("0 mot"));
    QCOMPARE(Mots_disponibles, 0);
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    QCOMPARE(banc.boites.size(), 2);
    QCOMPARE(banc.boites.last(), QString("M:Il n'y a aucun mot!!"));
    QCOMPARE(banc.lire_data(), QByteArray("<absent>"));
    cliquer(f.RadioButton2);
    cliquer(f.Radio_complet);
    QCOMPARE(Mots_disponibles, 4303 + 2803);
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    const QByteArray ecrit = banc.lire_data();
    QCOMPARE(ecrit.size(), 40);
    // All five as the window shows them: "Non", 7 letters, the bar at
    // "5 secondes", "Complet", the box unticked.
    QCOMPARE(f.Label2->text(), QString("5 secondes"));
    QCOMPARE(champ(ecrit, 0), 2);
    QCOMPARE(champ(ecrit, 4), 7);
    QCOMPARE(champ(ecrit, 8), 50);
    QCOMPARE(champ(ecrit, 12), Niveau_complet);
    QCOMPARE(champ(ecrit, 16), 2);
    QCOMPARE(ecrit.mid(20), QByteArray(20, '\0'));
  }

  // A `data` the game may not write (a folder of another user, a read-only
  // disk): the settings are read and shown all the same, the file is named
  // once, and the choices confirmed stay in memory for the matches, with no
  // error box and the file untouched.
  void dataEnLectureSeule() {
    const QByteArray d = data(1, 6, 300, 1, 2), p = perso(0, 0, 0);
    Banc_param banc(&d, &p);
    banc.boites.clear();
    if (!test::rendre_inalterable(banc.chemin("data"))) QSKIP("no way to make a file unwritable here");
    banc.fenetre = std::make_unique<TForm_param>();
    auto& f = *banc.fenetre;
    const QStringList vues = banc.boites;
    const bool six_lettres = f.RadioButton1->isChecked();
    const QString temps = f.Label2->text();
    f.show();
    cliquer(f.RadioButton3);
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    const QByteArray apres = banc.lire_data();
    test::rendre_inalterable(banc.chemin("data"), false);
    QCOMPARE(vues, QStringList{"M:" + TForm_param::Texte_reglages_non_gardes()});
    QVERIFY(vues[0].contains(banc.chemin("data")));
    QVERIFY(six_lettres);
    QCOMPARE(temps, Texte_position(Position_intervalle(300)));
    QCOMPARE(banc.boites.size(), 1);
    QVERIFY(!f.isVisible());
    QCOMPARE(apres, d);
    QVERIFY(Reglages_en_memoire);
    QCOMPARE(Image_reglages.Nombre_lettres, 8);
    Reglages_en_memoire = false;
  }

  // Whatever start-up could read, the window shows a time per try and a
  // sound, and what it confirms is what it shows: never an interval of 0,
  // which no match can be played with.
  void tempsEtSonToujoursValides_data() {
    QTest::addColumn<bool>("avec_data");
    QTest::addColumn<QByteArray>("contenu_data");
    QTest::addColumn<QByteArray>("contenu_perso");
    QTest::addColumn<QString>("boite");
    QTest::newRow("data missing") << false << QByteArray() << perso(1, 0, 0) << "E:Fichier introuvable.";
    QTest::newRow("interval and sound in no table") << true << data(0, 6, 250, 1, 2) << perso(1, 0, 0) << QString();
  }
  void tempsEtSonToujoursValides() {
    QFETCH(bool, avec_data);
    QFETCH(QByteArray, contenu_data);
    QFETCH(QByteArray, contenu_perso);
    QFETCH(QString, boite);
    const bool avec_perso = contenu_perso != "<absent>";
    Banc_param banc(avec_data ? &contenu_data : nullptr, avec_perso ? &contenu_perso : nullptr);
    auto& f = *banc.fenetre;
    QCOMPARE(banc.boites, boite.isEmpty() ? QStringList() : QStringList{boite});
    QCOMPARE(f.TrackBar1->value(), 0);
    QCOMPARE(f.Label2->text(), QString("5 secondes"));
    QVERIFY(f.Radio_non->isChecked());
    QVERIFY(!f.Radio_oui->isChecked());
    f.show();
    cliquer(f.RadioButton1);
    cliquer(f.Radio_facile);
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    const QByteArray ecrit = banc.lire_data();
    QCOMPARE(champ(ecrit, 0), 2);
    QCOMPARE(champ(ecrit, 8), 50);
    // The same from the bar's other end.
    f.show();
    f.TrackBar1->setValue(5);
    cliquer(f.Radio_oui);
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    QCOMPARE(champ(banc.lire_data(), 0), 1);
    QCOMPARE(champ(banc.lire_data(), 8), 600);
  }

  // A damaged `perso` costs its own words and nothing else: `data` is read
  // and shown, and confirming the window unchanged writes it back as it was,
  // reserved bytes included.
  void persoAbimeGardeData_data() {
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("boite");
    QTest::newRow("missing") << "absent" << "E:Fichier introuvable.";
    QTest::newRow("a link loop") << "boucle" << "E:Les liens vers le fichier tournent en rond.";
    QTest::newRow("a pipe") << "tube" << "E:Ce n'est pas un fichier ordinaire.";
    QTest::newRow("a folder") << "dossier" << "E:Un dossier porte le nom du fichier.";
  }
  void persoAbimeGardeData() {
    QFETCH(QString, forme);
    QFETCH(QString, boite);
    const QByteArray d = data(1, 7, 300, 1, 1, 0xAB);
    QByteArray p;
    Banc_param banc(&d, p.isEmpty() ? nullptr : &p);
    if (forme != "absent") {
      const QByteArray perso = QFile::encodeName(banc.chemin("perso"));
      if (forme == "dossier") QVERIFY(QDir().mkdir(banc.chemin("perso")));
      if (forme == "tube") QCOMPARE(::mkfifo(perso.constData(), 0644), 0);
      if (forme == "boucle") QCOMPARE(::symlink(perso.constData(), perso.constData()), 0);
      banc.boites.clear();
      banc.fenetre = std::make_unique<TForm_param>();
    }
    auto& f = *banc.fenetre;
    QCOMPARE(banc.boites, QStringList{boite});
    QVERIFY(f.RadioButton2->isChecked());
    QVERIFY(f.Radio_facile->isChecked());
    QVERIFY(f.Radio_oui->isChecked());
    QVERIFY(f.Check_perso->isChecked());
    QCOMPARE(f.Label2->text(), QString("30 secondes"));
    f.show();
    QCOMPARE(f.Label_nombre->text(), QString("4303 mots"));
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    QCOMPARE(banc.lire_data(), d);
  }

  // The count the window shows for a stored choice is the size of the pool
  // the match builds from it: the personal level reads its words whatever
  // the stored flag says, and a word written twice counts once.
  void compteEtPiocheDeLaMemeSource() {
    const QByteArray d = data(1, 6, 300, Niveau_perso, 2);
    const QByteArray p = "4\r\nMAISON\r\n\xC3\x89" "COLES\r\nECOLES\r\nmaison\r\n";
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    f.show();
    QCOMPARE(f.Label_nombre->text(), QString("2 mots"));
    Reglages stockes;
    Lire_reglages(stockes, banc.chemin("data").toStdString());
    std::vector<std::string> pioche;
    QCOMPARE(Construire_pioche(stockes, Table_mots, Charger_perso(banc.chemin("perso").toStdString()), &pioche), 2);
    QCOMPARE(pioche, (std::vector<std::string>{"", "MAISON", "ECOLES"}));
  }

  void ecritureRefuseeGardeLaFenetre() {
    const QByteArray d = data(1, 6, 300, 1, 2), p = perso(0, 0, 0);
    Banc_param banc(&d, &p);
    auto& f = *banc.fenetre;
    f.show();
    cliquer(f.RadioButton3);
    if (!test::rendre_inalterable(banc.dossier.path())) QSKIP("no way to make the folder unwritable here");
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    test::rendre_inalterable(banc.dossier.path(), false);
    QCOMPARE(banc.boites.size(), 1);
    QVERIFY(banc.boites[0].startsWith("E:"));
    QVERIFY(f.isVisible());
    QCOMPARE(banc.lire_data(), d);
    // Once the folder takes writes again, the same choices go through.
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    QCOMPARE(champ(banc.lire_data(), 4), 8);
  }
};

QTEST_MAIN(TestParam)
#include "tst_param.moc"

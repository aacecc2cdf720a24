// SPDX-License-Identifier: GPL-3.0-or-later
// A long evening on the board: 500 words played on the fast test clock, with
// words found at once or after a few rows, rows used up, tries left to run
// out of time, one and two players, matches played to their end and new ones
// started both ways (the end picture's "Oui", and the board closed and shown
// again). Every 100 words it notes the memory in use and the deepest nesting
// seen: sequences of the board running at once, and how deep in the stack the
// game's handlers were called. The evening holds when the memory stays flat
// after the first 100 words and nothing nests deeper as it goes on.
#include "bench/chiffres.h"
#include "game/board/form_jeu6.h"
#include "platform/boites.h"
#include "platform/horloge.h"
#include "platform/plateforme.h"
#include "platform/systeme.h"
#include "platform/wave.h"
#include "words/reglages.h"
#include "words/table_mots.h"

#include <QApplication>
#include <QPushButton>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <malloc.h>
#include <random>
#include <tuple>
#include <vector>

using namespace chiffres;

namespace {
constexpr int Mots_joues = 500;
constexpr int Par_tranche = 100;  // the first tranche is the warm-up
constexpr double Acceleration = 50;
constexpr long But_croissance_ko = 1024;
constexpr int Limite_minutes = 20;

class Silence : public Sortie_son {
public:
  void Jouer(const TWave&) override {}
};

long Memoire_ko() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& ligne : f.readAll().split('\n'))
    if (ligne.startsWith("VmRSS:")) return ligne.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

// Bytes the program holds on its heap: finer than the resident memory, which
// moves by whole pages.
long Tas_ko() { return long(mallinfo2().uordblks / 1024); }

// Where in the stack this function runs: the deeper the calls, the lower.
__attribute__((noinline)) std::uintptr_t Cadre() {
  return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

void Ecrire_data(const QString& dossier) {
  Reglages r;
  r.Son = 1;
  r.Nombre_lettres = 6;
  r.Intervalle = 50;  // 5 s a try, 100 ms on this clock
  r.Niveau = Niveau_complet;
  r.Avec_perso = 1;
  Ecrire_reglages(r, (dossier + QStringLiteral("/data")).toStdString());
}

// A few personal words of every kind the file may hold.
void Ecrire_perso(const QString& dossier) {
  QFile f(dossier + QStringLiteral("/perso"));
  const QByteArray o = "6\r\nCERISE\r\n\xC9" "COLES\r\n\xC3\xA9" "toile\r\nM.....\r\nMAI ON\r\nPOMMIER\r\n";
  if (!f.open(QIODevice::WriteOnly) || f.write(o) != o.size()) qFatal("cannot write perso");
}

struct Tranche {
  long memoire_ko = 0;
  long tas_ko = 0;
  int pauses_max = 0;
  int pauses_essai_ouvert = 0;  // sequences running while a try was open
  std::uintptr_t pile_max = 0;  // bytes of stack below the driver's own
};

// Plays the evening from a timer, which runs while the board's sequences wait.
class Soiree : public QObject {
public:
  Soiree(TForm_jeu6& jeu, std::uintptr_t base) : jeu_(jeu), base_(base), hasard_(2026) {
    connect(&pas_, &QTimer::timeout, this, &Soiree::Pas);
    pas_.start(1);
  }

  // Done once the last word is played and its stretch measured.
  bool fini() const { return mots_ >= Mots_joues && mesure_due_ < 0; }
  std::vector<Tranche> tranches;
  int mots_ = 0, trouves_ = 0, epuises_ = 0, parties_ = 0, parties_a_deux_ = 0;
  int essais_justes_ = 0, essais_faux_ = 0, silences_ = 0;
  int joueurs_ = 1;

private:
  void Pas() {
    // Memory is read when nothing runs: not while the end picture's
    // dissolve holds its frames, so that each stretch is read alike.
    if (mesure_due_ >= 0 && jeu_.Sequences_en_cours() == 0) {
      Tranche& t = tranches[std::size_t(mesure_due_)];
      t.memoire_ko = Memoire_ko();
      t.tas_ko = Tas_ko();
      mesure_due_ = -1;
    }
    if (mots_ >= Mots_joues) return;
    Tranche& t = courante();
    const std::uintptr_t cadre = Cadre();
    if (base_ > cadre && base_ - cadre > t.pile_max) t.pile_max = base_ - cadre;
    const int pauses = jeu_.Sequences_en_cours();
    t.pauses_max = std::max(t.pauses_max, pauses);
    if (jeu_.Etat().Saisie_ouverte) t.pauses_essai_ouvert = std::max(t.pauses_essai_ouvert, pauses);

    if (jeu_.Panel_bravo->isVisible()) {
      Fin_de_partie();
    } else if (jeu_.Panel5->isVisible() && jeu_.Image_ok->isVisible()) {
      Mot_fini(jeu_.Panel_suivant->text().startsWith(QStringLiteral("Bravo")));
      emit jeu_.Image_ok->clic();
    } else if (jeu_.Etat().Saisie_ouverte && jeu_.Etat().Position_saisie == 0) {
      Essai();
    }
  }

  Tranche& courante() {
    const std::size_t i = std::size_t(mots_ / Par_tranche);
    if (tranches.size() <= i) tranches.resize(i + 1);
    return tranches[i];
  }

  void Mot_fini(bool trouve) {
    ++mots_;
    if (trouve) ++trouves_;
    else ++epuises_;
    if (mots_ % Par_tranche == 0) mesure_due_ = mots_ / Par_tranche - 1;
  }

  void Fin_de_partie() {
    Mot_fini(true);  // the winning word shows no OK
    ++parties_;
    if (mots_ >= Mots_joues) return;
    // New matches both ways, and the players' number changed now and then.
    if (parties_ % 3 == 0) {
      jeu_.BitBtn1->click();
    } else {
      jeu_.close();
      joueurs_ = 3 - joueurs_;
      jeu_.Donner_joueurs(joueurs_, QStringLiteral("UN"), QStringLiteral("DEUX"));
      jeu_.show();
    }
    if (jeu_.Etat().Nombre_joueurs == 2) ++parties_a_deux_;
  }

  // One try, decided once: the word, a wrong word, or nothing until the time
  // runs out.
  void Essai() {
    const auto essai = std::make_tuple(mots_, jeu_.Etat().Ligne_courante, jeu_.Etat().Joueur_courant, parties_);
    if (essai == dernier_essai_) return;
    dernier_essai_ = essai;
    const int tirage = int(hasard_() % 100);
    QString texte;
    if (tirage < 30) {
      texte = QString::fromStdString(jeu_.Etat().Mot_cherche);
      ++essais_justes_;
    } else if (tirage < 80) {
      texte = QString::fromStdString(jeu_.Etat().Mot_cherche.substr(0, 1));
      while (texte.size() < jeu_.Etat().Nombre_lettres) texte += QChar('A' + int(hasard_() % 26));
      if (texte.toStdString() == jeu_.Etat().Mot_cherche) texte[1] = texte[1] == 'Z' ? 'Y' : 'Z';
      ++essais_faux_;
    } else {
      ++silences_;
      return;
    }
    for (QChar c : texte)
      QCoreApplication::postEvent(&jeu_, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(c)));
  }

  TForm_jeu6& jeu_;
  std::uintptr_t base_;
  std::mt19937 hasard_;
  QTimer pas_;
  std::tuple<int, int, int, int> dernier_essai_{-1, 0, 0, 0};
  int mesure_due_ = -1;  // the stretch whose memory is still to be read
};
}  // namespace

int main(int argc, char* argv[]) {
  Preparer_plateforme();
  QApplication application(argc, argv);
  Initialiser_plateforme();
  Horloge::accelerer(Acceleration);
  Definir_sortie_son(std::make_shared<Silence>());

  QTemporaryDir dossier;
  if (!dossier.isValid()) qFatal("no temporary folder");
  int boites = 0;
  Definir_intercepteur_boites([&boites](Genre_boite, const QString&, const QString& texte) {
    ++boites;
    std::fprintf(stderr, "box: %s\n", qPrintable(texte));
  });
  Lire_mots(Table_mots, KADRO_SOURCE_DIR "/assets/mots");
  Ecrire_data(dossier.path());
  Ecrire_perso(dossier.path());
  Systeme::Definir_repertoire_programme(dossier.path());

  double charge[1] = {0};
  if (getloadavg(charge, 1) == 1) std::printf("load average: %.2f\n", charge[0]);
  const double debut = Mur_ms();
  const long memoire_depart = Memoire_ko();
  bool tenu = true;
  {
    TForm_jeu6 jeu;
    jeu.Semer(15);
    jeu.Donner_joueurs(1, QStringLiteral("UN"), QStringLiteral("DEUX"));
    Soiree soiree(jeu, Cadre());
    QEventLoop boucle;
    QTimer garde;
    QObject::connect(&garde, &QTimer::timeout, &boucle, [&] {
      if (soiree.fini() || Mur_ms() - debut > Limite_minutes * 60000.0) boucle.quit();
    });
    garde.start(20);
    jeu.show();
    boucle.exec();
    jeu.close();
    if (!soiree.fini()) qFatal("only %d words in %d minutes", soiree.mots_, Limite_minutes);

    const double secondes = (Mur_ms() - debut) / 1000;
    std::printf("%d words in %.0f s: %d found, %d with their rows used up; %d matches ended, %d started with two "
                "players\n",
                soiree.mots_, secondes, soiree.trouves_, soiree.epuises_, soiree.parties_, soiree.parties_a_deux_);
    std::printf("tries: %d right, %d wrong, %d left to run out of time\n", soiree.essais_justes_,
                soiree.essais_faux_, soiree.silences_);
    std::printf("memory at start %ld kB\n", memoire_depart);
    std::printf("%-10s %12s %10s %12s %22s %14s\n", "words", "memory kB", "heap kB", "sequences max",
                "sequences while try open", "stack bytes");
    const auto& t = soiree.tranches;
    for (std::size_t i = 0; i < t.size() && i < std::size_t(Mots_joues / Par_tranche); ++i)
      std::printf("%4zu-%-5zu %12ld %10ld %12d %22d %14zu\n", i * Par_tranche + 1, (i + 1) * Par_tranche,
                  t[i].memoire_ko, t[i].tas_ko, t[i].pauses_max, t[i].pauses_essai_ouvert, std::size_t(t[i].pile_max));

    const std::size_t n = std::size_t(Mots_joues / Par_tranche);
    const long croissance = t[n - 1].memoire_ko - t[0].memoire_ko;
    tenu &= Ligne("memory growth, words 100 to 500",
                  Format("%+.0f kB (%.0f kB after the warm-up, %.0f kB at the end)", double(croissance),
                         double(t[0].memoire_ko), double(t[n - 1].memoire_ko)),
                  Format("< %.0f kB", double(But_croissance_ko)), croissance < But_croissance_ko);
    const long croissance_tas = t[n - 1].tas_ko - t[0].tas_ko;
    tenu &= Ligne("heap growth, words 100 to 500",
                  Format("%+.0f kB (%.0f kB after the warm-up, %.0f kB at the end)", double(croissance_tas),
                         double(t[0].tas_ko), double(t[n - 1].tas_ko)),
                  Format("< %.0f kB", double(But_croissance_ko)), croissance_tas < But_croissance_ko);
    int pauses_premiere = t[0].pauses_max, pauses_pire = 0, ouvert_pire = 0;
    std::uintptr_t pile_premiere = t[0].pile_max, pile_pire = 0;
    for (std::size_t i = 1; i < n; ++i) {
      pauses_pire = std::max(pauses_pire, t[i].pauses_max);
      pile_pire = std::max(pile_pire, t[i].pile_max);
    }
    for (std::size_t i = 0; i < n; ++i) ouvert_pire = std::max(ouvert_pire, t[i].pauses_essai_ouvert);
    tenu &= Ligne("most sequences at once, words 101 to 500",
                  Format("%.0f (words 1 to 100: %.0f)", pauses_pire, pauses_premiere), "no deeper",
                  pauses_pire <= pauses_premiere);
    tenu &= Ligne("sequences running while a try is open", Format("%.0f", ouvert_pire), "0", ouvert_pire == 0);
    tenu &= Ligne("deepest handler in the stack, words 101 to 500",
                  Format("%.0f bytes (words 1 to 100: %.0f)", double(pile_pire), double(pile_premiere)),
                  "no deeper", pile_pire <= pile_premiere);
  }
  Horloge::accelerer(1);
  Definir_intercepteur_boites(nullptr);
  Definir_sortie_son(nullptr);
  if (boites) std::fprintf(stderr, "%d unexpected boxes\n", boites);
  return tenu && boites == 0 ? 0 : 2;
}

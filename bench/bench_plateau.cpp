// SPDX-License-Identifier: GPL-3.0-or-later
// The game board with the real dictionary and 10000 personal words, at the
// real clock:
//  - the pool built at a match start, through the board and by its parts;
//  - a key press until its letter is drawn in the entry cell;
//  - processor share while a try is open with 50 ms ticks, and while the
//    answer waits for OK;
//  - 100 ticks of the try timer at 50 ms against 5 s.
#include "bench/chiffres.h"
#include "bench/mesure.h"
#include "game/board/form_jeu6.h"
#include "game/board/pioche.h"
#include "platform/boites.h"
#include "platform/plateforme.h"
#include "platform/systeme.h"
#include "words/perso.h"
#include "words/reglages.h"
#include "words/table_mots.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace chiffres;

namespace {
constexpr int Tours = 200;
constexpr double But_pioche_ms = 5;
constexpr double But_image_ms = 16;
constexpr double But_cpu_essai = 2;
constexpr double But_cpu_reponse = 1;
constexpr int Duree_cpu_ms = 10000;

// 10000 personal words, the most the pool takes, of the three lengths.
void Ecrire_perso(const QString& chemin) {
  QByteArray o = "10000\r\n";
  for (int i = 0; i < 10000; ++i) o += QByteArray::fromStdString(Mot(i, 6 + i % 3)) + "\r\n";
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly) || f.write(o) != o.size()) qFatal("cannot write %s", qPrintable(chemin));
}

void Ecrire_data(const QString& dossier, int intervalle) {
  Reglages r;
  r.Son = 2;
  r.Nombre_lettres = 6;
  r.Intervalle = intervalle;
  r.Niveau = Niveau_complet;
  r.Avec_perso = 1;
  Ecrire_reglages(r, (dossier + QStringLiteral("/data")).toStdString());
}

// Runs the event loop for ms, or until fini() (checked every 10 ms by a
// timer that only runs when fini is given).
void Boucler(int ms, const std::function<bool()>& fini = {}) {
  QEventLoop boucle;
  QTimer::singleShot(ms, Qt::PreciseTimer, &boucle, &QEventLoop::quit);
  QTimer sonde;
  if (fini) {
    QObject::connect(&sonde, &QTimer::timeout, &boucle, [&] {
      if (fini()) boucle.quit();
    });
    sonde.start(10);
  }
  boucle.exec();
}

// A fresh match on the board: closed, settings written, shown again.
void Nouvelle_partie(TForm_jeu6& jeu, const QString& dossier, int intervalle) {
  jeu.close();
  QCoreApplication::processEvents();
  Ecrire_data(dossier, intervalle);
  jeu.show();
  Boucler(300);
  if (!jeu.Etat().Saisie_ouverte) qFatal("no try open after the board was shown");
}

// Paints of the entry cells, noted while armed.
class Guetteur : public QObject {
public:
  Etiquette* cellule = nullptr;
  bool vu = false;
  double quand = 0;

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o == cellule && !vu && !cellule->text().isEmpty()) {
      vu = true;
      quand = Mur_ms();
    }
    return false;
  }
};

bool Pioche(TForm_jeu6& jeu, const QString& dossier) {
  Ecrire_data(dossier, 300);
  bool tenu = true;
  // What a match start does for its pool: the settings, the personal words
  // and the pool built from them.
  std::vector<std::string> pioche;
  int taille = 0;
  Serie s = Mesurer(Tours, [&] {
    Lire_reglages();
    const Mots_perso_jeu mots = Charger_perso();
    taille = Construire_pioche(Image_reglages, Table_mots, mots, &pioche);
  });
  std::printf("pool: %d words (6 letters, level 3, with the personal words)\n", taille);
  tenu &= Ligne_serie("the pool of a match start, full table + 10000 perso", s, But_pioche_ms);
  jeu.close();
  jeu.show();
  if (jeu.Taille_pioche() != taille) qFatal("the board's pool differs: %d", jeu.Taille_pioche());

  Mots_perso_jeu perso;
  s = Mesurer(Tours, [&] { perso = Charger_perso(); });
  tenu &= Ligne_serie("  its part Charger_perso (10000 words)", s, But_pioche_ms);
  Reglages r;
  r.Nombre_lettres = 6;
  r.Niveau = Niveau_complet;
  r.Avec_perso = 1;
  s = Mesurer(Tours, [&] { Construire_pioche(r, Table_mots, perso, &pioche); });
  tenu &= Ligne_serie("  its part Construire_pioche", s, But_pioche_ms);
  return tenu;
}

bool Touche_dessinee(TForm_jeu6& jeu, const QString& dossier) {
  Nouvelle_partie(jeu, dossier, 600);
  Guetteur guetteur;
  for (int c = 1; c <= 6; ++c) jeu.Ligne_saisie[c]->installEventFilter(&guetteur);
  Serie s;
  for (int i = 0; i < Tours; ++i) {
    // Five letters of a try, then a new match empties the entry row: the
    // sixth would start the try's evaluation.
    const int position = i % 5 + 1;
    if (position == 1 && i > 0) {
      jeu.close();
      jeu.show();
      Boucler(20);
    }
    guetteur.cellule = jeu.Ligne_saisie[position];
    guetteur.vu = false;
    const double c0 = Cpu_ms();
    const double t0 = Mur_ms();
    QCoreApplication::postEvent(&jeu, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A")));
    while (!guetteur.vu && Mur_ms() - t0 < 1000) QCoreApplication::processEvents();
    if (!guetteur.vu) qFatal("the letter was not drawn within a second");
    s.ajouter(guetteur.quand - t0, Cpu_ms() - c0);
    Boucler(5);
  }
  for (int c = 1; c <= 6; ++c) jeu.Ligne_saisie[c]->removeEventFilter(&guetteur);
  return Ligne_serie("key press to its letter drawn", s, But_image_ms);
}

bool Cpu_essai(TForm_jeu6& jeu, const QString& dossier) {
  Nouvelle_partie(jeu, dossier, 50);
  int tics = 0;
  auto lien = QObject::connect(jeu.Timer1, &Minuteur::timeout, [&] { ++tics; });
  Mesure_cpu m;
  Boucler(Duree_cpu_ms);
  const double p = m.pourcentage();
  QObject::disconnect(lien);
  if (!jeu.Etat().Saisie_ouverte) qFatal("the try closed during the measure");
  return Ligne("cpu, try open, 50 ms ticks",
               Format("%.2f%% of a core over %.1f s (%.0f ticks)", p, m.mur_ms() / 1000, tics),
               Format("< %.0f%%", But_cpu_essai), p < But_cpu_essai);
}

bool Cpu_reponse(TForm_jeu6& jeu, const QString& dossier) {
  Nouvelle_partie(jeu, dossier, 600);
  const QString mot = jeu.Label1->text();
  double p = -1, duree = 0;
  bool fini = false;
  QEventLoop boucle;
  // The board waits for OK inside its own pause: the measure runs from timers.
  QTimer sonde;
  std::unique_ptr<Mesure_cpu> m;
  QObject::connect(&sonde, &QTimer::timeout, [&] {
    if (!jeu.Panel5->isVisible() || !jeu.Image_ok->isVisible()) return;
    sonde.stop();
    m = std::make_unique<Mesure_cpu>();
    QTimer::singleShot(Duree_cpu_ms, Qt::PreciseTimer, [&] {
      p = m->pourcentage();
      duree = m->mur_ms();
      fini = true;
      emit jeu.Image_ok->clic();
      boucle.quit();
    });
  });
  sonde.start(20);
  for (QChar c : mot) QCoreApplication::postEvent(&jeu, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(c)));
  QTimer::singleShot(60000, &boucle, &QEventLoop::quit);
  boucle.exec();
  if (!fini) qFatal("the answer of %s was never shown", qPrintable(mot));
  return Ligne("cpu, answer waiting for OK", Format("%.2f%% of a core over %.1f s", p, duree / 1000),
               Format("< %.0f%%", But_cpu_reponse), p >= 0 && p < But_cpu_reponse);
}

bool Cent_tics(TForm_jeu6& jeu, const QString& dossier) {
  bool tenu = true;
  for (int essai = 1; essai <= 3; ++essai) {
    jeu.close();
    Ecrire_data(dossier, 50);
    int tics = 0;
    double fin = 0;
    QEventLoop boucle;
    auto lien = QObject::connect(jeu.Timer1, &Minuteur::timeout, [&] {
      if (++tics == 100) {
        fin = Mur_ms();
        boucle.quit();
      }
    });
    // A new match starts the timer on a fresh try: the count starts there.
    const double debut = Mur_ms();
    jeu.show();
    QTimer::singleShot(10000, &boucle, &QEventLoop::quit);
    boucle.exec();
    QObject::disconnect(lien);
    if (tics < 100) qFatal("only %d ticks in 10 s", tics);
    const double ms = fin - debut;
    const double ecart = 100 * (ms - 5000) / 5000;
    // The hundredth tick loses the try and opens the next row.
    const bool perdu = jeu.Etat().Ligne_courante == 2 && jeu.Etat().Tics_joueur1 == 0;
    tenu &= Ligne(Format("100 ticks at 50 ms, run %.0f", essai),
                  Format("%.1f ms (%+.2f%%), try lost at the 100th: ", ms, ecart) + (perdu ? "yes" : "NO"),
                  "5000 ms +- 1%", std::fabs(ecart) < 1 && perdu);
  }
  return tenu;
}
}  // namespace

int main(int argc, char* argv[]) {
  Preparer_plateforme();
  QApplication application(argc, argv);
  Initialiser_plateforme();

  QTemporaryDir dossier;
  if (!dossier.isValid()) qFatal("no temporary folder");
  int boites = 0;
  Definir_intercepteur_boites([&boites](Genre_boite, const QString&, const QString& texte) {
    ++boites;
    std::fprintf(stderr, "box: %s\n", qPrintable(texte));
  });
  Lire_mots(Table_mots, KADRO_SOURCE_DIR "/assets/mots");
  Ecrire_perso(dossier.filePath(QStringLiteral("perso")));
  Ecrire_data(dossier.path(), 300);
  Systeme::Definir_repertoire_programme(dossier.path());

  double charge[1] = {0};
  if (getloadavg(charge, 1) == 1) std::printf("load average: %.2f\n", charge[0]);
  bool tenu = true;
  {
    TForm_jeu6 jeu;
    tenu &= Pioche(jeu, dossier.path());
    tenu &= Touche_dessinee(jeu, dossier.path());
    tenu &= Cpu_essai(jeu, dossier.path());
    tenu &= Cpu_reponse(jeu, dossier.path());
    tenu &= Cent_tics(jeu, dossier.path());
    jeu.close();
  }
  Definir_intercepteur_boites(nullptr);
  if (boites) std::fprintf(stderr, "%d unexpected boxes\n", boites);
  return tenu && boites == 0 ? 0 : 2;
}

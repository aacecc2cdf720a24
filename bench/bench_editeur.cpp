// SPDX-License-Identifier: GPL-3.0-or-later
// The editor with a full dictionary, 10000 words of each length: time from
// the program's start to its window on the screen, one deletion and one
// addition with the three lists refilled and drawn, and the peak memory.
#include "bench/chiffres.h"
#include "editor/form1.h"
#include "platform/boites.h"
#include "platform/controles.h"
#include "platform/plateforme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

namespace {
constexpr double But_demarrage_ms = 300;
constexpr double But_operation_ms = 50;
constexpr double But_memoire_mo = 80;
constexpr int Repetitions = 20;

void Ecrire_dictionnaire_plein(const QString& chemin) {
  QByteArray o = "30000\r\n";
  for (int longueur = 6; longueur <= 8; ++longueur)
    for (int i = 0; i < 10000; ++i) o += QByteArray::fromStdString(chiffres::Mot(i, longueur)) + "\r\n";
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly) || f.write(o) != o.size()) qFatal("cannot write %s", qPrintable(chemin));
}

// Lets the window lay out and draw what has changed.
void Dessiner() { QApplication::processEvents(); }

double Mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

const char* Verdict(double valeur, double but) { return valeur < but ? "ok" : "OVER"; }
}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dossier;
  Ecrire_dictionnaire_plein(dossier.filePath(QStringLiteral("perso")));

  QElapsedTimer depart;
  depart.start();
  Preparer_plateforme();
  QApplication application(argc, argv);
  Initialiser_plateforme();
  int boites = 0;
  Definir_intercepteur_boites([&](Genre_boite, const QString&, const QString&) { ++boites; });

  TForm1 form(dossier.path());
  form.show();
  while (!form.windowHandle() || !form.windowHandle()->isExposed()) QApplication::processEvents();
  Dessiner();
  const double demarrage = depart.nsecsElapsed() / 1e6;

  auto* panel1 = form.findChild<Etiquette*>(QStringLiteral("Panel1"));
  auto* edit1 = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
  std::vector<double> suppressions, ajouts;
  for (int r = 0; r < Repetitions; ++r) {
    // A word from the middle of the 6-letter list goes, then comes back at
    // its end: the list is full, so the deletion makes room for the addition.
    const QString mot = QString::fromStdString(form.Listes().liste(6)[4999].texte);
    QElapsedTimer t;
    t.start();
    panel1->Legende(mot);
    form.Button2Click();
    Dessiner();
    suppressions.push_back(t.nsecsElapsed() / 1e6);

    edit1->setText(mot);
    t.restart();
    form.Button1Click();
    Dessiner();
    ajouts.push_back(t.nsecsElapsed() / 1e6);
  }
  const bool juste = form.Total() == 30000 && form.Listes().compte(6) == 10000 && boites == 0;

  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  const double memoire = r.ru_maxrss / 1024.0;

  const double suppression = Mediane(suppressions);
  const double ajout = Mediane(ajouts);
  const double pire = std::max(*std::max_element(suppressions.begin(), suppressions.end()),
                               *std::max_element(ajouts.begin(), ajouts.end()));
  std::printf("editeur, 30000 words (%s)\n", qPrintable(QGuiApplication::platformName()));
  std::printf("  start-up to window shown : %7.1f ms  (goal < %.0f ms) %s\n", demarrage, But_demarrage_ms,
              Verdict(demarrage, But_demarrage_ms));
  std::printf("  deletion + lists redrawn : %7.1f ms median  (goal < %.0f ms) %s\n", suppression, But_operation_ms,
              Verdict(suppression, But_operation_ms));
  std::printf("  addition + lists redrawn : %7.1f ms median  (goal < %.0f ms) %s\n", ajout, But_operation_ms,
              Verdict(ajout, But_operation_ms));
  std::printf("  slowest of %d each       : %7.1f ms\n", Repetitions, pire);
  std::printf("  peak memory (RSS)        : %7.1f MB  (goal < %.0f MB) %s\n", memoire, But_memoire_mo,
              Verdict(memoire, But_memoire_mo));
  if (!juste) std::printf("  the lists did not come back to 30000 words\n");
  const bool dans_les_buts = demarrage < But_demarrage_ms && suppression < But_operation_ms &&
                             ajout < But_operation_ms && memoire < But_memoire_mo;
  return juste && dans_les_buts ? 0 : 1;
}

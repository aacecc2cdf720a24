// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's exit while another program holds the file's saves: the real
// window, a word added, the exit picture clicked while flock(1) holds the
// lock, the lock let go after a while. A timer of 5 ms on the window's thread
// notes the longest time between its ticks: how long the window stops
// answering, while it waits and then while it saves (beside the window).
//   bench_sauvegarde [MB of perso, 0 for 27000 words] [ms the lock is held]
#include "bench/chiffres.h"
#include "editor/form1.h"
#include "platform/boites.h"
#include "platform/controles.h"
#include "platform/plateforme.h"
#include "words/fichier.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr double But_attente_ms = 100;

void Ecrire_perso(const QString& chemin, int mo) {
  QByteArray o;
  if (mo <= 0) {
    o = "27000\r\n";
    for (int longueur = 6; longueur <= 8; ++longueur)
      for (int i = 0; i < 9000; ++i) o += QByteArray::fromStdString(chiffres::Mot(i, longueur)) + "\r\n";
  } else {
    const qint64 lignes = qint64(mo) * 1024 * 1024 / 11;
    o.reserve(qsizetype(lignes * 11 + 16));
    o = QByteArray::number(lignes) + "\r\n";
    for (qint64 i = 0; i < lignes; ++i) o += "L" + QByteArray::number(i).rightJustified(8, '0') + "\r\n";
  }
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly) || f.write(o) != o.size()) qFatal("cannot write %s", qPrintable(chemin));
}
}  // namespace

int main(int argc, char** argv) {
  const int mo = argc > 1 ? std::atoi(argv[1]) : 0;
  const int tenu_ms = argc > 2 ? std::atoi(argv[2]) : 2000;
  QTemporaryDir dossier;
  const QString perso = dossier.filePath(QStringLiteral("perso"));
  Ecrire_perso(perso, mo);

  Preparer_plateforme();
  QApplication application(argc, argv);
  Initialiser_plateforme();
  int boites = 0;
  Definir_intercepteur_boites([&](Genre_boite, const QString&, const QString&) { ++boites; });
  TForm1 form(dossier.path());
  form.show();
  QElapsedTimer limite;
  limite.start();
  while ((!form.windowHandle() || !form.windowHandle()->isExposed()) && limite.elapsed() < 10000)
    QApplication::processEvents();
  form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("CERISE"));
  form.Button1Click();
  QApplication::processEvents();

  // Another program holds the lock: flock(1), a real process, until its
  // input is closed.
  QProcess autre;
  autre.start(QStringLiteral("flock"),
              {QStringLiteral("-o"), QString::fromStdString(Chemin_verrou(perso.toStdString())), QStringLiteral("cat")});
  if (!autre.waitForStarted(5000)) qFatal("flock(1) did not start");
  QElapsedTimer t;
  t.start();
  for (;;) {
    try {
      Verrou_fichier essai(perso.toStdString());
    } catch (const Erreur_es& e) {
      if (e.code() == Es_verrou_occupe) break;
    }
    if (t.elapsed() > 5000) qFatal("the lock was never taken");
    QThread::msleep(5);
  }

  bool fini = false;
  QObject::connect(&form, &TForm1::Termine, [&] { fini = true; });
  double pire_attente = 0, pire_total = 0;
  bool lache = false;
  QElapsedTimer depuis_tic, depuis_clic;
  QTimer sonde;
  sonde.setInterval(5);
  QObject::connect(&sonde, &QTimer::timeout, [&] {
    const double ecart = depuis_tic.nsecsElapsed() / 1e6;
    depuis_tic.restart();
    pire_total = std::max(pire_total, ecart);
    if (!lache) pire_attente = std::max(pire_attente, ecart);
  });
  depuis_tic.start();
  depuis_clic.start();
  sonde.start();
  QElapsedTimer clic;
  clic.start();
  form.Image1Click();
  const double duree_clic = clic.nsecsElapsed() / 1e6;
  double attente_finie = 0;
  while (!fini && depuis_clic.elapsed() < 60000) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!lache && depuis_clic.elapsed() >= tenu_ms) {
      lache = true;
      attente_finie = depuis_clic.nsecsElapsed() / 1e6;
      autre.closeWriteChannel();
      if (!autre.waitForFinished(5000)) autre.kill();
    }
  }
  if (autre.state() != QProcess::NotRunning) {
    autre.kill();
    autre.waitForFinished(5000);
  }
  // The save that ended the loop ran since the last tick.
  pire_total = std::max(pire_total, depuis_tic.nsecsElapsed() / 1e6);
  const double total = depuis_clic.nsecsElapsed() / 1e6;
  QFile f(perso);
  const bool sauve = f.open(QIODevice::ReadOnly) && f.readAll().contains("\r\nCERISE\r\n");
  std::printf("editeur's exit, perso of %s, lock held by flock(1) for %d ms (%s)\n",
              mo > 0 ? qPrintable(QString::number(mo) + " MB") : "27000 words", tenu_ms,
              qPrintable(QGuiApplication::platformName()));
  std::printf("  longest unanswered while waiting : %7.1f ms  (goal < %.0f ms) %s\n", pire_attente, But_attente_ms,
              pire_attente < But_attente_ms ? "ok" : "OVER");
  std::printf("  the click on the exit picture    : %7.1f ms\n", duree_clic);
  std::printf("  longest unanswered, save included: %7.1f ms  (goal < %.0f ms) %s\n", pire_total, But_attente_ms,
              pire_total < But_attente_ms ? "ok" : "OVER");
  std::printf("  lock let go after %.0f ms, exit done after %.0f ms; CERISE saved: %s; boxes: %d\n", attente_finie,
              total, sauve ? "yes" : "NO", boites);
  return fini && sauve && boites == 0 && pire_attente < But_attente_ms && pire_total < But_attente_ms ? 0 : 1;
}

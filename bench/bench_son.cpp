// SPDX-License-Identifier: GPL-3.0-or-later
// Delay from a play to its sound, through the default output (a PulseAudio or
// PipeWire server), recorded back from the default sink's monitor with parec.
// 20 plays 400 ms apart: each must be heard whole, and the delay from the call
// to the first sound reaching the recorder is printed (it includes parec's own
// small latency, so it is an upper bound).

#include "bench/mesure.h"
#include "platform/plateforme.h"
#include "platform/wave.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
constexpr int Frequence = 22050;
constexpr int Seuil = 40;           // above the server's dithering, below the sounds' first rise
constexpr int Silence_fin = 441;    // 20 ms of quiet ends a sound
}

int main(int argc, char** argv) {
  // No window: the fonts the platform registers still need a GUI application.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Initialiser_plateforme();
  if (std::getenv("SDL_AUDIODRIVER")) {
    std::printf("sound: SDL_AUDIODRIVER is set, measuring the default output needs it unset\n");
    return 1;
  }
  const TWave sons[] = {TWave(":/assets/wave_jaune.wav"), TWave(":/assets/wave_rouge.wav")};

  QProcess parec;
  parec.start("parec", {"-d", "@DEFAULT_MONITOR@", "--format=s16le", "--rate=22050", "--channels=1",
                        "--latency-msec=2", "--raw"});
  if (!parec.waitForStarted(2000)) {
    std::printf("sound: parec not found, no measure\n");
    return 1;
  }
  QElapsedTimer horloge;
  horloge.start();

  // Sound starts and ends seen by the recorder, in ms of horloge.
  std::vector<double> debuts, fins;
  bool dans_son = false;
  int calme = 0;
  qint64 premier_echantillon_lu = -1;
  QByteArray reste;
  QObject::connect(&parec, &QProcess::readyReadStandardOutput, [&] {
    const double arrivee = horloge.nsecsElapsed() / 1e6;
    reste += parec.readAllStandardOutput();
    const int n = int(reste.size() / 2);
    const auto* s = reinterpret_cast<const qint16*>(reste.constData());
    if (premier_echantillon_lu < 0) premier_echantillon_lu = qint64(arrivee);
    for (int i = 0; i < n; ++i) {
      // The chunk's last sample arrived now; the ones before, that much earlier.
      const double t = arrivee - double(n - 1 - i) * 1000.0 / Frequence;
      const bool fort = std::abs(s[i]) > Seuil;
      if (!dans_son && fort) {
        dans_son = true;
        calme = 0;
        debuts.push_back(t);
      } else if (dans_son) {
        calme = fort ? 0 : calme + 1;
        if (calme >= Silence_fin) {
          dans_son = false;
          fins.push_back(t - Silence_fin * 1000.0 / Frequence);
        }
      }
    }
    reste = reste.mid(n * 2);
  });

  std::vector<double> appels;
  std::vector<double> durees_appel;
  int joue = 0;
  QTimer jeu;
  QObject::connect(&jeu, &QTimer::timeout, [&] {
    if (joue == 20) {
      jeu.stop();
      QTimer::singleShot(600, &app, &QCoreApplication::quit);
      return;
    }
    const double t = horloge.nsecsElapsed() / 1e6;
    sons[joue % 2].Play();
    durees_appel.push_back(horloge.nsecsElapsed() / 1e6 - t);
    appels.push_back(t);
    ++joue;
  });
  // The device is opened by a first play, then the recorder and the server settle.
  double ouverture = 0;
  QTimer::singleShot(200, [&] {
    QElapsedTimer t;
    t.start();
    sons[0].Play();
    ouverture = t.nsecsElapsed() / 1e6;
  });
  QTimer::singleShot(2500, [&] { jeu.start(400); });
  app.exec();
  parec.kill();
  parec.waitForFinished();

  // The open device feeds silence between sounds: its cost over 5 s of quiet.
  Mesure_cpu calme_cpu;
  QTimer::singleShot(5000, &app, &QCoreApplication::quit);
  app.exec();
  const double charge_calme = calme_cpu.pourcentage();
  Fermer_son();

  std::printf("sound: the first play (opening the device) took %.1f ms\n", ouverture);
  if (debuts.empty()) {
    std::printf("sound: nothing recorded (no sound server, or the monitor is not the sink SDL plays to)\n");
    return 1;
  }
  std::vector<double> delais;
  int entiers = 0;
  for (size_t k = 0; k < appels.size(); ++k) {
    auto d = std::lower_bound(debuts.begin(), debuts.end(), appels[k]);
    if (d == debuts.end()) continue;
    size_t i = size_t(d - debuts.begin());
    delais.push_back(*d - appels[k]);
    const double attendu = sons[k % 2].Echantillons().size() / 2 * 1000.0 / Frequence;
    if (i < fins.size() && std::abs((fins[i] - debuts[i]) - attendu) < 15) ++entiers;
  }
  std::printf("sound: delays in play order (ms):");
  for (double d : delais) std::printf(" %.0f", d);
  std::printf("\n");
  std::sort(delais.begin(), delais.end());
  const double appel_max = *std::max_element(durees_appel.begin(), durees_appel.end());
  std::printf("sound: %zu plays, %zu heard, %d whole; delay play->recorder min %.1f ms, median %.1f ms, max %.1f ms; "
              "Play() returned within %.2f ms\n",
              appels.size(), delais.size(), entiers, delais.front(), delais[delais.size() / 2], delais.back(),
              appel_max);
  std::printf("sound: device open and quiet for 5 s: %.2f%% of a core\n", charge_calme);
  return 0;
}

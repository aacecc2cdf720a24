// SPDX-License-Identifier: GPL-3.0-or-later
// One dissolve of the end-of-match picture, 433 x 353 at rate 125 and 40 ms
// a frame: 126 frames, and a total within 2 % of 126 x 40 ms.

#include "bench/mesure.h"
#include "platform/harmfade.h"
#include "bench/derouler.h"
#include "platform/plateforme.h"

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <numeric>

int main(int argc, char** argv) {
  Preparer_plateforme();
  QApplication app(argc, argv);
  Initialiser_plateforme();
  QWidget fenetre;
  fenetre.resize(800, 600);
  fenetre.setStyleSheet("background: black;");
  THarmFade fondu(&fenetre);
  fondu.setGeometry(6, 8, 433, 353);
  fondu.PicTo = QPixmap(":/assets/bravo.jpg");
  fondu.MsecPerFrame = 40;
  fondu.DissolveRate = 125;
  fenetre.show();
  Attendre_ms(200);

  int echecs = 0;
  // The same object dissolves twice, and each run must count exactly one picture's area, so the
  // frame counts have to start afresh with every Dissolve.
  for (int essai = 0; essai < 2; ++essai) {
    Mesure_cpu m;
    Derouler(fondu.Dissolve());
    // Read before the counts are summed, to keep that work out of the wall time.
    const double mur = m.mur_ms();
    const auto& pixels = fondu.Pixels_par_image();
    const int total = std::accumulate(pixels.begin(), pixels.end(), 0);
    const double ecart = 100.0 * (mur - 126 * 40) / (126 * 40);
    // The pixel sum must be 152849, the whole area. The time may miss 5040 ms either way: 5100 ms
    // is +1.19 % and passes, 5150 ms is +2.18 % and fails.
    const bool bon = pixels.size() == 126 && total == 433 * 353 && std::fabs(ecart) <= 2.0;
    echecs += !bon;
    std::printf("dissolve 433x353 rate 125, 40 ms: %zu frames (%d, ..., %d), %d pixels, %.1f ms (goal 5040 ms, %+.2f%%), "
                "%.1f ms cpu %s\n",
                pixels.size(), pixels.front(), pixels.back(), total, mur, ecart, m.cpu_ms(), bon ? "ok" : "OUT OF GOAL");
  }
  // The exit status is the number of runs out of goal, 0 to 2.
  return echecs;
}

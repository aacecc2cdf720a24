// SPDX-License-Identifier: GPL-3.0-or-later
// Load of the rolling text over 10 s, on an area and panel like the title
// screen's: a few labels in white and a picture over black.

#include "bench/mesure.h"
#include "bench/derouler.h"
#include "platform/plateforme.h"
#include "platform/scrollingtextbmp.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
  Preparer_plateforme();
  QApplication app(argc, argv);
  Initialiser_plateforme();
  QWidget fenetre;
  fenetre.resize(800, 600);
  fenetre.setStyleSheet("background: black;");
  QWidget panneau(&fenetre);
  panneau.setGeometry(144, 72, 497, 321);
  panneau.setStyleSheet("background: black; color: white;");
  panneau.setFont(QFont("Liberation Sans", 14));
  for (int i = 0; i < 12; ++i) {
    auto* l = new QLabel(QString("Ligne %1 du texte qui défile, avec quelques mots de plus").arg(i + 1), &panneau);
    l->setGeometry(8, 10 + i * 40, 480, 30);
  }
  auto* image = new QLabel(&panneau);
  image->setPixmap(QPixmap(":/assets/logo_petit.jpg"));
  image->setGeometry(198, 500, 100, 85);
  panneau.hide();

  TScrollingTextBmp texte(&fenetre);
  texte.setGeometry(144, 72, 497, 321);
  texte.Conteneur(&panneau);
  fenetre.show();
  Attendre_ms(200);

  // Pixels rolled, read every 100 ms; a roll round is the area's height plus the block's.
  int pas = 0;
  int avant = texte.Decalage();
  QTimer releve;
  QObject::connect(&releve, &QTimer::timeout, [&] {
    int d = avant - texte.Decalage();
    if (d < 0) d += texte.Hauteur_bloc() + texte.height();
    pas += d;
    avant = texte.Decalage();
  });
  Mesure_cpu m;
  texte.StartScroll();
  releve.start(100);
  Attendre_ms(10000);
  texte.StopScroll();
  releve.stop();
  std::printf("rolling text 10 s: %.1f ms wall, %.1f ms cpu, %.2f%% of a core (goal < 3%%); about %d pixels rolled, %.0f px/s\n",
              m.mur_ms(), m.cpu_ms(), m.pourcentage(), pas, pas / (m.mur_ms() / 1000));
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/splash.h"

#include "platform/scene.h"
#include "platform/bureau.h"
#include "platform/systeme.h"

#include <QElapsedTimer>
#include <QShowEvent>
#include <QWindow>

TFSplash* FSplash = nullptr;

namespace {
constexpr int Image_ms = 25;       // one step of every fade
constexpr int Pause_ms = 1000;     // the desktop, the banner and the logo each stay this long
constexpr int Fondu_bureau = 50;   // the desktop fades in 51 steps
constexpr int Fondu_image = 32;    // banner and logo in 33 steps

THarmFade* fondu(QWidget* parent, const char* nom, QRect place, const QString& image, int etapes) {
  auto* h = new THarmFade(parent);
  h->setObjectName(QString::fromLatin1(nom));
  h->setGeometry(place);
  h->StretchToFit = false;
  h->ColorFrom = Qt::black;
  h->ColorTo = Qt::black;
  h->MsecPerFrame = Image_ms;
  h->BlendRate = etapes;
  if (!image.isEmpty()) h->PicTo = QPixmap(image);
  return h;
}
}  // namespace

TFSplash::TFSplash(QWidget* parent) : Forme(parent) {
  setObjectName(QStringLiteral("FSplash"));
  // Borderless, so the player never reads it; tools that watch the start do.
  setWindowTitle(QStringLiteral("FSplash"));
  En_plein_ecran();
  HarmFade1 = fondu(this, "HarmFade1", QRect(0, 0, 800, 600), {}, Fondu_bureau);
  HarmFade2 = fondu(this, "HarmFade2", QRect(104, 248, 612, 88), QStringLiteral(":/assets/banniere.jpg"),
                    Fondu_image);
  HarmFade3 = fondu(this, "HarmFade3", QRect(304, 192, 200, 169), QStringLiteral(":/assets/logo.jpg"),
                    Fondu_image);
  HarmFade2->hide();
  HarmFade3->hide();
}

TFSplash::~TFSplash() {
  if (FSplash == this) FSplash = nullptr;
}

void TFSplash::showEvent(QShowEvent* e) {
  Forme::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TFSplash::FormShow() {
  // The splash shows only once; the pointer is given back by the title screen.
  if (pointeur_masque_) return;
  pointeur_masque_ = true;
  Systeme::Masquer_pointeur();
  HarmFade1->resize(Systeme::Taille_ecran());
}

Sequence TFSplash::Montrer_tout_de_suite() {
  // Taken before the stage is on screen: the picture is the desktop itself,
  // where the stage is about to stand.
  const Systeme::Image_bureau bureau = Systeme::Capturer_bureau();
  const QRect prevue = Scene::Instance()->Place_sur_bureau();
  HarmFade1->PicFrom = Systeme::Partie_du_bureau(bureau, prevue);
  show();
  // The window system maps the window on its own time; until it is exposed
  // nothing painted would reach the screen. The splash itself takes no click
  // or key.
  QElapsedTimer attente;
  attente.start();
  QWindow* fenetre = window()->windowHandle();
  while (fenetre && !fenetre->isExposed() && attente.elapsed() < 1000) co_await Pause(1);
  // A window manager's frame may set the stage a little off the place
  // foreseen: the picture follows it.
  const QRect reelle = Scene::Instance()->Place_sur_bureau();
  if (reelle != prevue) HarmFade1->PicFrom = Systeme::Partie_du_bureau(bureau, reelle);
  repaint();
}

Sequence TFSplash::Jouer_animation() {
  co_await Pause(Pause_ms);
  co_await HarmFade1->BlendForward();
  for (THarmFade* h : {HarmFade2, HarmFade3}) {
    h->show();
    co_await h->BlendForward();
    co_await Pause(Pause_ms);
    co_await h->BlendBack();
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bureau.h"

#include "platform/genres_fenetre.h"
#include "platform/scene.h"

#include <QPainter>
#include <QScreen>

namespace Systeme {
QSize Taille_ecran() { return Scene::Instance()->Ecran()->size(); }

QSize Taille_moniteur() {
  QScreen* ecran = Scene::Existante() ? Scene::Existante()->Moniteur() : Moniteur_du_pointeur();
  return ecran ? ecran->size() : QSize();
}

Image_bureau Capturer_bureau() {
  QScreen* ecran = Scene::Instance()->Moniteur();
  if (!ecran) return {};
  Image_bureau bureau{ecran->grabWindow(0), ecran->geometry().topLeft(), ecran->devicePixelRatio()};
  // Some window systems give the monitor, others the whole desktop.
  if (qAbs(bureau.image.width() - ecran->geometry().width() * bureau.ratio) > 1)
    bureau.origine = ecran->virtualGeometry().topLeft();
  return bureau;
}

QPixmap Partie_du_bureau(const Image_bureau& bureau, const QRect& place) {
  // Drawn k times larger, the monitor has k times its pixels: the picture
  // keeps them all and still covers the place's size. What the capture does
  // not hold is black.
  const qreal k = bureau.ratio;
  QPixmap image(qRound(place.width() * k), qRound(place.height() * k));
  image.fill(Qt::black);
  if (!bureau.image.isNull()) {
    QPainter p(&image);
    const QPoint coin(qRound((place.x() - bureau.origine.x()) * k), qRound((place.y() - bureau.origine.y()) * k));
    QPixmap source = bureau.image;
    source.setDevicePixelRatio(1);
    p.drawPixmap(-coin, source);
  }
  image.setDevicePixelRatio(k);
  return image;
}

QPixmap Capturer_ecran() { return Partie_du_bureau(Capturer_bureau(), Scene::Instance()->Place_sur_bureau()); }
}  // namespace Systeme

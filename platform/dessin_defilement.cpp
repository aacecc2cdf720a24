// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dessin_defilement.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

int Place_ecran(int v, qreal echelle, qreal o) {
  return qRound(o) + (v >= 0 ? qRound(v * echelle) : -qRound(-v * echelle));
}

void Dessin_qt::Tout(int) { zone_->update(); }

void Dessin_qt::Pas(int avant, int apres) {
  if (avant == apres || bloc_.image.isNull()) return;
  const qreal k = zone_->devicePixelRatioF();
  const QRect rect = zone_->rect();
  const int dy = avant - apres;
  if (k == std::round(k) && dy > 0 && dy < zone_->height()) {
    // At a whole factor a band's pixels move whole: each band that keeps
    // some of its rows in place is moved by a blit of its own rows and
    // columns, and only the rows it uncovers are painted.
    const int e = static_cast<int>(k);
    for (const Defilement::Bande& b : bloc_.bandes) {
      const int haut = b.haut / e, bas = (b.bas + e - 1) / e;
      const int gauche = b.gauche / e, droite = (b.droite + e - 1) / e;
      const QRect ici(gauche, apres + haut, droite - gauche, bas - haut);
      if (dy < bas - haut) {
        const QRect r = QRect(ici.left(), ici.top(), ici.width(), ici.height() + dy) & rect;
        if (!r.isEmpty()) zone_->scroll(0, -dy, r);
      } else {
        zone_->update(ici & rect);
        zone_->update(ici.translated(0, dy) & rect);
      }
    }
    return;
  }
  // The area's place on the window's pixels, where the rounding is done.
  const QPointF o = QPointF(zone_->mapTo(zone_->window(), QPoint(0, 0))) * k;
  const int x0 = Place_ecran(0, k, o.x());
  const int y_avant = Place_ecran(avant, k, o.y());
  const int y_apres = Place_ecran(apres, k, o.y());
  // The rows and columns of the area that cover these pixels of the window.
  auto vers_zone = [&](int gauche, int haut, int droite, int bas) {
    const int l0 = qFloor((gauche - o.x()) / k), l1 = qCeil((droite - o.x()) / k);
    const int h0 = qFloor((haut - o.y()) / k), h1 = qCeil((bas - o.y()) / k);
    return QRect(l0, h0, l1 - l0, h1 - h0) & rect;
  };
  QRegion zone;
  for (const Defilement::Bande& b : bloc_.bandes) {
    const int gauche = x0 + b.gauche, droite = x0 + b.droite;
    const int haut_1 = y_avant + b.haut, haut_2 = y_apres + b.haut;
    const int n = b.bas - b.haut;
    if (std::abs(haut_1 - haut_2) <= n) {
      zone += vers_zone(gauche, std::min(haut_1, haut_2), droite, std::max(haut_1, haut_2) + n);
    } else {
      zone += vers_zone(gauche, haut_1, droite, haut_1 + n);
      zone += vers_zone(gauche, haut_2, droite, haut_2 + n);
    }
  }
  if (!zone.isEmpty()) zone_->update(zone);
}

void Dessin_qt::Peindre(QPaintEvent* e, int d) {
  QPainter p(zone_);
  if (!p.isActive()) return;
  const QImage& bloc = bloc_.image;
  const QTransform vers_ecran = p.deviceTransform();
  const qreal k = vers_ecran.m11();
  if (bloc.isNull() || vers_ecran.type() > QTransform::TxScale || !qFuzzyCompare(vers_ecran.m22(), k) ||
      !qFuzzyCompare(k, bloc_.echelle)) {
    peindre_mis_a_l_echelle(p, e->rect(), d);
    return;
  }
  // From here on in the screen's pixels: the block's rows are copied as they
  // are, with no scaling, where a drawing of the block scaled to its place
  // would put them.
  const int x0 = Place_ecran(0, k, vers_ecran.dx());
  const int x1 = x0 + bloc.width();
  const int y0 = Place_ecran(d, k, vers_ecran.dy());
  const int y1 = y0 + bloc.height();
  QRegion zone = p.paintEngine()->systemClip();
  if (zone.isEmpty()) zone = vers_ecran.mapRect(QRectF(e->rect())).toAlignedRect();
  p.setWorldTransform(vers_ecran.inverted());
  // One rectangle of the region at a time: clipped to a single rectangle, the
  // copies and fills are plain row copies.
  for (const QRect& r : zone) {
    p.setClipRect(r);
    const int haut = std::max(r.top(), y0), bas = std::min(r.bottom() + 1, y1);
    if (haut >= bas) {
      p.fillRect(r, Qt::black);
      continue;
    }
    if (r.top() < haut) p.fillRect(QRect(r.left(), r.top(), r.width(), haut - r.top()), Qt::black);
    if (bas <= r.bottom()) p.fillRect(QRect(r.left(), bas, r.width(), r.bottom() + 1 - bas), Qt::black);
    const int gauche = std::clamp(x0, r.left(), r.right() + 1), droite = std::clamp(x1, gauche, r.right() + 1);
    if (r.left() < gauche) p.fillRect(QRect(r.left(), haut, gauche - r.left(), bas - haut), Qt::black);
    if (droite <= r.right()) p.fillRect(QRect(droite, haut, r.right() + 1 - droite, bas - haut), Qt::black);
    if (gauche < droite)
      p.drawImage(QPoint(gauche, haut), bloc, QRect(gauche - x0, haut - y0, droite - gauche, bas - haut));
  }
}

void Dessin_qt::peindre_mis_a_l_echelle(QPainter& p, const QRect& zone, int d) {
  // The screen's scale is not the block's (the window went to another
  // screen): the block is drawn scaled.
  p.fillRect(zone, Qt::black);
  const QImage& bloc = bloc_.image;
  if (bloc.isNull()) return;
  const qreal e = bloc_.echelle;
  const QRect place = zone & QRect(QPoint(0, d), bloc.size());
  if (place.isEmpty()) return;
  const QRect source = place.translated(0, -d);
  p.drawImage(place, bloc, QRectF(source.x() * e, source.y() * e, source.width() * e, source.height() * e));
}

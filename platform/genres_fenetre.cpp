// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/genres_fenetre.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace {
void habiller(QWidget* w, Qt::WindowFlags genre, const QString& titre, QSize client) {
  w->setWindowFlags(genre | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  w->setWindowTitle(titre);
  w->setFixedSize(client);
}

// A window without parent stands in an 800 x 600 box centred in what the
// panels leave free on the monitor under the pointer.
void placer_seule(QWidget* w, QPoint place, QSize client) {
  QScreen* ecran = Moniteur_du_pointeur();
  if (ecran) place = Place_outil(ecran->availableGeometry(), place, client, Cadre_estime(ecran->devicePixelRatio()));
  // move() places the frame; without a window manager frame and client
  // area are one.
  w->move(place);
}
}  // namespace

void Habiller_outil(QWidget* w, const QString& titre, QSize client) {
  // Without a window to belong to, it stays above every window.
  habiller(w, w->parentWidget() ? Qt::Tool : Qt::Tool | Qt::WindowStaysOnTopHint, titre, client);
}

void Fenetre_outil(QWidget* w, const QString& titre, QPoint place, QSize client) {
  Habiller_outil(w, titre, client);
  placer_seule(w, place, client);
}

void Fenetre_normale(QWidget* w, const QString& titre, QPoint place, QSize client) {
  habiller(w, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint, titre,
           client);
  placer_seule(w, place, client);
}

QPoint Place_outil(const QRect& zone, QPoint place, QSize client, const QMargins& cadre) {
  const QRect boite(zone.x() + (zone.width() - 800) / 2, zone.y() + (zone.height() - 600) / 2, 800, 600);
  return Place_outil(zone, boite, place, client, cadre);
}

QPoint Place_outil(const QRect& zone, const QRect& boite, QPoint place, QSize client, const QMargins& cadre) {
  auto axe = [](int debut, int taille, int v, int longueur) { return std::max(debut, std::min(v, debut + taille - longueur)); };
  const QPoint v = boite.topLeft() + place;
  // On a screen of the game's own size the window keeps its place, even
  // running a little out.
  if (zone == boite) return v;
  return {axe(zone.x(), zone.width(), v.x(), client.width() + cadre.left() + cadre.right()),
          axe(zone.y(), zone.height(), v.y(), client.height() + cadre.top() + cadre.bottom())};
}

QScreen* Moniteur_du_pointeur() {
  QScreen* ecran = QGuiApplication::screenAt(QCursor::pos());
  return ecran ? ecran : QGuiApplication::primaryScreen();
}

QMargins Cadre_estime(qreal ratio) {
  const int barre = qCeil(40 / ratio), bord = qCeil(4 / ratio);
  return {bord, barre, bord, bord};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/formes.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {
// The screens, from the bottom one to the one in front.
std::vector<Forme*>& ecrans() {
  static std::vector<Forme*> liste;
  return liste;
}
}  // namespace

Forme::Forme(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
}

Forme::~Forme() {
  auto& liste = ecrans();
  auto i = std::find(liste.begin(), liste.end(), this);
  if (i == liste.end()) return;
  liste.erase(i);
  revoir_couvertures();
}

void Forme::En_plein_ecran() {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  QScreen* ecran = QGuiApplication::primaryScreen();
  setGeometry(ecran ? ecran->geometry() : QRect(0, 0, 800, 600));
  if (!plein_ecran_) ecrans().insert(ecrans().begin(), this);
  plein_ecran_ = true;
}

void Fenetre_outil(QWidget* w, const QString& titre, QPoint place, QSize client) {
  w->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  w->setWindowTitle(titre);
  w->setFixedSize(client);
  QScreen* ecran = QGuiApplication::screenAt(QCursor::pos());
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  if (ecran) {
    // The window manager's frame is not known before the window shows: room
    // for a title bar of 40 screen pixels and borders of 4.
    const qreal r = ecran->devicePixelRatio();
    const int barre = qCeil(40 / r), bord = qCeil(4 / r);
    place = Place_outil(ecran->availableGeometry(), place, client, {bord, barre, bord, bord});
  }
  // move() places the frame; without a window manager frame and client
  // area are one.
  w->move(place);
}

QPoint Place_outil(const QRect& zone, QPoint place, QSize client, const QMargins& cadre) {
  auto axe = [](int debut, int taille, int boite, int p, int longueur) {
    const int v = debut + (taille - boite) / 2 + p;
    // On a screen of the game's own size the window keeps its old place.
    if (taille == boite) return v;
    return std::max(debut, std::min(v, debut + taille - longueur));
  };
  return {axe(zone.x(), zone.width(), 800, place.x(), client.width() + cadre.left() + cadre.right()),
          axe(zone.y(), zone.height(), 600, place.y(), client.height() + cadre.top() + cadre.bottom())};
}

void Forme::En_fenetre_outil(const QString& titre, QPoint place, QSize client) {
  Fenetre_outil(this, titre, place, client);
}

void Forme::Montrer() {
  show();
  raise();
  activateWindow();
  au_premier_plan();
}

void Forme::au_premier_plan() {
  if (!plein_ecran_) return;
  auto& liste = ecrans();
  liste.erase(std::find(liste.begin(), liste.end(), this));
  liste.push_back(this);
  revoir_couvertures();
}

void Forme::revoir_couvertures() {
  const auto& liste = ecrans();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    Forme* f = liste[i];
    bool couverte = false;
    for (std::size_t j = i + 1; j < liste.size() && !couverte; ++j)
      couverte = liste[j]->isVisible() && liste[j]->geometry().contains(f->geometry());
    if (couverte == f->couverte_) continue;
    f->couverte_ = couverte;
    emit f->couverture(couverte);
  }
}

bool Forme::event(QEvent* e) {
  const bool fait = QWidget::event(e);
  switch (e->type()) {
    // A screen shown, or made the active window (which a window manager
    // raises), comes in front.
    case QEvent::Show:
    case QEvent::WindowActivate:
      au_premier_plan();
      break;
    case QEvent::Hide:
      if (plein_ecran_) revoir_couvertures();
      break;
    default:
      break;
  }
  return fait;
}

void Forme::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit souris_bouge();
}

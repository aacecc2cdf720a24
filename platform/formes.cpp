#include "platform/formes.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

Forme::Forme(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
}

void Forme::En_plein_ecran() {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  QScreen* ecran = QGuiApplication::primaryScreen();
  setGeometry(ecran ? ecran->geometry() : QRect(0, 0, 800, 600));
}

void Fenetre_outil(QWidget* w, const QString& titre, QPoint place, QSize client) {
  w->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  w->setWindowTitle(titre);
  w->setFixedSize(client);
  // move() places the frame; without a window manager frame and client
  // area are one.
  w->move(place);
}

void Forme::En_fenetre_outil(const QString& titre, QPoint place, QSize client) {
  Fenetre_outil(this, titre, place, client);
}

void Forme::Montrer() {
  show();
  raise();
  activateWindow();
}

void Forme::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit souris_bouge();
}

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

void Forme::En_fenetre_outil(const QString& titre, QRect client) {
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(titre);
  setGeometry(client);
  setFixedSize(client.size());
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/systeme.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>

namespace {
int compte_pointeur = 0;
Systeme::Ouvreur_liens ouvreur;
}  // namespace

namespace Systeme {
QSize Taille_ecran() {
  QScreen* ecran = QGuiApplication::primaryScreen();
  return ecran ? ecran->size() : QSize();
}

void Masquer_pointeur() {
  --compte_pointeur;
  if (compte_pointeur == -1) QApplication::setOverrideCursor(Qt::BlankCursor);
}

void Afficher_pointeur() {
  ++compte_pointeur;
  if (compte_pointeur == 0) QApplication::restoreOverrideCursor();
}

void Retablir_pointeur() {
  while (compte_pointeur < 0) Afficher_pointeur();
}

int Compte_pointeur() { return compte_pointeur; }

QPixmap Capturer_ecran() {
  QScreen* ecran = QGuiApplication::primaryScreen();
  if (!ecran) return {};
  QPixmap image = ecran->grabWindow(0);
  if (image.isNull()) {
    image = QPixmap(ecran->size());
    image.fill(Qt::black);
  }
  // Drawn k times larger, the screen has k times its pixels: the capture
  // keeps them all and still covers the screen's size.
  if (ecran->size().width() > 0) image.setDevicePixelRatio(qreal(image.width()) / ecran->size().width());
  return image;
}

void Ouvrir_lien(const QString& adresse) {
  if (ouvreur) {
    ouvreur(adresse);
    return;
  }
  QDesktopServices::openUrl(QUrl(adresse));
}

void Definir_ouvreur_liens(Ouvreur_liens o) { ouvreur = std::move(o); }

void Masquer_barre_taches() {}
void Afficher_barre_taches() {}
}  // namespace Systeme

#include <QCoreApplication>
#include <QDir>

namespace {
QString repertoire_force;
}

namespace Systeme {
QString Repertoire_programme() {
  return repertoire_force.isEmpty() ? QCoreApplication::applicationDirPath() : repertoire_force;
}
void Definir_repertoire_programme(const QString& chemin) { repertoire_force = chemin; }
bool Aller_au_repertoire_programme() { return QDir::setCurrent(Repertoire_programme()); }
}  // namespace Systeme

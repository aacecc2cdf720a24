// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/systeme.h"

#include "platform/scene.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QPainter>
#include <QScreen>
#include <QUrl>

namespace {
int compte_pointeur = 0;
Systeme::Ouvreur_liens ouvreur;
}  // namespace

namespace Systeme {
QSize Taille_ecran() { return Scene::Instance()->Ecran()->size(); }

QSize Taille_moniteur() {
  QScreen* ecran = Scene::Existante() ? Scene::Existante()->Moniteur() : Scene::Moniteur_du_pointeur();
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

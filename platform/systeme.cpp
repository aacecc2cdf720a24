// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/systeme.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QUrl>

namespace {
// Pointer hiding, link opening and the program folder each rest on one process-wide variable here,
// which the functions below read or replace.
int compte_pointeur = 0;
Systeme::Ouvreur_liens ouvreur;
}  // namespace

namespace Systeme {
void Masquer_pointeur() {
  --compte_pointeur;
  // Only the step from 0 to -1 sets the override cursor: after two hides (-2), the first show
  // reaches -1 and restores nothing, the second reaches 0 and restores it.
  if (compte_pointeur == -1) QApplication::setOverrideCursor(Qt::BlankCursor);
}

void Afficher_pointeur() {
  ++compte_pointeur;
  if (compte_pointeur == 0) QApplication::restoreOverrideCursor();
}

// A count above 0 is left as it is.
void Retablir_pointeur() {
  while (compte_pointeur < 0) Afficher_pointeur();
}

int Compte_pointeur() { return compte_pointeur; }

void Ouvrir_lien(const QString& adresse) {
  if (ouvreur) {
    ouvreur(adresse);
    return;
  }
  QDesktopServices::openUrl(QUrl(adresse));
}

// An empty function brings back the desktop's own opening.
void Definir_ouvreur_liens(Ouvreur_liens o) { ouvreur = std::move(o); }
}  // namespace Systeme

#include <QCoreApplication>
#include <QDir>

namespace {
QString repertoire_force;
}

namespace Systeme {
QString Repertoire_programme() {
  // An empty path means the executable's folder, which Qt knows only once the application object
  // exists.
  return repertoire_force.isEmpty() ? QCoreApplication::applicationDirPath() : repertoire_force;
}
void Definir_repertoire_programme(const QString& chemin) { repertoire_force = chemin; }
bool Aller_au_repertoire_programme() { return QDir::setCurrent(Repertoire_programme()); }
}  // namespace Systeme

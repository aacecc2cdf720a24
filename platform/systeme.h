// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the programs ask of the desktop: the screen, the pointer, a picture of
// the screen, links handed to the desktop, and the taskbar.

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace Systeme {
// The game's screen: the stage's 800 x 600 area.
QSize Taille_ecran();
// The monitor the stage stands on, in the pixels the program draws in.
QSize Taille_moniteur();

// Counted, so that calls pair up: one hide and one later show leave the
// pointer as it was.
void Masquer_pointeur();
void Afficher_pointeur();
// Undoes every hide still pending, so that the program leaves the pointer as
// it found it.
void Retablir_pointeur();
int Compte_pointeur();  // 0: visible as at start; below 0: hidden

// A picture of what the desktop shows where the stage's 800 x 600 area is,
// or will be when it first shows, at every pixel of the monitor.
QPixmap Capturer_ecran();

// A picture of the whole monitor of the stage, and where its top left
// corner stands on the desktop.
struct Image_bureau {
  QPixmap image;
  QPoint origine;
  qreal ratio = 1;  // the monitor's pixels for one pixel the program draws
};
Image_bureau Capturer_bureau();
// The part of a capture at place on the desktop, black where it holds nothing.
QPixmap Partie_du_bureau(const Image_bureau& bureau, const QRect& place);

// Hands a mailto: or web address to the desktop; the result is not looked at.
void Ouvrir_lien(const QString& adresse);
using Ouvreur_liens = std::function<void(const QString&)>;
void Definir_ouvreur_liens(Ouvreur_liens ouvreur);  // test hook

// A Linux desktop has no single taskbar window that a program may hide: the
// stage in full screen covers the panels instead, and these two do nothing.
void Masquer_barre_taches();
void Afficher_barre_taches();
}  // namespace Systeme

// The folder of the program file, where its files live. Tests point it at a
// folder of their own.
namespace Systeme {
QString Repertoire_programme();
void Definir_repertoire_programme(const QString& chemin);  // test hook
// Makes the program's folder the working directory; false on failure.
bool Aller_au_repertoire_programme();
}  // namespace Systeme

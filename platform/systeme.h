// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both programs ask of the desktop: the pointer, links handed to the
// desktop, and the program's folder.

#include <QString>

#include <functional>

namespace Systeme {
// Counted, so that calls pair up: one hide and one later show leave the
// pointer as it was.
void Masquer_pointeur();
void Afficher_pointeur();
// Undoes every hide still pending, so that the program leaves the pointer as
// it found it.
void Retablir_pointeur();
int Compte_pointeur();  // 0: visible as at start; below 0: hidden

// Hands a mailto: or web address to the desktop; the result is not looked at.
void Ouvrir_lien(const QString& adresse);
using Ouvreur_liens = std::function<void(const QString&)>;
void Definir_ouvreur_liens(Ouvreur_liens ouvreur);  // test hook
}  // namespace Systeme

// The folder of the program file, where its files live. Tests point it at a
// folder of their own.
namespace Systeme {
QString Repertoire_programme();
void Definir_repertoire_programme(const QString& chemin);  // test hook
// Makes the program's folder the working directory; false on failure.
bool Aller_au_repertoire_programme();
}  // namespace Systeme

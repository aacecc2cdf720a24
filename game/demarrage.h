// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KADRO's start-up, step by step, so that tests can run each step or the
// whole of it.

#include <QSize>
#include <QString>

#include <functional>

#include "platform/sequence.h"

class QApplication;

constexpr QSize Taille_ecran_requise(800, 600);
inline const QString Titre_application = QStringLiteral("SOLBRA");
inline const QString Message_taille_ecran = QStringLiteral("Relancez SOLBRA en 800x600, Merci!!");

// True when the monitor can hold the 800 x 600 screen that the screens are
// laid out for.
bool Ecran_accepte(QSize taille);

// Plays the whole splash and leaves it on screen (black) for the windows to
// be created behind it.
Sequence Montrer_splash();
// Destroys the splash if it is there.
void Detruire_splash();

void Donner_titre_application();

// Creates the five windows once, in the order that their creations need (the
// title screen loads the word table that the settings window counts).
void Creer_fenetres();
// Destroys them in the reverse order and clears their references.
void Detruire_fenetres();

// The program from the screen check to the end of the message loop; returns
// the exit code. Every end gives the pointer and the taskbar back.
int Demarrer_kadro(QApplication& application);

// Test hook: told the name of each window just before it is created.
using Observateur_creation = std::function<void(const char* fenetre)>;
void Definir_observateur_creation(Observateur_creation observateur);

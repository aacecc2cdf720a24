// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's message boxes: errors in a box captioned with the application
// title and an error icon, other messages with one OK button.

#include <QString>

#include <functional>

class QWidget;
class Erreur_es;

enum class Genre_boite { Erreur, Message };

// Modal error box; a full stop is added to the text when missing.
void Boite_erreur(QWidget* parent, const QString& texte);
void Boite_erreur(QWidget* parent, const Erreur_es& erreur);
// Modal box with one OK button.
void Boite_message(QWidget* parent, const QString& texte);
// A box with a caption of its own (the refusal of a wrong screen size is shown
// before the application has its title).
void Boite_message_titre(QWidget* parent, const QString& titre, const QString& texte);

// The window a box belongs to when none is named, while it is shown: the
// game's stage. Otherwise, or when it is gone, the window that has the
// keyboard.
void Definir_fenetre_des_boites(QWidget* fenetre);

// Test hook: when set, boxes are handed to it instead of being shown.
using Intercepteur_boites = std::function<void(Genre_boite, const QString& titre, const QString& texte)>;
void Definir_intercepteur_boites(Intercepteur_boites intercepteur);

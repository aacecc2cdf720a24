// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/demarrage.h"

#include "game/board/form_jeu6.h"
#include "game/fenetres.h"
#include "game/form_debut.h"
#include "game/form_premiere.h"
#include "game/splash.h"
#include "game/windows/form_aide.h"
#include "game/windows/form_param.h"
#include "platform/boites.h"
#include "platform/scene.h"
#include "platform/bureau.h"
#include "platform/systeme.h"

#include <QApplication>
#include <QFileInfo>

#include <exception>

namespace {
Observateur_creation observateur;

template <class T>
void creer(T*& fenetre, const char* nom) {
  if (observateur) observateur(nom);
  fenetre = new T;
}

template <class T>
void detruire(T*& fenetre) {
  delete fenetre;
  fenetre = nullptr;
}

// Whatever way the program ends, the desktop is left as it was found.
struct Rendre_le_bureau {
  ~Rendre_le_bureau() { Systeme::Retablir_pointeur(); }
};
}  // namespace

void Definir_observateur_creation(Observateur_creation o) { observateur = std::move(o); }

bool Ecran_accepte(QSize taille) {
  return taille.width() >= Taille_ecran_requise.width() && taille.height() >= Taille_ecran_requise.height();
}

Sequence Montrer_splash() {
  FSplash = new TFSplash;
  co_await FSplash->Montrer_tout_de_suite();
  co_await FSplash->Jouer_animation();
}

void Detruire_splash() { detruire(FSplash); }

void Donner_titre_application() {
  // Message boxes take their caption from here. It is not given as the
  // display name, which would be added to every window's own caption.
  QApplication::setApplicationName(Titre_application);
}

void Creer_fenetres() {
  // Each creation reports its own errors and the next one goes on.
  creer(Form_premiere, "Form_premiere");
  Form_premiere->show();
  Form_premiere->repaint();
  // The title screen waits behind the splash until every window exists.
  if (FSplash) FSplash->raise();
  creer(Form_debut, "Form_debut");
  creer(Form_jeu6, "Form_jeu6");
  creer(Form_param, "Form_param");
  creer(Form_aide, "Form_aide");
}

void Detruire_fenetres() {
  detruire(Form_aide);
  detruire(Form_param);
  detruire(Form_jeu6);
  detruire(Form_debut);
  detruire(Form_premiere);
}

namespace {
Sequence Demarrer(QApplication& application) {
  try {
    co_await Montrer_splash();
    Donner_titre_application();
    Creer_fenetres();
    Detruire_splash();
  } catch (const std::exception& e) {
    Detruire_splash();
    Boite_erreur(nullptr, QString::fromUtf8(e.what()));
    Detruire_fenetres();
    application.exit(1);
  }
}
}  // namespace

int Demarrer_kadro(QApplication& application) {
  // The title is not set yet: the refusal is captioned with the program's name.
  if (!Ecran_accepte(Systeme::Taille_moniteur())) {
    const QString programme = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    Boite_message_titre(nullptr, programme, Message_taille_ecran);
    return 0;
  }

  Rendre_le_bureau rendre;
  // Only the title screen ends the program, by Quitter or by being closed.
  application.setQuitOnLastWindowClosed(false);
  // The start runs in the message loop, so that an error can end it.
  Sequences demarrage;
  QMetaObject::invokeMethod(
      &demarrage, [&] { demarrage.Lancer(Demarrer(application)); }, Qt::QueuedConnection);
  const int code = application.exec();
  demarrage.Couper();
  Detruire_splash();
  Detruire_fenetres();
  Scene::Detruire();
  return code;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/boites.h"

#include "words/erreur_es.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {
Intercepteur_boites intercepteur_courant;
QPointer<QWidget> fenetre_des_boites;

// A box centred on the window it belongs to, client area on client area.
// Left to itself, it would stand up to a title bar higher: the frames it
// allows for are a guess, made before any frame is known.
class Boite : public QMessageBox {
public:
  using QMessageBox::QMessageBox;

protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);  // the box takes its size here
    if (QWidget* p = parentWidget()) {
      const QRect fenetre = p->window()->geometry();
      setGeometry(QRect(fenetre.center() - QPoint((width() - 1) / 2, (height() - 1) / 2), size()));
    }
  }
};

QString titre_application() { return QApplication::applicationName(); }

void montrer(QWidget* parent, Genre_boite genre, const QString& titre, const QString& texte) {
  if (intercepteur_courant) {
    intercepteur_courant(genre, titre, texte);
    return;
  }
  // A box belongs to the window it speaks for, the game's stage when none is
  // named: it stands above that window, centred on it. A box with no window
  // to belong to stays above every window.
  if (!parent) parent = fenetre_des_boites && fenetre_des_boites->isVisible() ? fenetre_des_boites.data()
                                                                             : QApplication::activeWindow();
  Boite boite(genre == Genre_boite::Erreur ? QMessageBox::Critical : QMessageBox::NoIcon, titre, texte,
              QMessageBox::Ok, parent);
  if (!parent) boite.setWindowFlag(Qt::WindowStaysOnTopHint);
  boite.exec();
}
}  // namespace

void Definir_fenetre_des_boites(QWidget* fenetre) { fenetre_des_boites = fenetre; }

void Definir_intercepteur_boites(Intercepteur_boites intercepteur) {
  intercepteur_courant = std::move(intercepteur);
}

void Boite_erreur(QWidget* parent, const QString& texte) {
  montrer(parent, Genre_boite::Erreur, titre_application(),
          QString::fromStdString(Texte_boite(texte.toStdString())));
}

void Boite_erreur(QWidget* parent, const Erreur_es& erreur) {
  Boite_erreur(parent, QString::fromStdString(erreur.what()));
}

void Boite_message(QWidget* parent, const QString& texte) {
  montrer(parent, Genre_boite::Message, titre_application(), texte);
}

void Boite_message_titre(QWidget* parent, const QString& titre, const QString& texte) {
  montrer(parent, Genre_boite::Message, titre, texte);
}

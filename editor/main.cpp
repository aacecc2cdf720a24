// SPDX-License-Identifier: GPL-3.0-or-later
// Editeur: the player's personal dictionary for KADRO.
#include "editor/form1.h"
#include "platform/plateforme.h"

#include <QApplication>

int main(int argc, char** argv) {
  if (!Facteur_utilisable()) return 2;
  Preparer_plateforme();
  QApplication application(argc, argv);
  if (!Affichage_utilisable()) return 1;
  // Message boxes carry the program's own title; the window keeps its own
  // caption, with nothing added.
  QApplication::setApplicationName(QStringLiteral("Editeur"));
  Initialiser_plateforme();

  TForm1 Form1;
  QObject::connect(&Form1, &TForm1::Termine, &application, &QApplication::quit, Qt::QueuedConnection);
  Form1.show();
  return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: three topics chosen from labels on its left, one text
// shown at a time, and a link that opens a new e-mail to the authors.

#include <QStringList>

#include "platform/controles.h"
#include "platform/formes.h"

class QPlainTextEdit;

class TForm_aide : public Forme {
  Q_OBJECT
public:
  explicit TForm_aide(QWidget* parent = nullptr);

  Etiquette* Label1 = nullptr;
  Etiquette* Label_Bienvenue = nullptr;
  Etiquette* Label_regle = nullptr;
  Etiquette* Label_commandes = nullptr;
  QPlainTextEdit* Memo_bienvenue = nullptr;
  QPlainTextEdit* Memo_Regle = nullptr;
  QPlainTextEdit* Memo_commandes = nullptr;
  Etiquette* Image1 = nullptr;  // OK
  Etiquette* Label2 = nullptr;  // the contact address

  // The three texts, line by line.
  static QStringList Lignes_bienvenue();
  static QStringList Lignes_regle();
  static QStringList Lignes_commandes();

  void Masquer_themes();

  // Handlers.
  void Label_BienvenueClick();
  void Label_regleClick();
  void Label_commandesClick();
  void Label_BienvenueMouseMove();
  void Label_regleMouseMove();
  void Label_commandesMouseMove();
  void Label2MouseMove();
  void Label2Click();
  void Image1Click();
  void FormMouseMove();

protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

private:
  void construire();
  void FormCreate();
  QPlainTextEdit* memo(const char* nom, const QFont& police, bool defilement, const QStringList& lignes);
};

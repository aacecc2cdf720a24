// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An editor window over a personal dictionary of the test's making, in a
// temporary folder, with its message boxes caught instead of shown.

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "editor/form1.h"
#include "outils_test.h"
#include "platform/boites.h"

struct Boite_vue {
  Genre_boite genre;
  QString texte;
};

class Banc_editeur {
public:
  // Without octets the folder holds no perso at all; preparer, when given,
  // does what else the folder needs before the window opens.
  explicit Banc_editeur(const QByteArray* octets = nullptr,
                        const std::function<void(const QString& dossier)>& preparer = {})
      : ancien_(QDir::currentPath()) {
    if (octets) test::ecrire(chemin_perso(), *octets);
    if (preparer) preparer(dossier_.path());
    Definir_intercepteur_boites([this](Genre_boite g, const QString&, const QString& t) { boites.append({g, t}); });
    form = std::make_unique<TForm1>(dossier_.path());
  }
  explicit Banc_editeur(const QByteArray& octets) : Banc_editeur(&octets) {}
  ~Banc_editeur() {
    form.reset();
    Definir_intercepteur_boites({});
    QDir::setCurrent(ancien_);
  }

  QString chemin_perso() const { return dossier_.filePath(QStringLiteral("perso")); }
  QString dossier() const { return dossier_.path(); }

  // The save runs beside the window: lets the window's events go on until
  // it is over, saved or failed (false past the limit).
  bool sauvegarde_finie(int limite_ms = 20000) {
    return QTest::qWaitFor([this] { return !form->En_sauvegarde(); }, limite_ms);
  }

  template <typename T = QWidget>
  T* controle(const char* nom) const {
    T* w = form->findChild<T*>(QString::fromLatin1(nom));
    if (!w) qFatal("no control %s", nom);
    return w;
  }
  QString legende(const char* nom) const { return controle<QLabel>(nom)->text(); }
  QStringList lignes(const char* liste) const {
    return controle<QPlainTextEdit>(liste)->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  std::unique_ptr<TForm1> form;
  QList<Boite_vue> boites;

private:
  QTemporaryDir dossier_;
  QString ancien_;
};

// A perso file of the given words, in that order.
inline QByteArray Fichier_perso(const QStringList& mots) {
  QByteArray o = QByteArray::number(mots.size()) + "\r\n";
  for (const QString& m : mots) o += m.toLatin1() + "\r\n";
  return o;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the tests: files in a temporary folder and a way to
// make a file truly unwritable although the tests run as root.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

#include <unistd.h>

#include "words/erreur_es.h"

namespace test {

// The French text of the error a step raises, or nothing when it raises none.
inline QString erreur_de(const std::function<void()>& etape) {
  try {
    etape();
  } catch (const Erreur_es& e) {
    return QString::fromStdString(e.what());
  }
  return {};
}

inline void ecrire(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(chemin));
  f.write(octets);
}

inline QByteArray lire(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<absent>");
  return f.readAll();
}

// Root ignores file modes, so a read-only file is made immutable instead.
// Returns false where that is impossible (no chattr, a file system without
// the flag); the caller then skips with a message.
inline bool rendre_inalterable(const QString& chemin, bool oui = true) {
  if (::geteuid() != 0) {
    QFile::setPermissions(chemin, oui ? QFile::ReadOwner : (QFile::ReadOwner | QFile::WriteOwner));
    return true;
  }
  int code = QProcess::execute("chattr", {oui ? "+i" : "-i", chemin});
  return code == 0;
}

// Runs the test body's working folder in a fresh temporary directory.
class Dossier_de_travail {
public:
  Dossier_de_travail() : ancien_(QDir::currentPath()) { QDir::setCurrent(dossier_.path()); }
  ~Dossier_de_travail() { QDir::setCurrent(ancien_); }
  QString chemin(const QString& nom) const { return dossier_.filePath(nom); }
  QString path() const { return dossier_.path(); }

private:
  QTemporaryDir dossier_;
  QString ancien_;
};

}  // namespace test

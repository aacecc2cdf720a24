// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plateforme.h"

#include "platform/controles.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>

#include <cmath>
#include <cstdio>

void Charger_ressources();

namespace {

// A text caret blinks while the player types or clicks, and stands still,
// shown, once nothing has come for a few seconds, as desktops do: otherwise a
// screen with an edit field would wake the program twice a second for as
// long as it stays up.
class Repos_curseur : public QObject {
public:
  static constexpr int Repos_ms = 5000;

  explicit Repos_curseur(QObject* parent) : QObject(parent) {
    clignotement_ = QGuiApplication::styleHints()->cursorFlashTime();
    repos_.setSingleShot(true);
    repos_.setInterval(Repos_ms);
    connect(&repos_, &QTimer::timeout, this, [] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
    repos_.start();
  }

protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::FocusIn:
      case QEvent::WindowActivate:
        if (QGuiApplication::styleHints()->cursorFlashTime() != clignotement_)
          QGuiApplication::styleHints()->setCursorFlashTime(clignotement_);
        repos_.start();
        break;
      default:
        break;
    }
    return QObject::eventFilter(objet, e);
  }

private:
  int clignotement_ = 1000;
  QTimer repos_;
};

}  // namespace

void Preparer_plateforme() {
  // Every place and size of the screens is in device pixels.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

bool Facteur_utilisable() {
  if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return true;
  const QByteArray texte = qgetenv("QT_SCALE_FACTOR").trimmed();
  bool lu = false;
  const double k = texte.toDouble(&lu);
  // Qt reads an empty value as no factor at all.
  if (texte.isEmpty() || (lu && std::isfinite(k) && k >= 0.5 && k <= 20)) return true;
  std::fprintf(stderr, "QT_SCALE_FACTOR=%s: the factor is a number from 0.5 to 20 (1, 1.5, 2...).\n",
               qEnvironmentVariable("QT_SCALE_FACTOR").toLocal8Bit().constData());
  return false;
}

bool Affichage_utilisable() {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  if (!ecran) {
    std::fprintf(stderr, "The display has no monitor to show the game on.\n");
    return false;
  }
  // Qt draws nothing on a display of fewer colours: the windows would stay
  // black.
  if (ecran->depth() < 16) {
    std::fprintf(stderr, "The display has %d bits a pixel; %s needs 16 or more (thousands of colours).\n",
                 ecran->depth(), qPrintable(QCoreApplication::applicationName()));
    return false;
  }
  return true;
}

void Initialiser_plateforme() {
  Charger_ressources();
  Initialiser_polices();
  static QPointer<Repos_curseur> repos;
  if (!repos && QCoreApplication::instance()) {
    repos = new Repos_curseur(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(repos);
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/facteur_moniteur.h"

#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#if KADRO_QT_PRIVE
// Qt offers no public call to draw one monitor at another factor while
// windows stand on it: its high-DPI scaling and the native windows beneath
// the widgets are reached through its private headers (Qt6::GuiPrivate), all
// of it in this file alone. A build without them (KADRO_QT_PRIVE 0) keeps
// every monitor at its factor: the full-screen stage shows the game's screen
// at the window's size, centred on black.
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <QHash>
#endif

namespace {
// The window and every widget of it are drawn again at their new size: the
// window's own update would leave out the parts its opaque children cover,
// which keep their old pixels.
void redessiner(QWidget* w) {
  if (QBackingStore* magasin = w->backingStore()) magasin->resize(w->size());
  w->update();
  for (QWidget* enfant : w->findChildren<QWidget*>()) enfant->update();
}
}  // namespace

double Facteur_moniteur(const QScreen* m) { return m->devicePixelRatio(); }

#if KADRO_QT_PRIVE
namespace {
// What each monitor's own factor was set to here; Qt multiplies it with the
// global one (QT_SCALE_FACTOR) and with the monitor's DPI.
QHash<QString, double>& facteurs_propres() {
  static QHash<QString, double> facteurs;
  return facteurs;
}

// The native window of a window of the program takes again the monitor's
// pixels of its size and place: Qt keeps the size in the program's pixels,
// and the native window, its size limits for the window manager and its
// backing store would otherwise stay at the old factor, the window drawn
// clipped or at the wrong size. A hidden window is refitted too, to show
// right when it shows again.
void refaire(QWidget* w) {
  QWindow* fenetre = w->windowHandle();
  if (!fenetre || !fenetre->handle()) return;
  QPlatformWindow* natif = fenetre->handle();
  natif->propagateSizeHints();
  natif->setGeometry(QHighDpi::toNativeWindowGeometry(w->geometry(), fenetre));
  redessiner(w);
}
}  // namespace

bool Facteur_moniteur_changeable() { return true; }

void Changer_facteur_moniteur(QScreen* m, double facteur, const QWidget* sauf) {
  const double actuel = Facteur_moniteur(m);
  if (facteur <= 0 || qFuzzyCompare(actuel, facteur)) return;
  double& propre = facteurs_propres()[m->name()];
  if (propre == 0) propre = 1;
  propre *= facteur / actuel;
  QHighDpiScaling::setScreenFactor(m, propre);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  // From Qt 6.6 each window keeps its own copy of the ratio, which the call
  // above leaves as it was: it is brought up to date before anything draws.
  for (QWindow* f : QGuiApplication::allWindows())
    if (f->screen() == m && f->handle())
      QWindowSystemInterface::handleWindowDevicePixelRatioChanged<QWindowSystemInterface::SynchronousDelivery>(f);
#endif
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != sauf && w->screen() == m) refaire(w);
}

void Couvrir_moniteur(QWidget* w, QScreen* m) {
  QWindow* fenetre = w->windowHandle();
  if (!fenetre || !fenetre->handle() || !m->handle()) {
    // Not made yet: its size is set before it shows.
    w->setGeometry(m->geometry());
    return;
  }
  // Qt learns the new size from the window system, in the program's pixels.
  fenetre->handle()->setGeometry(m->handle()->geometry());
}

void Reprendre_geometrie(QWidget* w) {
  QWindow* fenetre = w->windowHandle();
  if (!fenetre || !fenetre->handle()) return;
  QPlatformWindow* natif = fenetre->handle();
  natif->propagateSizeHints();
  QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(fenetre, natif->geometry());
  redessiner(w);
}
#else
bool Facteur_moniteur_changeable() { return false; }

void Changer_facteur_moniteur(QScreen*, double, const QWidget*) {}

void Couvrir_moniteur(QWidget* w, QScreen* m) { w->setGeometry(m->geometry()); }

void Reprendre_geometrie(QWidget* w) { redessiner(w); }
#endif

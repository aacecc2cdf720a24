// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/facteur_moniteur.h"

// Qt offers no public call to draw one monitor at another factor while
// windows stand on it: its high-DPI scaling and the native windows beneath
// the widgets are reached through its private headers (Qt6::GuiPrivate), all
// of it in this file alone.
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QBackingStore>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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
  if (QBackingStore* magasin = w->backingStore()) magasin->resize(w->size());
  // Every widget of it is drawn again: the window's own update would leave
  // out the parts its opaque children cover, which keep their old pixels.
  w->update();
  for (QWidget* enfant : w->findChildren<QWidget*>()) enfant->update();
}
}  // namespace

double Facteur_moniteur(const QScreen* m) { return m->devicePixelRatio(); }

void Changer_facteur_moniteur(QScreen* m, double facteur, const QWidget* sauf) {
  const double actuel = Facteur_moniteur(m);
  if (facteur <= 0 || qFuzzyCompare(actuel, facteur)) return;
  double& propre = facteurs_propres()[m->name()];
  if (propre == 0) propre = 1;
  propre *= facteur / actuel;
  QHighDpiScaling::setScreenFactor(m, propre);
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
  if (QBackingStore* magasin = w->backingStore()) magasin->resize(w->size());
  w->update();
  for (QWidget* enfant : w->findChildren<QWidget*>()) enfant->update();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Full screen given or taken by the window manager, followed on X11 where
// Qt misses it: some window managers (fluxbox) take a window out of full
// screen by deleting its list of states rather than emptying it, which Qt
// reads as no change; and Qt then also takes the next full screen they give
// for no change. The list is read here at each change, and the window takes
// the state written in it when Qt did not tell it.

#include <memory>

class QAbstractNativeEventFilter;
class QWidget;

// Follows it for as long as what is returned lives; nothing away from X11.
std::unique_ptr<QAbstractNativeEventFilter> Suivre_etat_efface(QWidget* fenetre);

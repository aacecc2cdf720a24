// SPDX-License-Identifier: GPL-3.0-or-later
// Built by CMake alone, to learn whether Qt's private GUI module can be used:
// the calls the full-screen factor makes, with the headers they come from.
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

int main() {
  QHighDpiScaling::setScreenFactor(nullptr, 1);
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtCore/qglobal.h>

// The resources live in a static library: naming them here keeps the linker
// from dropping them from the programs.
void Charger_ressources() {
  Q_INIT_RESOURCE(assets);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named colours of the windows, as the screens give them.

#include <QColor>

namespace Couleurs {
inline const QColor Noir{0x00, 0x00, 0x00};
inline const QColor Blanc{0xFF, 0xFF, 0xFF};
inline const QColor Rouge{0xFF, 0x00, 0x00};
inline const QColor Bordeaux{0x80, 0x00, 0x00};
inline const QColor Vert{0x00, 0x80, 0x00};
inline const QColor Vert_lime{0x00, 0xFF, 0x00};
inline const QColor Bleu{0x00, 0x00, 0xFF};
inline const QColor Marine{0x00, 0x00, 0x80};
inline const QColor Sarcelle{0x00, 0x80, 0x80};
inline const QColor Violet{0x80, 0x00, 0x80};
inline const QColor Argent{0xC0, 0xC0, 0xC0};
inline const QColor Gris{0x80, 0x80, 0x80};
}  // namespace Couleurs

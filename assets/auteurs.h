// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's authors and where to reach them: shown and linked from the
// title screen, the help window and the editor's information window.

#include <QString>

namespace Auteurs {
inline const QString Adresse_contact = QStringLiteral("kadro@solbra.example");
inline const QString Page_web = QStringLiteral("https://solbra.example/kadro/");
inline const QString Nom = QStringLiteral("SOLBRA");
inline QString Lien_contact() { return QStringLiteral("mailto:") + Adresse_contact + QStringLiteral("?subject=Info KADRO"); }
}  // namespace Auteurs

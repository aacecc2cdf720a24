// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows both programs open on the desktop: small tool windows and
// ordinary windows, placed as on the game's 800 x 600 screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QScreen;
class QWidget;

// Makes w a tool window: small caption, no title-bar buttons, kept above the
// window it belongs to (its parent, when it has one). Its outer frame goes
// at place and its client area has the given size. The place is one on the
// game's 800 x 600 screen: an 800 x 600 box centred in what the panels leave
// free on the monitor under the pointer (Place_outil).
void Fenetre_outil(QWidget* w, const QString& titre, QPoint place, QSize client);
// The same dressed alone, left where it stands, for a window placed by its
// owner.
void Habiller_outil(QWidget* w, const QString& titre, QSize client);

// Makes w an ordinary window of the desktop, with a caption and the
// title-bar buttons to minimise and close it (it keeps its size), placed as
// a tool window without parent: a window of a program of its own, which the
// desktop lists and can always bring back.
void Fenetre_normale(QWidget* w, const QString& titre, QPoint place, QSize client);

// Where the frame of a window whose place is given on the 800 x 600 screen
// goes in zone: at that place in an 800 x 600 box centred in the zone. On
// any other zone than one of exactly 800 x 600, a window that would run out
// of the zone, its frame included, is moved back inside it; one larger than
// the zone keeps its top and left edges (the title bar) in.
QPoint Place_outil(const QRect& zone, QPoint place, QSize client, const QMargins& cadre);
// The same with the 800 x 600 box at the given place on the desktop.
QPoint Place_outil(const QRect& zone, const QRect& boite, QPoint place, QSize client, const QMargins& cadre);

// The monitor under the pointer, else the primary one: where a window
// without parent opens.
QScreen* Moniteur_du_pointeur();

// The window manager's frame is not known before a window shows: room for a
// title bar of 40 screen pixels and borders of 4, at the monitor's ratio.
QMargins Cadre_estime(qreal ratio);

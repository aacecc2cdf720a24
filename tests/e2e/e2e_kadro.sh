#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# KADRO from start to Quitter on an 800 x 600 X server: the splash, the
# title screen with its picture, rolling text and icons, and a clean end.
# Usage: bash e2e_kadro.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"

etape "an 800x600 X server" demarrer_affichage 800x600
etape "the programs and their files in a fresh folder" preparer_dossier "$BIN"
lancer kadro
etape "the stage comes up" attendre_fenetre '^KADRO$' 10
etape "it is the whole 800x600 screen" taille_scene 800x600
etape "the splash ends on the title screen" attendre_que 30 ecran_titre
etape "screen captured" capturer titre1
etape "background picture beside the rolling text" pixel_comme titre1 110 30 fond.jpg 13 30 24
etape "background picture under the link" pixel_comme titre1 150 500 fond.jpg 53 500 24
etape "Quitter icon bottom left" pixel_comme titre1 45 524 quitter.gif 13 13 8
etape "Jouer icon bottom right" pixel_comme titre1 751 526 jouer.gif 15 15 8
etape "Aide icon top right" pixel_comme titre1 751 31 aide.gif 15 15 8
etape "the rolling text shows something" zone_non_noire titre1 144 72 497 321
# The text rolls a pixel each 10 ms: a second later it has moved.
attendre 1
etape "screen captured a second later" capturer titre2
etape "the text has rolled on" zones_differentes titre1 titre2 144 72 497 321
etape "the program still runs" en_vie
etape "Quitter clicked" cliquer 48 527
etape "the program ends within a second with code 0" attendre_fin 1 0

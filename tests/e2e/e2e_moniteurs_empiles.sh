#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher on two 1920 x 1080 monitors, one above the other, with openbox
# (work area 1920 x 2160): the factor is the one monitor's, 1.5, and the
# game's window opens centred on the lower monitor, where the pointer is,
# instead of running across the edge between them.
# Usage: bash e2e_moniteurs_empiles.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"

etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "an X server to hold the desktop" demarrer_affichage 2000x2200
etape "two 1920x1080 monitors stacked, with openbox" demarrer_bureau -screen 1920x1080 -origin 0,1080 -screen 1920x1080
etape "the pointer on the lower monitor" survoler 300 1900
lancer_par_le_lanceur kadro
etape "a nested display is opened" imbrique_ouvert
etape "it is 1200x900" taille_imbrique 1200x900
etape "the title screen comes up inside it" titre_imbrique
etape "its window lies wholly on the lower monitor" sur_la_tete '^KADRO 1200x900$' 1
etape "and is centred on it" centree_sur_la_tete '^KADRO 1200x900$' 1
etape "Quitter clicked at one and a half times its place" quitter_imbrique 1.5
etape "the launcher ends with the game, code 0" attendre_fin 10 0

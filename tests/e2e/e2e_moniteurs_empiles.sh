#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two 1920 x 1080 monitors, one above the other, with openbox: with the
# pointer on the lower one the game opens there at 1.5, centred, and Quitter
# ends it with code 0.
# Usage: bash e2e_moniteurs_empiles.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"

etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "an X server to hold the desktop" demarrer_affichage 1920x2160
etape "two 1920x1080 monitors stacked, with openbox" demarrer_bureau 1920x1080+0+0 1920x1080+0+1080
etape "the pointer on the lower monitor" survoler 300 1900
lancer_par_le_lanceur kadro
etape "the title screen comes up" attendre_titre
etape "its window is 1200x900" taille_scene 1200x900
etape "it lies wholly on the lower monitor" sur_la_tete '^KADRO$' 1
etape "and is centred on it" centree_sur_la_tete '^KADRO$' 1
etape "Quitter clicked at one and a half times its place" cliquer_scene 48 527
etape "the launcher ends with the game, code 0" attendre_fin 10 0

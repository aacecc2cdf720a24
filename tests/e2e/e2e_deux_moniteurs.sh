#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two monitors of different sizes side by side (1366 x 768, then 1920 x 1080)
# with openbox: the game opens on the monitor under the pointer, at the
# factor that monitor's share of the work area allows (1 and 1.5), its
# window wholly on it, and Quitter at its scaled place ends it with code 0.
# Usage: bash e2e_deux_moniteurs.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"

etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "an X server to hold the desktop" demarrer_affichage 3286x1080
etape "1366x768 and 1920x1080 beside it, with openbox" demarrer_bureau 1366x768+0+0 1920x1080+1366+0

etape "the pointer on the 1366x768 monitor" survoler 1000 600
lancer_par_le_lanceur kadro
etape "the title screen comes up" attendre_titre
etape "its window is 800x600" taille_scene 800x600
etape "it lies wholly on the 1366x768 monitor" sur_la_tete '^KADRO$' 0
etape "Quitter clicked" cliquer_scene 48 527
etape "the launcher ends with the game, code 0" attendre_fin 10 0

etape "the pointer on the 1920x1080 monitor" survoler 1500 100
lancer_par_le_lanceur kadro
etape "the title screen comes up" attendre_titre
etape "its window is 1200x900" taille_scene 1200x900
etape "it lies wholly on the 1920x1080 monitor" sur_la_tete '^KADRO$' 1
etape "Quitter clicked at one and a half times its place" cliquer_scene 48 527
etape "the launcher ends with the game, code 0" attendre_fin 10 0

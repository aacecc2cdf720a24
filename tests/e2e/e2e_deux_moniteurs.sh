#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher on two monitors side by side, 1366 x 768 and 1920 x 1080, with
# openbox, whose work area spans both: the monitor under the pointer gives
# the factor and the place, so the game's window lies wholly on it, at 1 on
# the small monitor and at 1.5 on the large one, and Quitter ends with 0.
# Usage: bash e2e_deux_moniteurs.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"

etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "an X server to hold the desktop" demarrer_affichage 3400x1200
etape "1366x768 and 1920x1080 beside it, with openbox" demarrer_bureau -screen 1366x768 -screen 1920x1080

etape "the pointer on the 1366x768 monitor" survoler 1000 600
lancer_par_le_lanceur kadro
etape "a nested display is opened" imbrique_ouvert
etape "it is 800x600" taille_imbrique 800x600
etape "the title screen comes up inside it" titre_imbrique
etape "its window lies wholly on the 1366x768 monitor" sur_la_tete '^KADRO 800x600$' 0
etape "Quitter clicked" quitter_imbrique 1
etape "the launcher ends with the game, code 0" attendre_fin 10 0

etape "the pointer on the 1920x1080 monitor" survoler 1500 100
lancer_par_le_lanceur kadro
etape "a nested display is opened" imbrique_ouvert
etape "it is 1200x900" taille_imbrique 1200x900
etape "the title screen comes up inside it" titre_imbrique
etape "its window lies wholly on the 1920x1080 monitor" sur_la_tete '^KADRO 1200x900$' 1
etape "Quitter clicked at one and a half times its place" quitter_imbrique 1.5
etape "the launcher ends with the game, code 0" attendre_fin 10 0

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher that ./run.sh and the menu entries use: on a desktop too small
# for a larger factor (1024 x 768) the game opens one 800 x 600 window on it,
# and no other X server runs; on an 800 x 600 screen the window is
# the whole screen; with no display at all the launcher says so and stops.
# Usage: bash e2e_lanceur.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"
LANCEUR="$HARNAIS_SOURCES/tools/lancer.sh"

sans_affichage_refuse() {
  local message
  message=$(env -u DISPLAY "$LANCEUR" "$HARNAIS_DOSSIER/kadro" 2>&1) && return 1
  grep -q "No display" <<<"$message"
}
# The launcher became the game itself: its window is on this display, and
# the process started is the game's.
seul() { [ "$(cat "/proc/$HARNAIS_PID/comm")" = kadro ]; }
changer_d_affichage() {
  kill "$HARNAIS_XVFB" 2>/dev/null; wait "$HARNAIS_XVFB" 2>/dev/null
  HARNAIS_XVFB=""
  demarrer_affichage "$1"
}

etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "with no display the launcher says so and stops" sans_affichage_refuse
etape "a 1024x768 X server" demarrer_affichage 1024x768
lancer_par_le_lanceur kadro
etape "the title screen comes up in the game's window" attendre_titre
etape "the window is 800x600" taille_scene 800x600
etape "it lies wholly on the screen" sur_la_tete '^KADRO$' 0
etape "the launcher became the game" seul
etape "Quitter clicked" cliquer_scene 48 527
etape "the launcher ends with the game, code 0" attendre_fin 5 0

etape "an 800x600 X server instead" changer_d_affichage 800x600
lancer_par_le_lanceur kadro
etape "the title screen comes up on the screen itself" attendre_titre
etape "the window is the whole screen" sur_la_tete '^KADRO$' 0
etape "Quitter clicked" cliquer 48 527
etape "the launcher ends with the game, code 0" attendre_fin 5 0

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher that ./run.sh and the menu entries use: on a desktop too small
# for a larger factor (1024 x 768) it opens an 800 x 600 nested display and the
# game runs in it; on an 800 x 600 screen the game runs directly; with no
# display at all it says so and stops.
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
# The launcher says which display it opened.
affichage_imbrique() {
  local i
  for i in $(seq 100); do
    IMBRIQUE=$(sed -n 's/^KADRO on display \(:[0-9]*\),.*/\1/p' "$HARNAIS_ETAT/lanceur.log")
    [ -n "$IMBRIQUE" ] && DISPLAY="$IMBRIQUE" xdpyinfo 2>/dev/null | grep -q "dimensions: *800x600" && return 0
    sleep 0.1
  done
  return 1
}
titre_dans_l_affichage_imbrique() {
  local i
  for i in $(seq 300); do
    DISPLAY="$IMBRIQUE" xdotool search --onlyvisible --name '^KADRO' >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
# The nested display goes away with the game, under xdotool's feet.
quitter_dans_l_affichage_imbrique() { DISPLAY="$IMBRIQUE" xdotool mousemove 48 527 click 1 2>/dev/null; true; }

etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "with no display the launcher says so and stops" sans_affichage_refuse
etape "a 1024x768 X server" demarrer_affichage 1024x768
env -u KADRO_ECHELLE SDL_AUDIODRIVER=dummy "$LANCEUR" "$HARNAIS_DOSSIER/kadro" >"$HARNAIS_ETAT/lanceur.log" 2>&1 &
HARNAIS_PID=$!
etape "an 800x600 nested display is opened" affichage_imbrique
etape "the title screen comes up inside it" titre_dans_l_affichage_imbrique
etape "Quitter clicked inside it" quitter_dans_l_affichage_imbrique
etape "the launcher ends with the game, code 0" attendre_fin 5 0
etape "the nested display is closed" bash -c "! pgrep -f '^Xephyr $IMBRIQUE ' >/dev/null"

# On an 800x600 screen the game runs on it directly, with no nested display.
changer_d_affichage() {
  kill "$HARNAIS_XVFB" 2>/dev/null; wait "$HARNAIS_XVFB" 2>/dev/null
  HARNAIS_XVFB=""
  demarrer_affichage "$1"
}
sans_affichage_imbrique() { ! grep -q "^KADRO on display" "$HARNAIS_ETAT/lanceur.log"; }
etape "an 800x600 X server instead" changer_d_affichage 800x600
env -u KADRO_ECHELLE SDL_AUDIODRIVER=dummy "$LANCEUR" "$HARNAIS_DOSSIER/kadro" >"$HARNAIS_ETAT/lanceur.log" 2>&1 &
HARNAIS_PID=$!
etape "the title screen comes up on the screen itself" attendre_fenetre '^KADRO$' 30
etape "the splash is gone" attendre_disparition '^FSplash$' 10
etape "no nested display was opened" sans_affichage_imbrique
etape "Quitter clicked" cliquer 48 527
etape "the launcher ends with the game, code 0" attendre_fin 5 0

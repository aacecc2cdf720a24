#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher that ./run.sh and the menu entries use: on a desktop too small
# for a larger factor (1024 x 768) the game opens one 800 x 600 window on it,
# and no other X server runs; on an 800 x 600 screen the window is
# the whole screen; with no display at all, or one that does not answer, or
# one of 8 bits a pixel, the launcher says so and stops, and the programs
# started without it end with a message instead of crashing; on 16 bits the
# title screen shows. A scale factor set by hand that cannot be drawn at is
# refused by the programs with a message.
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
# affichage_muet_refuse: DISPLAY names a display where no server answers.
# No lock file or socket file for it here, and nothing answers on it either:
# a server of another mount namespace leaves neither file here, yet may
# answer on its abstract socket.
affichage_muet_refuse() {
  local message n=$(( 600 + RANDOM % 300 )) essais=0
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] ||
    timeout 5 xdpyinfo -display ":$n" >/dev/null 2>&1; do
    n=$((n + 1)) essais=$((essais + 1))
    [ "$essais" -lt 20 ] || { echo "  no display without a server found" >&2; return 1; }
  done
  message=$(DISPLAY=":$n" timeout 20 "$LANCEUR" "$HARNAIS_DOSSIER/kadro" 2>&1)
  [ $? -eq 1 ] && grep -q "cannot be reached" <<<"$message" || { echo "  $message" >&2; return 1; }
}
# refuse_peu_de_couleurs PROGRAM: on this 8-bit display the launcher says
# so and stops, and the program started directly ends with code 1 and says
# why, without a crash.
refuse_peu_de_couleurs() {
  local message
  message=$(timeout 20 "$LANCEUR" "$HARNAIS_DOSSIER/$1" 2>&1)
  [ $? -eq 1 ] && grep -q "8 bits a pixel" <<<"$message" || { echo "  launcher: $message" >&2; return 1; }
  message=$(SDL_AUDIODRIVER=dummy timeout 20 "$HARNAIS_DOSSIER/$1" 2>&1)
  [ $? -eq 1 ] && grep -q "8 bits a pixel" <<<"$message" || { echo "  $1: $message" >&2; return 1; }
}
# facteur_refuse VALUE: the game started with QT_SCALE_FACTOR=VALUE ends at
# once with code 2, saying what the factor may be.
facteur_refuse() {
  local message
  message=$(QT_SCALE_FACTOR="$1" SDL_AUDIODRIVER=dummy timeout 20 "$HARNAIS_DOSSIER/kadro" 2>&1)
  [ $? -eq 2 ] && grep -q "QT_SCALE_FACTOR=$1: the factor is a number" <<<"$message" || { echo "  $message" >&2; return 1; }
}
# The launcher became the game itself: its window is on this display, and
# the process started is the game's.
seul() { [ "$(cat "/proc/$HARNAIS_PID/comm")" = kadro ]; }
changer_d_affichage() {
  kill "$HARNAIS_XVFB" 2>/dev/null; wait "$HARNAIS_XVFB" 2>/dev/null
  HARNAIS_XVFB=""
  demarrer_affichage "$@"
}

etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "with no display the launcher says so and stops" sans_affichage_refuse
etape "with a display where no server answers, the launcher says so and stops" affichage_muet_refuse
etape "a 1024x768 X server" demarrer_affichage 1024x768
for k in 0 -1 1e9 inf nan abc; do
  etape "QT_SCALE_FACTOR=$k set by hand is refused" facteur_refuse "$k"
done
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

etape "a 1024x768 X server of 8 bits a pixel" changer_d_affichage 1024x768 8
etape "KADRO refused there with a message" refuse_peu_de_couleurs kadro
etape "Editeur refused there with a message" refuse_peu_de_couleurs editeur
etape "a 1024x768 X server of 16 bits a pixel" changer_d_affichage 1024x768 16
lancer_par_le_lanceur kadro
etape "the title screen comes up" attendre_titre
etape "Quitter clicked" cliquer_scene 48 527
etape "the launcher ends with the game, code 0" attendre_fin 5 0

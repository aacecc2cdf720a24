#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher in a Wayland session (a headless weston with XWayland, 1920 x
# 1080, no work area published) where Qt's Wayland plugin is installed: the
# game still opens as an X11 window through XWayland, at 1.5, and closing
# that window ends it with 0. (This XWayland dies of a click sent through
# XTest: the window is closed as the desktop's close button does.)
# Usage: bash e2e_wayland.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"
plugin_wayland() { dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q 'install ok installed'; }
# Weston starts XWayland on the first free display and says which.
demarrer_weston() {
  local i n
  export XDG_RUNTIME_DIR="$HARNAIS_ETAT/session"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  weston --backend=headless-backend.so --xwayland --width=1920 --height=1080 --idle-time=0 \
    --socket=kadro-e2e >"$HARNAIS_ETAT/weston.log" 2>&1 &
  HARNAIS_AUTRES+=("$!")
  for i in $(seq 100); do
    n=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$HARNAIS_ETAT/weston.log")
    [ -n "$n" ] && [ -e "$XDG_RUNTIME_DIR/kadro-e2e" ] && break
    sleep 0.1
  done
  [ -n "$n" ] || { cat "$HARNAIS_ETAT/weston.log" >&2; return 1; }
  export DISPLAY="$n" WAYLAND_DISPLAY=kadro-e2e XDG_SESSION_TYPE=wayland
  xdpyinfo >/dev/null
}

etape "Qt's Wayland plugin is installed" plugin_wayland
etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "a headless weston with XWayland" demarrer_weston
lancer_par_le_lanceur kadro
etape "the title screen comes up" attendre_titre
etape "its window is 1200x900" taille_scene 1200x900
etape "the window closed by the desktop" fermer_par_le_bureau '^KADRO$'
etape "the launcher ends with the game, code 0" attendre_fin 10 0

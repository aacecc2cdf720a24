#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Editeur at KADRO_ECHELLE=2 on a 1920 x 1080 desktop with openbox: its
# 1372 x 1006 window lies wholly on the screen, title bar included, and its
# exit picture, clicked at its doubled place, ends it with code 0. It is an
# ordinary window of the desktop, with the buttons to minimise and close it:
# minimised, it comes back when the desktop asks for it, as a taskbar or
# Alt+Tab does.
# Usage: bash e2e_editeur_echelle.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"
TITRE='^Dictionnaire Personnel KADRO$'
taille_client() { xdotool search --onlyvisible --name "$TITRE" getwindowgeometry | grep -q "Geometry: $1$"; }
# The exit picture's centre is at 488,468 of the window's client area.
cliquer_sortie() {
  local id x y
  id=$(xdotool search --onlyvisible --name "$TITRE" | head -n 1)
  read -r x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { print x, $4 }')
  cliquer $((x + 2 * 488)) $((y + 2 * 468))
}

etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "a personal file of two words" ecrire_perso MAISON POMMIER
etape "a 1920x1080 X server" demarrer_affichage 1920x1080
etape "openbox manages it" demarrer_openbox
lancer_par_le_lanceur editeur KADRO_ECHELLE=2
etape "the editor's window shows" attendre_fenetre "$TITRE" 20
etape "it is twice as large" taille_client 1372x1006
etape "it lies wholly on the screen" sur_la_tete "$TITRE" 0
normale() {
  xprop -id "$(xdotool search --onlyvisible --name "$TITRE" | head -n 1)" _NET_WM_WINDOW_TYPE _NET_WM_STATE |
    awk '/_NET_WM_WINDOW_TYPE/ { t = ($3 == "_NET_WM_WINDOW_TYPE_NORMAL" && NF == 3) } /SKIP_TASKBAR/ { s = 1 } END { exit !(t && !s) }'
}
minimisee() { xprop -id "$ID" _NET_WM_STATE | grep -q HIDDEN; }
revenue() { ! minimisee && xdotool search --onlyvisible --name "$TITRE" >/dev/null; }
etape "it is an ordinary window, listed by the desktop" normale
etape "it advertises minimise and close, not maximise" boutons_du_cadre "$TITRE" 1 1
ID=$(xdotool search --onlyvisible --name "$TITRE" | head -n 1)
etape "minimised" xdotool windowminimize "$ID"
etape "it is hidden" attendre_que 5 minimisee
etape "the desktop asks for it" wmctrl -i -a "$ID"
etape "it comes back" attendre_que 5 revenue
etape "the exit picture clicked at its doubled place" cliquer_sortie
etape "the launcher ends with the editor, code 0" attendre_fin 10 0

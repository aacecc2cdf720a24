#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real editor left while another program, flock(1), holds the lock of
# the file's saves: the window stays alive (its "?" still opens the
# information window), the editor waits, and it saves and ends as soon as
# the lock is let go. Held for longer than the editor waits, the file is
# left as it was and the window stays with its words; leaving again saves.
# Usage: bash e2e_perso_verrou.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"
TITRE='^Dictionnaire Personnel KADRO$'
DETENTEUR=""

# tenir_verrou: flock(1) holds the lock while its command, a sleep, runs;
# lacher_verrou ends that sleep, and flock with it.
tenir_verrou() {
  flock -o "$HARNAIS_DOSSIER/.perso.verrou" sleep 300 &
  DETENTEUR=$!
  local i
  for i in $(seq 50); do
    ! flock -n "$HARNAIS_DOSSIER/.perso.verrou" true && return 0
    sleep 0.1
  done
  return 1
}
lacher_verrou() {
  local enfant
  enfant=$(pgrep -P "$DETENTEUR")
  [ -n "$enfant" ] && kill "$enfant"
  wait "$DETENTEUR"
  DETENTEUR=""
}
finir() {
  if [ -n "$DETENTEUR" ]; then
    local enfant
    enfant=$(pgrep -P "$DETENTEUR")
    [ -n "$enfant" ] && kill "$enfant"
  fi
}
trap 'finir; harnais_nettoyer' EXIT
fenetre() { xdotool search --onlyvisible --name "$TITRE" 2>/dev/null | head -n 1; }
ajouter_cerise() {
  local f
  f=$(fenetre)
  xdotool windowraise "$f" mousemove --window "$f" 520 148 click 1
  sleep 0.3
  xdotool type --delay 30 cerise
  xdotool mousemove --window "$f" 648 148 click 1
  sleep 0.3
}
sortir() {
  local f
  f=$(fenetre)
  xdotool mousemove --window "$f" 484 467 click 1
}
ouvrir_info() {
  local f
  f=$(fenetre)
  xdotool mousemove --window "$f" 640 470 click 1
}
fichier_intact() { [ "$(cat "$HARNAIS_DOSSIER/perso")" = "$(printf '1\r\nMAISON\r')" ]; }
cerise_gardee() { grep -a -q -x $'CERISE\r' "$HARNAIS_DOSSIER/perso"; }
fermer_boite() {
  local b
  b=$(xdotool search --onlyvisible --name '^Editeur$' 2>/dev/null | head -n 1)
  [ -n "$b" ] && xdotool windowfocus --sync "$b" key Return
}

etape "the programs in a fresh folder" preparer_dossier "$BIN"
ecrire_perso MAISON
etape "an 800x600 X server" demarrer_affichage 800x600
etape "another program holds the lock" tenir_verrou
lancer editeur
etape "the editor's window shows" attendre_fenetre "$TITRE" 10
ajouter_cerise
sortir
attendre 1
etape "the editor waits, alive" en_vie
etape "the file is untouched meanwhile" fichier_intact
ouvrir_info
etape "its window still answers: the information window opens" attendre_fenetre '^Info$' 5
lacher_verrou
etape "the lock let go, it saves and ends, code 0" attendre_fin 5 0
etape "CERISE is in the file" cerise_gardee

# Held for longer than the editor waits.
ecrire_perso MAISON
etape "another program holds the lock again" tenir_verrou
lancer editeur
etape "the editor's window shows again" attendre_fenetre "$TITRE" 10
ajouter_cerise
sortir
etape "after some 5 seconds it gives up with a box" attendre_fenetre '^Editeur$' 10
etape "the file is left as it was" fichier_intact
etape "and the window stays" en_vie
etape "the box closed" fermer_boite
lacher_verrou
sortir
etape "leaving again saves and ends, code 0" attendre_fin 5 0
etape "CERISE is in the file" cerise_gardee

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Three real editors open on one `perso` of 3 MB (lines of no word, which no
# list shows), each given a word, then all three left through their exit
# pictures at once, as when a session ends, while a script appends lines to
# the file without any lock: every window's word and every appended line is
# in the file at the end, and every line the file held is still there, in
# its order.
# Usage: bash e2e_perso_concurrence.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"
TITRE='^Dictionnaire Personnel KADRO$'
MOTS=(CERISE POMMIER ABRICOTS)
PIDS=()

fenetres() { xdotool search --onlyvisible --name "$TITRE" 2>/dev/null; }
trois_fenetres() {
  local i
  for i in $(seq 200); do
    [ "$(fenetres | wc -l)" -eq 3 ] && return 0
    sleep 0.1
  done
  return 1
}
# taper_dans WINDOW WORD: the word typed into that window's entry and added.
taper_dans() {
  xdotool windowraise "$1" mousemove --window "$1" 520 148 click 1
  sleep 0.3
  xdotool type --delay 30 "$2"
  xdotool mousemove --window "$1" 648 148 click 1
  sleep 0.3
}
# tous_finis SECONDS: the three editors ended within that time, code 0 each.
tous_finis() {
  local limite=$(( $1 * 20 )) i p code
  for i in $(seq "$limite"); do
    local vivants=0
    for p in "${PIDS[@]}"; do kill -0 "$p" 2>/dev/null && vivants=$((vivants + 1)); done
    [ "$vivants" -eq 0 ] && break
    sleep 0.05
  done
  for p in "${PIDS[@]}"; do
    wait "$p"; code=$?
    [ "$code" -eq 0 ] || { echo "  an editor ended with code $code" >&2; return 1; }
  done
}
# une_fois LINE: the file holds that line exactly once.
une_fois() {
  local n
  n=$(grep -a -c -x -F "$1"$'\r' "$HARNAIS_DOSSIER/perso")
  [ "$n" -eq 1 ] || { echo "  $1 found $n times" >&2; return 1; }
}
toutes_les_lignes_ajoutees() {
  local i
  for i in $(seq 200); do une_fois "$(printf 'ajout-%05d' "$i")" || return 1; done
}
lignes_de_depart_en_ordre() {
  cmp -s <(grep -a '^L[0-9]' "$HARNAIS_DOSSIER/perso") <(seq -f 'L%08g' 0 299999 | sed 's/$/\r/')
}

etape "the programs in a fresh folder" preparer_dossier "$BIN"
{ printf '300000\r\n'; seq -f 'L%08g' 0 299999 | sed 's/$/\r/'; } >"$HARNAIS_DOSSIER/perso"
etape "an 800x600 X server" demarrer_affichage 800x600
for k in 0 1 2; do
  SDL_AUDIODRIVER=dummy "$HARNAIS_DOSSIER/editeur" >"$HARNAIS_DOSSIER/editeur$k.log" 2>&1 &
  PIDS+=($!)
done
etape "three editor windows show" trois_fenetres
mapfile -t IDS < <(fenetres)
for k in 0 1 2; do taper_dans "${IDS[$k]}" "${MOTS[$k]}"; done
# A program that takes no lock appends lines meanwhile.
( for i in $(seq 200); do printf 'ajout-%05d\r\n' "$i" >>"$HARNAIS_DOSSIER/perso"; sleep 0.002; done ) &
ECRIVAIN=$!
# The three exit pictures clicked within a few milliseconds.
xdotool windowraise "${IDS[0]}" mousemove --window "${IDS[0]}" 484 467 click 1 \
  windowraise "${IDS[1]}" mousemove --window "${IDS[1]}" 484 467 click 1 \
  windowraise "${IDS[2]}" mousemove --window "${IDS[2]}" 484 467 click 1
wait "$ECRIVAIN"
etape "the three editors end, code 0" tous_finis 30
for k in 0 1 2; do etape "the word of window $((k + 1)) is there once" une_fois "${MOTS[$k]}"; done
etape "every appended line is there once" toutes_les_lignes_ajoutees
etape "every line of the file is there, in its order" lignes_de_depart_en_ordre

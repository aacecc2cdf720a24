#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A word played on the board of the real program: a personal dictionary of
# one word, MAISON, and the level that draws only personal words. From the
# title screen to the board, a wrong try is typed and its row marked (M well
# placed, A elsewhere, the Z's absent), then the right word: its row turns
# red, the answer shows, OK gives the next word, and the three Quitter lead
# out of the program.
# Usage: bash e2e_plateau.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"

ROUGE=FF0000
JAUNE=DCD223
CASE=8080FF
GRILLE=004080
BLANC=FFFFFF

# Screen place of a pixel near the top left corner of the 6-letter grid's
# cell (row, column), away from its letter.
case_x() { echo $((180 + 8 + 72 * ($1 - 1) + 5)); }
case_y() { echo $((72 + 8 + 80 * ($1 - 1) + 5)); }

# rangee_est NAME ROW C1 C2 C3 C4 C5 C6: the colours of a row of the grid.
rangee_est() {
  local capture="$1" r="$2" c; shift 2
  for c in 1 2 3 4 5 6; do
    couleur_est "$capture" "$(case_x "$c")" "$(case_y "$r")" "$1" || { echo "  row $r, column $c" >&2; return 1; }
    shift
  done
}

# The board is up: the 6-letter grid's background around its first cell.
plateau_visible() {
  capturer plateau
  couleur_est plateau 184 76 "$GRILLE" 2>/dev/null
}
attendre_plateau() {
  local i
  for i in $(seq 30); do plateau_visible && return 0; sleep 0.2; done
  couleur_est plateau 184 76 "$GRILLE"
}
plateau_parti() { capturer apres; ! couleur_est apres 184 76 "$GRILLE" 2>/dev/null; }

# The right word's row all red: it lasts half a second before the answer
# blinks, and again between the blinks. The screen is captured as fast as it
# can be for 8 s and the captures are read afterwards: reading pixels between
# captures is too slow on a loaded machine to catch half a second.
rangee_rouge_vue() {
  local i n=0 fin=$((SECONDS + 8))
  while [ "$SECONDS" -lt "$fin" ]; do
    n=$((n + 1))
    capturer "trouve_$n"
  done
  for i in $(seq "$n"); do
    rangee_est "trouve_$i" 2 $ROUGE $ROUGE $ROUGE $ROUGE $ROUGE $ROUGE 2>/dev/null && return 0
  done
  echo "  none of $n captures shows row 2 all red; the last one:" >&2
  rangee_est "trouve_$n" 2 $ROUGE $ROUGE $ROUGE $ROUGE $ROUGE $ROUGE
}

# The answer panel over the grid: its white message area, and the entry
# row holding the word on red.
reponse_affichee() {
  local i
  for i in $(seq 10); do
    reponse_vue 2>/dev/null && return 0
    sleep 0.5
  done
  reponse_vue
}
reponse_vue() {
  local c
  capturer reponse
  couleur_est reponse 192 92 "$BLANC" || return 1
  for c in 1 2 3 4 5 6; do
    couleur_est reponse $((176 + 8 + 72 * (c - 1) + 3)) 496 "$ROUGE" || { echo "  entry cell $c" >&2; return 1; }
  done
}

etape "an 800x600 X server" demarrer_affichage 800x600
etape "the programs and their files in a fresh folder" preparer_dossier "$BIN"
etape "perso holds one word, MAISON" ecrire_perso MAISON
etape "data: sound off, 6 letters, 600 ms ticks, level Perso, with perso" ecrire_data 2 6 600 4 1
lancer kadro
etape "the title screen comes up" attendre_titre
etape "Jouer on the title screen" cliquer 752 527
etape "the player setup screen shows" attendre_que 5 ecran_debut
etape "Jouer on the setup screen" cliquer 752 527
etape "the board shows its 6-letter grid" attendre_plateau
rangee_prete() { capturer debut && rangee_ouverte debut "$1"; }
etape "row 1 opens for a try" attendre_que 5 rangee_prete 1
etape "row 1 is plain cells" rangee_est debut 1 $CASE $CASE $CASE $CASE $CASE $CASE

etape "a wrong try typed: MZZZZA" taper MZZZZA
# Six letters written 200 ms apart, then six marks 300 ms apart: the last
# mark comes after about 3.5 s.
faux_marque() {
  capturer faux && rangee_est faux 1 $ROUGE $CASE $CASE $CASE $CASE $JAUNE 2>/dev/null
}
etape "row 1: M well placed, Z absent, A elsewhere" attendre_que 10 faux_marque
# The last mark stays 300 ms before the next row opens and takes keys.
etape "row 2 opens for a try" attendre_que 5 rangee_prete 2
etape "row 2 is plain cells" rangee_est debut 2 $CASE $CASE $CASE $CASE $CASE $CASE

etape "the right word typed: MAISON" taper MAISON
etape "row 2 turns all red" rangee_rouge_vue
etape "the answer waits for OK: message area and the word in the entry row" reponse_affichee
etape "OK clicked" cliquer 412 292
premiere_rangee_neuve() {
  plateau_visible 2>/dev/null && ! reponse_vue 2>/dev/null &&
    rangee_est plateau 1 $CASE $CASE $CASE $CASE $CASE $CASE 2>/dev/null
}
etape "the next word's grid shows again, its first row plain" attendre_que 5 premiere_rangee_neuve
etape "the program still runs" en_vie

etape "Quitter on the board" cliquer 48 527
etape "the board is gone" attendre_que 5 plateau_parti
etape "Quitter on the setup screen" cliquer 48 527
etape "the title screen shows again" attendre_que 5 ecran_titre
etape "Quitter on the title screen" cliquer 48 527
etape "the program ends within 2 s with code 0" attendre_fin 2 0

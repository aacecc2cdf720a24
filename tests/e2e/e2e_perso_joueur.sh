#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real editor on a `perso` written as a Linux text editor writes it: LF
# line ends, a count never raised, an accented word in UTF-8, a word of four
# letters, a blank line. One word is typed and added, a line is appended to
# the file by hand while the window is open, and the exit picture is
# clicked: the file then holds every line where it stood, with its LF, the
# hand-made one too, the new word after the last six-letter word, under a
# count that matches them.
# Usage: bash e2e_perso_joueur.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"
TITRE='^Dictionnaire Personnel KADRO$'

# cliquer_dans X Y: a click at a place of the editor's client area.
cliquer_dans() {
  xdotool mousemove --window "$(xdotool search --onlyvisible --name "$TITRE" | head -n 1)" "$1" "$2" click 1
  sleep 0.3
}
# fichier_egal BYTES: the folder's perso holds exactly these bytes (printf format).
fichier_egal() {
  cmp -s "$HARNAIS_DOSSIER/perso" <(printf "$1") || { echo "  found:" >&2; od -c "$HARNAIS_DOSSIER/perso" >&2; return 1; }
}

etape "the programs in a fresh folder" preparer_dossier "$BIN"
printf '1\nMAISON\n\xc3\x89COLES\n\nCHAT\nabricot\n' >"$HARNAIS_DOSSIER/perso"
etape "an 800x600 X server" demarrer_affichage 800x600
lancer editeur
# A box saying the file is empty would come before the window.
etape "the editor's window shows" attendre_fenetre "$TITRE" 20
cliquer_dans 520 148
xdotool type --delay 40 cerise
cliquer_dans 648 148
printf 'POMMES\n' >>"$HARNAIS_DOSSIER/perso"
cliquer_dans 484 467
etape "the exit picture ends the editor, code 0" attendre_fin 10 0
etape "every line kept in its place, the new word and the one added by hand" \
  fichier_egal '6\nMAISON\n\xc3\x89COLES\n\nCHAT\nabricot\nPOMMES\nCERISE\n'

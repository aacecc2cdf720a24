#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings reach the board: from the title screen to the player setup,
# the settings window set to 7 letters, "Complet" and 5 seconds and
# confirmed, then Jouer: the board draws the 7-letter grid, and `data` holds
# the chosen values byte for byte, its other bytes as they were.
# Usage: bash e2e_reglages.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"

# The five settings of a data file, as "son lettres intervalle niveau perso".
champs() { od -An -t d4 -N20 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
# The 20 bytes after the five settings.
reste() { tail -c +21 "$1" | od -An -tx1 | tr -d ' \n'; }

attendu=""
donnees_choisies() {
  local vu
  vu="$(champs "$HARNAIS_DOSSIER/data")"
  [ "$vu" = "$attendu" ] || { echo "  data holds: $vu, expected: $attendu" >&2; return 1; }
  [ "$(reste "$HARNAIS_DOSSIER/data")" = "$reste_avant" ] || { echo "  reserved bytes changed" >&2; return 1; }
  [ "$(stat -c %s "$HARNAIS_DOSSIER/data")" -eq 40 ]
}

# The grid of 7 letters and no other: its first cell starts 16 pixels into
# the grid area, where the 8-letter grid still shows its background, and a
# gap follows at 71 to 75, inside the first cell of the 6-letter grid.
grille_de_sept() {
  local fond cellule ecart
  fond="$(pixel plateau 184 77)"
  cellule="$(pixel plateau 202 116)"
  ecart="$(pixel plateau 253 116)"
  [ "$cellule" != "$fond" ] && [ "$ecart" = "$fond" ] ||
    { echo "  background $fond, first cell $cellule, gap $ecart" >&2; return 1; }
}

# The track bar's handle, where the stored interval puts it, dragged to the
# far left: its six positions lie 37 pixels apart from x = 169.
glisser_poignee() {
  local position
  case "$1" in 50) position=0 ;; 100) position=1 ;; 200) position=2 ;; 300) position=3 ;;
               400) position=4 ;; 600) position=5 ;; *) return 1 ;; esac
  xdotool mousemove $((169 + 37 * position)) 424 mousedown 1 sleep 0.2 \
          mousemove 200 424 sleep 0.1 mousemove 150 424 sleep 0.2 mouseup 1
}

etape "an 800x600 X server" demarrer_affichage 800x600
etape "the programs and their files in a fresh folder" preparer_dossier "$BIN"
read -r son _ intervalle _ perso <<<"$(champs "$HARNAIS_DOSSIER/data")"
reste_avant="$(reste "$HARNAIS_DOSSIER/data")"
attendu="$son 7 50 3 $perso"
lancer kadro
etape "the title screen comes up" attendre_titre
etape "the title screen's caption is its own" titre_exact '^KADRO' 'KADRO'
etape "Jouer on the title screen" cliquer 752 527
etape "the player setup screen shows" attendre_que 5 ecran_debut
etape "Réglages on the setup screen" cliquer 48 32
etape "the settings window shows" attendre_fenetre '^R.*glages$' 5
etape "its caption is exactly Règlages" titre_exact '^R.*glages' 'Règlages'
# Its OK picture drawn: the window is on screen and takes clicks.
ok_dessine() { capturer reglages && pixel_comme reglages 522 451 ok.gif 8 20 24 2>/dev/null; }
etape "the settings window is drawn" attendre_que 5 ok_dessine
etape "7 lettres" cliquer 200 208
etape "Complet" cliquer 408 208
etape "the handle dragged to the first position" glisser_poignee "$intervalle"
etape "settings captured" capturer reglages
etape "OK" cliquer 534 450
etape "the settings window closes" attendre_disparition '^R.*glages$' 5
etape "data holds the chosen values" donnees_choisies
etape "Jouer on the setup screen" cliquer 752 527
plateau_de_sept() { capturer plateau && grille_de_sept 2>/dev/null; }
etape "the board shows the 7-letter grid" attendre_que 5 plateau_de_sept
etape "the program still runs" en_vie

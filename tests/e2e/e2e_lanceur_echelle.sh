#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher on a large desktop: on 1700 x 1300 (no window manager, so no
# published work area) the largest factor that fits is 2. The nested display
# is 1600 x 1200, the game draws its 800 x 600 screen twice as large in it,
# and a click on the doubled Quitter ends the game and the launcher. A factor
# chosen by hand (KADRO_ECHELLE=1.5) gives a 1200 x 900 nested display.
# Usage: bash e2e_lanceur_echelle.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"

# The title screen's window covers the whole nested display.
fenetre_de_taille() {
  local id
  id=$(DISPLAY="$HARNAIS_IMBRIQUE" xdotool search --onlyvisible --name '^KADRO$' | head -n 1)
  DISPLAY="$HARNAIS_IMBRIQUE" xwininfo -id "$id" |
    awk -v t="$1" '/Absolute upper-left [XY]:/ { o += $4 } /Width:/ { l = $2 } /Height:/ { h = $2 }
                   END { exit !(o == 0 && l "x" h == t) }'
}
dedans() { DISPLAY="$HARNAIS_IMBRIQUE" "$@"; }
# The nested display goes away with the game, under xdotool's feet.
cliquer_dedans() { DISPLAY="$HARNAIS_IMBRIQUE" xdotool mousemove "$1" "$2" click 1 2>/dev/null; true; }
# zone_rouge NAME X Y W H MIN_HEIGHT: red text in that area, at least that tall.
zone_rouge() {
  local h
  h=$(convert "$HARNAIS_DOSSIER/$1.png" -crop "$4x$5+$2+$3" +repage \
        -fx 'r > 0.8 && g < 0.3 && b < 0.3 ? 1 : 0' -trim -format '%h' info: 2>/dev/null)
  echo "  red text $h pixels high" >&2
  [ -n "$h" ] && [ "$h" -ge "$6" ] && [ "$h" -lt "$5" ]
}
imbrique_ferme() {
  local i
  for i in $(seq 50); do
    ! pgrep -f "^Xephyr $HARNAIS_IMBRIQUE " >/dev/null && return 0
    sleep 0.1
  done
  return 1
}

etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "a 1700x1300 X server" demarrer_affichage 1700x1300
lancer_par_le_lanceur kadro
etape "a nested display is opened" imbrique_ouvert
etape "it is 1600x1200" taille_imbrique 1600x1200
etape "the title screen comes up inside it" titre_imbrique
etape "the title screen fills it" fenetre_de_taille 1600x1200
etape "pointer over the doubled Quitter" dedans xdotool mousemove 96 1054
attendre 0.5
etape "capture of the nested display" dedans capturer titre
# The background picture (at 97,0) and the Quitter picture (at 32,511) are
# drawn at twice their places and sizes.
etape "the background picture at twice its place" pixel_comme titre 240 1000 fond.jpg 23 500 24
etape "the Quitter picture at twice its place and size" pixel_comme titre 96 1054 quitter.gif 16 16 24
etape "left of it, the background is black" couleur_est titre 60 1054 000000
# Label_quitter at 16,544: "Quitter" in red Arial of 19 pixels, whose
# letters stand about 14 pixels high at 800 x 600.
etape "the hover caption Quitter shows, doubled" zone_rouge titre 32 1088 150 48 24
etape "Quitter clicked at its doubled place" cliquer_dedans 96 1054
etape "the launcher ends with the game, code 0" attendre_fin 10 0
etape "the nested display is closed" imbrique_ferme

lancer_par_le_lanceur kadro KADRO_ECHELLE=1.5
etape "a nested display is opened" imbrique_ouvert
etape "it is 1200x900" taille_imbrique 1200x900
etape "the title screen comes up inside it" titre_imbrique
etape "Quitter clicked at one and a half times its place" cliquer_dedans 72 790
etape "the launcher ends with the game, code 0" attendre_fin 10 0
etape "the nested display is closed" imbrique_ferme

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher on a large desktop: on 1700 x 1300 (no window manager, so no
# published work area) the largest factor that fits is 2. The game's window
# is 1600 x 1200, its 800 x 600 screen drawn twice as large; the hover
# caption of the doubled Quitter shows, and goes with the pointer over the
# rolling text; a click on the doubled Quitter ends the game and the launcher. A factor chosen by hand
# (KADRO_ECHELLE=1.5) gives a 1200 x 900 window.
# Usage: bash e2e_lanceur_echelle.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"

# zone_rouge NAME X Y W H MIN_HEIGHT: red text in that area, at least that tall.
# The red pixels (red above 0.8, green and blue below 0.3) made white, the
# rest black, channel by channel: each channel is thresholded on its own, and
# the three kept where all are white. No -fx: ImageMagick 7 prints a stray
# line on the output for it.
zone_rouge() {
  local h
  h=$(convert "$HARNAIS_DOSSIER/$1.png" -crop "$4x$5+$2+$3" +repage -alpha off \
        -channel R -threshold 80% -channel GB -negate -threshold 70% \
        -channel RGB -separate +channel -evaluate-sequence min \
        -trim -format '%h' info: 2>/dev/null)
  echo "  red text $h pixels high" >&2
  [ -n "$h" ] && [ "$h" -ge "$6" ] && [ "$h" -lt "$5" ]
}
etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "a 1700x1300 X server" demarrer_affichage 1700x1300
lancer_par_le_lanceur kadro
etape "the title screen comes up" attendre_titre
etape "its window is 1600x1200" taille_scene 1600x1200
read -r X Y < <(origine_scene; echo)
etape "pointer over the doubled Quitter" survoler $((X + 96)) $((Y + 1054))
# Label_quitter at 16,544: "Quitter" in red Arial of 19 pixels, whose
# letters stand about 14 pixels high at 800 x 600.
legende() { capturer titre && zone_rouge titre $((X + 32)) $((Y + 1088)) 150 48 24 2>/dev/null; }
etape "the hover caption Quitter shows, doubled" attendre_que 5 legende
# The background picture (at 97,0) and the Quitter picture (at 32,511) are
# drawn at twice their places and sizes.
etape "the background picture at twice its place" pixel_comme titre $((X + 240)) $((Y + 1000)) fond.jpg 23 500 24
etape "the Quitter picture at twice its place and size" pixel_comme titre $((X + 96)) $((Y + 1054)) quitter.gif 16 16 24
etape "left of it, the background is black" couleur_est titre $((X + 60)) $((Y + 1054)) 000000
# The rolling text is a window of its own on the X server: the pointer moved
# over it still reaches the title screen, which empties the hover captions.
etape "pointer over the rolling text" survoler $((X + 800)) $((Y + 400))
sans_legende() { capturer titre && ! zone_rouge titre $((X + 32)) $((Y + 1088)) 150 48 24 2>/dev/null; }
etape "over the rolling text, the caption Quitter goes" attendre_que 5 sans_legende
etape "Quitter clicked at its doubled place" cliquer $((X + 96)) $((Y + 1054))
etape "the launcher ends with the game, code 0" attendre_fin 10 0

lancer_par_le_lanceur kadro KADRO_ECHELLE=1.5
etape "the title screen comes up" attendre_titre
etape "its window is 1200x900" taille_scene 1200x900
etape "Quitter clicked at one and a half times its place" cliquer_scene 48 527
etape "the launcher ends with the game, code 0" attendre_fin 10 0

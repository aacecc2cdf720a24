#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of KADRO drawn k times larger (QT_SCALE_FACTOR=k) on an X
# server of 800k x 600k, which is the game's 800 x 600 screen for it: the
# splash's desktop before and during its fade, the banner and the logo, the
# title screen with its rolling text at two moments and a hover caption, the
# setup screen, the board after a marked try, and the end of a match during
# and after its dissolve. The desktop shows a fine pattern with text, so that
# a blurred or shifted capture of it shows.
# The splash is taken every moment it shows (01-splash-*).
# Usage: tools/captures_echelle.sh K [BIN_DIR] [OUT_DIR]   (defaults: build/bin, /tmp/echelle_K)
set -u
cd "$(dirname "$0")/.."
source tests/e2e/harnais.sh
K="${1:?factor}"
BIN="${2:-build/bin}"
SORTIE="$(mkdir -p "${3:-/tmp/echelle_$K}" && cd "${3:-/tmp/echelle_$K}" && pwd)"
L=$(awk -v k="$K" 'BEGIN { print 800 * k }')
H=$(awk -v k="$K" 'BEGIN { print 600 * k }')

garder() { import -window root "$SORTIE/$1.png" && echo "$SORTIE/$1.png"; }
# x y: a place of the 800 x 600 screen, where it is on the server.
ici() { awk -v k="$K" -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", x * k, y * k }'; }
cliquer_a() { cliquer $(ici "$1" "$2"); }
survoler_a() { survoler $(ici "$1" "$2"); }
taper() { xdotool type --delay 90 "$1"; }

etape "a ${L}x${H} X server" demarrer_affichage "${L}x${H}"
etape "the programs in a fresh folder" preparer_dossier "$BIN"
convert -size "${L}x${H}" pattern:checkerboard -fill '#204080' -colorize 40 \
  -fill white -font "$HARNAIS_SOURCES/assets/fonts/LiberationSans-Regular.ttf" -pointsize "$(awk -v k="$K" 'BEGIN { print int(14 * k) }')" \
  -annotate +40+60 'Le bureau, avant KADRO: texte fin et damier' "$SORTIE/bureau.png"
display -window root "$SORTIE/bureau.png" &
attendre 1.5
# One personal word and the personal level: the word to find is known.
ecrire_perso MAISON
ecrire_data 2 6 600 4 1

export QT_SCALE_FACTOR="$K"
lancer kadro
etape "the splash comes up" attendre_fenetre '^FSplash$' 10
# The splash as it goes: the desktop, its fade, the banner, the logo.
for i in $(seq 10 40); do
  garder "01-splash-$i"
  xdotool search --onlyvisible --name '^FSplash$' >/dev/null 2>&1 || break
  attendre 0.2
done
etape "title screen" attendre_fenetre '^KADRO' 30
etape "splash gone" attendre_disparition '^FSplash$' 10
attendre 2
garder 05-titre
survoler_a 48 527; attendre 1
garder 06-titre-survol-quitter
cliquer_a 752 527; attendre 1
garder 07-joueurs
cliquer_a 512 374; attendre 0.3   # one player
cliquer_a 752 527; attendre 1
taper "MASSES"; attendre 2.4
garder 08-revelation
attendre 2
taper "MAISON"; attendre 7
garder 09-trouve
cliquer_a 412 300; attendre 0.5
for i in $(seq 2 9); do
  taper "MAISON"; attendre 7
  cliquer_a 412 300; attendre 0.5
done
# The tenth word: the answer blinks, then the end picture dissolves in.
taper "MAISON"; attendre 4
for i in $(seq 10 29); do garder "10-fin-$i"; attendre 0.3; done
attendre 3
garder 11-fin
cliquer_a 260 455; attendre 1
cliquer_a 48 527; attendre 1
cliquer_a 48 527
etape "KADRO ends with code 0" attendre_fin 3 0

lancer editeur
attendre 2
garder 12-editeur
kill "$HARNAIS_PID"

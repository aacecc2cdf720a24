#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of both programs for the README, taken on an 800 x 600 X
# server: splash, title screen, setup screen, settings, board during a
# reveal, answer panel, end of match, help window and Editeur.
# Usage: tools/captures.sh [BIN_DIR] [OUT_DIR]   (defaults: build/bin, docs/captures)
set -u
cd "$(dirname "$0")/.."
source tests/e2e/harnais.sh
BIN="${1:-build/bin}"
SORTIE="$(mkdir -p "${2:-docs/captures}" && cd "${2:-docs/captures}" && pwd)"

garder() { import -window root "$SORTIE/$1.png" && echo "$SORTIE/$1.png"; }
taper() { xdotool type --delay 90 "$1"; }

etape "an 800x600 X server" demarrer_affichage 800x600
etape "the programs in a fresh folder" preparer_dossier "$BIN"
# One personal word and the personal level: the word to find is known.
printf '1\r\nMAISON\r\n' >"$HARNAIS_DOSSIER/perso"
printf '\x02\x00\x00\x00\x06\x00\x00\x00\x58\x02\x00\x00\x04\x00\x00\x00\x01\x00\x00\x00' >"$HARNAIS_DOSSIER/data"
head -c 20 /dev/zero >>"$HARNAIS_DOSSIER/data"

lancer kadro
attendre 3.2
garder 1-splash
etape "title screen" attendre_fenetre '^KADRO' 30
etape "splash gone" attendre_disparition '^FSplash$' 10
attendre 3
# The pointer slid from the Jouer icon down onto its caption, which stays.
survoler 752 527; attendre 0.3
survoler 738 556; attendre 0.5
garder 2-titre
cliquer 752 527; attendre 1
garder 3-joueurs
cliquer 48 32; attendre 1
garder 4-reglages
cliquer 534 451; attendre 0.5
cliquer 512 374; attendre 0.3   # one player
cliquer 752 527; attendre 1
taper "MASSES"; attendre 2.4
garder 5-revelation
attendre 2
taper "MAISON"; attendre 7
garder 6-reponse
cliquer 752 527; attendre 1
garder 7-aide
cliquer 152 418; attendre 0.5
for i in $(seq 2 10); do
  cliquer 412 300; attendre 0.5
  taper "MAISON"; attendre 7
done
attendre 10
garder 8-fin
cliquer 260 455; attendre 1
cliquer 48 527; attendre 1
cliquer 48 527
attendre_fin 3 0 || true

lancer editeur
attendre 2
garder 9-editeur

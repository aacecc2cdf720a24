#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the board for each word length, taken on an 800 x 600 X
# server after one try has been marked and two letters of the next typed: two players, and one player with
# 6 letters. Each length has a dictionary of one personal word and the
# personal level, so the try's marks are known: first letter well placed,
# some letters elsewhere, the Z's absent.
# Usage: tools/captures_plateau.sh [BIN_DIR] [OUT_DIR]   (defaults: build/bin, /tmp)
# Writes OUT_DIR/plateau_6.png, plateau_7.png, plateau_8.png, plateau_6_un.png.
set -u
cd "$(dirname "$0")/.."
source tests/e2e/harnais.sh
BIN="$(cd "${1:-build/bin}" && pwd)"
SORTIE="$(mkdir -p "${2:-/tmp}" && cd "${2:-/tmp}" && pwd)"

# capture LETTERS WORD TRY NAME [un]: one run of the game up to the marked try.
capture() {
  local lettres="$1" mot="$2" essai="$3" nom="$4" joueurs="${5:-}"
  etape "the programs in a fresh folder" preparer_dossier "$BIN"
  ecrire_perso "$mot"
  ecrire_data 2 "$lettres" 600 4 1
  lancer kadro
  etape "the title screen comes up" attendre_fenetre '^KADRO' 30
  etape "the splash is gone" attendre_disparition '^FSplash$' 10
  attendre 0.5
  cliquer 752 527
  etape "the setup screen shows" attendre_fenetre '^Form_debut$' 5
  attendre 0.5
  # The box over the second name's end: unticked, one player.
  [ "$joueurs" = un ] && cliquer 512 374 && attendre 0.3
  cliquer 752 527
  attendre 1.5
  taper "$essai"
  attendre $(awk -v n="$lettres" 'BEGIN { print n * 0.5 + 1.5 }')
  # The next try begun, so that the entry row shows letters too (W is the widest).
  taper "${mot:0:1}W"
  attendre 0.3
  # The pointer away from the icons, whose captions it would show.
  survoler 400 590
  attendre 0.3
  import -window root "$SORTIE/$nom.png" && echo "$SORTIE/$nom.png"
  cliquer 48 527; attendre 1
  cliquer 48 527; attendre 1
  cliquer 48 527
  etape "the program ends with code 0" attendre_fin 3 0
  rm -rf "$HARNAIS_DOSSIER"; HARNAIS_DOSSIER=""
}

etape "an 800x600 X server" demarrer_affichage 800x600
capture 6 MAISON MZZZZA plateau_6
capture 7 FENETRE FZENZZZ plateau_7
capture 8 TABLEAUX TZZZZZZA plateau_8
capture 6 MAISON MZZZZA plateau_6_un un

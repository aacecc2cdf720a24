#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's own keyboard on the board: the keys an AZERTY typist strikes
# for MAISON find the word with layouts "us,fr" and French active, and again
# when French is chosen only once the game runs; on a bépo layout set while
# the game runs, the bépo keys for MAISON find it too. Delete between two
# letters types nothing. A letter typed with a dead key, with AltGr or with a
# compose sequence is the letter the desktop gives (Ô, œ, ó), refused as one
# typed on its own key is: the word is not found. Keys are sent as the keyboard's own key codes, so that the layout
# the server holds turns them into letters, as for a player.
# Usage: bash e2e_clavier.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"

# frapper CODE[+CODE]...: keys struck by their key codes, those joined by +
# held together.
frapper() {
  python3 - "$@" <<'PYTHON'
import ctypes as c, sys, time
x = c.CDLL("libX11.so.6")
t = c.CDLL("libXtst.so.6")
x.XOpenDisplay.restype = c.c_void_p
x.XSync.argtypes = [c.c_void_p, c.c_int]
t.XTestFakeKeyEvent.argtypes = [c.c_void_p, c.c_uint, c.c_int, c.c_ulong]
d = x.XOpenDisplay(None)
for touche in sys.argv[1:]:
    codes = [int(k) for k in touche.split("+")]
    for k in codes:
        t.XTestFakeKeyEvent(d, k, 1, 0)
    for k in reversed(codes):
        t.XTestFakeKeyEvent(d, k, 0, 0)
    x.XSync(d, 0)
    time.sleep(0.08)
PYTHON
}
# groupe N: the keyboard's layout group N (from 0) becomes the active one,
# as a desktop's layout switcher does.
groupe() {
  python3 - "$1" <<'PYTHON'
import ctypes as c, sys
x = c.CDLL("libX11.so.6")
x.XOpenDisplay.restype = c.c_void_p
x.XkbLockGroup.argtypes = [c.c_void_p, c.c_uint, c.c_uint]
x.XSync.argtypes = [c.c_void_p, c.c_int]
d = x.XOpenDisplay(None)
sys.exit(0 if x.XkbLockGroup(d, 0x100, int(sys.argv[1])) and x.XSync(d, 0) == 1 else 1)
PYTHON
}
groupe_actif() { xset -q >/dev/null && [ "$(python3 -c '
import ctypes as c
x = c.CDLL("libX11.so.6"); x.XOpenDisplay.restype = c.c_void_p
class Etat(c.Structure):
    _fields_ = [("group", c.c_ubyte)] + [("r%d" % i, c.c_ubyte) for i in range(17)]
x.XkbGetState.argtypes = [c.c_void_p, c.c_uint, c.c_void_p]
d = x.XOpenDisplay(None); e = Etat(); x.XkbGetState(d, 0x100, c.byref(e)); print(e.group)')" = "$1" ]; }

# The keys of MAISON on each keyboard, by key code; Delete is 119.
AZERTY=(47 24 31 39 32 57)
BEPO=(48 38 40 45 27 47)

# The answer panel over the grid, the word on red in the entry row: found.
trouve() {
  capturer reponse
  couleur_est reponse 192 92 FFFFFF 2>/dev/null && couleur_est reponse 187 496 FF0000 2>/dev/null
}
pas_trouve() { ! trouve; }
# The grid up and its first row open for a try: keys struck before are lost.
grille_ouverte() {
  capturer plateau && couleur_est plateau 184 76 004080 2>/dev/null && rangee_ouverte plateau 1
}
rangee_suivante() { capturer plateau && rangee_ouverte plateau "$1" && saisie_vide plateau; }
suivant() { cliquer 412 292; attendre_que 5 grille_ouverte; }
au_plateau() {
  attendre_titre || return 1
  cliquer 752 527
  attendre_que 5 ecran_debut || return 1
  cliquer 752 527
  attendre_que 5 grille_ouverte
}
partie() {
  ecrire_perso MAISON && ecrire_data 2 6 600 4 1 || return 1
  lancer kadro
}

etape "an 800x600 X server" demarrer_affichage 800x600
etape "the programs and their files in a fresh folder" preparer_dossier "$BIN"
etape "layouts us,fr" setxkbmap -layout us,fr
etape "French chosen" groupe 1
etape "French is the active group" groupe_actif 1
etape "a match of MAISON alone" partie
etape "the board comes up" au_plateau
etape "MAISON struck on AZERTY keys, Delete after its I" frapper "${AZERTY[@]:0:3}" 119 "${AZERTY[@]:3}"
etape "the word is found" attendre_que 10 trouve
etape "OK, the next word" suivant
# Tab (key 23) is a key of the try: typed, it refuses it, and the keyboard
# stays with the board; Shift+Tab types nothing. Neither hands the keys to
# the setup screen behind the board.
etape "MA, Tab, ISO struck" frapper "${AZERTY[@]:0:2}" 23 "${AZERTY[@]:2:3}"
etape "the try is taken and refused: row 2 opens" attendre_que 10 rangee_suivante 2
etape "MA, Shift+Tab, ISON struck" frapper "${AZERTY[@]:0:2}" 50+23 "${AZERTY[@]:2}"
etape "the word is found" attendre_que 10 trouve
etape "OK, the next word" suivant
etape "Quitter on the board" cliquer 48 527
etape "Quitter on the setup screen" cliquer 48 527
etape "the title screen again" attendre_que 5 ecran_titre
etape "Quitter on the title screen" cliquer 48 527
etape "the game ends with code 0" attendre_fin 5 0

etape "English chosen before the game starts" groupe 0
etape "the match again" partie
etape "the board comes up" au_plateau
etape "French chosen while the game runs" groupe 1
etape "MAISON struck on AZERTY keys" frapper "${AZERTY[@]}"
etape "the word is found" attendre_que 10 trouve
etape "OK, the next word" suivant
etape "a bépo layout set while the game runs" setxkbmap fr bepo
etape "MAISON struck on bépo keys" frapper "${BEPO[@]}"
etape "the word is found" attendre_que 10 trouve
etape "OK, the next word" suivant
etape "a French layout set" setxkbmap fr
# MAIS, then the dead circumflex (key 34) and o give Ô, then N.
etape "MAISÔN struck with the dead circumflex" frapper "${AZERTY[@]:0:4}" 34 32 57
# Six letters taken and refused: the row is used up and the next one opens
# with nothing typed in it (a key that gave two characters would have left
# one there), and no answer shows.
etape "the try is taken and refused: row 2 opens" attendre_que 10 rangee_suivante 2
etape "the word is not found" pas_trouve
# AltGr (key 108) with o gives œ on the French layout: a letter of its own,
# refused, never a plain O.
etape "MAISœN struck with AltGr+o" frapper "${AZERTY[@]:0:4}" 108+32 57
etape "the try is taken and refused: row 3 opens" attendre_que 10 rangee_suivante 3
etape "the word is still not found" pas_trouve
# A compose sequence (the Menu key, 135, made the compose key), apostrophe
# (key 13 on AZERTY) and o give ó, refused too.
etape "the Menu key composes" setxkbmap fr -option compose:menu
etape "MAISóN struck with compose, apostrophe, o" frapper "${AZERTY[@]:0:4}" 135 13 32 57
etape "the try is taken and refused: row 4 opens" attendre_que 10 rangee_suivante 4
etape "the word is still not found" pas_trouve
etape "the program still runs" en_vie

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a window of a 1600 x 900 desktop, under each window manager
# given (openbox, xfwm4 and metacity by default): the stage has the
# manager's frame; Aide and Règlages come up captioned as themselves,
# belonging to the stage, movable, and still above it once Jouer has put
# another screen in it; F11 makes the stage cover its monitor, the game's
# screen centred on black, and F11 again gives
# the window back, the tool windows still above it; closing the
# stage through the manager ends the game with code 0.
# Usage: bash e2e_bureau.sh BIN_DIR [MANAGER...]
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"; shift
GESTIONNAIRES=("$@")
[ ${#GESTIONNAIRES[@]} -gt 0 ] || GESTIONNAIRES=(openbox xfwm4 metacity)

# demarrer_gestionnaire NAME: that manager runs the display and says so.
demarrer_gestionnaire() {
  case "$1" in
    openbox) openbox ;;
    # These two keep their settings on a session bus.
    xfwm4) dbus-run-session -- xfwm4 --compositor=off --sm-client-disable ;;
    metacity) dbus-run-session -- metacity --no-composite ;;
  esac >"$HARNAIS_ETAT/$1.log" 2>&1 &
  HARNAIS_AUTRES+=("$!")
  attendre_que 10 gere
}
gere() { xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# With a frame: the manager reparented the window and drew a title bar.
encadree() { xprop -id "$(scene)" _NET_FRAME_EXTENTS | awk -F', ' 'NF == 4 { exit !($3 > 0) } END { if (NF != 4) exit 1 }'; }
# appartient_a_la_scene REGEX: the window is transient for the stage.
appartient_a_la_scene() {
  local id
  id=$(xdotool search --onlyvisible --name "$1" | head -n 1)
  [ "$(xprop -id "$id" WM_TRANSIENT_FOR | awk '{ print $NF }')" = "$(printf '0x%x' "$(scene)")" ]
}
# au_dessus_de_la_scene REGEX: the window stands above the stage in the
# manager's stacking order, and is still visible.
au_dessus_de_la_scene() {
  local id pile s a
  id=$(xdotool search --onlyvisible --name "$1" | head -n 1)
  [ -n "$id" ] || return 1
  pile=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  s=$(tr ' ' '\n' <<<"$pile" | grep -n -x "$(printf '0x%x' "$(scene)")" | cut -d: -f1)
  a=$(tr ' ' '\n' <<<"$pile" | grep -n -x "$(printf '0x%x' "$id")" | cut -d: -f1)
  [ -n "$s" ] && [ -n "$a" ] && [ "$a" -gt "$s" ]
}
# deplacable REGEX: moved by 60 pixels, the window stands there.
deplacable() {
  local id x y x2 y2
  id=$(xdotool search --onlyvisible --name "$1" | head -n 1)
  read -r x y _ < <(cadre "$1"; echo)
  xdotool windowmove "$id" $((x + 60)) $((y + 60))
  attendre_que 3 bouge "$1" $((x + 60)) $((y + 60))
}
bouge() { local x y; read -r x y _ < <(cadre "$1"; echo); [ "$x" -ge $(($2 - 10)) ] && [ "$y" -ge $(($3 - 10)) ] && [ "$x" -le $(($2 + 10)) ]; }
# In full screen the stage covers the monitor and the game's screen stands
# in its middle, black around it.
plein_ecran() {
  taille_scene 1600x900 || return 1
  capturer_scene plein
  couleur_est plein 20 20 000000 && couleur_est plein 390 450 000000 &&
    ecran_est plein 47 31 reglages.gif 15 15
}
# The stage as a window: 800 x 600 drawn at the launcher's factor.
en_fenetre() { taille_scene "$(awk -v k="$(facteur)" 'BEGIN { printf "%dx%d", 800 * k, 600 * k }')"; }
touche_scene() { xdotool windowactivate --sync "$(scene)" 2>/dev/null; xdotool key --window "$(scene)" "$1"; }

etape "the programs in a fresh folder" preparer_dossier "$BIN"
for g in "${GESTIONNAIRES[@]}"; do
  echo "# $g"
  etape "a 1600x900 X server" demarrer_affichage 1600x900
  etape "$g manages it" demarrer_gestionnaire "$g"
  lancer_par_le_lanceur kadro
  etape "the title screen comes up" attendre_titre
  etape "its window is 800x600" taille_scene 800x600
  etape "the stage has $g's frame" encadree
  etape "Aide clicked" cliquer_scene 752 32
  etape "Aide shows, captioned Aide" attendre_fenetre '^Aide$' 5
  etape "its caption is exactly Aide" titre_exact '^Aide$' 'Aide'
  etape "it belongs to the stage" appartient_a_la_scene '^Aide$'
  etape "Jouer on the title screen" cliquer_scene 752 527
  etape "the setup screen shows" attendre_que 5 ecran_debut
  etape "Aide is still above the stage" au_dessus_de_la_scene '^Aide$'
  etape "Aide can be moved" deplacable '^Aide$'
  etape "Règlages clicked" cliquer_scene 48 32
  etape "Règlages shows" attendre_fenetre '^R.*glages$' 5
  etape "its caption is exactly Règlages" titre_exact '^R.*glages$' 'Règlages'
  etape "it belongs to the stage" appartient_a_la_scene '^R.*glages$'
  etape "it stands above the stage" au_dessus_de_la_scene '^R.*glages$'
  etape "Règlages can be moved" deplacable '^R.*glages$'
  etape "F11 on the stage" touche_scene F11
  etape "the stage covers the monitor, the screen centred on black" attendre_que 5 plein_ecran
  etape "F11 again" touche_scene F11
  etape "the stage is a window of the game's screen again" attendre_que 5 en_fenetre
  etape "with its frame" attendre_que 5 encadree
  etape "Règlages is still above it" au_dessus_de_la_scene '^R.*glages$'
  etape "Alt+Return on the stage" touche_scene alt+Return
  etape "full screen again" attendre_que 5 plein_ecran
  etape "the stage closed through $g" wmctrl -c KADRO
  etape "the game ends with code 0" attendre_fin 10 0
  harnais_fermer_bureau
done

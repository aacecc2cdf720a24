#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a window of a 1600 x 900 desktop, under each window manager
# given (openbox, xfwm4, metacity, icewm, fluxbox and mutter by default): the
# stage has the manager's frame; Aide and Règlages come up captioned as
# themselves, belonging to the stage, movable, and still above it once Jouer
# has put another screen in it; a box of Règlages stands centred on it; F11
# makes the stage cover its monitor, the game's screen drawn at 1.5, the
# largest factor that fits 900 rows, centred on black, Aide drawn whole at
# 1.5 too, Aide and Règlages at their places on the enlarged screen, and F11
# again gives the window back at factor 1, the tool windows still above it;
# Aide closed in the window and opened again in full screen is drawn whole
# at 1.5; minimised with Aide and Règlages open, the stage takes them with
# it and brings them back when it comes back; three more F11 round trips
# put the stage back exactly where it stood, frame and client; so does full
# screen asked and left through the manager; a close of Aide or Règlages
# through the manager does what their OK picture does; closing the stage
# through the manager ends the game with code 0.
# Usage: bash e2e_bureau.sh BIN_DIR [MANAGER...]
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"; shift
GESTIONNAIRES=("$@")
[ ${#GESTIONNAIRES[@]} -gt 0 ] || GESTIONNAIRES=(openbox xfwm4 metacity icewm fluxbox mutter)

# demarrer_gestionnaire NAME: that manager runs the display and says so.
demarrer_gestionnaire() {
  case "$1" in
    openbox) openbox ;;
    # These two keep their settings on a session bus.
    xfwm4) dbus-run-session -- xfwm4 --compositor=off --sm-client-disable ;;
    metacity) dbus-run-session -- metacity --no-composite ;;
    icewm) icewm ;;
    fluxbox) fluxbox ;;
    # A compositing manager, always.
    mutter) dbus-run-session -- mutter --x11 --replace --sm-disable ;;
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
# in its middle, drawn at 1.5 (1200 x 900), black around it: the setup
# screen's pictures of two far corners at their places at that factor.
FACTEUR_PLEIN=1.5
plein_ecran() {
  taille_scene 1600x900 || return 1
  capturer_scene plein
  couleur_est plein 20 20 000000 && couleur_est plein 190 450 000000 && couleur_est plein 1410 450 000000 &&
    HARNAIS_FACTEUR=$FACTEUR_PLEIN ecran_est plein 47 31 reglages.gif 15 15 &&
    HARNAIS_FACTEUR=$FACTEUR_PLEIN ecran_est plein 751 526 jouer.gif 15 15
}
# a_sa_place_plein_ecran REGEX X: the tool window's frame stands at the left
# side of its place on the game's screen drawn at 1.5 in full screen (its
# top depends on the manager's title bar), give or take a border.
a_sa_place_plein_ecran() {
  local x v
  read -r x _ < <(cadre "$1"; echo)
  read -r v _ < <(HARNAIS_FACTEUR=$FACTEUR_PLEIN sur_scene "$2" 0; echo)
  [ -n "$x" ] && [ -n "$v" ] || return 1
  [ "$x" -ge $((v - 10)) ] && [ "$x" -le $((v + 10)) ] || { echo "  frame at x $x, its place at $v" >&2; return 1; }
}
# cliquer_plein_ecran X Y: a click at a place of the game's screen in full screen.
cliquer_plein_ecran() { HARNAIS_FACTEUR=$FACTEUR_PLEIN cliquer_scene "$1" "$2"; }
# aide_entiere K: Aide is drawn whole at factor K: its client area is its
# 660 x 430 times K (give or take a pixel), and its OK picture, near its bottom, shows at its place
# (Aide raised first: Règlages may stand over it).
aide_entiere() {
  local id
  id=$(xdotool search --onlyvisible --name '^Aide$' 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  xdotool windowraise "$id" 2>/dev/null
  # A manager may round the size to a pixel more (icewm to a pixel less).
  xdotool getwindowgeometry "$id" | awk -v k="$1" '/Geometry:/ { split($2, t, "x")
    d = t[1] - 660 * k; e = t[2] - 430 * k; ok = d >= -1 && d <= 1 && e >= -1 && e <= 1 }
    END { if (!ok) print "  Aide " t[1] "x" t[2] > "/dev/stderr"; exit !ok }' || return 1
  import -window "$id" "$HARNAIS_DOSSIER/aide.png" 2>/dev/null || return 1
  pixel_comme aide $(awk -v k="$1" 'BEGIN { printf "%d %d", 108 * k, 340 * k }') ok.gif 20 20 24
}
# fermer_aide K: a click on Aide's OK picture, Aide drawn at factor K.
fermer_aide() {
  local id x y
  id=$(xdotool search --onlyvisible --name '^Aide$' 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  read -r x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }')
  xdotool mousemove $(awk -v k="$1" -v x="$x" -v y="$y" 'BEGIN { printf "%d %d", x + 108 * k, y + 340 * k }') click 1
}
# The stage as a window: 800 x 600 drawn at the launcher's factor.
en_fenetre() { taille_scene "$(awk -v k="$(facteur)" 'BEGIN { printf "%dx%d", 800 * k, 600 * k }')"; }
# place_scene: "X Y W H" of the stage's client area and of its frame.
place_scene() { echo "$(zone_client "$(scene)") $(cadre '^KADRO$')"; }
# place_stable: place_scene once the stage stands still (two readings
# 0.3 s apart agree), within 5 s.
place_stable() {
  local a b i
  a=$(place_scene)
  for i in $(seq 16); do
    sleep 0.3
    b=$(place_scene)
    [ "$a" = "$b" ] && { echo "$b"; return 0; }
    a=$b
  done
  echo "$b"
}
# meme_place PLACE: the stage stands exactly there again.
meme_place() { local vu; vu=$(place_scene); [ "$vu" = "$1" ] || { echo "  now $vu, before $1" >&2; return 1; }; }
# visible ID: the window is mapped and shown.
# visible ID: the window shows: mapped, and not minimised (mutter keeps a
# minimised window mapped, and only its compositor hides it).
visible() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' &&
    ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'
}
# tout_cache IDS...: none of the windows shows.
tout_cache() { local id; for id in "$@"; do ! visible "$id" || return 1; done; }
tout_visible() { local id; for id in "$@"; do visible "$id" || return 1; done; }
# cache_une_seconde IDS...: hidden now and a second later.
cache_une_seconde() { tout_cache "$@" && sleep 1 && tout_cache "$@"; }
# allers_retours N: N round trips through full screen with F11, each one
# settled before the next.
allers_retours() {
  local i
  for ((i = 1; i <= $1; i++)); do
    frapper_scene F11 && attendre_que 5 plein_ecran ||
      { echo "  round trip $i: no full screen ($(etat_scene))" >&2; return 1; }
    frapper_scene F11 && attendre_que 5 en_fenetre ||
      { echo "  round trip $i: no window back ($(etat_scene))" >&2; return 1; }
    sleep 0.5
  done
}
# cliquer_dans REGEX X Y: a click at that place of the window's client area.
cliquer_dans() {
  local x y
  read -r x y _ < <(zone_client "$(xdotool search --onlyvisible --name "$1" | head -n 1)"; echo)
  [ -n "$x" ] && cliquer $((x + $2)) $((y + $3))
}
# boite_centree REGEX: the box stands centred on the window whose title
# matches, client area on client area, give or take a border.
boite_centree() {
  local b w bx by bl bh wx wy wl wh dx dy
  b=$(xdotool search --onlyvisible --name '^SOLBRA$' | head -n 1)
  w=$(xdotool search --onlyvisible --name "$1" | head -n 1)
  [ -n "$b" ] && [ -n "$w" ] || return 1
  read -r bx by bl bh < <(zone_client "$b"; echo)
  read -r wx wy wl wh < <(zone_client "$w"; echo)
  dx=$(( bx + bl / 2 - wx - wl / 2 )); dy=$(( by + bh / 2 - wy - wh / 2 ))
  echo "  box centre off by $dx,$dy" >&2
  [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ]
}

# fermer_boite: Return struck on the box once it holds the keyboard; it goes.
# The key is struck on whatever holds the keyboard, not sent to the box: the
# box goes at the press, and xdotool, finding no window for the release,
# would leave Return down on the server, where the next Return struck is
# taken for a key already down and never sent.
fermer_boite() {
  local b
  b=$(xdotool search --onlyvisible --name '^SOLBRA$' | head -n 1)
  [ -n "$b" ] || return 0
  au_clavier "$b" && xdotool key Return
  attendre_disparition '^SOLBRA$' 1
}

# noter_place: avant_f11 is where the stage stands, once it stands still.
noter_place() { avant_f11=$(place_stable) && [ -n "$avant_f11" ]; }
# etat_scene: the stage's size, state and focus, said when a toggle fails.
etat_scene() {
  echo "$(xdotool getwindowgeometry "$(scene)" | sed -n 's/ *Geometry: //p')" \
    "$(xprop -id "$(scene)" _NET_WM_STATE 2>/dev/null | sed 's/.*= *//')" \
    "focus $(xdotool getwindowfocus 2>/dev/null) stage $(scene)"
}

etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "a personal dictionary of no word" ecrire_perso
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
  etape "it advertises no minimise, maximise or close" boutons_du_cadre '^Aide$' 0 0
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
  # Perso holds no word: its OK says so in a box.
  etape "Perso chosen in Règlages" cliquer_dans '^R.*glages$' 272 168
  etape "its OK clicked" cliquer_dans '^R.*glages$' 400 371
  etape "a box shows" attendre_fenetre '^SOLBRA$' 5
  etape "centred on Règlages" attendre_que 3 boite_centree '^R.*glages$'
  etape "the box closed by Return, and gone" attendre_que 5 fermer_boite
  etape "Facile chosen again" cliquer_dans '^R.*glages$' 272 48
  etape "the stage stands still" noter_place
  etape "F11 on the stage" frapper_scene F11
  etape "the stage covers the monitor, the screen at 1.5 centred on black" attendre_que 5 plein_ecran
  etape "Aide, opened before, is drawn whole at 1.5" attendre_que 5 aide_entiere $FACTEUR_PLEIN
  etape "Aide stands at its place on the enlarged screen" attendre_que 5 a_sa_place_plein_ecran '^Aide$' 44
  etape "Règlages stands at its place on the enlarged screen" attendre_que 5 a_sa_place_plein_ecran '^R.*glages$' 138
  etape "F11 again" frapper_scene F11
  etape "the stage is a window of the game's screen again" attendre_que 5 en_fenetre
  etape "with its frame" attendre_que 5 encadree
  etape "Règlages is still above it" au_dessus_de_la_scene '^R.*glages$'
  etape "Aide is drawn whole at 1 again" attendre_que 5 aide_entiere 1
  etape "back exactly where it stood" attendre_que 5 meme_place "$avant_f11"
  ids=("$(scene)" "$(xdotool search --onlyvisible --name '^Aide$' | head -n 1)" "$(xdotool search --onlyvisible --name '^R.*glages$' | head -n 1)")
  etape "the stage minimised, Aide and Règlages open" xdotool windowminimize "${ids[0]}"
  etape "the stage, Aide and Règlages go, and stay gone" attendre_que 5 cache_une_seconde "${ids[@]}"
  etape "the stage brought back" wmctrl -i -a "${ids[0]}"
  etape "the stage, Aide and Règlages come back" attendre_que 5 tout_visible "${ids[@]}"
  etape "Règlages is above the stage" attendre_que 5 au_dessus_de_la_scene '^R.*glages$'
  etape "the stage stands still" noter_place
  etape "three more F11 round trips" allers_retours 3
  etape "back exactly where it stood" attendre_que 5 meme_place "$avant_f11"
  # Full screen asked through the manager is F11's. metacity and mutter
  # refuse it to a window of fixed size, so there the stage stays as it is.
  if [ "$g" != metacity ] && [ "$g" != mutter ]; then
    etape "full screen asked through $g" wmctrl -i -r "$(scene)" -b add,fullscreen
    etape "the stage covers the monitor, the screen at 1.5 centred on black" attendre_que 5 plein_ecran
    etape "full screen left through $g" wmctrl -i -r "$(scene)" -b remove,fullscreen
    etape "the stage is a window of the game's screen again" attendre_que 5 en_fenetre
    etape "back exactly where it stood" attendre_que 5 meme_place "$avant_f11"
  fi
  etape "Aide raised, drawn whole at 1" attendre_que 5 aide_entiere 1
  etape "Aide closed through its OK" fermer_aide 1
  etape "Aide goes" attendre_disparition '^Aide$' 5
  etape "Alt+Return on the stage" frapper_scene alt+Return
  etape "full screen again" attendre_que 5 plein_ecran
  etape "Aide clicked in full screen" cliquer_plein_ecran 752 32
  etape "Aide, hidden at the toggle, shows drawn whole at 1.5" attendre_que 5 aide_entiere $FACTEUR_PLEIN
  # The tool windows advertise no close, but some managers draw one all the
  # same, and any of them passes on a close asked by a pager: it does what
  # their OK picture does.
  for outil in '^Aide$' '^R.*glages$'; do
    etape "$outil closed through $g" wmctrl -i -c "$(xdotool search --onlyvisible --name "$outil" | head -n 1)"
    etape "it goes" attendre_disparition "$outil" 5
    etape "the game goes on" en_vie
  done
  etape "the stage closed through $g" wmctrl -c KADRO
  etape "the game ends with code 0" attendre_fin 10 0
  harnais_fermer_bureau
done

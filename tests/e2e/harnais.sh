# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the end-to-end checks of the real programs under Xvfb. Sourced
# by tests/e2e/e2e_*.sh; each check of a script is one line:
#   etape "the title screen comes up" attendre_fenetre '^KADRO' 20
# A failing step prints what it waited for and ends the script non-zero.

HARNAIS_SOURCES="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
HARNAIS_DOSSIER=""
HARNAIS_ETAT="$(mktemp -d)"
HARNAIS_XVFB=""
HARNAIS_PID=""
HARNAIS_CODE=""
HARNAIS_NUMERO=0
# Given no window (a window looked for and not found), xwininfo and import
# wait for a click on one, for ever: here they fail at once instead.
xwininfo() {
  [ "${1:-}" = -id ] && [ -z "${2:-}" ] && { echo "  xwininfo: no window" >&2; return 1; }
  command xwininfo "$@"
}
import() {
  local a prec=""
  for a in "$@"; do
    [ "$prec" = -window ] && [ -z "$a" ] && { echo "  import: no window" >&2; return 1; }
    prec=$a
  done
  command import "$@"
}

# What else a script started (a desktop's server, its window manager, a
# compositor): ended last first when the script ends.
HARNAIS_AUTRES=()

harnais_nettoyer() {
  [ -n "$HARNAIS_LENTE_NOM" ] && echo "# slowest step: $HARNAIS_LENTE ms ($HARNAIS_LENTE_NOM)"
  if [ -n "$HARNAIS_PID" ] && kill -0 "$HARNAIS_PID" 2>/dev/null; then kill "$HARNAIS_PID" 2>/dev/null || true; fi
  local i
  for ((i = ${#HARNAIS_AUTRES[@]} - 1; i >= 0; i--)); do
    kill "${HARNAIS_AUTRES[$i]}" 2>/dev/null || true
    wait "${HARNAIS_AUTRES[$i]}" 2>/dev/null || true
  done
  if [ -n "$HARNAIS_XVFB" ]; then
    kill "$HARNAIS_XVFB" 2>/dev/null || true
    # A server still dying would meet the next run's.
    wait "$HARNAIS_XVFB" 2>/dev/null || true
  fi
  if [ -n "$HARNAIS_DOSSIER" ]; then rm -rf "$HARNAIS_DOSSIER"; fi
  rm -rf "$HARNAIS_ETAT"
}
trap harnais_nettoyer EXIT

# harnais_fermer_bureau: the X server and all that runs on it end, so that a
# script can start another one.
harnais_fermer_bureau() {
  local i
  for ((i = ${#HARNAIS_AUTRES[@]} - 1; i >= 0; i--)); do
    kill "${HARNAIS_AUTRES[$i]}" 2>/dev/null || true
    wait "${HARNAIS_AUTRES[$i]}" 2>/dev/null || true
  done
  HARNAIS_AUTRES=()
  if [ -n "$HARNAIS_XVFB" ]; then
    kill "$HARNAIS_XVFB" 2>/dev/null || true
    wait "$HARNAIS_XVFB" 2>/dev/null || true
  fi
  HARNAIS_XVFB=""
}

echec() {
  echo "ÉCHEC: $*" >&2
  if [ -n "$HARNAIS_DOSSIER" ] && [ -n "${DISPLAY:-}" ]; then
    import -window root "$HARNAIS_DOSSIER/echec.png" 2>/dev/null &&
      cp "$HARNAIS_DOSSIER/echec.png" "${TMPDIR:-/tmp}/e2e_echec_$$.png" &&
      echo "screen at the failure: ${TMPDIR:-/tmp}/e2e_echec_$$.png" >&2
  fi
  exit 1
}

# Every step ends within HARNAIS_LIMITE seconds (120 unless told): past
# it, what the step runs is ended, the step fails saying what it waited for,
# and the script ends.
HARNAIS_LIMITE="${HARNAIS_LIMITE:-120}"
HARNAIS_LENTE=0
HARNAIS_LENTE_NOM=""
trap 'exit 1' TERM

# etape DESCRIPTION COMMAND ARGS...: runs one check and says so.
etape() {
  local description="$1"; shift
  HARNAIS_NUMERO=$((HARNAIS_NUMERO + 1))
  local debut garde duree
  debut=$(date +%s%N)
  # The watchdog, a process group of its own: it says so, has the script
  # end, and ends what the step waits on (a program, a server), so that the
  # script gets to end. Killed whole once the step is over.
  # The script's whole tree is ended, not only its children: a step may
  # wait on a command substitution, whose commands are its grandchildren.
  setsid bash -c 'sleep "$1" </dev/null >/dev/null 2>&1
    echo "ÉCHEC: $3: not done within $1 s" >&2
    descendants() { local c; for c in $(pgrep -P "$1"); do [ "$c" = "$$" ] || { descendants "$c"; echo "$c"; }; done; }
    enfants=$(descendants "$2")
    [ -n "$enfants" ] && ps -o pid=,stat=,etimes=,args= -p "$(echo $enfants | tr " " ,)" 2>/dev/null | sed "s/^/  waiting on: /" >&2
    kill -TERM "$2" $enfants 2>/dev/null' \
    _ "$HARNAIS_LIMITE" "$$" "$HARNAIS_NUMERO - $description ($*)" &
  garde=$!
  if "$@"; then
    kill -KILL -- "-$garde" "$garde" 2>/dev/null; wait "$garde" 2>/dev/null
    duree=$(( ($(date +%s%N) - debut) / 1000000 ))
    if [ "$duree" -gt "$HARNAIS_LENTE" ]; then HARNAIS_LENTE=$duree; HARNAIS_LENTE_NOM="$HARNAIS_NUMERO - $description"; fi
    echo "ok $HARNAIS_NUMERO - $description"
  else
    kill -KILL -- "-$garde" "$garde" 2>/dev/null; wait "$garde" 2>/dev/null
    echec "$HARNAIS_NUMERO - $description ($*)"
  fi
}

# demarrer_affichage [WxH [DEPTH]]: a private X server on a free display
# number, of 24 bits a pixel unless told.
# The server picks the number itself (-displayfd): it takes the first one
# whose lock file and sockets it can all have, the abstract socket included,
# so that a server of another mount namespace, whose lock file and socket
# file this one cannot see, is never taken for a free display, nor answers
# in this server's stead. It writes the number once it listens.
demarrer_affichage() {
  local taille="${1:-800x600}" profondeur="${2:-24}" i n=""
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  rm -f "$HARNAIS_ETAT/affichage"
  Xvfb -displayfd 3 -screen 0 "${taille}x${profondeur}" -nolisten tcp -noreset \
    3>"$HARNAIS_ETAT/affichage" >"$HARNAIS_ETAT/xvfb.log" 2>&1 &
  HARNAIS_XVFB=$!
  for i in $(seq 100); do
    n=$(head -n 1 "$HARNAIS_ETAT/affichage" 2>/dev/null)
    [ -n "$n" ] && break
    kill -0 "$HARNAIS_XVFB" 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$n" ]; then
    export DISPLAY=":$n"
    for i in $(seq 100); do
      kill -0 "$HARNAIS_XVFB" 2>/dev/null || break
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
  fi
  kill "$HARNAIS_XVFB" 2>/dev/null; wait "$HARNAIS_XVFB" 2>/dev/null
  HARNAIS_XVFB=""
  cat "$HARNAIS_ETAT/xvfb.log" >&2
  return 1
}

# preparer_dossier BIN_DIR: the programs and their files in a fresh folder,
# so that a run never touches the build's own data and perso.
preparer_dossier() {
  local bin="$1" f
  HARNAIS_DOSSIER="$(mktemp -d)"
  for f in kadro editeur mots data perso; do
    [ -e "$bin/$f" ] && cp "$bin/$f" "$HARNAIS_DOSSIER/"
  done
  [ -x "$HARNAIS_DOSSIER/kadro" ]
}

# lancer PROGRAM: starts a program of the folder in the background.
lancer() {
  HARNAIS_CODE=""
  SDL_AUDIODRIVER=dummy "$HARNAIS_DOSSIER/$1" >"$HARNAIS_DOSSIER/$1.log" 2>&1 &
  HARNAIS_PID=$!
}

# attendre_fenetre REGEX [SECONDS]: a visible window whose title matches.
attendre_fenetre() {
  local motif="$1" limite=$(( ${2:-10} * 10 )) i
  for i in $(seq "$limite"); do
    xdotool search --onlyvisible --name "$motif" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# attendre_disparition REGEX [SECONDS]: no window whose title matches any more.
attendre_disparition() {
  local motif="$1" limite=$(( ${2:-10} * 10 )) i
  for i in $(seq "$limite"); do
    xdotool search --onlyvisible --name "$motif" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# titre_exact REGEX TITLE: a visible window found by REGEX carries exactly
# TITLE as its caption (_NET_WM_NAME), with nothing added to it.
titre_exact() {
  local id vus=""
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    local vu
    vu="$(xprop -id "$id" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')"
    [ "$vu" = "$2" ] && return 0
    vus+=" \"$vu\""
  done
  echo "  captions seen:$vus" >&2
  return 1
}

# capturer NAME: a picture of the whole screen, NAME.png in the folder.
capturer() { import -window root "$HARNAIS_DOSSIER/$1.png"; }

# pixel NAME X Y: the colour of a pixel of a capture (or of a picture path) as "R G B".
pixel() {
  local image="$1"
  [ -f "$image" ] || image="$HARNAIS_DOSSIER/$1.png"
  convert "$image" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# pixel_comme NAME X Y PICTURE PX PY [TOLERANCE]: the screen shows at X,Y the
# pixel PX,PY of one of the game's pictures (JPEG decoders differ a little).
pixel_comme() {
  local tolerance="${7:-16}" a b
  read -r -a a <<<"$(pixel "$1" "$2" "$3")"
  read -r -a b <<<"$(pixel "$HARNAIS_SOURCES/assets/$4" "$5" "$6")"
  local k
  for k in 0 1 2; do
    local d=$(( ${a[$k]} - ${b[$k]} ))
    [ "${d#-}" -le "$tolerance" ] || { echo "  screen ${a[*]}, picture ${b[*]}" >&2; return 1; }
  done
}

# zone_non_noire NAME X Y W H: something is drawn in that area.
zone_non_noire() {
  local max
  max=$(convert "$HARNAIS_DOSSIER/$1.png" -crop "$4x$5+$2+$3" +repage -format '%[fx:maxima]' info:)
  awk -v m="$max" 'BEGIN { exit !(m > 0.1) }'
}

# zones_differentes NAME1 NAME2 X Y W H: the area changed between two captures.
zones_differentes() {
  local n
  n=$(compare -metric AE \
        <(convert "$HARNAIS_DOSSIER/$1.png" -crop "$5x$6+$3+$4" +repage png:-) \
        <(convert "$HARNAIS_DOSSIER/$2.png" -crop "$5x$6+$3+$4" +repage png:-) null: 2>&1 || true)
  n=${n%% *}
  awk -v n="$n" 'BEGIN { exit !(n > 0) }'
}

# cliquer X Y: a left click at a place of the screen.
cliquer() { xdotool mousemove "$1" "$2" click 1; }

# survoler X Y: the pointer moves there.
survoler() { xdotool mousemove "$1" "$2"; }

# attendre SECONDS
attendre() { sleep "$1"; }

# attendre_fin SECONDS [CODE]: the program ended within that time with that code.
attendre_fin() {
  local limite=$(( $(awk -v s="$1" 'BEGIN { print int(s * 20) }') )) i
  for i in $(seq "$limite"); do
    if ! kill -0 "$HARNAIS_PID" 2>/dev/null; then
      wait "$HARNAIS_PID"; HARNAIS_CODE=$?
      HARNAIS_PID=""
      [ "$HARNAIS_CODE" -eq "${2:-0}" ] || { echo "  exit code $HARNAIS_CODE" >&2; return 1; }
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# en_vie: the program still runs.
en_vie() { [ -n "$HARNAIS_PID" ] && kill -0 "$HARNAIS_PID" 2>/dev/null; }

# ecrire_data SON LETTRES INTERVALLE NIVEAU PERSO: the folder's `data` with
# these five settings, little-endian, and its 20 other bytes zero.
ecrire_data() {
  local v octets=""
  for v in "$@"; do
    octets+=$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)))
  done
  { printf "$octets"; head -c 20 /dev/zero; } >"$HARNAIS_DOSSIER/data"
  [ "$(stat -c %s "$HARNAIS_DOSSIER/data")" -eq 40 ]
}

# ecrire_perso WORD...: the folder's `perso` holding these words, CR LF ended.
ecrire_perso() {
  local m
  { printf '%d\r\n' "$#"; for m in "$@"; do printf '%s\r\n' "$m"; done; } >"$HARNAIS_DOSSIER/perso"
}

# couleur_est NAME X Y RRGGBB: the pixel of a capture is exactly that colour.
couleur_est() {
  local vu attendu
  vu="$(pixel "$1" "$2" "$3")"
  attendu="$(printf '%d %d %d' "0x${4:0:2}" "0x${4:2:2}" "0x${4:4:2}")"
  [ "$vu" = "$attendu" ] || { echo "  at $2,$3: $vu, expected $attendu (#$4)" >&2; return 1; }
}

# taper TEXT: keys typed into the window that has the keyboard.
taper() { xdotool type --delay 60 "$1"; }

# --- Desktops of several monitors, and the launcher on them ---

# demarrer_bureau HEAD...: the X server of DISPLAY, large enough to hold
# them, shows monitors at these places ("WxH+X+Y", the first one primary),
# as RandR monitors, with openbox managing it.
demarrer_bureau() {
  local i=0 t l h
  for t in "$@"; do
    l=${t%%x*}; h=${t#*x}; h=${h%%+*}
    # The first monitor takes the server's own output, so that no monitor of
    # the whole screen stays beside them.
    xrandr --setmonitor "kadro-$i" "$l/$((l * 254 / 960))x$h/$((h * 254 / 960))+${t#*+}" \
      "$([ $i -eq 0 ] && echo screen || echo none)" >/dev/null 2>&1 || return 1
    i=$((i + 1))
  done
  demarrer_openbox
}

# demarrer_openbox: openbox manages DISPLAY and has published its work area.
demarrer_openbox() {
  local i
  openbox >"$HARNAIS_ETAT/openbox.log" 2>&1 &
  HARNAIS_AUTRES+=("$!")
  for i in $(seq 100); do
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = ' && return 0
    sleep 0.1
  done
  return 1
}

# tete N: "W H X Y" of head N (from 0) of DISPLAY, or of its whole screen
# when it reports no head.
tete() {
  local t
  t=$(xdpyinfo -ext XINERAMA 2>/dev/null | awk -v n="$1" '$1 == "head" && $2 == "#" n ":" {
        split($3, t, "x"); split($5, o, ","); print t[1], t[2], o[1], o[2] }')
  [ -n "$t" ] || t=$(xdpyinfo | awk '/dimensions:/ && !vu { split($2, t, "x"); print t[1], t[2], 0, 0; vu = 1 }')
  echo "$t"
}

# zone_client ID: "X Y W H" of that window's client area.
zone_client() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { l = $2 } /Height:/ { h = $2 } END { print x, y, l, h }'
}

# cadre REGEX: "X Y W H" of the visible window whose title matches, frame
# included (the window manager's _NET_FRAME_EXTENTS around its client area).
cadre() {
  local id x y l h g d hb bas
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  read -r x y l h < <(zone_client "$id")
  read -r g d hb bas < <(xprop -id "$id" _NET_FRAME_EXTENTS | awk -F' = ' 'NF == 2 { gsub(",", ""); print $2 }'; echo)
  echo "$((x - ${g:-0})) $((y - ${hb:-0})) $((l + ${g:-0} + ${d:-0})) $((h + ${hb:-0} + ${bas:-0}))"
}

# sur_la_tete REGEX N: the window whose title matches lies wholly on head N.
sur_la_tete() {
  local x y l h tl th tx ty
  read -r x y l h < <(cadre "$1"; echo)
  read -r tl th tx ty < <(tete "$2")
  echo "  window ${l}x${h}+${x}+${y}, head $2 ${tl}x${th}+${tx}+${ty}" >&2
  [ -n "$x" ] && [ "$x" -ge "$tx" ] && [ "$y" -ge "$ty" ] &&
    [ $((x + l)) -le $((tx + tl)) ] && [ $((y + h)) -le $((ty + th)) ]
}

# lancer_par_le_lanceur PROGRAM [VAR=VALUE...]: a program of the folder
# started by tools/lancer.sh with these variables (KADRO_ECHELLE only if
# given), its messages in HARNAIS_ETAT/lanceur.log.
lancer_par_le_lanceur() {
  local programme="$1"; shift
  HARNAIS_CODE=""
  env -u KADRO_ECHELLE SDL_AUDIODRIVER=dummy "$@" "$HARNAIS_SOURCES/tools/lancer.sh" "$HARNAIS_DOSSIER/$programme" \
    >"$HARNAIS_ETAT/lanceur.log" 2>&1 &
  HARNAIS_PID=$!
}

# --- The game's stage: its window on the desktop, and places in it ---

# The factor the game draws at: HARNAIS_FACTEUR when a check knows better
# (full screen), else what the launcher said, else 1.
facteur() {
  [ -n "${HARNAIS_FACTEUR:-}" ] && { echo "$HARNAIS_FACTEUR"; return; }
  local k
  k=$(sed -n 's/^kadro at factor \([0-9.]*\) .*/\1/p' "$HARNAIS_ETAT/lanceur.log" 2>/dev/null)
  echo "${k:-1}"
}

# scene: the stage's window id.
scene() { xdotool search --onlyvisible --name '^KADRO$' 2>/dev/null | head -n 1; }

# origine_scene: "X Y" of the stage's 800 x 600 area on the desktop: the
# window's client area, where a full-screen stage centres it.
origine_scene() {
  local id k
  id=$(scene)
  [ -n "$id" ] || return 1
  k=$(facteur)
  xwininfo -id "$id" | awk -v k="$k" '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { l = $2 } /Height:/ { h = $2 }
    END { printf "%d %d\n", x + int((l - int(800 * k + 0.5)) / 2), y + int((h - int(600 * k + 0.5)) / 2) }'
}

# sur_scene X Y: "X Y" on the desktop of a place of the game's screen.
sur_scene() {
  local o
  o=$(origine_scene) || return 1
  awk -v o="$o" -v k="$(facteur)" -v x="$1" -v y="$2" 'BEGIN { split(o, a, " "); printf "%d %d\n", a[1] + x * k, a[2] + y * k }'
}

# cliquer_scene X Y: a click at a place of the game's screen.
cliquer_scene() {
  local p
  p=$(sur_scene "$1" "$2") || return 1
  # The stage may go away with the game, under xdotool's feet.
  xdotool mousemove $p click 1 2>/dev/null
  true
}

# dans_scene X Y: "X Y" in the stage's window of a place of the game's screen.
dans_scene() {
  local id
  id=$(scene)
  [ -n "$id" ] || return 1
  xwininfo -id "$id" | awk -v k="$(facteur)" -v x="$1" -v y="$2" '/Width:/ { l = $2 } /Height:/ { h = $2 }
    END { printf "%d %d\n", int((l - int(800 * k + 0.5)) / 2) + x * k, int((h - int(600 * k + 0.5)) / 2) + y * k }'
}

# capturer_scene NAME: a picture of the stage's window alone (a Wayland
# session gives no picture of the whole screen).
capturer_scene() { import -window "$(scene)" "$HARNAIS_DOSSIER/$1.png" 2>/dev/null; }

# ecran_est NAME X Y PICTURE PX PY: a capture of the stage shows, at a place
# of the game's screen, the pixel PX,PY of one of the game's pictures.
ecran_est() {
  local p
  p=$(dans_scene "$2" "$3") || return 1
  pixel_comme "$1" $p "$4" "$5" "$6" 24
}

# The screens, told by what only they show: the title screen's background
# picture left of the others' (at 97,0 against 104,0), with its Jouer
# picture, shown once the words are read; the setup screen's settings
# picture (at 32,16).
ecran_titre() {
  capturer_scene ecran && ecran_est ecran 100 300 fond.jpg 3 300 2>/dev/null &&
    ecran_est ecran 751 526 jouer.gif 15 15 2>/dev/null
}
ecran_debut() { capturer_scene ecran && ecran_est ecran 47 31 reglages.gif 15 15 2>/dev/null; }

# rangee_ouverte NAME ROW: in a capture of the 6-letter board on an 800x600
# screen, that row waits for a try: its cells plain, and the dot of an
# unknown letter in its second cell. A row only shows its dots once the game
# takes the keys for it; keys struck before are lost, as for a player.
rangee_ouverte() {
  local y=$((72 + 8 + 80 * ($2 - 1)))
  couleur_est "$1" $((180 + 8 + 72 + 5)) $((y + 5)) 8080FF 2>/dev/null &&
    couleur_est "$1" $((180 + 8 + 72 + 34)) $((y + 53)) FFFFFF 2>/dev/null
}

# saisie_vide NAME: in that capture of the 6-letter board on an 800x600
# screen, the entry row's first cell holds no letter (one plain colour).
saisie_vide() { [ "$(convert "$HARNAIS_DOSSIER/$1.png" -crop 50x50+195+500 -format %k info:)" = 1 ]; }

# attendre_que SECONDS COMMAND...: polls a check until it holds.
attendre_que() {
  local limite=$(( $1 * 5 )) i; shift
  for i in $(seq "$limite"); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# attendre_titre [SECONDS]: the stage shows the title screen, the splash over.
attendre_titre() { attendre_fenetre '^KADRO$' "${1:-30}" && attendre_que "${1:-30}" ecran_titre; }

# frapper_scene KEY: the key struck on the stage as a keyboard strikes it,
# once the stage holds the keyboard. Not sent to the window: xdotool then
# chooses between the server's keyboard and a message to the window at each
# press and each release, by where the keyboard is at that moment; a key
# that toggles full screen moves it, and the press went to the server, the
# release as a message: the server kept the key down and repeated it.
frapper_scene() {
  local s
  s=$(scene)
  [ -n "$s" ] || { echo "  no stage" >&2; return 1; }
  attendre_que 5 au_clavier "$s" ||
    { echo "  the stage never held the keyboard (focus $(xdotool getwindowfocus 2>/dev/null))" >&2; return 1; }
  xdotool key "$1"
}
# au_clavier ID: the window holds the keyboard (two readings 0.1 s apart: a
# manager may leave it to no window a moment after saying the window is
# active); else it is asked for, through the manager when there is one.
au_clavier() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && sleep 0.1 &&
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    timeout 3 xdotool windowactivate --sync "$1"
  else
    timeout 3 xdotool windowfocus --sync "$1"
  fi >/dev/null 2>&1
  return 1
}

# centree_sur_la_tete REGEX N: the window whose title matches has its centre
# within 20 pixels of head N's centre (its title bar may push it up a little).
centree_sur_la_tete() {
  local x y l h tl th tx ty
  read -r x y l h < <(cadre "$1"; echo)
  read -r tl th tx ty < <(tete "$2")
  [ -n "$x" ] || return 1
  awk -v a=$((2 * x + l)) -v b=$((2 * tx + tl)) -v c=$((2 * y + h)) -v d=$((2 * ty + th)) \
    'BEGIN { exit !((a - b) ^ 2 <= 1600 && (c - d) ^ 2 <= 1600) }'
}

# taille_scene WxH: the stage's client area is of that size.
taille_scene() { xdotool getwindowgeometry "$(scene)" | grep -q "Geometry: $1\$"; }

# fermer_par_le_bureau REGEX: asks the window whose title matches to close,
# as a window manager's close button does (WM_DELETE_WINDOW).
fermer_par_le_bureau() {
  local id
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  python3 - "$id" <<'PYTHON'
import ctypes as c, sys
x = c.CDLL("libX11.so.6")
x.XOpenDisplay.restype = c.c_void_p
x.XInternAtom.restype = c.c_ulong
x.XInternAtom.argtypes = [c.c_void_p, c.c_char_p, c.c_int]
x.XSendEvent.argtypes = [c.c_void_p, c.c_ulong, c.c_int, c.c_long, c.c_void_p]
x.XFlush.argtypes = [c.c_void_p]
class Message(c.Structure):
    _fields_ = [("type", c.c_int), ("serial", c.c_ulong), ("send_event", c.c_int), ("display", c.c_void_p),
                ("window", c.c_ulong), ("message_type", c.c_ulong), ("format", c.c_int), ("l", c.c_long * 5)]
class Evenement(c.Union):
    _fields_ = [("xclient", Message), ("pad", c.c_long * 24)]
d = x.XOpenDisplay(None)
e = Evenement()
e.xclient.type = 33  # ClientMessage
e.xclient.window = int(sys.argv[1])
e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.xclient.format = 32
e.xclient.l[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
sys.exit(0 if x.XSendEvent(d, e.xclient.window, 0, 0, c.byref(e)) and x.XFlush(d) else 1)
PYTHON
}

# fonctions_du_cadre REGEX: the functions (move, resize, minimise, maximise,
# close) the window whose title matches advertises to the window manager
# (_MOTIF_WM_HINTS), as a number; all of them when it says nothing.
fonctions_du_cadre() {
  local id valeurs drapeaux fonctions
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  # xprop writes the numbers in decimal (Debian 12) or in hexadecimal
  # (Debian 13): bash reads both.
  valeurs=$(xprop -id "$id" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS([^)]*) = //p' | tr -d ' ')
  IFS=, read -r drapeaux fonctions _ <<<"$valeurs"
  if [ -n "$fonctions" ] && (( drapeaux & 1 )); then echo $(( fonctions )); else echo 63; fi
}
# boutons_du_cadre REGEX MINIMISE CLOSE: the window advertises minimise and
# close (1) or not (0), and never maximise: it keeps its size.
boutons_du_cadre() {
  local f
  f=$(fonctions_du_cadre "$1") || return 1
  [ $(( f >> 3 & 1 )) -eq "$2" ] && [ $(( f >> 5 & 1 )) -eq "$3" ] && [ $(( f >> 4 & 1 )) -eq 0 ] ||
    { echo "  functions $f" >&2; return 1; }
}

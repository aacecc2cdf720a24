#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lancer.sh PROGRAM: starts a KADRO program on the desktop.
#
# KADRO only runs on an 800 x 600 screen. On another desktop it is shown in a
# nested display of 800k x 600k pixels, where Qt draws it k times larger
# (QT_SCALE_FACTOR): the game still sees an 800 x 600 screen. All is taken
# from one monitor, the one under the pointer, else the primary: k is the
# largest of 1, 1.5, 2, 2.5... for which that display, with its window's title
# bar, fits the monitor's share of the desktop's work area, and the window
# opens centred in that share. Editeur runs on the desktop itself, at the same
# k, and Qt gives it the monitor under the pointer too.
#
# Both programs speak X11 on a Wayland session too, through XWayland: the
# nested display is an X server, and Editeur, a Wayland window, could not
# choose its own place.
#
# KADRO_ECHELLE=k chooses the factor by hand instead (1, 1.5, 2, 2.5...; "1,5"
# is read as 1.5), for instance KADRO_ECHELLE=1 ./run.sh
set -euo pipefail
programme="$1"
nom=$(basename "$programme")
if [ ! -x "$programme" ]; then
  echo "$nom is not built yet." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: start $nom from a graphical session (DISPLAY is not set)." >&2
  exit 1
fi

# Room left for the desktop's panels when the window manager publishes no
# work area, and for the title bar of the nested display's window.
marge_panneaux=80
barre_titre=40

# awk reads to the end: stopping early would break the pipe under pipefail.
ecran=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ && !vu { print $2; vu = 1 }' || true)
ecran_l=${ecran%x*}
ecran_h=${ecran#*x}

# moniteurs: "W H X Y" of each monitor, the primary first. They are the
# Xinerama heads, where a server with RandR lists its monitors too, the
# primary first; a server with neither is one monitor.
moniteurs() {
  local tetes
  tetes=$(xdpyinfo -ext XINERAMA 2>/dev/null | awk '$1 == "head" && $4 == "@" {
            split($3, t, "x"); split($5, o, ","); print t[1], t[2], o[1], o[2] }' || true)
  if [ -n "$tetes" ]; then
    echo "$tetes"
  elif [ -n "$ecran" ]; then
    echo "$ecran_l $ecran_h 0 0"
  fi
}

# pointeur: "X Y" of the pointer on the desktop, asked of the X library
# through Python; nothing when there is no Python or no answer.
pointeur() {
  command -v python3 >/dev/null || return 0
  python3 -c '
import ctypes as c
x = c.CDLL("libX11.so.6")
x.XOpenDisplay.restype = c.c_void_p
x.XDefaultRootWindow.argtypes = [c.c_void_p]
x.XDefaultRootWindow.restype = c.c_ulong
x.XQueryPointer.argtypes = [c.c_void_p, c.c_ulong] + [c.c_void_p] * 7
d = x.XOpenDisplay(None)
v = [c.c_ulong(), c.c_ulong(), c.c_int(), c.c_int(), c.c_int(), c.c_int(), c.c_uint()]
if d and x.XQueryPointer(d, x.XDefaultRootWindow(d), *[c.byref(a) for a in v]):
    print(v[2].value, v[3].value)
' 2>/dev/null || true
}

# zone_de_travail: "X Y W H" of the current desktop's work area, or nothing.
zone_de_travail() {
  local bureau zone
  bureau=$(xprop -root -notype _NET_CURRENT_DESKTOP 2>/dev/null | awk -F' = ' 'NF == 2 { print $2 }' || true)
  zone=$(xprop -root -notype _NET_WORKAREA 2>/dev/null | awk -F' = ' 'NF == 2 { print $2 }' || true)
  [ -n "$zone" ] || return 0
  # Four numbers (x, y, width, height) for each desktop.
  awk -v b="${bureau:-0}" -F', *' '{ i = 4 * b + 1; if (i + 3 > NF) i = 1; print $i, $(i + 1), $(i + 2), $(i + 3) }' <<<"$zone"
}

# echelle_qui_tient W H: the largest half step k with 800k x 600k within W x H.
echelle_qui_tient() {
  awk -v l="$1" -v h="$2" 'BEGIN {
    k = 1
    while (800 * (k + 0.5) <= l && 600 * (k + 0.5) <= h) k += 0.5
    print k
  }'
}

# The monitor: the first one holding the pointer, else the primary.
read -r mon_l mon_h mon_x mon_y < <(moniteurs | awk -v p="$(pointeur)" '
  BEGIN { n = split(p, q, " ") }
  NR == 1 { choix = $0 }
  n == 2 && !vu && q[1] >= $3 && q[1] < $3 + $1 && q[2] >= $4 && q[2] < $4 + $2 { choix = $0; vu = 1 }
  END { print choix }'; echo)
# What is free on it: its share of the work area, where the title bar must
# fit too; with no work area published (or none on this monitor), the whole
# monitor less room for panels. Printed as "X Y W H" of the share, then the
# room for the nested display.
read -r libre_x libre_y libre_l libre_h place_l place_h < <(
  awk -v m="${mon_l:-} ${mon_h:-} ${mon_x:-} ${mon_y:-}" -v z="$(zone_de_travail)" \
      -v titre="$barre_titre" -v marge="$marge_panneaux" 'BEGIN {
    if (split(m, a, " ") != 4) exit
    if (split(z, b, " ") == 4) {
      g = a[3] > b[1] ? a[3] : b[1]; d = a[3] + a[1] < b[1] + b[3] ? a[3] + a[1] : b[1] + b[3]
      h = a[4] > b[2] ? a[4] : b[2]; s = a[4] + a[2] < b[2] + b[4] ? a[4] + a[2] : b[2] + b[4]
      if (d > g && s > h) { print g, h, d - g, s - h, d - g, s - h - titre; exit }
    }
    print a[3], a[4], a[1], a[2], a[1] - marge, a[2] - marge
  }'; echo)

if [ -n "${KADRO_ECHELLE:-}" ]; then
  echelle=${KADRO_ECHELLE/,/.}
  if ! awk -v k="$echelle" 'BEGIN { exit !(k ~ /^[0-9]+(\.[05]0*)?$/ && k >= 1) }'; then
    echo "KADRO_ECHELLE=$KADRO_ECHELLE: the factor is a number from 1 up, in steps of 0.5 (1, 1.5, 2...)." >&2
    exit 2
  fi
  echelle=$(awk -v k="$echelle" 'BEGIN { print k + 0 }')
elif [ -n "${place_l:-}" ]; then
  echelle=$(echelle_qui_tient "$place_l" "$place_h")
else
  echelle=1
fi
largeur=$(awk -v k="$echelle" 'BEGIN { print 800 * k }')
hauteur=$(awk -v k="$echelle" 'BEGIN { print 600 * k }')

# The factor is the launcher's alone: whatever the session asks of Qt is set aside.
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_DEVICE_PIXEL_RATIO
export QT_SCALE_FACTOR="$echelle"
export QT_QPA_PLATFORM=xcb

# Editeur is a small window of its own: the desktop suits it as it is.
if [ "$nom" = "editeur" ]; then
  exec "$programme"
fi
# A screen of exactly that size is the game's screen already.
if [ "$ecran" = "${largeur}x${hauteur}" ]; then
  exec "$programme"
fi

command -v Xephyr >/dev/null || { echo "Xephyr is needed to show an 800x600 screen on this desktop." >&2; exit 1; }
# The window centred in the free share, its title bar counted; the top left
# corner stays on the monitor when the window is larger.
place=""
if [ -n "${libre_x:-}" ]; then
  place=$(awk -v x="$libre_x" -v y="$libre_y" -v l="$libre_l" -v h="$libre_h" -v L="$largeur" -v H="$hauteur" \
              -v t="$barre_titre" 'BEGIN {
    gx = int((l - L) / 2); gy = int((h - H - t) / 2)
    printf "+%d+%d", x + (gx > 0 ? gx : 0), y + (gy > 0 ? gy : 0)
  }')
fi
xephyr=""
trap '[ -z "$xephyr" ] || { kill "$xephyr" 2>/dev/null; wait "$xephyr" 2>/dev/null; } || true' EXIT
for n in $(seq 50 99); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  # No reset: the server would refuse connections for a moment after the
  # check below leaves, just when the game connects.
  Xephyr ":$n" -screen "${largeur}x${hauteur}${place}" -title "KADRO ${largeur}x${hauteur}" -no-host-grab -noreset \
    >/dev/null 2>&1 &
  xephyr=$!
  for _ in $(seq 50); do
    DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$xephyr" 2>/dev/null || break
    sleep 0.1
  done
  # A server that stopped at once lost its number to another one starting.
  kill -0 "$xephyr" 2>/dev/null && break
  wait "$xephyr" 2>/dev/null || true
  xephyr=""
done
[ -n "$xephyr" ] || { echo "No nested display could be opened (displays :50 to :99)." >&2; exit 1; }
echo "KADRO on display :$n, ${largeur}x${hauteur} (factor $echelle), window at ${place:-any place} on the monitor ${mon_l:-?}x${mon_h:-?}+${mon_x:-?}+${mon_y:-?}"
# The game speaks X11 to the nested display, whatever the session offers.
env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET DISPLAY=":$n" "$programme"

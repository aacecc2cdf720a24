#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lancer.sh PROGRAM: starts a KADRO program on the desktop.
#
# KADRO's screens are laid out for 800 x 600 pixels. On a larger desktop Qt
# draws them k times larger (QT_SCALE_FACTOR), in one window of 800k x 600k
# pixels: the game still sees an 800 x 600 screen. k is taken from one
# monitor, the one under the pointer, else the primary: the largest of 1,
# 1.5, 2, 2.5... for which that window, with its title bar, fits the
# monitor's share of the desktop's work area. Editeur runs at the same k.
#
# Both programs speak X11 on a Wayland session too, through XWayland: a
# Wayland window cannot choose its own place.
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
# work area, and for the title bar of the game's window.
marge_panneaux=80
barre_titre=40

# awk reads to the end: stopping early would break the pipe under pipefail.
if ! affichage=$(xdpyinfo 2>/dev/null); then
  echo "The display $DISPLAY cannot be reached: start $nom from a graphical session." >&2
  exit 1
fi
ecran=$(awk '/dimensions:/ && !vu { print $2; vu = 1 }' <<<"$affichage")
# Qt draws nothing on a display of fewer colours.
profondeur=$(awk '/depth of root window:/ { print $5 }' <<<"$affichage")
if [ -n "$profondeur" ] && [ "$profondeur" -lt 16 ]; then
  echo "The display $DISPLAY has $profondeur bits a pixel; $nom needs 16 or more (thousands of colours)." >&2
  exit 1
fi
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
# monitor less room for panels. Printed as the room for the game's window.
read -r place_l place_h < <(
  awk -v m="${mon_l:-} ${mon_h:-} ${mon_x:-} ${mon_y:-}" -v z="$(zone_de_travail)" \
      -v titre="$barre_titre" -v marge="$marge_panneaux" 'BEGIN {
    if (split(m, a, " ") != 4) exit
    if (split(z, b, " ") == 4) {
      g = a[3] > b[1] ? a[3] : b[1]; d = a[3] + a[1] < b[1] + b[3] ? a[3] + a[1] : b[1] + b[3]
      h = a[4] > b[2] ? a[4] : b[2]; s = a[4] + a[2] < b[2] + b[4] ? a[4] + a[2] : b[2] + b[4]
      if (d > g && s > h) { print d - g, s - h - titre; exit }
    }
    print a[1] - marge, a[2] - marge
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

# The factor is the launcher's alone: whatever the session asks of Qt is set aside.
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_DEVICE_PIXEL_RATIO
export QT_SCALE_FACTOR="$echelle"
export QT_QPA_PLATFORM=xcb

# The game's 800 x 600 screen is a window of the desktop drawn k times
# larger; both programs place their windows themselves on the monitor under
# the pointer. Closing the window ends the program: its code is theirs.
echo "$nom at factor $echelle on the monitor ${mon_l:-?}x${mon_h:-?}+${mon_x:-?}+${mon_y:-?}"
exec "$programme"

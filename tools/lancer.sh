#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lancer.sh PROGRAM: starts a KADRO program on the desktop.
#
# KADRO only runs on an 800 x 600 screen. On another desktop it is shown in a
# nested display of 800k x 600k pixels, where Qt draws it k times larger
# (QT_SCALE_FACTOR): the game still sees an 800 x 600 screen. k is the
# largest of 1, 1.5, 2, 2.5... for which that display, with its window's
# title bar, fits the desktop's work area. Editeur runs on the desktop itself,
# at the same k.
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

# zone_de_travail: "W H" of the current desktop's work area, or nothing.
zone_de_travail() {
  local bureau zone
  bureau=$(xprop -root -notype _NET_CURRENT_DESKTOP 2>/dev/null | awk -F' = ' 'NF == 2 { print $2 }' || true)
  zone=$(xprop -root -notype _NET_WORKAREA 2>/dev/null | awk -F' = ' 'NF == 2 { print $2 }' || true)
  [ -n "$zone" ] || return 0
  # Four numbers (x, y, width, height) for each desktop.
  awk -v b="${bureau:-0}" -F', *' '{ i = 4 * b + 3; if (i + 1 > NF) i = 3; print $i, $(i + 1) }' <<<"$zone"
}

# echelle_qui_tient W H: the largest half step k with 800k x 600k within W x H.
echelle_qui_tient() {
  awk -v l="$1" -v h="$2" 'BEGIN {
    k = 1
    while (800 * (k + 0.5) <= l && 600 * (k + 0.5) <= h) k += 0.5
    print k
  }'
}

if [ -n "${KADRO_ECHELLE:-}" ]; then
  echelle=${KADRO_ECHELLE/,/.}
  if ! awk -v k="$echelle" 'BEGIN { exit !(k ~ /^[0-9]+(\.[05]0*)?$/ && k >= 1) }'; then
    echo "KADRO_ECHELLE=$KADRO_ECHELLE: the factor is a number from 1 up, in steps of 0.5 (1, 1.5, 2...)." >&2
    exit 2
  fi
  echelle=$(awk -v k="$echelle" 'BEGIN { print k + 0 }')
else
  read -r zone_l zone_h < <(zone_de_travail; echo)
  if [ -n "${zone_l:-}" ] && [ -n "${zone_h:-}" ]; then
    echelle=$(echelle_qui_tient "$zone_l" $((zone_h - barre_titre)))
  elif [ -n "$ecran" ]; then
    echelle=$(echelle_qui_tient $((ecran_l - marge_panneaux)) $((ecran_h - marge_panneaux)))
  else
    echelle=1
  fi
fi
largeur=$(awk -v k="$echelle" 'BEGIN { print 800 * k }')
hauteur=$(awk -v k="$echelle" 'BEGIN { print 600 * k }')

# The factor is the launcher's alone: whatever the session asks of Qt is set aside.
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_DEVICE_PIXEL_RATIO
export QT_SCALE_FACTOR="$echelle"

# Editeur is a small window of its own: the desktop suits it as it is.
if [ "$nom" = "editeur" ]; then
  exec "$programme"
fi
# A screen of exactly that size is the game's screen already.
if [ "$ecran" = "${largeur}x${hauteur}" ]; then
  exec "$programme"
fi

command -v Xephyr >/dev/null || { echo "Xephyr is needed to show an 800x600 screen on this desktop." >&2; exit 1; }
for n in $(seq 50 99); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
echo "KADRO on display :$n, ${largeur}x${hauteur} (factor $echelle)"
# No reset: the server would refuse connections for a moment after the size
# check below leaves, just when the game connects.
Xephyr ":$n" -screen "${largeur}x${hauteur}" -title "KADRO ${largeur}x${hauteur}" -no-host-grab -noreset \
  >/dev/null 2>&1 &
xephyr=$!
trap 'kill $xephyr 2>/dev/null || true; wait $xephyr 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=":$n" "$programme"

#!/usr/bin/env bash
# Starts a KADRO program on the desktop. KADRO only runs on an 800 x 600
# screen: on a larger desktop it is shown inside a nested 800 x 600 display.
set -euo pipefail
programme="$1"
if [ ! -x "$programme" ]; then
  echo "$(basename "$programme") is not built yet." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: start $(basename "$programme") from a graphical session (DISPLAY is not set)." >&2
  exit 1
fi
# awk reads to the end: stopping early would break the pipe under pipefail.
taille=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ && !vu { print $2; vu = 1 }' || true)
if [ "$taille" = "800x600" ] || [ "$(basename "$programme")" = "editeur" ]; then
  exec "$programme"
fi
command -v Xephyr >/dev/null || { echo "Xephyr is needed to show an 800x600 screen on this desktop." >&2; exit 1; }
for n in $(seq 50 99); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
# No reset: the server would refuse connections for a moment after the size
# check below leaves, just when the game connects.
Xephyr ":$n" -screen 800x600 -title "KADRO 800x600" -no-host-grab -noreset >/dev/null 2>&1 &
xephyr=$!
trap 'kill $xephyr 2>/dev/null || true; wait $xephyr 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=":$n" "$programme"

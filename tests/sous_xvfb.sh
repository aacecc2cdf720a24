#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# sous_xvfb.sh WxH COMMAND...: runs the command on an X server of its own,
# of that size, at a display number the server picks itself (so that tests
# run side by side never share one). Ends with the command's code.
# With SOUS_XVFB_ARGUMENT=1 the server is named to the command by a
# "-display :N" argument alone, DISPLAY unset.
set -u
taille="$1"
shift
dossier=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dossier"' EXIT
mkfifo "$dossier/numero"
Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp -noreset 3>"$dossier/numero" >"$dossier/xvfb.log" 2>&1 &
xvfb=$!
if ! read -r -t 30 numero <"$dossier/numero" || [ -z "$numero" ]; then
  echo "Xvfb did not start" >&2
  cat "$dossier/xvfb.log" >&2
  exit 1
fi
if [ "${SOUS_XVFB_ARGUMENT:-0}" = 1 ]; then
  env -u DISPLAY "$@" -display ":$numero"
else
  DISPLAY=":$numero" "$@"
fi

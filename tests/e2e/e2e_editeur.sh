#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real editor on a virtual screen: two words typed and added, one picked
# by a double click and deleted, the exit picture clicked; the file it leaves
# must hold exactly the expected bytes.
# Usage: e2e_editeur.sh <folder of the built programs>
set -uo pipefail

bin_dir="${1:?usage: e2e_editeur.sh <bin dir>}"
echec() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$bin_dir/editeur" ] || echec "no program $bin_dir/editeur"
for outil in Xvfb xdotool xdpyinfo; do
  command -v "$outil" >/dev/null || echec "$outil is needed for this check"
done

travail=$(mktemp -d)
xvfb_pid=""
editeur_pid=""
nettoyer() {
  [ -n "$editeur_pid" ] && kill "$editeur_pid" 2>/dev/null
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$travail"
}
trap nettoyer EXIT

# Xvfb picks a free display itself and writes its number once it listens. No
# reset: the server would refuse connections for a moment each time its last
# client leaves, as xdpyinfo does just below.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$travail/ecran" >"$travail/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$travail/ecran" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$travail/ecran" ] || echec "Xvfb did not start: $(cat "$travail/xvfb.log")"
export DISPLAY=":$(head -1 "$travail/ecran")"
xdpyinfo >/dev/null 2>&1 || echec "Xvfb did not start on $DISPLAY: $(cat "$travail/xvfb.log")"

cp "$bin_dir/editeur" "$travail/"
printf '2\r\nMAISON\r\nPOMMIER\r\n' >"$travail/perso"

env -u QT_QPA_PLATFORM QT_ENABLE_HIGHDPI_SCALING=0 "$travail/editeur" >"$travail/editeur.log" 2>&1 &
editeur_pid=$!

fenetre=""
for _ in $(seq 100); do
  fenetre=$(xdotool search --onlyvisible --name "Dictionnaire Personnel KADRO" 2>/dev/null | head -1)
  [ -n "$fenetre" ] && break
  kill -0 "$editeur_pid" 2>/dev/null || echec "the editor ended at start: $(cat "$travail/editeur.log")"
  sleep 0.1
done
[ -n "$fenetre" ] || echec "the editor window did not show"
# Its caption is its own, with nothing added.
titre=$(xprop -id "$fenetre" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[ "$titre" = "Dictionnaire Personnel KADRO" ] || echec "the editor's caption is \"$titre\""
sleep 0.5

# Places inside the window (the entry field, the buttons, the first line of
# the 7-letter list and the exit picture).
cliquer() { xdotool mousemove --window "$fenetre" "$1" "$2" click 1; sleep 0.3; }
champ=(520 148); ajouter=(648 148); supprimer=(640 412); sortie=(484 467); liste7=(175 92)

ajouter_mot() {
  cliquer "${champ[@]}"
  xdotool key --window "$fenetre" ctrl+a BackSpace
  xdotool type --delay 40 "$1"
  sleep 0.2
  cliquer "${ajouter[@]}"
}
ajouter_mot cerise
ajouter_mot abricot

xdotool mousemove --window "$fenetre" "${liste7[@]}" click --repeat 2 --delay 80 1
sleep 0.3
cliquer "${supprimer[@]}"
cliquer "${sortie[@]}"

for _ in $(seq 100); do
  kill -0 "$editeur_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$editeur_pid" 2>/dev/null; then
  echec "the editor is still running after a click on the exit picture"
fi
wait "$editeur_pid"
code=$?
editeur_pid=""
[ "$code" -eq 0 ] || echec "the editor ended with code $code: $(cat "$travail/editeur.log")"

printf '3\r\nMAISON\r\nCERISE\r\nABRICOT\r\n' >"$travail/attendu"
if ! cmp -s "$travail/attendu" "$travail/perso"; then
  echo "expected:" >&2; od -c "$travail/attendu" >&2
  echo "found:" >&2; od -c "$travail/perso" >&2
  echec "perso does not hold the expected words"
fi
echo "PASS: editor added two words, deleted one and saved perso"

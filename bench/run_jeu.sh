#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Figures of the word files and of the game board:
#  - bench_mots: the built-in dictionary and a 30000-word personal dictionary;
#  - bench_plateau: the pool at a match start, a key to its letter drawn,
#    processor share during a try and during the answer, 100 ticks of the
#    try timer; offscreen, then on an X server when Xvfb is there.
# Builds nothing. Usage: bench/run_jeu.sh [build directory]
set -uo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$ici/../build}" && pwd) || exit 1
for f in "$build/bench/bench_mots" "$build/bench/bench_plateau"; do
  [ -x "$f" ] || { echo "missing $f: build the targets bench_mots and bench_plateau first" >&2; exit 1; }
done
source "$ici/../tests/e2e/harnais.sh"
export SDL_AUDIODRIVER=dummy
sortie="$HARNAIS_ETAT/figures"
code=0

# passe NAME COMMAND...: runs one benchmark, shows its output and keeps its
# figure lines under NAME for the table.
passe() {
  local nom="$1"; shift
  echo "== $nom"
  "$@" | tee "$HARNAIS_ETAT/passe" || code=1
  local ligne
  sed -n 's/^| //p' "$HARNAIS_ETAT/passe" | while IFS= read -r ligne; do
    printf '| %-9s | %s\n' "$nom" "$ligne"
  done >>"$sortie"
}

passe "words" "$build/bench/bench_mots"
passe "offscreen" env QT_QPA_PLATFORM=offscreen:configfile="$ici/../tests/offscreen.json" \
  QT_ENABLE_HIGHDPI_SCALING=0 "$build/bench/bench_plateau"
if command -v Xvfb >/dev/null && demarrer_affichage 800x600; then
  passe "Xvfb" env QT_QPA_PLATFORM=xcb "$build/bench/bench_plateau"
else
  echo "== Xvfb: not available, the board was measured offscreen only"
fi

echo
echo "== summary (load average now: $(cut -d' ' -f1 /proc/loadavg))"
printf '| %-9s | %-46s | %-58s | %-14s | %-7s |\n' "where" "what" "result" "goal" "verdict"
cat "$sortie"
exit $code

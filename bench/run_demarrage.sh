#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and title screen figures of KADRO:
#  - creation of the five windows with the word load (bench_demarrage),
#    offscreen and on an X server;
#  - the real program on its title screen under Xvfb: processor share over
#    10 s while the text rolls, and peak resident memory.
# Usage: bench/run_demarrage.sh [build directory]
set -uo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$ici/../build}" && pwd)
for f in "$build/bench/bench_demarrage" "$build/bin/kadro"; do
  [ -x "$f" ] || { echo "missing $f: build the targets bench_demarrage and kadro first" >&2; exit 1; }
done
source "$ici/../tests/e2e/harnais.sh"

echo "== offscreen"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_demarrage"

demarrer_affichage 800x600 || { echo "Xvfb did not start" >&2; exit 1; }
echo "== X server $DISPLAY"
QT_QPA_PLATFORM=xcb "$build/bench/bench_demarrage"

preparer_dossier "$build/bin" || exit 1
lancer kadro
attendre_fenetre '^KADRO' 30 && attendre_disparition '^FSplash$' 10 || { echo "no title screen" >&2; exit 1; }
sleep 1
tic=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$HARNAIS_PID/stat"; }
avant=$(cpu)
debut=$(date +%s.%N)
sleep 10
apres=$(cpu)
fin=$(date +%s.%N)
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$HARNAIS_PID/status")
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$HARNAIS_PID/status")
awk -v a="$avant" -v b="$apres" -v t="$tic" -v d="$debut" -v f="$fin" 'BEGIN {
  p = 100 * (b - a) / t / (f - d)
  printf "title screen, text rolling: %.2f%% of a core over %.1f s; goal < 3%%: %s\n", p, f - d, p < 3 ? "met" : "NOT MET" }'
awk -v h="$hwm" -v r="$rss" 'BEGIN {
  printf "memory on the title screen: peak %.1f MB, now %.1f MB; goal < 80 MB: %s\n", h / 1024, r / 1024, h / 1024 < 80 ? "met" : "NOT MET" }'
cliquer 48 527
attendre_fin 2 0 || echo "kadro did not end cleanly after Quitter" >&2

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long evening on the board (bench_soiree): 500 words on the fast test
# clock, offscreen, with the memory, the board's running sequences and the
# handlers' stack depth every 100 words. It takes two to three minutes of wall time, a few seconds
# of processor. Builds nothing. Usage: bench/run_soiree.sh [build directory]
set -uo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$ici/../build}" && pwd) || exit 1
b="$build/bench/bench_soiree"
[ -x "$b" ] || { echo "missing $b: build the target bench_soiree first" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen:configfile="$ici/../tests/offscreen.json" QT_ENABLE_HIGHDPI_SCALING=0 \
  SDL_AUDIODRIVER=dummy "$b"

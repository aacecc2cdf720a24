#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the editor's benchmark (a full dictionary of 30000 words) and prints
# its figures: offscreen, then under Xvfb where it is installed.
# Usage: bench/run_editeur.sh [build directory]
set -uo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
build=${1:-$ici/../build}
b=$build/bench/bench_editeur
[ -x "$b" ] || { echo "missing $b: build the target bench_editeur first" >&2; exit 1; }

echo "== offscreen"
QT_QPA_PLATFORM=offscreen "$b"
code=$?
if command -v xvfb-run >/dev/null; then
  echo "== Xvfb"
  xvfb-run -a -s "-screen 0 800x600x24" env QT_QPA_PLATFORM=xcb "$b" || code=1
fi
exit $code

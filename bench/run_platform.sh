#!/bin/bash
# Runs the platform benchmarks and prints their figures: offscreen, then
# under Xvfb where it is installed.
# Usage: bench/run_platform.sh [build directory]
set -u
ici=$(cd "$(dirname "$0")" && pwd)
build=${1:-$ici/../build}
bin=$build/bench
for b in bench_attente bench_defilement bench_dissolution; do
  [ -x "$bin/$b" ] || { echo "missing $bin/$b: build the target $b first" >&2; exit 1; }
done

echo "== offscreen"
for b in bench_attente bench_defilement bench_dissolution; do
  QT_QPA_PLATFORM=offscreen "$bin/$b"
done
if command -v xvfb-run >/dev/null; then
  echo "== Xvfb"
  for b in bench_attente bench_defilement bench_dissolution; do
    xvfb-run -a -s "-screen 0 800x600x24" env QT_QPA_PLATFORM=xcb "$bin/$b"
  done
fi
if [ -x "$bin/bench_son" ]; then
  echo "== sound"
  "$bin/bench_son"
fi

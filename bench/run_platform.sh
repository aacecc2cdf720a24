#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the platform benchmarks and prints their figures: offscreen, then
# under Xvfb where it is installed, then the delay from a play to its sound.
# Usage: bench/run_platform.sh [build directory]
set -uo pipefail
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
  if command -v pulseaudio >/dev/null && command -v parec >/dev/null; then
    # A private PulseAudio server with a null sink: what SDL plays is recorded
    # back from its monitor, on a machine with or without a sound card.
    export XDG_RUNTIME_DIR=$(mktemp -d)
    pulseaudio --daemonize=no --exit-idle-time=-1 -n \
      --load="module-null-sink sink_name=kadro_nul" --load="module-native-protocol-unix" \
      >/dev/null 2>&1 &
    serveur=$!
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    env -u SDL_AUDIODRIVER "$bin/bench_son"
    kill "$serveur"
    wait "$serveur" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
  else
    echo "no pulseaudio or parec: sound delay not measured"
  fi
fi

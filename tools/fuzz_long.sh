#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzz targets of the file readers for a long while, by hand:
#   tools/fuzz_long.sh [MINUTES_PER_TARGET]   (default 10)
# The inputs found are kept in build-fuzz/trouves from one run to the next;
# a crash leaves its input in build-fuzz/pannes, to be added to the seeds
# under tests/fuzz/corpus once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-10}"
exec tests/fuzz/fuzz.sh "$PWD/build-fuzz" 2000000000 $((minutes * 60)) garder

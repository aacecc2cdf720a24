#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang in their own build folder and runs each
# one from its seed corpus.
#   fuzz.sh BUILD_DIR RUNS SECONDS [garder]
# Each target stops after RUNS inputs or SECONDS seconds, whichever comes
# first. New inputs found along the way go to BUILD_DIR/trouves/<target>, never
# into the committed seeds; they are dropped at the next run unless "garder"
# is given, so that the short run always starts from the same seeds. A
# crashing input is left in BUILD_DIR/pannes.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
construction="${1:?build folder}"
essais="${2:?runs per target}"
secondes="${3:?seconds per target}"
garder="${4:-}"

cmake -S "$ici" -B "$construction" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build "$construction" -j"$(nproc)" >/dev/null

# Target, then its seed folder.
cibles=(
  "fuzz_mots mots"
  "fuzz_perso_editeur perso"
  "fuzz_perso_jeu perso"
  "fuzz_reglages reglages"
)

mkdir -p "$construction/pannes"
echec=0
for ligne in "${cibles[@]}"; do
  read -r cible graines <<<"$ligne"
  trouves="$construction/trouves/$cible"
  [ "$garder" = garder ] || rm -rf "$trouves"
  mkdir -p "$trouves"
  journal="$construction/$cible.log"
  debut=$(date +%s%N)
  # Inputs up to 200 kB cross the reader's 64 KiB buffer and the 10000-word
  # caps; one input may take at most 10 s (a hang) and 2 GB.
  # The mutations are drawn from a fixed seed, so that the short run tries
  # the same inputs on every machine; a longer search is tools/fuzz_long.sh.
  if "$construction/$cible" "$trouves" "$ici/corpus/$graines" -seed="${FUZZ_GRAINE:-1}" \
      -runs="$essais" -max_total_time="$secondes" -max_len=200000 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$construction/pannes/$cible-" -print_final_stats=1 >"$journal" 2>&1; then
    etat=ok
  else
    etat=ECHEC
    echec=1
    tail -n 40 "$journal"
  fi
  fin=$(date +%s%N)
  faits=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal" | tail -1)
  printf '%-20s %-6s %8s runs in %5s s\n' "$cible" "$etat" "${faits:-?}" "$(( (fin - debut) / 1000000000 )).$(( (fin - debut) / 100000000 % 10 ))"
done
exit $echec

#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The personal dictionary under weight: the editor's peak memory on files of
# 8, 64 and 200 MB (the real program under Xvfb, one word typed and saved;
# the largest is refused), the time of saves of a 30 MB file by 2, 3 and 5
# editors at once while another program appends lines, each checked for
# lost words, the concurrency tests run 20 times in a row under load, the
# longest time Editeur's window stops answering while flock(1) holds the
# lock of the file's saves and then while it saves a file of 27000 words,
# 32 MB and 63 MB (goal under 100 ms), and saves of a 32 MiB file while
# another program appends a line every 250 ms.
# Usage: bench/run_perso.sh [build directory] [runs under load]
# Needs the targets editeur, pilote_perso, tst_perso_concurrence,
# bench_sauvegarde.
set -uo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$ici/../build}" && pwd)
tours=${2:-20}
pilote=$build/tests/pilote_perso
for f in "$build/bin/editeur" "$pilote" "$build/tests/tst_perso_concurrence" "$build/bench/bench_sauvegarde"; do
  [ -x "$f" ] || { echo "missing $f: build it first" >&2; exit 1; }
done
travail=$(mktemp -d)
charges=()
xvfb=""
finir() {
  local p
  for p in "${charges[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$travail"
}
trap finir EXIT
code=0

# fichier PATH MB: lines of no word (9 characters) up to that size, CR LF.
fichier() {
  local lignes=$(( $2 * 1024 * 1024 / 11 ))
  { printf '%d\r\n' "$lignes"; seq -f 'L%08.0f' 0 $((lignes - 1)) | sed 's/$/\r/'; } >"$1"
}

echo "== Editeur's peak memory (one word typed, then the exit picture)"
n=$(( 300 + RANDOM % 200 ))
Xvfb ":$n" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$n"
sleep 1
cp "$build/bin/editeur" "$travail/"
for mo in 8 64 200; do
  # 64 MB: just under the editor's limit of 64 MiB.
  taille=$mo
  [ "$mo" -eq 64 ] && taille=63
  fichier "$travail/perso" "$taille"
  octets=$(stat -c %s "$travail/perso")
  debut=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$travail/pic" "$travail/editeur" 2>/dev/null &
  programme=$!
  fenetre=""
  for i in $(seq 600); do
    # The box of a refused file comes first: OK closes it.
    if boite=$(xdotool search --onlyvisible --name '^(SOLBRA|Editeur)$' 2>/dev/null | head -n 1) && [ -n "$boite" ]; then
      xdotool windowfocus --sync "$boite" key Return 2>/dev/null || xdotool key Return
    fi
    fenetre=$(xdotool search --onlyvisible --name '^Dictionnaire Personnel KADRO$' 2>/dev/null | head -n 1)
    [ -n "$fenetre" ] && break
    sleep 0.1
  done
  ouvert=$(( ($(date +%s%N) - debut) / 1000000 ))
  if [ -z "$fenetre" ]; then echo "  $mo MB: no window"; code=1; kill "$programme"; continue; fi
  xdotool mousemove --window "$fenetre" 520 148 click 1; sleep 0.3
  xdotool type --delay 30 cerise
  xdotool mousemove --window "$fenetre" 648 148 click 1; sleep 0.3
  debut=$(date +%s%N)
  xdotool mousemove --window "$fenetre" 484 467 click 1
  wait "$programme"
  sauve=$(( ($(date +%s%N) - debut) / 1000000 ))
  garde=$(grep -a -c -x $'CERISE\r' "$travail/perso")
  printf '  %3d MB file (%d bytes): peak %d MB, window in %d ms, exit with save %d ms, CERISE saved %d time(s)\n' \
    "$mo" "$octets" $(( $(cat "$travail/pic") / 1024 )) "$ouvert" "$sauve" "$garde"
done
kill "$xvfb"; wait "$xvfb" 2>/dev/null; xvfb=""
rm -f "$travail/perso"

echo "== Saves of a 30 MB file by editors closed at once, a program appending 200 lines meanwhile"
for editeurs in 2 3 5; do
  for essai in 1 2 3; do
    fichier "$travail/perso" 30
    rm -f "$travail/go"
    pids=()
    for e in $(seq "$editeurs"); do
      mot="ZZZZZ$(printf "\\x$(printf %x $((64 + e)))")"
      "$pilote" editer "$travail/perso" "$travail/go" "$mot" >"$travail/pret$e" &
      pids+=($!)
    done
    "$pilote" ajouter "$travail/perso" "$travail/go" ajout- 200 >"$travail/pret0" &
    pids+=($!)
    for e in $(seq 0 "$editeurs"); do
      until grep -q pret "$travail/pret$e" 2>/dev/null; do sleep 0.05; done
    done
    debut=$(date +%s%N)
    : >"$travail/go"
    echecs=0
    for p in "${pids[@]}"; do wait "$p" || echecs=$((echecs + 1)); done
    duree=$(( ($(date +%s%N) - debut) / 1000000 ))
    mots=0
    for e in $(seq "$editeurs"); do
      mot="ZZZZZ$(printf "\\x$(printf %x $((64 + e)))")"
      mots=$((mots + $(grep -a -c -x "$mot"$'\r' "$travail/perso")))
    done
    ajouts=$(grep -a -c '^ajout-' "$travail/perso")
    depart=$(grep -a -c '^L' "$travail/perso")
    printf '  %d editors, run %d: all done in %5d ms; words %d/%d, appended lines %d/200, lines of the file %d, failures %d\n' \
      "$editeurs" "$essai" "$duree" "$mots" "$editeurs" "$ajouts" "$depart" "$echecs"
    [ "$mots" -eq "$editeurs" ] && [ "$ajouts" -eq 200 ] && [ "$echecs" -eq 0 ] || code=1
  done
done
rm -f "$travail/perso"

echo "== Editeur's exit while another program holds the lock for 2 s"
for mo in 0 32 63; do
  QT_QPA_PLATFORM=offscreen "$build/bench/bench_sauvegarde" "$mo" 2000 2>/dev/null | sed 's/^/  /' || code=1
done

echo "== Saves of a 32 MiB file while another program appends a line every 250 ms (open, append, close)"
for essai in 1 2 3; do
  fichier "$travail/perso" 32
  rm -f "$travail/go" "$travail/fin-ajouts"
  "$pilote" editer "$travail/perso" "$travail/go" CERISE >"$travail/pret1" 2>"$travail/err1" &
  editeur=$!
  ( i=0
    until [ -e "$travail/fin-ajouts" ] || [ "$i" -ge 400 ]; do
      printf 'APPEND%05d\r\n' "$i" >>"$travail/perso"
      i=$((i + 1))
      sleep 0.25
    done
    echo "$i" >"$travail/ajouts" ) &
  ajouteur=$!
  until grep -q pret "$travail/pret1" 2>/dev/null; do sleep 0.05; done
  sleep 0.6
  debut=$(date +%s%N)
  : >"$travail/go"
  wait "$editeur"; echec=$?
  duree=$(( ($(date +%s%N) - debut) / 1000000 ))
  sleep 0.6
  : >"$travail/fin-ajouts"
  wait "$ajouteur"
  ajoutes=$(cat "$travail/ajouts")
  gardes=$(grep -a -c '^APPEND' "$travail/perso")
  uniques=$(grep -a '^APPEND' "$travail/perso" | sort -u | wc -l)
  mots=$(grep -a -c -x $'CERISE\r' "$travail/perso")
  printf '  run %d: save done in %5d ms, exit %d; CERISE %d time(s); appended lines kept %d of %d (%d different)\n' \
    "$essai" "$duree" "$echec" "$mots" "$gardes" "$ajoutes" "$uniques"
  [ "$echec" -eq 0 ] && [ "$mots" -eq 1 ] && [ "$gardes" -eq "$ajoutes" ] && [ "$uniques" -eq "$ajoutes" ] || code=1
done
rm -f "$travail/perso"

echo "== The concurrency tests $tours times in a row, two busy loops loading both cores"
for k in 1 2; do
  ( while :; do :; done ) &
  charges+=($!)
done
reussis=0
for i in $(seq "$tours"); do
  if (cd "$travail" && "$build/tests/tst_perso_concurrence" >"$travail/t.log" 2>&1) &&
     bash "$ici/../tests/e2e/e2e_perso_concurrence.sh" "$build/bin" >"$travail/e.log" 2>&1; then
    reussis=$((reussis + 1))
  else
    echo "  run $i failed:"; tail -5 "$travail/t.log" "$travail/e.log"
    code=1
  fi
done
echo "  $reussis of $tours runs passed (tst_perso_concurrence and e2e_perso_concurrence each)"
exit $code

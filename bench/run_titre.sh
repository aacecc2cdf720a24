#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the title screen costs as a whole, two builds side by side: the kadro
# program, plus the nested X server its launcher opens if any (Xephyr), plus
# the desktop's X server (Xvfb), in % of one core over DUREE seconds (20 by
# default), at each factor k of FACTEURS ("1 1.5 2 2.5 3"), forced with
# KADRO_ECHELLE=k. The desktop is an Xvfb of (800k + 100) x (600k + 100) run
# by openbox, a little larger than the game's screen, as a player's is.
# Each build is started through its own launcher; whatever processes the
# launcher starts are found under it and counted: the game, and Xephyr when
# there is one.
# The two builds take turns (old, new, old, new... at each factor, the order
# swapped every other round), TOURS rounds (3 by default); the table gives the
# medians and the spread. Processor time is read from /proc/PID/stat (user and
# system time of all threads) at both ends of the window. A window during
# which a compiler ran on the machine is taken again (up to twice, ESSAIS
# tries in all, after waiting up to CALME seconds for the machine to be
# quiet); one still disturbed is marked with *.
# On the first round the title screen is captured four times with the game
# stopped (SIGSTOP), and the two builds' pictures are compared pixel for
# pixel: the screen outside the rolling area as it is, the rolling area once
# the text of each old picture is brought to the same place in the new picture
# that shares the most rows of it (the game clock cannot be stopped from
# outside, so the text stands at a different row in each).
# A third build (or the same build through another launcher, one that sets
# a variable for instance) may join them: TROISIEME_BIN and
# TROISIEME_LANCEUR; it then takes its turn beside the two others, on the
# desktop a little larger than its screen, and gets a table and a pixel
# comparison of its own against the old.
# Builds nothing.
# Usage: bench/run_titre.sh [OLD_BIN] [NEW_BIN] [OLD_LAUNCHER] [NEW_LAUNCHER]
#   defaults: /work/wtold/build/bin, this tree's build/bin,
#             /work/wtold/tools/lancer.sh, this tree's tools/lancer.sh
set -uo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
racine=$(cd "$ici/.." && pwd)
bin_ancien=$(cd "${1:-/work/wtold/build/bin}" && pwd) || exit 1
bin_nouveau=$(cd "${2:-$racine/build/bin}" && pwd) || exit 1
lanceur_ancien=${3:-/work/wtold/tools/lancer.sh}
lanceur_nouveau=${4:-$racine/tools/lancer.sh}
bin_troisieme=""
lanceur_troisieme=${TROISIEME_LANCEUR:-}
if [ -n "${TROISIEME_BIN:-}" ]; then
  bin_troisieme=$(cd "$TROISIEME_BIN" && pwd) || exit 1
  [ -n "$lanceur_troisieme" ] || { echo "TROISIEME_BIN needs TROISIEME_LANCEUR" >&2; exit 1; }
fi
for f in "$bin_ancien/kadro" "$bin_nouveau/kadro" "$lanceur_ancien" "$lanceur_nouveau" \
    ${bin_troisieme:+"$bin_troisieme/kadro" "$lanceur_troisieme"}; do
  [ -x "$f" ] || { echo "missing $f" >&2; exit 1; }
done
for outil in Xvfb openbox xdotool import convert python3; do
  command -v "$outil" >/dev/null || { echo "missing $outil" >&2; exit 1; }
done
source "$racine/tests/e2e/harnais.sh"
DUREE=${DUREE:-20}
TOURS=${TOURS:-3}
FACTEURS=${FACTEURS:-"1 1.5 2 2.5 3"}
resultats="$HARNAIS_ETAT/resultats"
captures="${CAPTURES:-/tmp/titre_captures}"
mkdir -p "$captures"
: >"$resultats"
LANCEUR_PID=""

# descendants PID: the processes under PID, PID included.
descendants() {
  local tous p
  tous=$(ps -e -o pid=,ppid=)
  local file=("$1")
  while [ ${#file[@]} -gt 0 ]; do
    p=${file[0]}
    file=("${file[@]:1}")
    echo "$p"
    file+=($(awk -v p="$p" '$2 == p { print $1 }' <<<"$tous"))
  done
}

# nommes NAME: the launcher's processes called NAME.
nommes() {
  local p
  for p in $(descendants "$LANCEUR_PID"); do
    [ "$(cat /proc/"$p"/comm 2>/dev/null)" = "$1" ] && echo "$p"
  done
}

# ticks PID...: user and system time of these processes, in clock ticks.
ticks() {
  local p s=0 t
  for p in "$@"; do
    t=$(awk '{ sub(/^.*\) /, ""); print $12 + $13 }' /proc/"$p"/stat 2>/dev/null) || t=0
    s=$((s + ${t:-0}))
  done
  echo "$s"
}

compilateurs() { pgrep -c -x cc1plus 2>/dev/null || true; }

# au_calme: waits (up to CALME seconds, 300 by default) until no compiler runs.
au_calme() {
  local i
  for i in $(seq "${CALME:-300}"); do
    [ "$(compilateurs)" = 0 ] && return 0
    sleep 1
  done
  return 1
}

# affichage_du_jeu PID: the DISPLAY the game draws on.
affichage_du_jeu() { { tr '\0' '\n' </proc/"$1"/environ; } 2>/dev/null | sed -n 's/^DISPLAY=//p'; }

# titre_pret GAME_PID K: the title screen is up on the game's display, the
# splash over (its fades would be counted otherwise: the splash is a screen
# of the stage, not a window of its own, so the stage's window shows first).
titre_pret() {
  local d i
  for i in $(seq 300); do
    kill -0 "$1" 2>/dev/null || return 1
    d=$(affichage_du_jeu "$1")
    if [ -n "$d" ] && DISPLAY="$d" xdotool search --onlyvisible --name '^KADRO$' >/dev/null 2>&1 &&
       DISPLAY="$d" HARNAIS_FACTEUR="$2" ecran_titre; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# arreter: ends what this run started, last first.
arreter() {
  local p
  if [ -n "$LANCEUR_PID" ]; then
    for p in $(descendants "$LANCEUR_PID" | tac); do kill "$p" 2>/dev/null; done
    wait "$LANCEUR_PID" 2>/dev/null
    LANCEUR_PID=""
  fi
  for p in "${HARNAIS_AUTRES[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  HARNAIS_AUTRES=()
  if [ -n "$HARNAIS_XVFB" ]; then
    kill "$HARNAIS_XVFB" 2>/dev/null; wait "$HARNAIS_XVFB" 2>/dev/null
    HARNAIS_XVFB=""
  fi
  [ -n "$HARNAIS_DOSSIER" ] && rm -rf "$HARNAIS_DOSSIER"
  HARNAIS_DOSSIER=""
}
trap 'arreter; harnais_nettoyer' EXIT

# mesurer NAME K BIN LAUNCHER ROUND MARGIN: one window of the title screen
# on a desktop MARGIN pixels wider and higher than 800k x 600k; appends
# "NAME K ROUND game% xservers% whole% nested quiet" to the results.
mesurer() {
  local nom="$1" k="$2" bin="$3" lanceur="$4" tour="$5" marge="$6"
  local l h jeu xephyr t0 t1 j0 j1 x0 x1 calme i essai
  l=$(awk -v k="$k" -v m="$marge" 'BEGIN { print 800 * k + m }')
  h=$(awk -v k="$k" -v m="$marge" 'BEGIN { print 600 * k + m }')
  demarrer_affichage "${l}x${h}" || { echo "no X server ${l}x${h}" >&2; return 1; }
  demarrer_openbox || { echo "openbox did not start" >&2; arreter; return 1; }
  preparer_dossier "$bin" || { arreter; return 1; }
  env -u KADRO_ECHELLE SDL_AUDIODRIVER=dummy KADRO_ECHELLE="$k" "$lanceur" "$HARNAIS_DOSSIER/kadro" \
    >"$HARNAIS_DOSSIER/lanceur.log" 2>&1 &
  LANCEUR_PID=$!
  for i in $(seq 100); do
    jeu=$(nommes kadro | head -n 1)
    [ -n "$jeu" ] && break
    sleep 0.1
  done
  if [ -z "$jeu" ] || ! titre_pret "$jeu" "$k"; then
    echo "$nom k=$k: no title screen" >&2
    cat "$HARNAIS_DOSSIER/lanceur.log" >&2
    arreter
    return 1
  fi
  xephyr=$(nommes Xephyr | head -n 1)
  sleep 3
  for essai in $(seq "${ESSAIS:-3}"); do
    au_calme || true
    j0=$(ticks "$jeu"); x0=$(ticks $xephyr "$HARNAIS_XVFB"); t0=$(date +%s%N)
    calme=1
    for i in $(seq "$DUREE"); do
      sleep 1
      [ "$(compilateurs)" = 0 ] || calme=0
    done
    j1=$(ticks "$jeu"); x1=$(ticks $xephyr "$HARNAIS_XVFB"); t1=$(date +%s%N)
    [ "$calme" = 1 ] && break
  done
  awk -v nom="$nom" -v k="$k" -v tour="$tour" -v j=$((j1 - j0)) -v x=$((x1 - x0)) -v m=$((t1 - t0)) \
      -v hz="$(getconf CLK_TCK)" -v imbrique="${xephyr:+Xephyr}" -v calme="$calme" 'BEGIN {
    s = m / 1e9 * hz / 100
    printf "%s %s %s %.2f %.2f %.2f %s %s\n", nom, k, tour, j / s, x / s, (j + x) / s, (imbrique == "" ? "-" : imbrique), calme
  }' | tee -a "$resultats"
  if [ "$tour" = 1 ] && [ "${CAPTURES_TITRE:-1}" = 1 ]; then
    # Four pictures a quarter of a roll apart (a roll takes about 7.5 s).
    local d id
    d=$(affichage_du_jeu "$jeu")
    id=$(DISPLAY="$d" xdotool search --onlyvisible --name '^KADRO$' 2>/dev/null | head -n 1)
    for i in 0 1 2 3; do
      kill -STOP "$jeu"
      sleep 0.3
      DISPLAY="$d" import -window "$id" "$captures/titre_${nom}_${k}_$i.png" 2>/dev/null
      kill -CONT "$jeu"
      sleep 1.6
    done
  fi
  arreter
}

# comparer OLD NEW K: the two variants' title screens at factor K, pixel for pixel.
comparer() {
  local k="$3" a b i fichiers=()
  for i in 0 1 2 3; do
    a="$captures/titre_$1_${k}_$i.png"; b="$captures/titre_$2_${k}_$i.png"
    [ -f "$a" ] && [ -f "$b" ] || { echo "k=$k: no capture to compare"; return; }
    convert "$a" -depth 8 "rgb:$HARNAIS_ETAT/a$i.rgb"
    convert "$b" -depth 8 "rgb:$HARNAIS_ETAT/b$i.rgb"
    fichiers+=("$HARNAIS_ETAT/a$i.rgb" "$HARNAIS_ETAT/b$i.rgb")
  done
  local ta tb
  ta=$(identify -format '%w %h' "$a"); tb=$(identify -format '%w %h' "$b")
  [ "$ta" = "$tb" ] || { echo "k=$k: pictures of different sizes ($ta, $tb)"; return; }
  python3 - "$k" $ta "${fichiers[@]}" <<'EOF'
import math, sys
k = float(sys.argv[1]); W, H = int(sys.argv[2]), int(sys.argv[3])
noms = sys.argv[4:]
anciens = [open(n, 'rb').read() for n in noms[0::2]]
nouveaux = [open(n, 'rb').read() for n in noms[1::2]]
row = lambda img, y, x0, x1: img[(y * W + x0) * 3:(y * W + x1) * 3]
# The rolling area, 497 x 321 at 144,72 of the 800 x 600 screen, with the
# screen's pixels it shares with its neighbours.
ax, ay = round(144 * k), round(72 * k)
aw, ah = math.ceil(497 * k), math.ceil(321 * k)
noire = bytes(3 * aw)
def differents(r1, r2):
    return sum(1 for i in range(0, len(r1), 3) if r1[i:i + 3] != r2[i:i + 3])
def dehors(a, b):
    n = 0
    for y in range(H):
        if ay <= y < ay + ah:
            n += differents(row(a, y, 0, ax), row(b, y, 0, ax)) + differents(row(a, y, ax + aw, W), row(b, y, ax + aw, W))
        else:
            n += differents(row(a, y, 0, W), row(b, y, 0, W))
    return n
def dedans(a, b):
    # The shift that brings the most rows holding text together, then the
    # pixels that differ over the rows both pictures show.
    ra = [row(a, y, ax, ax + aw) for y in range(ay, ay + ah)]
    rb = [row(b, y, ax, ax + aw) for y in range(ay, ay + ah)]
    places = {}
    for j, r in enumerate(rb):
        if r != noire: places.setdefault(r, []).append(j)
    voix = {}
    for i, r in enumerate(ra):
        for j in places.get(r, ()): voix[j - i] = voix.get(j - i, 0) + 1
    if not voix: return None
    s = max(voix, key=voix.get)
    paires = [(ra[y], rb[y + s]) for y in range(max(0, -s), min(ah, ah - s))]
    texte = sum(1 for p, q in paires if p != noire or q != noire)
    return sum(differents(p, q) for p, q in paires if p != q), texte
hors = sum(dehors(a, b) for a, b in zip(anciens, nouveaux))
n = lignes = 0
for a in anciens:
    meilleur = None
    for b in nouveaux:
        r = dedans(a, b)
        if r and (meilleur is None or r[1] > meilleur[1]): meilleur = r
    if meilleur: n += meilleur[0]; lignes += meilleur[1]
print(f"k={k:g}: {hors} pixels differ outside the rolling area over 4 pictures; inside, {n} differ "
      f"over {lignes} rows of text brought to the same place")
EOF
}

echo "== the title screen, ${DUREE} s a window, ${TOURS} rounds; old: $bin_ancien with $lanceur_ancien; new: $bin_nouveau with $lanceur_nouveau"
# Each build on a desktop a little larger than its screen (through the
# launcher's nested display, if it opens one), and, with DIRECT=1 (the
# default), again on a desktop of exactly 800k x 600k, where the game runs
# straight on the desktop's server.
variantes="ancien nouveau"
[ -n "$bin_troisieme" ] && variantes="$variantes troisieme"
[ "${DIRECT:-1}" = 1 ] && variantes="$variantes ancien_direct nouveau_direct"
variantes=${VARIANTES:-$variantes}
for tour in $(seq "$TOURS"); do
  for k in $FACTEURS; do
    ordre=$variantes
    [ $((tour % 2)) = 0 ] && ordre=$(tr ' ' '\n' <<<"$variantes" | tac | tr '\n' ' ')
    for nom in $ordre; do
      # A start that failed (another server taking the display number, for
      # instance) is tried once more.
      for essai in 1 2; do
        case "$nom" in
          ancien) mesurer "$nom" "$k" "$bin_ancien" "$lanceur_ancien" "$tour" 100 ;;
          nouveau) mesurer "$nom" "$k" "$bin_nouveau" "$lanceur_nouveau" "$tour" 100 ;;
          troisieme) mesurer "$nom" "$k" "$bin_troisieme" "$lanceur_troisieme" "$tour" 100 ;;
          ancien_direct) mesurer "$nom" "$k" "$bin_ancien" "$lanceur_ancien" "$tour" 0 ;;
          nouveau_direct) mesurer "$nom" "$k" "$bin_nouveau" "$lanceur_nouveau" "$tour" 0 ;;
        esac && break
      done
    done
  done
done

# tableau OLD NEW TITLE: the medians of two of the variants.
tableau() {
  echo
  echo "== $3: medians over the rounds, % of one core (spread of the whole: min-max; * a window with a compiler running)"
  printf '| %-6s | %-13s | %8s | %9s | %19s | %8s | %9s | %19s |\n' "factor" "nested server" "old game" "old X" "old whole" "new game" "new X" "new whole"
  for k in $FACTEURS; do
    awk -v k="$k" -v ancien="$1" -v nouveau="$2" '
      function median(v, n,   i, j, t) {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      }
      $2 == k && ($1 == ancien || $1 == nouveau) {
        n[$1]++; g[$1, n[$1]] = $4; x[$1, n[$1]] = $5; t[$1, n[$1]] = $6
        if (!($1 in lo) || $6 < lo[$1]) lo[$1] = $6
        if (!($1 in hi) || $6 > hi[$1]) hi[$1] = $6
        if ($8 == 0) bruit[$1] = "*"
        if (imb[$1] == "") imb[$1] = $7
      }
      END {
        line = sprintf("| %-6s | %-13s ", k, (imb[ancien] == "" ? "?" : imb[ancien]) "/" (imb[nouveau] == "" ? "?" : imb[nouveau]))
        noms[1] = ancien; noms[2] = nouveau
        for (c = 1; c <= 2; c++) {
          m = noms[c]
          if (!(m in n)) { line = line sprintf("| %8s | %9s | %19s ", "-", "-", "-"); continue }
          for (i = 1; i <= n[m]; i++) { a[i] = g[m, i]; b[i] = x[m, i]; d[i] = t[m, i] }
          line = line sprintf("| %8.2f | %9.2f | %19s ", median(a, n[m]), median(b, n[m]),
                              sprintf("%.2f (%.2f-%.2f)%s", median(d, n[m]), lo[m], hi[m], bruit[m]))
        }
        print line "|"
      }' "$resultats"
  done
}
tableau ancien nouveau "through the launchers, on a desktop 100 pixels larger than the screen"
[ -n "$bin_troisieme" ] && tableau ancien troisieme "the old and the third build, through the launchers, on the same desktops"
[ "${DIRECT:-1}" = 1 ] && tableau ancien_direct nouveau_direct "straight on an X server of exactly 800k x 600k"

echo
echo "== old and new title screens compared (first round, game stopped; pictures in $captures)"
for k in $FACTEURS; do comparer ancien nouveau "$k"; done
if [ -n "$bin_troisieme" ]; then
  echo "   the old and the third build:"
  for k in $FACTEURS; do comparer ancien troisieme "$k"; done
fi
if [ "${DIRECT:-1}" = 1 ]; then
  echo "   straight on the desktop's server:"
  for k in $FACTEURS; do comparer ancien_direct nouveau_direct "$k"; done
fi

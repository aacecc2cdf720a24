#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What each screen of the real game costs while the player looks at it: the
# kadro program under Xvfb 800 x 600, driven with xdotool from the title
# screen to the end of a match, and for each screen 10 s of its processor
# time (all its threads) over the wall time, with the wake-ups of its threads
# in the same stretch (context switches per second).
#   - title screen (the text rolls: about 100 steps a second);
#   - player setup screen, and the settings window over it;
#   - board with a try open, 60 s and 5 s a try (the 5 s tries run out
#     while measured, as a player's would);
#   - an answer waiting for OK; the end-of-match picture.
# A personal dictionary of one word, MAISON, lets the script find every word.
# About 4 minutes in all.
# Builds nothing. Usage: bench/run_ecrans.sh [build directory]
set -uo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$ici/../build}" && pwd) || exit 1
[ -x "$build/bin/kadro" ] || { echo "missing $build/bin/kadro: build the target kadro first" >&2; exit 1; }
for outil in Xvfb xdotool import convert; do
  command -v "$outil" >/dev/null || { echo "missing $outil" >&2; exit 1; }
done
source "$ici/../tests/e2e/harnais.sh"
DUREE=${DUREE:-10}
code=0
tableau="$HARNAIS_ETAT/tableau"

# Processor time of every thread of the program, in nanoseconds, and the
# number of times its threads were switched in.
temps_cpu() {
  local t s=0 n=0 a b c
  for t in /proc/"$HARNAIS_PID"/task/*; do
    read -r a b c <"$t/schedstat" 2>/dev/null || continue
    s=$((s + a))
    n=$((n + c))
  done
  echo "$s $n"
}

# mesurer NAME GOAL: DUREE seconds of the program's processor time and
# wake-ups, one line of the table. GOAL is a share of one core in percent.
mesurer() {
  local nom="$1" but="$2" debut fin m0 m1 c0 c1 n0 n1
  read -r c0 n0 <<<"$(temps_cpu)"
  m0=$(date +%s%N)
  sleep "$DUREE"
  read -r c1 n1 <<<"$(temps_cpu)"
  m1=$(date +%s%N)
  awk -v c=$((c1 - c0)) -v m=$((m1 - m0)) -v n=$((n1 - n0)) -v nom="$nom" -v but="$but" 'BEGIN {
    p = 100 * c / m
    printf "| %-37s | %7.3f%% | %8.1f | < %-5s%% | %-4s |\n", nom, p, n / (m / 1e9), but, (p < but ? "ok" : "over")
  }' | tee -a "$tableau"
}

# The board's grid, or the answer panel's white message area.
grille_visible() { capturer vue && couleur_est vue 184 76 004080 2>/dev/null; }
reponse_visible() { capturer vue && couleur_est vue 192 92 FFFFFF 2>/dev/null; }
# End of match: the white "Rejouer?" stands no more on the answer panel and
# the grid is gone; the picture occupies the middle.
fin_visible() {
  capturer vue && ! couleur_est vue 184 76 004080 2>/dev/null && ! couleur_est vue 192 92 FFFFFF 2>/dev/null
}
# attendre_que CHECK SECONDS
attendre_que() {
  local i
  for i in $(seq $(($2 * 5))); do "$1" && return 0; sleep 0.2; done
  return 1
}

etape "an 800x600 X server" demarrer_affichage 800x600
etape "the program and its files in a fresh folder" preparer_dossier "$build/bin"
etape "perso holds one word, MAISON" ecrire_perso MAISON
etape "data: sound on, 6 letters, 600 ms ticks, level Perso" ecrire_data 1 6 600 4 1
lancer kadro
etape "the title screen comes up" attendre_fenetre '^KADRO' 30
etape "the splash is gone" attendre_disparition '^FSplash$' 15
attendre 2
mesurer "title screen" 2.5

etape "Jouer on the title screen" cliquer 752 527
etape "the player setup screen shows" attendre_fenetre '^Form_debut$' 5
attendre 2
mesurer "setup screen" 0.1

etape "Réglages on the setup screen" cliquer 48 32
etape "the settings window shows" attendre_fenetre '^R.*glages$' 5
attendre 2
mesurer "settings window over the setup screen" 0.1
etape "OK in the settings window" cliquer 534 450
etape "the settings window closes" attendre_disparition '^R.*glages$' 5

etape "Jouer on the setup screen" cliquer 752 527
etape "the board shows" attendre_que grille_visible 10
attendre 1
mesurer "board, try open, 60 s a try" 1

# Words found until the match ends (two players by default: 19 words), the
# first answer measured while it waits for OK. The last word shows no answer:
# it blinks, then the end picture dissolves in twice (5 s each).
for mot in $(seq 20); do
  etape "word $mot typed" taper MAISON
  attendre_que reponse_visible 20 || break
  if [ "$mot" -eq 1 ]; then
    attendre 1
    mesurer "board, answer waiting for OK" 0.1
  fi
  etape "OK" cliquer 412 292
  etape "the next word's grid" attendre_que grille_visible 10
done
etape "the end-of-match picture" attendre_que fin_visible 10
attendre 1
mesurer "end-of-match picture" 0.1

etape "Non on the end screen" cliquer 250 455
attendre 1
etape "data: 50 ms ticks" ecrire_data 1 6 50 4 1
etape "Jouer on the setup screen" cliquer 752 527
etape "the board shows" attendre_que grille_visible 10
mesurer "board, try open, 5 s a try" 1

etape "Quitter on the board" cliquer 48 527
attendre 1
etape "Quitter on the setup screen" cliquer 48 527
etape "the setup screen is gone" attendre_disparition '^Form_debut$' 5
attendre 1
etape "Quitter on the title screen" cliquer 48 527
etape "the program ends" attendre_fin 5 0

echo
echo "== kadro under Xvfb 800x600, ${DUREE} s a screen (load average now: $(cut -d' ' -f1 /proc/loadavg))"
printf '| %-37s | %8s | %8s | %-8s | %-4s |\n' "screen" "CPU" "wakes/s" "goal" ""
cat "$tableau"
grep -q "over" "$tableau" && code=1
exit $code

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two monitors of different sizes side by side (1366 x 768, then 1920 x 1080)
# with openbox: the game opens on the monitor under the pointer, at the
# factor that monitor's share of the work area allows (1 and 1.5), its
# window wholly on it, and Quitter at its scaled place ends it with code 0;
# full screen fits the monitor the stage stands on, one that goes, one that
# shrinks, and one that goes and comes back.
# Usage: bash e2e_deux_moniteurs.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"

etape "the programs in a fresh folder" preparer_dossier "$BIN"
etape "an X server to hold the desktop" demarrer_affichage 3286x1080
etape "1366x768 and 1920x1080 beside it, with openbox" demarrer_bureau 1366x768+0+0 1920x1080+1366+0

etape "the pointer on the 1366x768 monitor" survoler 1000 600
lancer_par_le_lanceur kadro
etape "the title screen comes up" attendre_titre
etape "its window is 800x600" taille_scene 800x600
etape "it lies wholly on the 1366x768 monitor" sur_la_tete '^KADRO$' 0
etape "Quitter clicked" cliquer_scene 48 527
etape "the launcher ends with the game, code 0" attendre_fin 10 0

etape "the pointer on the 1920x1080 monitor" survoler 1500 100
lancer_par_le_lanceur kadro
etape "the title screen comes up" attendre_titre
etape "its window is 1200x900" taille_scene 1200x900
etape "it lies wholly on the 1920x1080 monitor" sur_la_tete '^KADRO$' 1
etape "Quitter clicked at one and a half times its place" cliquer_scene 48 527
etape "the launcher ends with the game, code 0" attendre_fin 10 0

# Full screen takes the factor of the monitor the stage stands on when F11
# is struck: started at 1.5 on the larger monitor and moved onto the
# smaller one, the stage covers the smaller one with the game's screen at 1,
# Jouer and Quitter on it.
# ecran_plein K W H X Y: the stage covers that monitor, the screen drawn at
# K in its middle: its Jouer picture at its place.
ecran_plein() {
  local x y l h
  read -r x y l h < <(zone_client "$(scene)"; echo)
  [ "$l x $h +$x +$y" = "$2 x $3 +$4 +$5" ] || { echo "  stage ${l}x$h+$x+$y" >&2; return 1; }
  capturer_scene plein && HARNAIS_FACTEUR=$1 ecran_est plein 751 526 jouer.gif 15 15
}
deplacer_scene() { xdotool windowmove "$(scene)" "$1" "$2"; }
# coin_sur_la_premiere: the stage's top left corner stands on the first monitor.
coin_sur_la_premiere() { local x y; read -r x y _ < <(cadre '^KADRO$'; echo); [ -n "$x" ] && [ "$x" -lt 1366 ] && [ "$y" -lt 768 ]; }
etape "the pointer on the 1920x1080 monitor" survoler 1500 100
lancer_par_le_lanceur kadro
etape "the title screen comes up at 1.5" attendre_titre
etape "the stage moved onto the 1366x768 monitor" deplacer_scene 20 20
etape "it stands there" attendre_que 5 coin_sur_la_premiere
etape "F11 on it" frapper_scene F11
etape "the stage covers the 1366x768 monitor, the screen at 1 in it" attendre_que 5 ecran_plein 1 1366 768 0 0
etape "F11 again" frapper_scene F11
etape "a window at 1.5 again" attendre_que 5 taille_scene 1200x900
etape "Quitter clicked" cliquer_scene 48 527
etape "the launcher ends with the game, code 0" attendre_fin 10 0

# A monitor under a full-screen stage removed: the stage comes back whole on
# the monitor left (full screen there at the factor that fits it, or the
# window the manager made of it), and F11 from there gives full screen on
# that monitor and a window standing wholly on it.
en_fenetre_sur_la_premiere() { taille_scene 800x600 && sur_la_tete '^KADRO$' 0 2>/dev/null; }
entiere_sur_la_premiere() { ecran_plein 1.5 1600 900 0 0 2>/dev/null || en_fenetre_sur_la_premiere; }
en_fenetre() { en_fenetre_sur_la_premiere && return 0; frapper_scene F11; attendre_que 5 en_fenetre_sur_la_premiere; }
harnais_fermer_bureau
etape "an X server to hold them" demarrer_affichage 3200x900
etape "two 1600x900 monitors with openbox" demarrer_bureau 1600x900+0+0 1600x900+1600+0
etape "the pointer on the second one" survoler 2400 450
lancer_par_le_lanceur kadro
etape "the title screen comes up" attendre_titre
etape "F11 on the stage" frapper_scene F11
etape "it covers the second monitor, the screen at 1.5" attendre_que 5 ecran_plein 1.5 1600 900 1600 0
etape "the second monitor removed" xrandr --delmonitor kadro-1
etape "the stage stands whole on the monitor left" attendre_que 10 entiere_sur_la_premiere
etape "a window on it, through F11 if still full screen" en_fenetre
etape "F11 on the stage" frapper_scene F11
etape "it covers the monitor left, the screen at 1.5" attendre_que 5 ecran_plein 1.5 1600 900 0 0
etape "F11 again" frapper_scene F11
etape "a window at 1 standing wholly on it" attendre_que 5 en_fenetre_sur_la_premiere
etape "Quitter clicked" cliquer_scene 48 527
etape "the launcher ends with the game, code 0" attendre_fin 10 0

# A monitor under a full-screen stage that changes. openbox takes the
# stage out of full screen when its monitor changes: it comes back as a
# window wholly on a monitor, at 1, and F11 then covers a monitor at the
# factor that fits it. Without a window manager the stage follows by itself:
# made smaller, the monitor is covered at the factor that fits it (or the
# other one, the change being told as a monitor gone and another come);
# removed and added back, the stage covers a monitor at 1.5, and
# F11 gives a window at 1 wholly on one. On the monitor added back, F11
# covers it at 1.5 and gives the window back.
# sur_une_tete: the stage's window stands wholly on one of the two monitors.
sur_une_tete() { sur_la_tete '^KADRO$' 0 2>/dev/null || sur_la_tete '^KADRO$' 1 2>/dev/null; }
fenetre_sur_une_tete() { taille_scene 800x600 && sur_une_tete; }
couvre_une_tete() { ecran_plein 1.5 1600 900 0 0 2>/dev/null || ecran_plein 1.5 1600 900 1600 0 2>/dev/null; }
coin_sur_la_seconde() { local x; read -r x _ < <(cadre '^KADRO$'; echo); [ -n "$x" ] && [ "$x" -ge 1600 ]; }
# deux_moniteurs: two 1600x900 monitors side by side, as demarrer_bureau
# makes them, without its window manager.
deux_moniteurs() {
  xrandr --setmonitor kadro-0 1600/423x900/238+0+0 screen >/dev/null 2>&1 &&
    xrandr --setmonitor kadro-1 1600/423x900/238+1600+0 none >/dev/null 2>&1
}
retrecir_la_seconde() { xrandr --delmonitor kadro-1 && xrandr --setmonitor kadro-1 1024/271x768/203+1600+0 none; }
for g in openbox none; do
  echo "# $g"
  harnais_fermer_bureau
  etape "an X server to hold them" demarrer_affichage 3200x900
  if [ "$g" = openbox ]; then
    etape "two 1600x900 monitors with openbox" demarrer_bureau 1600x900+0+0 1600x900+1600+0
  else
    etape "two 1600x900 monitors, no window manager" deux_moniteurs
  fi
  etape "the pointer on the second one" survoler 2400 450
  lancer_par_le_lanceur kadro
  etape "the title screen comes up" attendre_titre
  etape "F11 on the stage" frapper_scene F11
  etape "it covers the second monitor, the screen at 1.5" attendre_que 5 ecran_plein 1.5 1600 900 1600 0
  etape "the second monitor made 1024x768" retrecir_la_seconde
  if [ "$g" = openbox ]; then
    etape "the stage is a window at 1 wholly on a monitor" attendre_que 10 fenetre_sur_une_tete
    etape "F11 on it" frapper_scene F11
    etape "full screen on a monitor at the factor that fits it" attendre_que 5 eval \
      "ecran_plein 1 1024 768 1600 0 2>/dev/null || ecran_plein 1.5 1600 900 0 0 2>/dev/null"
  else
    # The server reports the change as the monitor gone and another come:
    # the stage may have gone over to the first one meanwhile.
    etape "the stage covers it at 1, or the first at 1.5" attendre_que 10 eval \
      "ecran_plein 1 1024 768 1600 0 2>/dev/null || ecran_plein 1.5 1600 900 0 0 2>/dev/null"
  fi
  etape "the second monitor removed" xrandr --delmonitor kadro-1
  etape "the stage covers the first at 1.5, or is a window wholly on it" attendre_que 10 eval \
    "ecran_plein 1.5 1600 900 0 0 2>/dev/null || fenetre_sur_une_tete"
  etape "the second monitor added back at 1600x900" xrandr --setmonitor kadro-1 1600/423x900/238+1600+0 none
  etape "the stage covers a monitor at 1.5, or is a window wholly on one" attendre_que 10 eval \
    "couvre_une_tete || fenetre_sur_une_tete"
  if ! fenetre_sur_une_tete; then
    etape "F11" frapper_scene F11
    etape "a window at 1 wholly on a monitor" attendre_que 5 fenetre_sur_une_tete
  fi
  etape "the stage moved onto the monitor added back" deplacer_scene 2000 100
  etape "it stands there" attendre_que 5 coin_sur_la_seconde
  etape "F11 on it" frapper_scene F11
  etape "it covers the monitor added back, the screen at 1.5" attendre_que 5 ecran_plein 1.5 1600 900 1600 0
  etape "F11 again" frapper_scene F11
  etape "a window at 1 wholly on it" attendre_que 5 eval "taille_scene 800x600 && sur_la_tete '^KADRO$' 1 2>/dev/null"
  etape "Quitter clicked" cliquer_scene 48 527
  etape "the launcher ends with the game, code 0" attendre_fin 10 0
done

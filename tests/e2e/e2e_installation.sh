#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing for a player: everything the programs need lands in a folder of
# their own, the installed game starts there, a reinstall keeps the player's
# settings and words byte for byte, and the menu entries are valid.
# Usage: bash e2e_installation.sh BIN_DIR
set -u
source "$(dirname "$0")/harnais.sh"
BIN="${1:?bin dir}"
BUILD="$(cd "$BIN/.." && pwd)"
RACINE="$(mktemp -d)"
PREFIXE="$RACINE/jeu de KADRO"   # a blank in the path must not matter
APPS="$RACINE/applications"
trap 'rm -rf "$RACINE"; harnais_nettoyer' EXIT

installer() { "$HARNAIS_SOURCES/tools/installer.sh" install "$BUILD" "$PREFIXE" "$APPS" >"$RACINE/install.log" 2>&1; }
tout_y_est() {
  local f
  for f in kadro editeur mots data perso lancer.sh icones/icone_kadro_128.png icones/icone_editeur_128.png; do
    [ -e "$PREFIXE/$f" ] || { echo "  missing: $f" >&2; return 1; }
  done
  cmp -s "$PREFIXE/mots" "$HARNAIS_SOURCES/assets/mots"
}
valide() { desktop-file-validate "$APPS/$1"; }
exec_pointe_le_programme() { grep -q "^Exec=\"$PREFIXE/lancer.sh\" \"$PREFIXE/$2\"$" "$APPS/$1"; }
changer_fichiers() {
  printf 'personnel\x00\x01' >"$PREFIXE/data"
  printf '1\r\nCERISE\r\n' >"$PREFIXE/perso"
}
fichiers_gardes() {
  [ "$(od -An -tx1 "$PREFIXE/data" | tr -d ' \n')" = "706572736f6e6e656c0001" ] &&
    [ "$(od -An -tx1 "$PREFIXE/perso" | tr -d ' \n')" = "310d0a4345524953450d0a" ]
}
lancer_installe() {
  HARNAIS_DOSSIER="$PREFIXE"
  lancer kadro
}

etape "install into a fresh folder" installer
etape "programs, dictionary, settings, words, launcher and icons are there" tout_y_est
etape "KADRO's menu entry is valid" valide kadro.desktop
etape "Editeur's menu entry is valid" valide kadro-editeur.desktop
etape "KADRO's entry starts the installed game through the launcher" exec_pointe_le_programme kadro.desktop kadro
etape "Editeur's entry starts the installed editor" exec_pointe_le_programme kadro-editeur.desktop editeur
etape "an 800x600 X server" demarrer_affichage 800x600
# The installed copy runs with its own files, and writes nothing but data
# and perso (which the game only reads here).
cp "$PREFIXE/data" "$RACINE/data.avant"
lancer_installe
etape "the installed game reaches its title screen" attendre_titre
etape "Quitter clicked" cliquer 48 527
etape "the installed game ends with code 0" attendre_fin 2 0
HARNAIS_DOSSIER=""
etape "the settings the player changed" changer_fichiers
etape "install again over it" installer
etape "data and perso are kept byte for byte" fichiers_gardes
etape "uninstall keeps them" "$HARNAIS_SOURCES/tools/installer.sh" uninstall "$PREFIXE" "$APPS"
etape "the programs and entries are gone" bash -c "[ ! -e '$PREFIXE/kadro' ] && [ ! -e '$APPS/kadro.desktop' ]"
etape "data and perso still there" fichiers_gardes

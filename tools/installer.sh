#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# installer.sh install   BUILD PREFIX APPLICATIONS
# installer.sh uninstall PREFIX APPLICATIONS [--tout]
# Puts the built game in PREFIX (a folder of the player's) and its menu
# entries in APPLICATIONS; uninstall takes them away again, and leaves the
# player's data and perso unless --tout is given.
set -euo pipefail

entree() {  # entree FILE NAME COMMENT PROGRAM ICON
  cat >"$1" <<DESKTOP
[Desktop Entry]
Type=Application
Version=1.0
Name=$2
Comment=$3
Exec="$PREFIX/lancer.sh" "$PREFIX/$4"
Path=$PREFIX
Icon=$PREFIX/icones/$5
Terminal=false
Categories=Game;LogicGame;
DESKTOP
}

case "${1:-}" in
  install)
    BUILD="$2"; PREFIX="$3"; APPLICATIONS="$4"
    cmake --install "$BUILD" --prefix "$PREFIX"
    mkdir -p "$APPLICATIONS"
    entree "$APPLICATIONS/kadro.desktop" "KADRO" "Trouvez le mot caché, seul ou à deux" kadro icone_kadro_128.png
    entree "$APPLICATIONS/kadro-editeur.desktop" "KADRO Editeur" "Le dictionnaire personnel de KADRO" editeur icone_editeur_128.png
    command -v update-desktop-database >/dev/null && update-desktop-database "$APPLICATIONS" 2>/dev/null || true
    echo "KADRO is installed in $PREFIX; its menu entries are in $APPLICATIONS."
    ;;
  uninstall)
    PREFIX="$2"; APPLICATIONS="$3"
    rm -f "$APPLICATIONS/kadro.desktop" "$APPLICATIONS/kadro-editeur.desktop"
    rm -f "$PREFIX/kadro" "$PREFIX/editeur" "$PREFIX/mots" "$PREFIX/lancer.sh"
    rm -rf "$PREFIX/icones"
    if [ "${4:-}" = "--tout" ]; then
      rm -f "$PREFIX/data" "$PREFIX/perso" "$PREFIX/.perso.verrou"
    elif [ -e "$PREFIX/data" ] || [ -e "$PREFIX/perso" ]; then
      echo "Your settings and personal words stay in $PREFIX (./run.sh uninstall --tout removes them)."
    fi
    rmdir "$PREFIX" 2>/dev/null || true
    ;;
  *)
    echo "usage: $0 install BUILD PREFIX APPLICATIONS | uninstall PREFIX APPLICATIONS [--tout]" >&2
    exit 2
    ;;
esac

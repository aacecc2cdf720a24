#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./run.sh            builds and starts KADRO (KADRO_ECHELLE=k ./run.sh: k times larger)
# ./run.sh editeur    builds and starts the personal dictionary editor
# ./run.sh install    builds and installs both in ~/.local/share/kadro, with menu entries
# ./run.sh uninstall  removes them again (settings and personal words stay;
#                     ./run.sh uninstall --tout removes those too)
set -euo pipefail
cd "$(dirname "$0")"
source tools/paquets.sh
applications="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
case "${1:-}" in
  uninstall)
    prefixe=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' build/CMakeCache.txt 2>/dev/null || true)
    exec tools/installer.sh uninstall "${prefixe:-$HOME/.local/share/kadro}" "$applications" "${2:-}"
    ;;
esac
installer_paquets "${KADRO_PAQUETS_JEU[@]}"
construire_jeu
case "${1:-}" in
  install)
    prefixe=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' build/CMakeCache.txt)
    exec tools/installer.sh install build "$prefixe" "$applications"
    ;;
  editeur) exec tools/lancer.sh build/bin/editeur ;;
  "") exec tools/lancer.sh build/bin/kadro ;;
  *) echo "usage: ./run.sh [editeur|install|uninstall [--tout]]" >&2; exit 2 ;;
esac

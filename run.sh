#!/usr/bin/env bash
# ./run.sh          builds and starts KADRO
# ./run.sh editeur  builds and starts the personal dictionary editor
set -euo pipefail
cd "$(dirname "$0")"
source tools/paquets.sh
installer_paquets xserver-xephyr
construire
programme=kadro
[ "${1:-}" = "editeur" ] && programme=editeur
exec tools/lancer.sh "build/bin/$programme"

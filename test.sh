#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/paquets.sh
installer_paquets "${KADRO_PAQUETS_JEU[@]}" "${KADRO_PAQUETS_TESTS[@]}"
construire_tout
(cd build && ctest --output-on-failure -j"$(nproc)")
# The same tests again under AddressSanitizer, UBSan and LeakSanitizer.
tools/sanitaires.sh

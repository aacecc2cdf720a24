# Sourced by run.sh and test.sh: installs the Debian packages that the build,
# the programs and the tests need, and only those that are missing.
KADRO_PAQUETS=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6
  libsdl2-dev
  xvfb xauth xdotool x11-utils x11-apps imagemagick
  e2fsprogs desktop-file-utils xserver-xephyr
  clang libclang-rt-14-dev
  hunspell hunspell-fr-classical wfrench
)

installer_paquets() {
  local manquants=() p
  for p in "${KADRO_PAQUETS[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] && return 0
  echo "Installing: ${manquants[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
}

construire() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$(nproc)"
}

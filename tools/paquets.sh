# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh: installs the Debian packages that are
# missing, and builds.
#
# What building and playing need. ./run.sh installs only these, so the list
# stays portable across Debian-based systems: no package named after one
# release's compiler. The X utilities (xdpyinfo, xprop) are the launcher's,
# to choose the factor on desktops larger than 800 x 600. Qt's private
# headers draw the full-screen stage at a factor of its own; xcb draws the
# rolling text straight on the X server, and its synchronisation extension
# has the server keep the steps' time.
KADRO_PAQUETS_JEU=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev
  libsdl2-dev libxcb1-dev libxcb-sync-dev
  x11-utils
)
# What the tests add: X servers and tools to drive and photograph the real
# programs, the desktops the game is tried on (monitors set with xrandr,
# keyboard layouts with setxkbmap, six window managers, three of which keep
# their settings on a session bus and one of which composites, wmctrl to
# close a window through them, a Wayland compositor with XWayland and Qt's
# Wayland plugin, Python for the launcher to find the pointer), the fuzzers'
# compiler and runtime, chattr for unwritable files, the menu entries'
# checker, and the French dictionaries that the word list is checked against.
# libclang-rt-dev follows the default clang, whatever its number in the
# release.
KADRO_PAQUETS_TESTS=(
  xvfb xauth xdotool x11-apps imagemagick x11-xserver-utils x11-xkb-utils xkb-data
  openbox xfwm4 metacity icewm fluxbox mutter dbus-daemon wmctrl weston xwayland qt6-wayland python3
  e2fsprogs desktop-file-utils
  clang libclang-rt-dev
  hunspell hunspell-fr-classical wfrench
)

# installer_paquets PACKAGE...: installs those of them that are missing.
installer_paquets() {
  local manquants=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] && return 0
  echo "Installing: ${manquants[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
}

configurer() { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null; }

# The two programs and the files beside them, nothing else.
construire_jeu() {
  configurer
  cmake --build build -j"$(nproc)" --target kadro editeur kadro_fichiers
}

# Everything: programs, tests, benchmarks.
construire_tout() {
  configurer
  cmake --build build -j"$(nproc)"
}

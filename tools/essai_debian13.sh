#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./test.sh on Debian 13 (trixie), from a fresh clone of this repository's
# last commit, in a chroot made from Debian's own packages. Run by hand, as
# root, on any Debian-based system with debootstrap:
#   tools/essai_debian13.sh [FOLDER]
# FOLDER holds the chroot (default: kadro-debian13 beside the repository,
# never inside it). The first run makes it with debootstrap; later runs reuse
# it, with the packages the earlier ones installed. Each run clones the
# repository afresh into it (uncommitted changes are not taken), installs
# what test.sh needs, then runs test.sh, printing the time each part took.
# The tests run in a network namespace of their own: their X servers and
# session buses cannot meet the host's, nor the host's meet theirs.
# Every part is bounded: KADRO_DELAI_INSTALLATION (seconds, default 3600)
# for debootstrap and for apt, KADRO_DELAI_TESTS (default 7200) for test.sh.
set -euo pipefail
depot=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
racine=$(realpath -m "${1:-$depot/../kadro-debian13}")
miroir=${KADRO_MIROIR:-http://deb.debian.org/debian}
delai_installation=${KADRO_DELAI_INSTALLATION:-3600}
delai_tests=${KADRO_DELAI_TESTS:-7200}

[ "$(id -u)" -eq 0 ] || { echo "Run as root (debootstrap, mount, chroot)." >&2; exit 2; }
case "$racine/" in
  "$depot"/*) echo "The chroot must not be inside the repository: $racine" >&2; exit 2 ;;
esac
for outil in debootstrap unshare ip timeout; do
  command -v "$outil" >/dev/null || { echo "Missing: $outil" >&2; exit 2; }
done

debut=$SECONDS
# duree START: the minutes and seconds since START.
duree() { local s=$((SECONDS - $1)); printf '%d min %02d s' $((s / 60)) $((s % 60)); }

# The chroot, made once. debootstrap leaves its own folder behind when it
# stops half-way: such a chroot is not reused.
if [ -d "$racine/debootstrap" ]; then
  echo "$racine is an unfinished debootstrap: remove it and run again." >&2
  exit 1
fi
if [ ! -x "$racine/usr/bin/apt-get" ]; then
  echo "== debootstrap trixie into $racine"
  mkdir -p "$racine"
  timeout --kill-after=60 "$delai_installation" \
    debootstrap --variant=minbase --include=ca-certificates trixie "$racine" "$miroir"
  echo "== debootstrap: $(duree "$debut")"
fi
grep -q '^13\|^trixie' "$racine/etc/debian_version" || {
  echo "$racine is not Debian 13: $(cat "$racine/etc/debian_version")" >&2
  exit 1
}

# The file systems the programs and tests need, taken away again on exit,
# whatever happens; so is any program still running in the chroot.
montes=()
monter() { mount "$@" && montes+=("${@: -1}"); }
demonter() {
  local p i
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$racine" ] && kill -9 "${p#/proc/}" 2>/dev/null
  done
  for ((i = ${#montes[@]} - 1; i >= 0; i--)); do
    umount "${montes[i]}" 2>/dev/null || umount -l "${montes[i]}"
  done
}
trap demonter EXIT
monter -t proc proc "$racine/proc"
monter -t sysfs sysfs "$racine/sys"
monter --bind /dev "$racine/dev"
monter --bind /dev/pts "$racine/dev/pts"
monter -t tmpfs shm "$racine/dev/shm"
cp -L /etc/resolv.conf "$racine/etc/resolv.conf"
# No service is started by the packages installed in the chroot.
printf '#!/bin/sh\nexit 101\n' >"$racine/usr/sbin/policy-rc.d"
chmod +x "$racine/usr/sbin/policy-rc.d"

# A bash command run in the clone, in a clean environment.
dans_chroot=(chroot "$racine" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c)

echo "== fresh clone of $(git -C "$depot" rev-parse --short HEAD)"
rm -rf "$racine/root/kadro"
git clone --quiet --no-local --no-checkout "$depot" "$racine/root/kadro"
git -C "$racine/root/kadro" -c advice.detachedHead=false checkout --quiet "$(git -C "$depot" rev-parse HEAD)"

debut_paquets=$SECONDS
echo "== packages"
timeout --kill-after=60 "$delai_installation" "${dans_chroot[@]}" \
  'cd /root/kadro && source tools/paquets.sh && installer_paquets "${KADRO_PAQUETS_JEU[@]}" "${KADRO_PAQUETS_TESTS[@]}"'
echo "== packages: $(duree "$debut_paquets")"
"${dans_chroot[@]}" 'dpkg-query -W -f="\${Package} \${Version}\n" qt6-base-dev g++ imagemagick xvfb'

debut_tests=$SECONDS
echo "== ./test.sh"
resultat=0
timeout --kill-after=60 "$delai_tests" unshare --net bash -c 'ip link set lo up && exec "$@"' - \
  "${dans_chroot[@]}" 'cd /root/kadro && ./test.sh' || resultat=$?
echo "== ./test.sh: $(duree "$debut_tests"), code $resultat"
echo "== in all: $(duree "$debut")"
exit "$resultat"

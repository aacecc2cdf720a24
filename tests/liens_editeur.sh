#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Editeur carries none of the game's machinery: no X connection of its own,
# no sound, no private Qt, none of the stage or the rolling text.
# Usage: bash liens_editeur.sh EDITEUR
set -u
editeur="${1:?editeur}"
echec=0
bibliotheques=$(readelf -d "$editeur" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$bibliotheques" ] || { echo "FAIL: no library read from $editeur"; exit 1; }
for b in libxcb libSDL2 libasound libpulse; do
  if grep -q "^$b" <<<"$bibliotheques"; then
    echo "FAIL: editeur links $b"
    echec=1
  fi
done
symboles=$(nm -C "$editeur")
[ -n "$symboles" ] || { echo "FAIL: no symbol read from $editeur"; exit 1; }
grep -q 'TForm1::' <<<"$symboles" || { echo "FAIL: the editor's own window is not among its symbols"; exit 1; }
for s in Qt_6_PRIVATE_API 'Zone_x11::' 'Scene::' 'TScrollingTextBmp::' 'THarmFade::' 'Forme::' 'SDL_' 'xcb_'; do
  if grep -q -- "$s" <<<"$symboles"; then
    echo "FAIL: editeur holds $s: $(grep -m1 -- "$s" <<<"$symboles")"
    echec=1
  fi
done
[ $echec -eq 0 ] && echo "PASS: editeur links $(tr '\n' ' ' <<<"$bibliotheques")"
exit $echec

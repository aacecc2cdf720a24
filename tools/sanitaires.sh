#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test suite again, built with AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer into build-asan. Any report fails the test that
# made it. Left out: the end-to-end runs under Xvfb (slow and bound to
# timings, which the sanitizers stretch) and the fuzz run (sanitized
# already, and run by the normal suite).
# It is built without Qt's private GUI module, so that both ways of full
# screen are tested: at a larger factor (the normal build) and at the
# window's factor (this one).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKADRO_SANITIZE=ON -DKADRO_SANS_QT_PRIVE=ON >/dev/null
# The test programs, and the game with its files beside it, which the
# start-up tests run; not Editeur, which only the end-to-end checks and the
# check of its link line use, nor the benchmarks.
# The test programs are the tst_*.cpp files of tests/, whatever the generator
# lists as targets.
cibles=$(find tests -name 'tst_*.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
cmake --build build-asan -j"$(nproc)" --target $cibles kadro kadro_fichiers
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-asan
ctest --output-on-failure -j"$(nproc)" -E '^(e2e_|fuzz_|liens_)' && exit 0
# LeakSanitizer's own tracer now and then dies at the end of a program that
# has had several threads ("Tracer caught signal 11", a known fault of the
# tool): the program's tests had all passed, and the leak check gave no
# verdict. Such a test is run once more, its leak check with it; any other
# failure stands.
encore=()
while IFS=: read -r _ nom; do
  sortie=$(awk -v t="Test: $nom" '$0 ~ t"$" { f = 1 } f { print } f && /^Test (Passed|Failed)/ { exit }' \
    Testing/Temporary/LastTest.log)
  if grep -q '^Totals: [0-9]* passed, 0 failed' <<<"$sortie" && grep -q '^Tracer caught signal' <<<"$sortie" &&
    grep -q 'LeakSanitizer has encountered a fatal error' <<<"$sortie" &&
    ! grep -q 'ERROR: LeakSanitizer: detected' <<<"$sortie"; then
    encore+=("$nom")
  else
    exit 1
  fi
done <Testing/Temporary/LastTestsFailed.log
[ ${#encore[@]} -gt 0 ] || exit 1
echo "LeakSanitizer's tracer failed in: ${encore[*]}; run once more"
ctest --output-on-failure -R "^($(IFS='|'; echo "${encore[*]}"))\$"

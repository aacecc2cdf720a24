#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test suite again, built with AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer into build-asan. Any report fails the test that
# made it. Left out: the end-to-end runs under Xvfb (slow and bound to
# timings, which the sanitizers stretch) and the fuzz run (sanitized
# already, and run by the normal suite).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKADRO_SANITIZE=ON >/dev/null
# The test programs, and the programs with their files beside them, which the
# start-up tests run; the benchmarks are not built here.
# The test programs are the tst_*.cpp files of tests/, whatever the generator
# lists as targets.
cibles=$(find tests -name 'tst_*.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
cmake --build build-asan -j"$(nproc)" --target $cibles kadro editeur kadro_fichiers
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-asan
ctest --output-on-failure -j"$(nproc)" -E '^(e2e_|fuzz_)'

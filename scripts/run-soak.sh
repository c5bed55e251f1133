#!/usr/bin/env bash
# Plays random clicks, picks, drags, holds, typing, Next and Back against the sanitizer build of the
# planner for SECONDS (planner-drive --soak), checking after every line that the view shown is the
# current process, that every screen between the first and the last has a way on or back, and that
# no figure reads NaN or Infinity while every typed value is a number. The seed is drawn anew for
# every run and printed; SOAK_SEED=N repeats a run. A failing run keeps its lines in
# build/test/soak-failed.drive, a script that plays them again.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: run-soak.sh SECONDS}
drive=build/test/bin/planner-drive
if [[ ! -x $drive ]]; then
  echo "no $drive: build the test preset first (make build-test)" >&2
  exit 1
fi

# The test environment: a sanitizer report ends the run with status 86, never 1.
export ASAN_OPTIONS="detect_leaks=1:exitcode=86:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=86"
export LSAN_OPTIONS="suppressions=$PWD/cmake/lsan.supp"
export QT_QPA_PLATFORM=offscreen

exec "$drive" --soak "${SOAK_SEED:-random}" --seconds "$seconds" --keep build/test/soak-failed.drive

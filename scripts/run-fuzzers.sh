#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build (build/fuzz/bin/fuzz_*) for its share of SECONDS, over
# its seed corpus in fuzz/corpus/<target>/. Fails on any crash, leak, timeout or sanitizer report.
# New inputs go to a scratch corpus, so the committed seeds stay as they are; a failing input is kept
# in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

total=${1:?usage: run-fuzzers.sh SECONDS}
bin=build/fuzz/bin
shopt -s nullglob
targets=("$bin"/fuzz_*)
if ((${#targets[@]} == 0)); then
  echo "no fuzz targets in $bin: build with the fuzz preset first (make fuzz)" >&2
  exit 1
fi

share=$((total / ${#targets[@]}))
((share > 0)) || share=1
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  seeds=fuzz/corpus/$name
  mkdir -p "$scratch/$name"
  echo "== $name: ${share}s"
  if ! "$target" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$name-" "$scratch/$name" ${seeds:+"$seeds"} >"$scratch/$name.log" 2>&1; then
    tail -n 60 "$scratch/$name.log"
    echo "!! $name failed; inputs in $artifacts/" >&2
    status=1
  else
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units)' "$scratch/$name.log" | tail -n 1 || true
  fi
done
exit $status

#!/usr/bin/env bash
# Runs the benchmark programs of the bench build (the model and the catalogue reader), then the
# figures of a person's first pass through the planner at scale 1 and 2 (scripts/bench-person.py)
# under a virtual X server (offscreen where there is none), then prints every summary line
# (`NAME: ratio R (target T)`) together and says how many figures are at or under their targets.
#   BENCH_MIN_TIME  Google Benchmark's minimum time per benchmark (default 0.2 s)
#   BENCH_ROUNDS    paired rounds of each first-pass figure, one process a run (default 15);
#                   BENCH_ROUNDS=3 is a quick look
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bench/bin
log=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$log" "$runtime"' EXIT
# Qt's per-user runtime folder, so that no run warns about a missing one.
export XDG_RUNTIME_DIR="$runtime"

for b in sim_bench catalogue_bench finder_bench; do
  echo "== $b"
  QT_QPA_PLATFORM=offscreen "$bin/$b" --benchmark_min_time="${BENCH_MIN_TIME:-0.2}" | tee -a "$log"
done

rounds="${BENCH_ROUNDS:-15}"
if command -v xvfb-run > /dev/null; then
  echo "== a person's first pass, on a virtual X server"
  # Large enough for the window at scale 2.
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" \
    scripts/bench-person.py --bin "$bin" --rounds "$rounds" | tee -a "$log"
else
  echo "== a person's first pass, offscreen (xvfb-run is missing: scripts/install-deps.sh installs it)"
  QT_QPA_PLATFORM=offscreen scripts/bench-person.py --bin "$bin" --rounds "$rounds" | tee -a "$log"
fi

echo
echo "== summary"
summary_line='^[^:]+: ratio [0-9.]+ \(target [0-9.]+\)$'
grep -E "$summary_line" "$log" || true
awk -v pattern="$summary_line" '
  $0 ~ pattern {
    total++
    ratio = $0; sub(/.*: ratio /, "", ratio); sub(/ .*/, "", ratio)
    target = $0; sub(/.*\(target /, "", target); sub(/\).*/, "", target)
    if (ratio + 0 <= target + 0) met++
  }
  END { printf "%d of %d figures at or under their targets\n", met, total }' "$log"

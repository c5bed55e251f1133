#!/usr/bin/env bash
# Runs every benchmark program of the bench build and the start-up and memory measurement, offscreen
# and under a virtual X server, then prints every summary line (`NAME: ratio R (target T)`) together
# and says how many figures are at or under their targets.
#   BENCH_MIN_TIME  Google Benchmark's minimum time per benchmark (default 0.2 s)
#   BENCH_ROUNDS    rounds of the start-up measurement (default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
bin=build/bench/bin
log=$(mktemp)
trap 'rm -f "$log"' EXIT

for b in "$bin"/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time="${BENCH_MIN_TIME:-0.2}" | tee -a "$log"
done

echo "== start-up and memory, offscreen"
scripts/bench-start.py --bin "$bin" --rounds "${BENCH_ROUNDS:-21}" --memory | tee -a "$log"

echo "== start-up, Xvfb"
if command -v xvfb-run > /dev/null; then
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    scripts/bench-start.py --bin "$bin" --rounds "${BENCH_ROUNDS:-21}" --label Xvfb | tee -a "$log"
else
  echo "xvfb-run is missing (scripts/install-deps.sh installs it)"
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

#!/usr/bin/env bash
# Runs the fuzz targets built by tools/fuzz/build.sh, several at once, each for a fixed time.
# Inputs that break a loader go to build-fuzz/artifacts/<drill>/; keep each one under
# tests/data/regression/<drill>/ once it is fixed, so ./test checks it from then on.
#
#   tools/fuzz/run.sh [SECONDS] [DRILL...]     # default: 120 s each, every drill
#   FUZZ_PARALLEL=4 tools/fuzz/run.sh 300 map template
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=build-fuzz
TIME=${1:-120}
shift || true
DRILLS=${*:-"progress settings statistics unit_file unit_definition template scene map"}
PARALLEL=${FUZZ_PARALLEL:-4}
mkdir -p "$OUT/logs"
for d in $DRILLS; do
  [ -x "$OUT/fuzz_$d" ] || { echo "missing $OUT/fuzz_$d: run tools/fuzz/build.sh first" >&2; exit 1; }
  mkdir -p "$OUT/corpus/$d" "$OUT/artifacts/$d"
done
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
printf '%s\n' $DRILLS | xargs -P "$PARALLEL" -I{} sh -c \
  "'$OUT/fuzz_{}' -max_total_time=$TIME -timeout=20 -rss_limit_mb=1536 -malloc_limit_mb=1024 \
     -max_len=65536 -dict='$OUT/json.dict' -artifact_prefix='$OUT/artifacts/{}/' -print_final_stats=1 \
     '$OUT/corpus/{}' '$OUT/seeds/{}' >'$OUT/logs/{}.log' 2>&1; echo \"{}: exit \$?\""
echo "== results"
status=0
for d in $DRILLS; do
  found=$(find "$OUT/artifacts/$d" -type f | wc -l)
  runs=$(grep -aoE 'stat::number_of_executed_units: *[0-9]+' "$OUT/logs/$d.log" | grep -oE '[0-9]+$' || echo "?")
  printf '%-16s runs %-9s corpus %-6s findings %s\n' "$d" "$runs" "$(ls "$OUT/corpus/$d" | wc -l)" "$found"
  [ "$found" = 0 ] || status=1
done
exit $status

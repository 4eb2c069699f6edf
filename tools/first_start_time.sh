#!/usr/bin/env bash
# Times a player's first start: the Release game, headless, on a data folder that does not exist
# yet, plays the first campaign level to its end with computer drivers in the seats and quits.
# Each run gets its own fresh folder; the wall time is the whole process, from start to exit
# (the first start's records, the battle, its pay). Prints the median, the spread and the count,
# then, as its last line, one Markdown row for the performance table.
#
#   tools/first_start_time.sh                  # 21 runs of build-release/skirmish
#   tools/first_start_time.sh 51               # 51 runs
#   FIRST_START_BINARY=build/skirmish FIRST_START_CORE=3 tools/first_start_time.sh
#   FIRST_START_KIND=ships FIRST_START_SEED=2 tools/first_start_time.sh
#
# Pinned to one core when taskset is there (FIRST_START_CORE, default: the last one). The data
# folders go under FIRST_START_TMP (default: the system's temporary folder), which must be on the
# disk the game's real data folder would be on for the flushes to cost what they cost a player.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-21}
BINARY=${FIRST_START_BINARY:-build-release/skirmish}
if [[ ! -x $BINARY ]]; then
  echo "first_start_time: no $BINARY; build Release first (BUILD_DIR=build-release BUILD_TYPE=Release scripts/build.sh)" >&2
  exit 1
fi
PIN=()
command -v taskset >/dev/null && PIN=(taskset -c "${FIRST_START_CORE:-$(( $(nproc) - 1 ))}")

python3 - "$RUNS" "${FIRST_START_KIND:-tanks}" "${FIRST_START_SEED:-1}" "${FIRST_START_TMP:-}" \
  "${PIN[@]}" "$BINARY" <<'PY'
import shutil, statistics, subprocess, sys, tempfile, time
runs, kind, seed, tmp, cmd = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4] or None, sys.argv[5:]
if runs < 1:
    sys.exit("first_start_time: the number of runs must be at least 1")
walls = []
for i in range(runs):
    work = tempfile.mkdtemp(prefix="skirmish-first-start-", dir=tmp)
    try:
        args = cmd + ["--simulate", "--kind", kind, "--level", "1", "--seed", seed, "--data-dir", work + "/data"]
        started = time.monotonic()
        done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        wall = time.monotonic() - started
        if done.returncode != 0 or '"ended":true' not in done.stdout:
            sys.exit("first_start_time: run %d did not play the level to its end (exit %d): %s%s"
                     % (i + 1, done.returncode, done.stdout[-300:], done.stderr[-300:]))
        walls.append(wall)
    finally:
        shutil.rmtree(work, ignore_errors=True)
med, low, high = statistics.median(walls), min(walls), max(walls)
print("first start, %s level 1, seed %s: median %.3f s, min %.3f s, max %.3f s, %d runs"
      % (kind, seed, med, low, high, len(walls)))
met = "yes" if med < 0.1 else "**no**"
print("| Headless campaign level on a fresh data folder, median wall | %.3f s (%.3f–%.3f, %d runs) | < 0.1 s | %s |"
      % (med, low, high, len(walls), met))
PY

#!/usr/bin/env bash
# Soak: an hour of game time (SOAK_SECONDS) of headless Survival with computer drivers in both
# players' seats, watched two ways:
#  1. the program as players start it, `skirmish --headless --simulate --mode survival --players 2`:
#     its resident memory sampled from /proc while it runs, its log (every line it prints at the
#     simulation's log level is an error), and the save files decrypted and parsed while it runs and
#     after. When both seats fall before the hour is up, the next seed fights on until the game
#     time adds up.
#  2. the same battles inside one process (the soak test, tests/game/soak/, at full length): the
#     world's objects at every battle start and after the last, the object pool against its
#     authored copies, resident memory after the warm-up, and the save files once a minute.
#
#   tools/soak.sh                      # build/ (built if needed), one hour, first seed 1
#   SOAK_SECONDS=600 SOAK_SEED=5 tools/soak.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-build}
TOTAL=${SOAK_SECONDS:-3600}
SEED=${SOAK_SEED:-1}
BUILD_DIR=$BUILD scripts/build.sh >/dev/null
WORK=$(mktemp -d /tmp/skirmish-soak-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
DATA="$WORK/data"
mkdir -p "$DATA"
status=0

# Decrypts (Caesar, the cipher the first scene installs) and parses every save file; prints the
# ones that are not a JSON object, or were moved aside.
check_saves() {
  python3 - "$DATA" <<'PY'
import json, os, sys
bad = []
for folder, _, files in os.walk(sys.argv[1]):
    for name in files:
        path = os.path.join(folder, name)
        if name.endswith(".corrupt"):
            bad.append(path + " (moved aside)"); continue
        if ".tmp" in name:
            continue  # a write in progress
        raw = open(path, "rb").read().decode("utf-8", "surrogatepass")
        units = raw.encode("utf-16-le", "surrogatepass")
        shifted = bytearray()
        for i in range(0, len(units), 2):
            u = (int.from_bytes(units[i:i + 2], "little") - 7) & 0xFFFF
            shifted += u.to_bytes(2, "little")
        try:
            ok = isinstance(json.loads(shifted.decode("utf-16-le", "surrogatepass")), dict)
        except ValueError:
            ok = False
        if not ok:
            bad.append(path)
for b in bad:
    print(b)
PY
}

echo "== 1. skirmish --simulate, survival, two computer seats, ${TOTAL} s of game time"
played=0
battle=0
printf '%-6s %-6s %-9s %-7s %-9s %-9s %s\n' battle seed game_s wall_s rss_first rss_peak samples
while [ "$played" -lt "$TOTAL" ]; do
  left=$((TOTAL - played))
  seed=$((SEED + battle))
  build_out="$WORK/battle-$battle"
  "$BUILD/skirmish" --headless --simulate --mode survival --players 2 --max-seconds "$left" \
    --data-dir "$DATA" --seed "$seed" >"$build_out.json" 2>"$build_out.err" &
  pid=$!
  : >"$build_out.rss"
  n=0
  while kill -0 "$pid" 2>/dev/null; do
    awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null >>"$build_out.rss" || true
    n=$((n + 1))
    if [ $((n % 40)) = 0 ]; then check_saves >>"$WORK/unreadable"; fi
    sleep 0.05
  done
  wait "$pid" || true
  check_saves >>"$WORK/unreadable"
  game=$(python3 -c "import json; print(json.load(open('$build_out.json'))['timePlayed'])" 2>/dev/null || echo 0)
  wall=$(python3 -c "import json; print(json.load(open('$build_out.json'))['wallSeconds'])" 2>/dev/null || echo "?")
  first=$(head -1 "$build_out.rss"); peak=$(sort -n "$build_out.rss" | tail -1)
  printf '%-6s %-6s %-9s %-7s %-9s %-9s %s\n' "$battle" "$seed" "$game" "$wall" "${first:-?}" "${peak:-?}" \
    "$(wc -l <"$build_out.rss")"
  if [ -s "$build_out.err" ]; then
    echo "   error lines:"; sed 's/^/   | /' "$build_out.err" | head -5; status=1
  fi
  # Within a battle long enough to tell: after the first fifth, no more than 4 MB above the peak before.
  samples=$(wc -l <"$build_out.rss")
  if [ "$samples" -ge 50 ]; then
    warm=$((samples / 5))
    early=$(head -n "$warm" "$build_out.rss" | sort -n | tail -1)
    late=$(tail -n +"$((warm + 1))" "$build_out.rss" | sort -n | tail -1)
    if [ "$late" -gt $((early + 4096)) ]; then
      echo "   resident memory grew after the warm-up: $early kB, then $late kB"; status=1
    fi
  fi
  [ "$game" -ge 1 ] || game=1
  played=$((played + game))
  battle=$((battle + 1))
done
if [ -s "$WORK/unreadable" ]; then
  echo "   unreadable save files:"; sort -u "$WORK/unreadable" | sed 's/^/   | /'; status=1
fi
peaks=$(for f in "$WORK"/battle-*.rss; do sort -n "$f" | tail -1; done | sort -n)
echo "   $battle battle(s), $played s of game time; peak resident memory $(echo "$peaks" | head -1)..$(echo "$peaks" | tail -1) kB"

echo "== 2. the same battles in one process (tests/game/soak), ${TOTAL} s of game time"
if SKIRMISH_SOAK_SECONDS="$TOTAL" SKIRMISH_SOAK_SAMPLES="$WORK/samples.csv" \
   "$BUILD/skirmish_tests" --gtest_filter='Soak.*' >"$WORK/soak-test.txt" 2>&1; then
  grep '^soak:' "$WORK/soak-test.txt" | sed 's/^/   /'
else
  grep -E '^soak:|Failure|error logged|unreadable|Expected|Which is|grew|left behind' "$WORK/soak-test.txt" | head -30 | sed 's/^/   /'
  status=1
fi
if [ -n "${SOAK_KEEP:-}" ]; then cp "$WORK/samples.csv" "$SOAK_KEEP"; echo "   samples kept in $SOAK_KEEP"; fi
[ "$status" = 0 ] && echo "== soak passed" || echo "== soak FAILED"
exit $status

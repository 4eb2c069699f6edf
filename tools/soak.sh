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

echo "== 1. skirmish --simulate, survival, two computer seats, ${TOTAL} s of game time"
python3 - "$BUILD/skirmish" "$DATA" "$TOTAL" "$SEED" <<'PY' || status=1
import json, os, subprocess, sys, time
skirmish, data, total, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])

def unreadable_saves():
    """Every save file decrypted (Caesar, the cipher the first scene installs) and parsed."""
    bad = []
    for folder, _, files in os.walk(data):
        for name in files:
            path = os.path.join(folder, name)
            if name.endswith(".corrupt"):
                bad.append(path + " (moved aside)")
                continue
            if ".tmp" in name:
                continue  # a write in progress
            units = open(path, "rb").read().decode("utf-8", "surrogatepass").encode("utf-16-le", "surrogatepass")
            shifted = b"".join(((int.from_bytes(units[i:i + 2], "little") - 7) & 0xFFFF).to_bytes(2, "little")
                               for i in range(0, len(units), 2))
            try:
                ok = isinstance(json.loads(shifted.decode("utf-16-le", "surrogatepass")), dict)
            except ValueError:
                ok = False
            if not ok:
                bad.append(path)
    return bad

def resident_kb(pid):
    try:
        for line in open(f"/proc/{pid}/status"):
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    except OSError:
        pass
    return None

played, battle, failed, bad_saves, peaks = 0, 0, False, set(), []
print(f"{'battle':<7}{'seed':<6}{'game_s':<8}{'wall_s':<8}{'peak_kB':<9}samples")
while played < total:
    err = open(os.path.join(data, "..", f"battle-{battle}.err"), "w+")
    child = subprocess.Popen([skirmish, "--headless", "--simulate", "--mode", "survival", "--players", "2",
                              "--max-seconds", str(total - played), "--data-dir", data, "--seed", str(seed + battle)],
                             stdout=subprocess.PIPE, stderr=err, text=True)
    samples, last_check = [], time.time()
    while True:
        pid, status, usage = os.wait4(child.pid, os.WNOHANG)
        if pid:
            break
        kb = resident_kb(child.pid)
        if kb:
            samples.append(kb)
        if time.time() - last_check > 2.0:
            bad_saves.update(unreadable_saves())
            last_check = time.time()
        time.sleep(0.02)
    child.returncode = os.waitstatus_to_exitcode(status)
    out = child.stdout.read()
    bad_saves.update(unreadable_saves())
    peak = usage.ru_maxrss  # the whole run's peak, sampled or not: the kernel's account of the child
    try:
        report = json.loads(out.splitlines()[0])
    except (ValueError, IndexError):
        report = {"timePlayed": 0, "wallSeconds": "?"}
        print(f"   battle {battle}: no report (exit {child.returncode})")
        failed = True
    game = max(1, int(report.get("timePlayed", 0)))
    peaks.append(peak)
    print(f"{battle:<7}{seed + battle:<6}{game:<8}{report.get('wallSeconds', '?'):<8}{peak:<9}{len(samples)}")
    err.seek(0)
    lines = [l.rstrip() for l in err if l.strip()]
    if lines:  # the simulation logs errors only
        failed = True
        print("   error lines:\n" + "\n".join("   | " + l for l in lines[:5]))
    if len(samples) >= 50:  # long enough to tell: after the first fifth, within 4 MB of the peak before
        warm = len(samples) // 5
        early, late = max(samples[:warm]), max(samples[warm:])
        if late > early + 4096:
            failed = True
            print(f"   resident memory grew after the warm-up: {early} kB, then {late} kB")
    played += game
    battle += 1
if bad_saves:
    failed = True
    print("   unreadable save files:\n" + "\n".join("   | " + b for b in sorted(bad_saves)))
print(f"   {battle} battle(s), {played} s of game time; peak resident memory per battle "
      f"{min(peaks)}..{max(peaks)} kB")
sys.exit(1 if failed else 0)
PY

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

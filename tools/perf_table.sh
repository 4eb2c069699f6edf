#!/usr/bin/env bash
# Builds Release into build-release/ and runs every benchmark of bench/, each pinned to one core
# when taskset is there, then prints one table of the measured ratios and numbers against their
# goals, with the spread over the repetitions. The table is Markdown, ready for README.md's
# "Performance" section. Ratio rows run their two sides interleaved in random order, ten times.
#
#   tools/perf_table.sh                # build and run everything
#   PERF_CORE=3 tools/perf_table.sh    # the core to pin to (default: the last one)
#   PERF_STEADY_REPS=3 tools/perf_table.sh   # repetitions of each steady battle (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=${PERF_BUILD_DIR:-build-release}
# The route benchmark compares against Boost Graph, which only this table needs.
scripts/deps.sh libboost-graph-dev
# The table needs the game and the benchmarks, not the tests.
BUILD_DIR=$OUT BUILD_TYPE=Release CMAKE_EXTRA="-DSKIRMISH_BOOST_REFERENCE=ON -DSKIRMISH_BENCH=ON -DSKIRMISH_TESTS=OFF" \
  scripts/build.sh >/dev/null
RESULTS="$OUT/perf"
mkdir -p "$RESULTS"
CORE=${PERF_CORE:-$(( $(nproc) - 1 ))}
PIN=()
command -v taskset >/dev/null && PIN=(taskset -c "$CORE")

run() {  # run NAME [benchmark args...]
  local name=$1; shift
  echo "== $name" >&2
  "${PIN[@]}" "$OUT/bench/$name" --benchmark_color=false --benchmark_format=console \
    --benchmark_out="$RESULTS/$name.json" --benchmark_out_format=json "$@" >"$RESULTS/$name.txt" 2>&1 ||
    { echo "$name failed:" >&2; tail -20 "$RESULTS/$name.txt" >&2; exit 1; }
}
# Every ratio row's two sides run interleaved in random order, ten times each, so that a burst of
# load on the shared machine falls on both sides alike; the table shows the pairs' spread.
INTERLEAVED=(--benchmark_enable_random_interleaving=true --benchmark_repetitions=10)
run physics_bench "${INTERLEAVED[@]}" --benchmark_filter='RawBox2D|EnginePhysicsStep'
run battle_bench "${INTERLEAVED[@]}"
run battle_steady_bench --benchmark_repetitions="${PERF_STEADY_REPS:-5}"
run pathfinder_bench "${INTERLEAVED[@]}"
run save_bench "${INTERLEAVED[@]}"
run pool_bench "${INTERLEAVED[@]}"

# The first start's wall time comes from its own script, which prints its table row last.
FIRST_START_ROW=""
if [ -x tools/first_start_time.sh ]; then
  echo "== first start" >&2
  if first=$(PERF_BUILD_DIR="$OUT" tools/first_start_time.sh 2>"$RESULTS/first_start.err"); then
    FIRST_START_ROW=$(printf '%s\n' "$first" | tail -n 1)
  else
    echo "tools/first_start_time.sh failed; its row is left out:" >&2
    tail -20 "$RESULTS/first_start.err" >&2
  fi
else
  echo "no tools/first_start_time.sh: the first start's row is left out" >&2
fi

# The windowed game: each kind's split-screen battle and the main menu at
# 1280x720 on a display of its own (Xvfb when there is no DISPLAY), through each of SDL's renderers
# that draw without a GPU; frames a second, cores (CPU seconds over wall seconds) and peak memory
# come from the kernel's account of the finished process.
echo "== windowed game" >&2
rm -f "$RESULTS/window.json"
python3 - "$OUT/skirmish" "$RESULTS/window.json" <<'PY' || echo "the windowed runs failed; their rows are left out" >&2
import json, os, shutil, subprocess, sys, tempfile, time
game, out = sys.argv[1], sys.argv[2]
env, xvfb = dict(os.environ), None
if not env.get("DISPLAY"):
    if not shutil.which("Xvfb"):
        sys.exit("no DISPLAY and no Xvfb")
    env["DISPLAY"] = ":%d" % (90 + os.getpid() % 500)
    xvfb = subprocess.Popen(["Xvfb", env["DISPLAY"], "-screen", "0", "1280x720x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
def run(args, driver, frames):
    """Wall seconds, CPU seconds and peak MB of one run, or None when it failed."""
    with tempfile.TemporaryDirectory() as data:
        started = time.monotonic()
        child = subprocess.Popen([game, "--frames", str(frames), "--data-dir", data] + args,
                                 env=dict(env, SDL_RENDER_DRIVER=driver),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.monotonic() - started
    if os.waitstatus_to_exitcode(status) != 0:
        print("%s (%s) exited with %d" % (args, driver, os.waitstatus_to_exitcode(status)), file=sys.stderr)
        return None
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0

rows = []
try:
    # A short and a long run of each: their difference is the steady game without its start.
    for driver, short, long in (("opengl", 300, 900), ("software", 60, 240)):
        for what, args in (("tanks", ["--kind", "tanks", "--players", "2"]), ("ships", ["--kind", "ships", "--players", "2"]),
                           ("soldiers", ["--kind", "soldiers", "--players", "2"]), ("menu", ["--scene", "MainMenu"])):
            a, b = run(args, driver, short), run(args, driver, long)
            if not a or not b or b[0] <= a[0]:
                continue
            wall = b[0] - a[0]
            rows.append({"what": what, "driver": driver, "fps": (long - short) / wall,
                         "cores": (b[1] - a[1]) / wall, "peak_rss_mb": b[2]})
    json.dump(rows, open(out, "w"))
finally:
    if xvfb:
        xvfb.terminate()
PY

python3 - "$RESULTS" "$FIRST_START_ROW" <<'PY'
import json, os, platform, sys
folder, first_start_row = sys.argv[1], sys.argv[2]

def repetitions(name):
    """Every repetition of every benchmark of a run, by name, in repetition order."""
    data = json.load(open(os.path.join(folder, name + ".json")))
    out = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "iteration" and not b.get("error_occurred"):
            # "BM_X/10/iterations:1/manual_time" is "BM_X/10" here.
            key = b["run_name"].split("/iterations")[0].replace("/manual_time", "").replace("/real_time", "")
            out.setdefault(key, []).append(b)
    for reps in out.values():
        reps.sort(key=lambda b: b.get("repetition_index", 0))
    return out, data.get("context", {})

rows = []
def row(what, measured, goal, ok):
    rows.append((what, measured, goal, "yes" if ok else "**no**"))

def spread(values):
    """The middle of a list and how far its ends lie from it, in per cent."""
    v = sorted(values)
    mid = v[len(v) // 2]
    return mid, (100.0 * (v[-1] - v[0]) / 2 / mid) if mid else 0.0

def paired(a, b, field="real_time"):
    """Two interleaved sides' medians, the ratio of the medians and the lowest and highest ratio of
    the repetitions run together (same repetition index), or None when a side is missing."""
    if not a or not b:
        return None
    x, y = [float(r[field]) for r in a], [float(r[field]) for r in b]
    ratios = sorted(p / q for p, q in zip(x, y) if q)
    mx, my = spread(x)[0], spread(y)[0]
    if not ratios or not my:
        return None
    return mx, my, mx / my, ratios[0], ratios[-1], min(len(x), len(y))

def unit(reps):
    return reps[0].get("time_unit", "") if reps else ""


physics, context = repetitions("physics_bench")
for n in ("50", "200", "1000"):
    p = paired(physics.get("EnginePhysicsStep/" + n), physics.get("RawBox2D/" + n))
    if p:
        e, r, ratio, lo, hi, reps = p
        row(f"Physics step, {n} bodies: engine / raw Box2D, interleaved x{reps}",
            f"{ratio:.2f}x ({e:.0f} / {r:.0f} us; pairs {lo:.2f}–{hi:.2f})",
            "≤ 1.10x" if n == "200" else "(≤ 1.10x at 200)", ratio <= 1.10 or n != "200")

battles, _ = repetitions("battle_bench")
for key in sorted((k for k in battles if k.startswith("BM_TankBattleGame/")), key=lambda k: int(k.split("/")[1])):
    n = key.split("/")[1]
    p = paired(battles[key], battles.get("BM_TankBattleBox2D/" + n), "ms_per_step")
    if p:
        g, r, ratio, lo, hi, reps = p
        row(f"Tank battle step, {n} tanks: game / bare Box2D, interleaved x{reps}",
            f"{ratio:.2f}x ({g:.3f} / {r:.3f} ms; pairs {lo:.2f}–{hi:.2f})", "(for reference)", True)

steady_runs, steady_failed = {}, {}
for b in json.load(open(os.path.join(folder, "battle_steady_bench.json")))["benchmarks"]:
    key = b["run_name"].split("/iterations")[0]
    if b.get("run_type") == "iteration" and not b.get("error_occurred"):
        steady_runs.setdefault(key, []).append(b)
    elif b.get("error_occurred") and key not in steady_failed:
        steady_failed[key] = b.get("error_message", "")
        row(key, "failed: " + steady_failed[key], "", False)
for kind in ("tanks", "ships", "soldiers"):
    sizes = {}
    for key, reps in steady_runs.items():
        parts = key.split("/")
        if parts[1] == kind:
            sizes[int(parts[2])] = reps
    if 100 in sizes:
        reps = sizes[100]
        med, sp = spread([r["median_ms"] for r in reps])
        p99, sp99 = spread([r["p99_ms"] for r in reps])
        r0 = reps[0]
        row(f"{kind}, 50 vs 50, busiest window, median frame", f"{med:.3f} ms (±{sp:.0f}%; {int(r0['shots'])} shots, "
            f"{int(r0['hits'])} hits, {int(r0['deaths'])} deaths, {int(r0['units_at_start'])}→{int(r0['units_at_end'])} units)",
            "< 0.35 ms", med < 0.35)
        row(f"{kind}, 50 vs 50, 99th percentile frame", f"{p99:.3f} ms (±{sp99:.0f}%)", "< 0.7 ms", p99 < 0.7)
        allocs = max(r["allocations_per_frame"] for r in reps)
        row(f"{kind}, 50 vs 50, heap allocations per frame", f"{allocs:.2f}", "0", allocs < 0.005)
        row(f"{kind}, headless battle, peak resident memory", f"{r0['peak_rss_mb']:.0f} MB", "< 100 MB", r0["peak_rss_mb"] < 100)
    if 400 in sizes:
        med, sp = spread([r["median_ms"] for r in sizes[400]])
        row(f"{kind}, 200 vs 200, busiest window, median frame", f"{med:.3f} ms (±{sp:.0f}%)", "< 1.0 ms", med < 1.0)
    ns = sorted(n for n in sizes if n >= 24)
    # A size that failed leaves the exponent unmeasured rather than fitted to the others.
    failed = sorted(int(k.split("/")[2]) for k in steady_failed if k.split("/")[1] == kind)
    if failed:
        row(f"{kind}, scaling exponent from 24 to 400 units", "not measured: the battles of "
            + ", ".join(map(str, failed)) + " units failed", "≤ 1.10", False)
    elif len(ns) >= 2:
        import math
        xs = [math.log(n) for n in ns]
        ys = [math.log(spread([r["median_ms"] for r in sizes[n]])[0]) for n in ns]
        mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
        slope = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
        def timed(n):
            frames = int(sizes[n][0].get("window_frames", 500))
            return f"{n}: {spread([r['median_ms'] for r in sizes[n]])[0]:.3f}" + (f" over {frames} frames" if frames != 500 else "")
        per = ", ".join(timed(n) for n in ns)
        row(f"{kind}, scaling exponent from {ns[0]} to {ns[-1]} units", f"n^{slope:.2f} (ms: {per})", "≤ 1.10", slope <= 1.10)

paths, _ = repetitions("pathfinder_bench")
for scenario in ("tanks_60x50", "grid_200x200"):
    p = paired(paths.get("BM_Ours/" + scenario), paths.get("BM_Boost/" + scenario))
    if p:
        o, b, ratio, lo, hi, reps = p
        row(f"Route search, {scenario}: ours / Boost Graph A*, interleaved x{reps}",
            f"{ratio:.2f}x ({o:.1f} / {b:.1f} {unit(paths['BM_Ours/' + scenario])}; pairs {lo:.2f}–{hi:.2f})",
            "≤ 0.70x", ratio <= 0.7)

saves, _ = repetitions("save_bench")
for key, label in (("BM_ProgressSave", "progress"), ("BM_SettingsSave", "settings")):
    p = paired(saves.get(key), saves.get("BM_BareWriteFlushRename"))
    if p:
        t, bare, ratio, lo, hi, reps = p
        row(f"Save of the {label} record / bare write-flush-rename, interleaved x{reps}",
            f"{ratio:.2f}x ({t:.0f} / {bare:.0f} {unit(saves[key])}; pairs {lo:.2f}–{hi:.2f})", "≤ 1.20x", ratio <= 1.2)

pool, _ = repetitions("pool_bench")
for k in ("10", "50"):
    p = paired(pool.get("BM_PooledShells/" + k), pool.get("BM_CreatedShells/" + k))
    if p:
        pooled, made, ratio, lo, hi, reps = p
        row(f"Frame with {k} shells out and back: pooled / made and destroyed, interleaved x{reps}",
            f"{ratio:.2f}x ({pooled:.0f} / {made:.0f} {unit(pool['BM_PooledShells/' + k])}; pairs {lo:.2f}–{hi:.2f})",
            "< 1x", ratio < 1.0)
    counted = [r["allocations_per_frame"] for r in pool.get("BM_PooledShells/" + k, []) if "allocations_per_frame" in r]
    if counted:
        row(f"Pooled frame with {k} shells, heap allocations", f"{max(counted):.2f}", "0", max(counted) < 0.05)

window = os.path.join(folder, "window.json")
if os.path.exists(window):
    for w in json.load(open(window)):
        ok = w["fps"] >= 59 and w["cores"] < 2.0
        row(f"Windowed 1280x720, {w['what']}, SDL {w['driver']} renderer", f"{w['fps']:.0f} fps, {w['cores']:.2f} cores, "
            f"{w['peak_rss_mb']:.0f} MB", "60 fps, < 2 cores (1.5)", ok)

cpu = context.get("mhz_per_cpu")
load = os.getloadavg()[0]
print(f"Measured on {context.get('num_cpus', '?')} x {cpu} MHz ({platform.machine()}), one core, Release, "
      f"{context.get('date', '')[:10]}; load average {load:.1f} while the table was made.\n")
print("| Measure | Result | Goal | Met |")
print("|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")
if first_start_row:
    print(first_start_row)
PY

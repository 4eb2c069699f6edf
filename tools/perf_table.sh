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
BUILD_DIR=$OUT BUILD_TYPE=Release CMAKE_EXTRA="-DSKIRMISH_BOOST_REFERENCE=ON" scripts/build.sh >/dev/null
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
INTERLEAVED=(--benchmark_enable_random_interleaving=true --benchmark_repetitions=10)
run physics_bench "${INTERLEAVED[@]}" --benchmark_filter='RawBox2D|EnginePhysicsStep'
run battle_bench --benchmark_repetitions=10
run battle_steady_bench --benchmark_repetitions="${PERF_STEADY_REPS:-5}"
run pathfinder_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
run save_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
run pool_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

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

python3 - "$RESULTS" <<'PY'
import json, os, platform, sys
folder = sys.argv[1]

def runs(name):
    data = json.load(open(os.path.join(folder, name + ".json")))
    out = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        key = b.get("run_name", b["name"])
        out[key] = b
    return out, data.get("context", {})

def time_of(bench, key):
    b = bench.get(key)
    return None if b is None else float(b["real_time"])

def unit_of(bench, key):
    b = bench.get(key)
    return "" if b is None else {"ns": "ns", "us": "us", "ms": "ms", "s": "s"}.get(b.get("time_unit", ""), "")

rows = []
def row(what, measured, goal, ok):
    rows.append((what, measured, goal, "yes" if ok else "**no**"))

def spread(values):
    """The middle of a list and how far its ends lie from it, in per cent."""
    v = sorted(values)
    mid = v[len(v) // 2]
    return mid, (100.0 * (v[-1] - v[0]) / 2 / mid) if mid else 0.0


physics_data = json.load(open(os.path.join(folder, "physics_bench.json")))
context = physics_data.get("context", {})
physics_runs = {}
for b in physics_data["benchmarks"]:
    if b.get("run_type") == "iteration":
        physics_runs.setdefault(b["run_name"], []).append(float(b["real_time"]))
for n in ("50", "200", "1000"):
    eng, raw = physics_runs.get("EnginePhysicsStep/" + n), physics_runs.get("RawBox2D/" + n)
    if eng and raw:
        e, se = spread(eng)
        r, sr = spread(raw)
        # The ratio of the medians; its spread from the two sides' spreads.
        ratios = sorted(a / b for a, b in zip(eng, raw))
        row(f"Physics step, {n} bodies: engine / raw Box2D, interleaved x{len(eng)}",
            f"{e / r:.2f}x ({e:.0f} / {r:.0f} us; pairs {ratios[0]:.2f}–{ratios[-1]:.2f})",
            "≤ 1.10x" if n == "200" else "(≤ 1.10x at 200)", e / r <= 1.10 or n != "200")

battle_runs = {}
for b in json.load(open(os.path.join(folder, "battle_bench.json")))["benchmarks"]:
    if b.get("run_type") == "iteration":
        battle_runs.setdefault(b["run_name"].split("/iterations")[0], []).append(b)
for key in sorted(battle_runs, key=lambda k: int(k.split("/")[1])):
    reps = [b for b in battle_runs[key] if b.get("game_ms_per_step") and b.get("box2d_ms_per_step")]
    if reps:
        g, _ = spread([b["game_ms_per_step"] for b in reps])
        r, _ = spread([b["box2d_ms_per_step"] for b in reps])
        ratio, sp = spread([b["game_ms_per_step"] / b["box2d_ms_per_step"] for b in reps])
        row(f"Tank battle step, {key.split('/')[1]} tanks: game / bare Box2D, alternating x{len(reps)}",
            f"{ratio:.2f}x (±{sp:.0f}%; {g:.3f} / {r:.3f} ms)", "(for reference)", True)

steady_runs = {}
for b in json.load(open(os.path.join(folder, "battle_steady_bench.json")))["benchmarks"]:
    if b.get("run_type") == "iteration" and "error_occurred" not in b:
        steady_runs.setdefault(b["run_name"].split("/iterations")[0], []).append(b)
    elif b.get("error_occurred") and not any(r[0] == b["run_name"].split("/iterations")[0] for r in rows):
        row(b["run_name"].split("/iterations")[0], "failed: " + b.get("error_message", ""), "", False)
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
    if len(ns) >= 2:
        import math
        xs = [math.log(n) for n in ns]
        ys = [math.log(spread([r["median_ms"] for r in sizes[n]])[0]) for n in ns]
        mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
        slope = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
        per = ", ".join(f"{n}: {spread([r['median_ms'] for r in sizes[n]])[0]:.3f}" for n in ns)
        row(f"{kind}, scaling exponent from {ns[0]} to {ns[-1]} units", f"n^{slope:.2f} (ms: {per})", "≤ 1.10", slope <= 1.10)

paths, _ = runs("pathfinder_bench")
for scenario in ("tanks_60x50", "grid_200x200"):
    ours, boost = time_of(paths, "BM_Ours/" + scenario), time_of(paths, "BM_Boost/" + scenario)
    if ours and boost:
        r = ours / boost
        row(f"Route search, {scenario}: ours / Boost Graph A*", f"{r:.2f}x ({ours:.1f} / {boost:.1f} {unit_of(paths, 'BM_Ours/' + scenario)})", "≤ 0.70x", r <= 0.7)

saves, _ = runs("save_bench")
bare = time_of(saves, "BM_BareWriteFlushRename")
for key, label in (("BM_ProgressSave", "progress"), ("BM_SettingsSave", "settings")):
    t = time_of(saves, key)
    if t and bare:
        r = t / bare
        row(f"Save of the {label} record / bare write-flush-rename", f"{r:.2f}x ({t:.0f} / {bare:.0f} {unit_of(saves, key)})", "≤ 1.20x", r <= 1.2)

pool, _ = runs("pool_bench")
for k in ("10", "50"):
    p, c = time_of(pool, "BM_PooledShells/" + k), time_of(pool, "BM_CreatedShells/" + k)
    if p and c:
        row(f"Frame with {k} shells out and back: pooled / made and destroyed", f"{p / c:.2f}x ({p:.0f} / {c:.0f} {unit_of(pool, 'BM_PooledShells/' + k)})", "< 1x", p < c)
    b = pool.get("BM_PooledShells/" + k)
    if b and "allocations_per_frame" in b:
        row(f"Pooled frame with {k} shells, heap allocations", f"{b['allocations_per_frame']:.2f}", "0", b["allocations_per_frame"] < 0.05)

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
PY

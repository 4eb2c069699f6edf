#!/usr/bin/env bash
# Builds Release into build-release/ and runs every benchmark of bench/, each pinned to one core
# when taskset is there, then prints one table of the measured ratios and numbers against their
# goals. The table is Markdown, ready for README.md's "Performance" section.
#
#   tools/perf_table.sh                # build and run everything
#   PERF_CORE=3 tools/perf_table.sh    # the core to pin to (default: the last one)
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
run physics_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
run battle_bench
run battle_steady_bench
run pathfinder_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
run save_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
run pool_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

# The windowed game's peak memory: a split-screen battle of 900 frames on a display of its own
# (Xvfb when there is no DISPLAY), measured by the kernel's account of the finished process.
echo "== windowed game" >&2
rm -f "$RESULTS/window.json"
python3 - "$OUT/skirmish" "$RESULTS/window.json" <<'PY' || echo "the windowed run failed; its row is left out" >&2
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
try:
    with tempfile.TemporaryDirectory() as data:
        child = subprocess.Popen([game, "--frames", "900", "--players", "2", "--data-dir", data], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("the game exited with %d" % os.waitstatus_to_exitcode(status))
    json.dump({"peak_rss_mb": usage.ru_maxrss / 1024.0, "frames": 900}, open(out, "w"))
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

physics, context = runs("physics_bench")
for n in ("50", "200", "1000"):
    eng, raw = time_of(physics, "EnginePhysicsStep/" + n), time_of(physics, "RawBox2D/" + n)
    if eng and raw:
        r = eng / raw
        row(f"Physics step, {n} bodies: engine / raw Box2D", f"{r:.2f}x ({eng:.0f} / {raw:.0f} {unit_of(physics, 'RawBox2D/' + n)})",
            "≤ 1.30x" if n == "200" else "(≤ 1.30x at 200)", r <= 1.3 or n != "200")

battle, _ = runs("battle_bench")
for key, b in sorted(battle.items(), key=lambda kv: int(kv[0].split("/")[1])):
    n = key.split("/")[1]
    g, r = b.get("game_ms_per_step"), b.get("box2d_ms_per_step")
    if g and r:
        row(f"Tank battle step, {n} tanks: game / bare Box2D", f"{g / r:.2f}x ({g:.3f} / {r:.3f} ms)", "(for reference)", True)

steady, _ = runs("battle_steady_bench")
for key, b in steady.items():
    units = int(b.get("units_at_start", 0))
    row(f"100-unit battle (shipped content), median frame", f"{b['median_ms']:.2f} ms ({units} units)", "< 1 ms", b["median_ms"] < 1.0)
    row(f"100-unit battle, 99th percentile frame", f"{b['p99_ms']:.2f} ms", "< 2 ms", b["p99_ms"] < 2.0)
    row(f"100-unit battle, heap allocations per frame", f"{b['allocations_per_frame']:.2f}", "0", b["allocations_per_frame"] < 0.05)
    if "late_allocations_per_frame" in b:
        row(f"100-unit battle, heap allocations per frame, second half", f"{b['late_allocations_per_frame']:.2f}", "0",
            b["late_allocations_per_frame"] < 0.05)
    row(f"100-unit headless battle, peak resident memory", f"{b['peak_rss_mb']:.0f} MB", "< 100 MB", b["peak_rss_mb"] < 100)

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
    w = json.load(open(window))
    row("Windowed game, two players, 900 frames, peak resident memory", f"{w['peak_rss_mb']:.0f} MB", "< 250 MB",
        w["peak_rss_mb"] < 250)

cpu = context.get("mhz_per_cpu")
print(f"Measured on {context.get('num_cpus', '?')} x {cpu} MHz ({platform.machine()}), one core, Release, "
      f"{context.get('date', '')[:10]}.\n")
print("| Measure | Result | Goal | Met |")
print("|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")
PY

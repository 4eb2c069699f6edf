#!/usr/bin/env python3
"""Measures the campaigns: fights a matrix of simulated battles and prints Markdown tables.

    python3 tools/balance.py                       # every kind, levels 1-20, every map, 20 seeds
    python3 tools/balance.py --kinds ships --levels 11-15 --seeds 10 --jobs 8

The matrix is kind x level x map x revive (gems or none) x seats (human players); each cell is one
`skirmish --simulate --seeds A..B` process with a fresh data folder, so every battle of it starts
from a new player's save. The seats play the save's best card (a new player's starter) at the card
level and player level assumed for that campaign level (see `reached`). Cells run in parallel.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
KINDS = {"tanks": "Tanks", "ships": "Ships", "soldiers": "Soldiers"}
VALUES = ["HP", "Damage", "Speed", "RotateSpeed", "ReloadSpeed"]
RARITY = ["Common", "Rare", "Epic", "Legendary"]

# Targets of a playable campaign: win shares of a level with and without gems revives, of a boss
# level with revives, and the median battle length in seconds of game time.
WIN_WITH_REVIVES = (0.40, 0.90)
WIN_WITHOUT = 0.15
BOSS_WITH_REVIVES = (0.30, 0.70)
MEDIAN_LENGTH = (45, 180)


def reached(level):
    """What a player has when playing a campaign level for the first time: the starter card with
    one card upgrade per five levels played (copies come from chests, coins from battles), and one
    player level per two campaign levels won, up to 10 (where the last cards unlock)."""
    return (level - 1) // 5, min(10, 1 + (level - 1) // 2)


def maps_of(kind):
    folder = os.path.join(ROOT, "assets", "Maps", KINDS[kind])
    return sorted(f[:-5] for f in os.listdir(folder) if f.endswith(".json"))


def units_of(kind):
    folder = os.path.join(ROOT, "assets", "Unit Source", "Units", KINDS[kind])
    return [json.load(open(os.path.join(folder, f))) for f in sorted(os.listdir(folder)) if f.endswith(".json")]


def run_cell(binary, cell, seeds, max_seconds):
    kind, level, map_name, revive, players = cell
    card, player = reached(level)
    data = tempfile.mkdtemp(prefix="balance-")
    cmd = [binary, "--simulate", "--kind", kind, "--level", str(level), "--map", map_name,
           "--players", str(players), "--seeds", f"1..{seeds}", "--data-dir", data,
           "--card-level", str(card), "--player-level", str(player), "--max-seconds", str(max_seconds)]
    if revive:
        cmd += ["--revive", "gems"]
    try:
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=3600)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    if out.returncode != 0:
        sys.exit(f"balance: {' '.join(cmd)} failed ({out.returncode}): {out.stderr.strip()[:400]}")
    return cell, [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]


def share(n, d):
    return f"{100 * n / d:.0f}%" if d else "-"


def length_text(lengths):
    if not lengths:
        return "-"
    return f"{statistics.median(lengths):.0f} s ({min(lengths)}-{max(lengths)})"


def is_boss_level(level):
    return level % 5 == 0


def mark(ok):
    return "" if ok else " !"


def kind_tables(kind, results, levels, seeds, out):
    maps = maps_of(kind)
    out.append(f"### {kind.capitalize()}\n")
    out.append(f"{seeds} seeds per level, map and revive setting; maps: {', '.join(maps)}. "
               "'!' marks a number outside its target.\n")
    out.append("| Level | Card/player level | Won, gems revives | Won, no revives | Boss reached / won (revives) "
               "| Length, median (range) | Timed out |")
    out.append("|---|---|---|---|---|---|---|")
    lengths_all = []
    for level in levels:
        rev = [r for (k, l, m, v, p), rs in results.items() if k == kind and l == level and v and p == 1 for r in rs]
        bare = [r for (k, l, m, v, p), rs in results.items() if k == kind and l == level and not v and p == 1 for r in rs]
        if not rev and not bare:
            continue
        won_rev = sum(r["winner"] == 1 and r["ended"] for r in rev)
        won_bare = sum(r["winner"] == 1 and r["ended"] for r in bare)
        lengths = [r["timePlayed"] for r in rev + bare]
        lengths_all += lengths
        band = BOSS_WITH_REVIVES if is_boss_level(level) else WIN_WITH_REVIVES
        ok_rev = rev and band[0] <= won_rev / len(rev) <= band[1]
        ok_bare = bare and won_bare / len(bare) >= WIN_WITHOUT
        boss = "-"
        if is_boss_level(level):
            reached_n = sum(r["bossReached"] for r in rev)
            boss = f"{reached_n} / {sum(r['bossReached'] and r['winner'] == 1 for r in rev)} of {len(rev)}"
        timed_out = sum(not r["ended"] for r in rev + bare)
        card, player = reached(level)
        med = statistics.median(lengths) if lengths else 0
        out.append(f"| {level}{' (boss)' if is_boss_level(level) else ''} | {card}/{player} "
                   f"| {share(won_rev, len(rev))} of {len(rev)}{mark(ok_rev)} "
                   f"| {share(won_bare, len(bare))} of {len(bare)}{mark(ok_bare)} | {boss} "
                   f"| {length_text(lengths)}{mark(MEDIAN_LENGTH[0] <= med <= MEDIAN_LENGTH[1])} | {timed_out} |")
    if lengths_all:
        out.append(f"\nAll {len(lengths_all)} battles: median length {length_text(lengths_all)}.\n")
    # Per map: wins with revives, so a map that favours one side shows.
    out.append("| Map | Won, gems revives | Won, no revives | Length, median |")
    out.append("|---|---|---|---|")
    for m in maps:
        rev = [r for (k, l, mm, v, p), rs in results.items() if k == kind and mm == m and v and p == 1 for r in rs]
        bare = [r for (k, l, mm, v, p), rs in results.items() if k == kind and mm == m and not v and p == 1 for r in rs]
        if rev or bare:
            out.append(f"| {m} | {share(sum(r['winner'] == 1 for r in rev), len(rev))} "
                       f"| {share(sum(r['winner'] == 1 for r in bare), len(bare))} "
                       f"| {length_text([r['timePlayed'] for r in rev + bare])} |")
    # Kills per unit made, by side: which cards carry the fights.
    tally = defaultdict(lambda: [0, 0])
    for (k, *_), rs in results.items():
        if k != kind:
            continue
        for r in rs:
            for side, units in r["units"].items():
                for name, (made, kills) in units.items():
                    tally[(side, name)][0] += made
                    tally[(side, name)][1] += kills
    out.append("\n| Unit | Side | Units | Kills | Kills per unit |")
    out.append("|---|---|---|---|---|")
    for (side, name), (made, kills) in sorted(tally.items(), key=lambda t: (t[0][1], t[0][0])):
        out.append(f"| {name} | {side} | {made} | {kills} | {kills / made:.2f} |")
    out.append("")


def dominance(kind):
    """Pairs where a card is no better than a cheaper card of its rarity in every value: a card
    that unlocks earlier (and so costs less to own) with at least its health, damage, speed and
    turn rate and at most its reload time."""
    units = units_of(kind)
    found = []
    for a in units:
        for b in units:
            if a is b or a["cardType"] != b["cardType"] or b["UnlocksAt"] > a["UnlocksAt"]:
                continue
            if b["UnlocksAt"] == a["UnlocksAt"] and b["FileName"] > a["FileName"]:
                continue
            va = {v: a[v]["_defaultValue"] for v in VALUES}
            vb = {v: b[v]["_defaultValue"] for v in VALUES}
            if a.get("ShootType") != b.get("ShootType") or len(a.get("cannons", [])) > len(b.get("cannons", [])):
                continue  # a different weapon or more guns is a different card, not a worse one
            if all(vb[v] >= va[v] for v in VALUES[:4]) and vb["ReloadSpeed"] <= va["ReloadSpeed"]:
                found.append(f"{a['FileName']} is dominated by {b['FileName']} ({a['cardType']})")
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--kinds", default="tanks,ships,soldiers")
    ap.add_argument("--levels", default="1-20", help="A-B or a comma list")
    ap.add_argument("--maps", default="", help="comma list; default every map of the kind")
    ap.add_argument("--seeds", type=int, default=20, help="battles per cell")
    ap.add_argument("--revive", default="both", choices=["both", "gems", "none"])
    ap.add_argument("--players", default="1", help="comma list of seat counts")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--max-seconds", type=float, default=900)
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "skirmish"))
    ap.add_argument("--json", help="also write every battle's line to this file")
    args = ap.parse_args()

    if "-" in args.levels:
        lo, hi = args.levels.split("-")
        levels = list(range(int(lo), int(hi) + 1))
    else:
        levels = [int(x) for x in args.levels.split(",")]
    kinds = args.kinds.split(",")
    revives = {"both": [True, False], "gems": [True], "none": [False]}[args.revive]
    cells = [(k, l, m, v, int(p)) for k in kinds for l in levels
             for m in (args.maps.split(",") if args.maps else maps_of(k)) for v in revives
             for p in args.players.split(",")]
    start = time.time()
    results = {}
    with ThreadPoolExecutor(args.jobs) as pool:
        for cell, lines in pool.map(lambda c: run_cell(args.binary, c, args.seeds, args.max_seconds), cells):
            results[cell] = lines
    if args.json:
        with open(args.json, "w") as f:
            for lines in results.values():
                for r in lines:
                    f.write(json.dumps(r) + "\n")
    out = [f"## Balance\n\n{sum(len(v) for v in results.values())} battles in {time.time() - start:.0f} s "
           f"on {args.jobs} workers.\n"]
    for k in kinds:
        kind_tables(k, results, levels, args.seeds, out)
        dom = dominance(k)
        out.append("Dominated cards: " + ("; ".join(dom) if dom else "none") + ".\n")
    print("\n".join(out))


if __name__ == "__main__":
    main()

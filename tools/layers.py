#!/usr/bin/env python3
"""Prints the include graph of game/'s folders and checks it against the layer order.

usage: python3 tools/layers.py [--quiet] [REPO_ROOT]

A folder may include its own files, engine/ and the folders below it in LAYERS; an include of a
folder above it is a back edge. Back edges listed in KEPT are allowed (each says why); any other
is reported with its file and line and the exit code is 1. engine/ including game/ or app/ is
always an error. A KEPT entry that no longer occurs is mentioned, so the list only shrinks.
"""

import os
import re
import sys

# Lowest first. A folder (or a subfolder named on its own) may use the ones before it.
LAYERS = [
    ("runtime", "scene-wide services: event system, coroutines, resources and sounds containers"),
    ("persistence", "records and their save files, synchronizers, achievements, chests; no units"),
    ("localization", "text tables and their lookup, labels that follow the language"),
    ("control", "movement parts of a body (move, rotate, turret, line of fire) and the driver base"),
    ("units", "definitions and bodies, projectiles, obstacles, power-ups, bosses"),
    ("control/ai", "computer drivers"),
    ("ui_fx", "interface effects: tweens, menu slides, navigation frame"),
    ("menus", "popups and cards"),
    ("ads", "advertisements"),
    ("battle", "the battle, its modes, factories, views and the screens around it"),
    ("control/input", "player drivers: they read the player's devices and feed the battle's player views"),
]

# Back edges kept on purpose: (including file, included file) -> why.
KEPT = {
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(rel):
    """The layer of a path below game/ ("units/boss/x.h" -> "units"), or None."""
    parts = rel.split("/")
    if len(parts) >= 3 and "/".join(parts[:2]) in RANK:
        return "/".join(parts[:2])
    return parts[0] if parts[0] in RANK else None


RANK = {name: i for i, (name, _) in enumerate(LAYERS)}


def sources(root, top):
    for folder, _, files in os.walk(os.path.join(root, top)):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, root).replace(os.sep, "/")


def main(argv):
    quiet = "--quiet" in argv
    args = [a for a in argv[1:] if not a.startswith("--")]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    errors = []
    counts = {}
    seen_kept = set()

    for rel in sources(root, "engine"):
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if m and m.group(1).startswith(("game/", "app/")):
                    errors.append("%s:%d: the engine includes %s" % (rel, n, m.group(1)))

    for rel in sources(root, "game"):
        src = layer_of(rel[len("game/"):])
        if src is None:
            errors.append("%s: folder not in the layer order (add it to LAYERS in tools/layers.py)" % rel)
            continue
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m or not m.group(1).startswith("game/"):
                    continue
                dst = layer_of(m.group(1)[len("game/"):])
                if dst is None or dst == src:
                    continue
                counts[(src, dst)] = counts.get((src, dst), 0) + 1
                if RANK[dst] <= RANK[src]:
                    continue
                key = (rel, m.group(1))
                if key in KEPT:
                    seen_kept.add(key)
                    continue
                errors.append("%s:%d: %s includes %s, which sits above it in the layer order"
                              % (rel, n, src, m.group(1)))

    if not quiet:
        print("Layers, lowest first:")
        for name, what in LAYERS:
            print("  %-14s %s" % (name, what))
        print("Folder graph (includes between folders; '<-' marks an edge against the order):")
        for (src, dst), count in sorted(counts.items(), key=lambda e: (RANK[e[0][0]], RANK[e[0][1]])):
            mark = "  <- kept" if RANK[dst] > RANK[src] else ""
            print("  %-14s -> %-14s %3d%s" % (src, dst, count, mark))
        for key in sorted(KEPT):
            if key in seen_kept:
                print("kept: %s -> %s: %s" % (key[0], key[1], KEPT[key]))
    for key in sorted(set(KEPT) - seen_kept):
        print("note: %s -> %s is gone; remove it from KEPT" % key)
    for e in errors:
        print("error: " + e)
    if errors:
        print("%d include(s) against the layer order" % len(errors))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

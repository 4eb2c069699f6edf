#!/usr/bin/env python3
"""Generates the game's sprites (assets/Sprites/**.png), sound effects (assets/Sounds/*.wav) and
desktop icons (packaging/icons/).

Everything is drawn and synthesised here from shapes and noise; nothing is copied in. Run from
anywhere: `python3 tools/artgen/artgen.py [--only sprites|sounds|icons] [--filter TEXT]`. The output is
deterministic, so regenerating changes only what the code changed.
"""

import argparse
import multiprocessing
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cards  # noqa: E402
import icons  # noqa: E402
import music  # noqa: E402
import objects  # noqa: E402
import ships  # noqa: E402
import soldiers  # noqa: E402
import sounds  # noqa: E402
import units  # noqa: E402
import settings_art  # noqa: E402
import world  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def run_side_by_side(jobs, made):
    """Runs each (build, output) job in a process of its own, as many at once as there are cores;
    every job writes files of its own, so the output is the same as one after the other."""
    ctx = multiprocessing.get_context("fork")
    counts = ctx.Queue()

    def work(build, output):
        build(output)
        counts.put(len(made))

    pending = list(jobs)
    running = []
    total = 0
    cores = os.cpu_count() or 1
    while pending or running:
        while pending and len(running) < cores:
            proc = ctx.Process(target=work, args=pending.pop(0))
            proc.start()
            running.append(proc)
        running[0].join()
        done = running.pop(0)
        if done.exitcode != 0:
            for proc in running:
                proc.terminate()
            sys.exit(f"artgen: a generator failed (exit {done.exitcode})")
        total += counts.get()
    return total


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--only", choices=["sprites", "sounds", "icons"])
    ap.add_argument("--filter", default="", help="only outputs whose path contains this text")
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--packaging", default=os.path.join(ROOT, "packaging"))
    args = ap.parse_args()
    made = []

    def sprite(path, canvas):
        if args.filter not in path:
            return
        file = os.path.join(args.assets, "Sprites", path + ".png")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        canvas.save(file)
        made.append(file)

    def sound(name, samples, saver=sounds.save):
        if args.filter not in name:
            return
        file = os.path.join(args.assets, "Sounds", name + ".wav")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        saver(file, samples)
        made.append(file)

    def desktop_icon(size, canvas):
        path = f"icons/hicolor/{size}x{size}/apps/net.skirmish.Skirmish"
        if args.filter not in path:
            return
        file = os.path.join(args.packaging, path + ".png")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        canvas.save(file)
        made.append(file)

    start = time.time()
    jobs = []
    if args.only in (None, "sprites"):
        jobs += [(m.build, sprite) for m in (units, ships, soldiers, world, objects, cards, settings_art)]
    if args.only in (None, "sounds"):
        jobs += [(sounds.build, sound), (music.build, sound)]
    if args.only in (None, "icons"):
        jobs.append((icons.build, desktop_icon))
    made_count = run_side_by_side(jobs, made)
    print(f"artgen: wrote {made_count} files in {time.time() - start:.1f} s")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Kill trial: SIGKILLs the game at random moments while it pays battles, collects daily prizes
and opens chests, then starts it again (which finishes or drops an interrupted change) and counts
the changes it finds half made, the files left unreadable and the figures that went backwards.

  tools/kill_trial.py                       # 3000 kills, build/skirmish, 3 at a time
  tools/kill_trial.py --kills 300 --jobs 2 --binary build/skirmish

Each trial starts from a prepared data folder, runs one of
  battle   : skirmish --simulate --kind tanks|ships|soldiers --seed N --data-dir D
  daily    : skirmish --headless --frames 2 --collect --data-dir D, a daily prize due at a
             random day of the cycle (coins, gems or a chest)
  chest    : the same with a ready chest of a random kind
  first    : skirmish --headless --frames 1 --data-dir D on a folder that does not exist yet
and kills it after a random delay: two in five anywhere in an unkilled run's length, the others
in its last 40 %, where the battle's end and the commits are. The records after the restart must
show each change whole or not at all:
  battle   : the progress record's coins, the statistics' CoinsEarned and the achievement
             "Coins1000" move by the same amount, and one victory or defeat is counted exactly
             when they move;
  daily    : the daily-prize record moves on exactly when its whole prize (coins, gems or a
             chest) was paid;
  chest    : the chest queue shrinks exactly when its cards were paid and the achievement
             "OpenChests1" counts it;
  first    : the killed start left no record file or every one of them (or a journal that the
             restart finishes), and after the restart the records are those of an unbroken first
             start, starter cards included.
Exit 0 when no trial found a partial change, damage or loss.
"""
import argparse
import json
import os
import random
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

SHIFT = 7  # the game's record cipher: every UTF-16 unit moved by 7


def decode(raw):
    text = raw.decode("utf-8", "surrogatepass").encode("utf-16-le", "surrogatepass")
    units = struct.unpack("<%dH" % (len(text) // 2), text)
    return struct.pack("<%dH" % len(units), *[(u - SHIFT) & 0xFFFF for u in units]).decode(
        "utf-16-le", "surrogatepass")


def encode(plain):
    text = plain.encode("utf-16-le", "surrogatepass")
    units = struct.unpack("<%dH" % (len(text) // 2), text)
    return struct.pack("<%dH" % len(units), *[(u + SHIFT) & 0xFFFF for u in units]).decode(
        "utf-16-le", "surrogatepass").encode("utf-8", "surrogatepass")


def read_record(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return json.loads(decode(f.read()))


def write_record(folder, name, record):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(encode(json.dumps(record, indent=4)))


def state(folder):
    """The figures the checks compare, or the reason the folder is damaged."""
    if any(n.endswith(".corrupt") for n in os.listdir(folder)):
        return None, "a record was unreadable and set aside"
    try:
        progress = read_record(folder, "gprgs.png")
        stats = read_record(folder, "stts.jpg")
        achievements = {a["ID"]: a["CurrentProgress"] for a in read_record(folder, "acvnt.txt")["data"]}
        daily = read_record(folder, "dpr.jpeg")
        chests = read_record(folder, "snd.png")
        cards = 0
        units = os.path.join(folder, "Units")
        for name in os.listdir(units):
            unit = json.loads(decode(open(os.path.join(units, name), "rb").read()))
            cards += sum(v for k, v in unit.items() if k == "CardsAmount" and isinstance(v, int))
    except (OSError, ValueError, KeyError) as e:
        return None, "a record cannot be read: %s" % e
    return {
        "coins": progress["Coins"], "gems": progress["Gems"],
        "campaign": {g["GameName"]: g["CurrentLevel"] for g in progress["Games"]},
        "coinsEarned": stats["CoinsEarned"], "games": stats["Victories"] + stats["Defeats"],
        "coinsAchievement": achievements.get("Coins1000", 0),
        "chestsAchievement": achievements.get("OpenChests1", 0),
        "position": daily["PrizesTakenConsecutively"], "nextPrizeAt": daily["NextPrizeAt"],
        "queue": len(chests["AllChests"]), "cards": cards,
    }, None


PRIZES = [(100, 0, 0), (0, 1, 0), (200, 0, 0), (0, 2, 0), (300, 0, 0), (0, 5, 0), (0, 0, 1)]


def problems(kind, before, after):
    """Each way the change was left half made or something went backwards."""
    found = []
    d = {k: (after[k] - before[k]) if isinstance(before[k], (int, float)) else None for k in before}
    if kind == "battle":
        moved = [d["coins"] != 0, d["coinsEarned"] != 0, d["games"] != 0]
        if len(set(moved)) > 1:
            found.append("battle pay half made: %s" % {k: d[k] for k in ("coins", "coinsEarned", "games")})
        if d["coins"] != d["coinsEarned"]:
            found.append("coins %+d but CoinsEarned %+d" % (d["coins"], d["coinsEarned"]))
        if after["coinsAchievement"] < 1000 and abs(d["coinsAchievement"] - d["coins"]) > 1e-6:
            found.append("coins %+d but the coins achievement %+g" % (d["coins"], d["coinsAchievement"]))
        if d["games"] not in (0, 1):
            found.append("%+d games counted" % d["games"])
        # A kind's first battle adds its campaign entry at level 1; only a level that moved counts.
        levels = set(before["campaign"]) | set(after["campaign"])
        if any(before["campaign"].get(g, 1) != after["campaign"].get(g, 1) for g in levels) and d["games"] == 0:
            found.append("the campaign moved without the battle counted")
    elif kind == "daily":
        collected = after["nextPrizeAt"] != before["nextPrizeAt"]
        coins, gems, chests = PRIZES[before["position"]] if collected else (0, 0, 0)
        if collected != (d["position"] != 0):
            found.append("the prize date and the cycle position disagree")
        if (d["coins"], d["gems"], d["queue"]) != (coins, gems, chests):
            found.append("prize %s half paid: coins %+d gems %+d chests %+d" % (
                "collected" if collected else "not collected", d["coins"], d["gems"], d["queue"]))
    elif kind == "first":
        # Every figure of a first start but the chests' save time, which is the clock's.
        differ = [k for k in before if k != "nextPrizeAt" and before[k] != after[k]]
        if differ:
            found.append("the records after a killed first start differ from an unbroken one in %s"
                         % ", ".join(differ))
        return found
    else:
        opened = d["queue"] < 0
        if opened != (d["cards"] > 0):
            found.append("chest %s but cards %+d" % ("opened" if opened else "still queued", d["cards"]))
        if opened != (d["chestsAchievement"] > 0):
            found.append("chest %s but the chest achievement %+g" % (
                "opened" if opened else "still queued", d["chestsAchievement"]))
        if not opened and (d["coins"] or d["gems"]):
            found.append("loot paid for a chest still queued")
    for key in ("coinsEarned", "games", "cards"):
        if d[key] < 0:
            found.append("%s went backwards" % key)
    return found


RECORDS = ["gprgs.png", "stngs.png", "acvnt.txt", "snd.png", "stts.jpg", "dpr.jpeg", "prefs.dat"]


def first_start_left(folder, base):
    """What a killed first start may leave: no record, or all of them, or a journal to finish.
    Answers the problems found and whether the start's records were there (or due from a journal)."""
    if not os.path.isdir(folder):
        return [], False
    if os.path.exists(os.path.join(folder, "saves.journal")):
        return [], True
    units = os.path.join(folder, "Units")
    names = [n for n in RECORDS if os.path.exists(os.path.join(folder, n))]
    names += [n for n in (os.listdir(units) if os.path.isdir(units) else []) if not n.endswith(".tmp")]
    if names and len(names) < len(RECORDS) + len(os.listdir(os.path.join(base, "Units"))):
        return ["the killed first start left %d of its record files and no journal" % len(names)], True
    return [], bool(names)


def run(cmd, timeout=120):
    return subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout)


def prepare(binary, root):
    """The starting folders: a fresh start for battles; a due prize and a ready chest for collections."""
    base = os.path.join(root, "base")
    run([binary, "--headless", "--frames", "1", "--data-dir", base])
    collect = os.path.join(root, "collect")
    shutil.copytree(base, collect)
    os.remove(os.path.join(collect, "skirmish.lock"))
    os.remove(os.path.join(base, "skirmish.lock"))
    return base, collect


def arrange(kind, folder, rng):
    """A daily prize due at a random day of the cycle (and no chest ready), or a ready chest of a
    random kind (and no prize due)."""
    now = int(time.time())
    daily = read_record(folder, "dpr.jpeg")
    daily["PrizesTakenConsecutively"] = rng.randrange(7)
    daily["NextPrizeAt"] = now - 60 if kind == "daily" else now + 36000
    write_record(folder, "dpr.jpeg", daily)
    chests = read_record(folder, "snd.png")
    chests["AllChests"] = [] if kind == "daily" else [{"ID": rng.choice([1, 2, 3])}]
    chests["timeLeft"] = 0
    chests["lastSaved"] = now
    write_record(folder, "snd.png", chests)


def trial(args, index, base, collect, lengths):
    rng = random.Random(args.seed * 100003 + index)
    work = tempfile.mkdtemp(prefix="kill-", dir=args.work)
    folder = os.path.join(work, "data")
    kind = ("battle", "daily", "chest", "first")[index % 4]
    if kind == "first":
        cmd = [args.binary, "--headless", "--frames", "1", "--data-dir", folder]
        length = lengths["first"]
    elif kind == "battle":
        shutil.copytree(base, folder)
        unit = ("tanks", "ships", "soldiers")[(index // 4) % 3]
        seed = 1 + (index // 12) % 5
        cmd = [args.binary, "--simulate", "--kind", unit, "--seed", str(seed), "--max-seconds", "120",
               "--data-dir", folder]
        length = lengths[(unit, seed)]
    else:
        shutil.copytree(collect, folder)
        arrange(kind, folder, rng)
        cmd = [args.binary, "--headless", "--frames", "2", "--collect", "--data-dir", folder]
        length = lengths["collect"]
    if kind == "first":
        before, why = state(base)
    else:
        before, why = state(folder)
    assert before, why
    delay = rng.uniform(0, length) if rng.random() < 0.4 else rng.uniform(0.6 * length, length)
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    killed = proc.poll() is None
    if killed:
        proc.send_signal(signal.SIGKILL)
    proc.wait()
    left, landed = first_start_left(folder, base) if kind == "first" else ([], False)
    # The next start: finishes or drops an interrupted change before any record is read.
    restart = run([args.binary, "--headless", "--frames", "0", "--data-dir", folder])
    after, why = state(folder)
    found = left + ([why] if not after else problems(kind, before, after))
    if restart.returncode != 0:
        found.append("the restart exited %d" % restart.returncode)
    changed = bool(after) and any(after[k] != before[k] for k in after if k != "campaign")
    if kind == "first":
        changed = landed
    shutil.rmtree(work, ignore_errors=True)
    return kind, killed, changed, found


def measure(args, base, collect):
    lengths = {}
    for unit in ("tanks", "ships", "soldiers"):
        for seed in range(1, 6):
            work = tempfile.mkdtemp(dir=args.work)
            shutil.copytree(base, os.path.join(work, "d"))
            start = time.monotonic()
            run([args.binary, "--simulate", "--kind", unit, "--seed", str(seed), "--max-seconds", "120",
                 "--data-dir", os.path.join(work, "d")])
            lengths[(unit, seed)] = time.monotonic() - start
            shutil.rmtree(work)
    times = []
    for _ in range(3):
        work = tempfile.mkdtemp(dir=args.work)
        shutil.copytree(collect, os.path.join(work, "d"))
        arrange("chest", os.path.join(work, "d"), random.Random(1))
        start = time.monotonic()
        run([args.binary, "--headless", "--frames", "2", "--collect", "--data-dir", os.path.join(work, "d")])
        times.append(time.monotonic() - start)
        shutil.rmtree(work)
    lengths["collect"] = statistics.median(times)
    times = []
    for _ in range(3):
        work = tempfile.mkdtemp(dir=args.work)
        start = time.monotonic()
        run([args.binary, "--headless", "--frames", "1", "--data-dir", os.path.join(work, "d")])
        times.append(time.monotonic() - start)
        shutil.rmtree(work)
    lengths["first"] = statistics.median(times)
    return lengths


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default="build/skirmish")
    parser.add_argument("--kills", type=int, default=3000, help="trials that end in a SIGKILL")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    args.binary = os.path.abspath(args.binary)
    args.work = tempfile.mkdtemp(prefix="skirmish-kill-trial-")
    try:
        base, collect = prepare(args.binary, args.work)
        lengths = measure(args, base, collect)
        totals = {"battle": [0, 0, 0], "daily": [0, 0, 0], "chest": [0, 0, 0], "first": [0, 0, 0]}  # kills, kills that kept a change, partial
        failures = []
        kills = index = 0
        with ThreadPoolExecutor(args.jobs) as pool:
            while kills < args.kills:
                batch = range(index, index + max(args.jobs * 4, 1))
                index += len(batch)
                for kind, killed, changed, found in pool.map(lambda i: trial(args, i, base, collect, lengths), batch):
                    if not killed:
                        continue
                    kills += 1
                    totals[kind][0] += 1
                    totals[kind][1] += changed
                    if found:
                        totals[kind][2] += 1
                        failures.append((kind, found))
        for kind, (k, c, p) in totals.items():
            print("%-8s kills %5d   changes kept whole %5d   partial or damaged %d" % (kind, k, c, p))
        print("total    kills %5d   trials run %d   partial or damaged %d" % (kills, index, len(failures)))
        for kind, found in failures[:20]:
            print("  %s: %s" % (kind, "; ".join(found)))
        return 1 if failures else 0
    finally:
        shutil.rmtree(args.work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

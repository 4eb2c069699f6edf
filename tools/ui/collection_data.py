#!/usr/bin/env python3
"""Prepares a data folder for tools/ui/collection.txt: every tank owned, Longbow and Thunder with
the copies for an upgrade, coins for Longbow's upgrade only (Thunder's is refused), and the next
daily prize a day away.

usage: build/skirmish --headless --frames 5 --data-dir DIR && python3 tools/ui/collection_data.py DIR
Prints the coins before and after Longbow's upgrade, which the script expects on screen.
"""

import json
import os
import sys
import time

STEP = 7  # the saves' cipher shifts every UTF-16 unit by this much


def shift(text, amount):
    units = text.encode("utf-16-le")
    out = bytearray()
    for i in range(0, len(units), 2):
        u = (int.from_bytes(units[i:i + 2], "little") + amount) & 0xFFFF
        out += u.to_bytes(2, "little")
    return out.decode("utf-16-le", errors="surrogatepass")


def read(path):
    with open(path, encoding="utf-8", errors="surrogatepass") as f:
        return json.loads(shift(f.read(), -STEP))


def write(path, record):
    with open(path, "w", encoding="utf-8", errors="surrogatepass") as f:
        f.write(shift(json.dumps(record, indent=4, ensure_ascii=False), STEP))


def price(unit):
    # A card at level 0: each value costs its first price, maxed ones included.
    return sum(unit[k]["_defaultUpgradePrice"] for k in ("HP", "Damage", "Speed", "RotateSpeed", "ReloadSpeed"))


def main():
    folder = sys.argv[1]
    cards = {"TinyGunner": 1, "Hornet": 1, "Bulldog": 1, "Mortar": 1, "Longbow": 2, "Thunder": 2}
    units = {}
    for name, amount in cards.items():
        path = os.path.join(folder, "Units", name + ".vrkfx")
        unit = read(path)
        unit["CardsAmount"] = amount
        write(path, unit)
        units[name] = unit
    progress_path = os.path.join(folder, "gprgs.png")
    progress = read(progress_path)
    coins = price(units["Longbow"]) + 10
    progress["Coins"] = coins
    write(progress_path, progress)
    # No daily prize due: its panel would cover the menu the script starts on.
    daily_path = os.path.join(folder, "dpr.jpeg")
    daily = read(daily_path)
    if "NextPrizeAt" in daily:
        daily["NextPrizeAt"] = int(time.time()) + 86400
        write(daily_path, daily)
    print(f"coins {coins}, after Longbow's upgrade {coins - price(units['Longbow'])}")


if __name__ == "__main__":
    main()

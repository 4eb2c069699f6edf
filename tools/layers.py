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
    ("runtime", "scene-wide services, the shared enumerations and the battle's hook slots"),
    ("persistence", "records and their save files, synchronizers, achievements, chests; no units"),
    ("localization", "text tables and their lookup, labels that follow the language"),
    ("control", "movement parts of a body (move, rotate, turret, line of fire) and the driver base"),
    ("units", "definitions and bodies, projectiles, obstacles, power-ups, bosses"),
    ("control/ai", "computer drivers"),
    ("ui_fx", "interface effects: tweens, menu slides, navigation frame"),
    ("menus", "popups and cards"),
    ("ads", "advertisements"),
    ("battle", "the battle, its modes, factories, views and the screens around it"),
    ("menus/screens", "meta screens (inventory, chests, shop, prizes, achievements, settings): they read "
                      "the unit catalogue and the battle's choices"),
    ("control/input", "player drivers: they read the player's devices and feed the battle's player views"),
]

# Back edges kept on purpose: (including file, included file) -> why. Each is a place where a
# lower folder still reaches up; the check lets none be added.
CATALOGUE = ("the unit catalogue and the rewards read and count unit records; they go behind the "
             "records' interface when the save layer is reworked")
KEPT = {
    ("game/runtime/chests_container.cpp", "game/persistence/chest.h"):
        "the resource container of the chest definitions reflects their type",
    ("game/menus/popup_manager.cpp", "game/battle/scene_switch.h"):
        "a popup's shop button opens the shop through the scene switch, which resumes game time",
    ("game/menus/unit_card.cpp", "game/battle/unit_factory.h"):
        "a card shows a still unit, which only the kind's factory builds",
    ("game/persistence/achievement_system.cpp", "game/battle/battle_results.h"):
        "the achievement system listens to the result screen's won and lost events",
    ("game/persistence/achievement_system.cpp", "game/units/boss/boss_body.h"):
        "the achievement system fills the bosses' killed-boss slot",
    ("game/persistence/chest_loot_setup.cpp", "game/units/unit.h"): CATALOGUE,
    ("game/persistence/chest_opening.cpp", "game/units/unit.h"): CATALOGUE,
    ("game/persistence/due_rewards.cpp", "game/units/unit.h"): CATALOGUE,
    ("game/persistence/game_initializer.cpp", "game/units/unit.h"): CATALOGUE,
    ("game/persistence/save_manager.cpp", "game/units/unit.h"): CATALOGUE,
    ("game/persistence/unit_synchronizer.cpp", "game/units/unit.h"): CATALOGUE,
    ("game/persistence/units_manager.cpp", "game/units/ship.h"): CATALOGUE,
    ("game/persistence/units_manager.cpp", "game/units/soldier.h"): CATALOGUE,
    ("game/persistence/units_manager.cpp", "game/units/tank.h"): CATALOGUE,
    ("game/persistence/units_manager.h", "game/units/card_type.h"): CATALOGUE,
    ("game/units/sail_manager.cpp", "game/battle/battle_manager.h"):
        "a ship's sails wear the flags of its team, which the battle's team objects carry",
    ("game/units/sail_manager.cpp", "game/battle/ship_team.h"):
        "a ship's sails wear the flags of its team, which the battle's team objects carry",
    ("game/units/obstacles/dangerzone_destroyer.cpp", "game/control/input/player_input_core.h"):
        "the train tells a player's unit from a computer one by its driver",
    ("game/control/idle_control.cpp", "game/units/unit_body.h"):
        "the do-nothing driver holds its body like every driver",
    ("game/control/turret_module.cpp", "game/units/cannon_body.h"):
        "the turret module turns the body's cannon mounts",
    ("game/battle/battle_manager_units.cpp", "game/control/input/player_seat.h"):
        "a kill is a player's when the victim sat in a player's seat",
    ("game/battle/battle_simulation.cpp", "game/control/input/player_input_settings.h"):
        "a simulated battle puts computer drivers in the players' seats",
    ("game/ui_fx/menu_navigator.cpp", "game/menus/abstract_popup.h"):
        "the focus frame walks the buttons of the topmost popup",
    ("game/ui_fx/menu_navigator.cpp", "game/menus/popup_manager.h"):
        "the focus frame walks the buttons of the topmost popup",
    ("game/ui_fx/menu_navigator.cpp", "game/menus/popup_window.h"):
        "the focus frame walks the buttons of the topmost popup",
    ("game/ui_fx/scr_menu_slide.cpp", "game/battle/game_info.h"):
        "the main menu slides to the panel of the player mode chosen",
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

#!/usr/bin/env python3
"""Writes the battle maps of every unit kind as templates under assets/Maps/.

The maps are laid out here, in code, so a layout can be changed and regenerated in one go:
    python3 tools/mapgen.py
Each map keeps inside its kind's path-finding grid, has walls round its edge, three spawners
(blue, red, outsiders), power-up drop points and camera bounds.
"""
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Maps")

# Grid areas (centre, width and depth in world units) of each kind's path-finder.
AREAS = {
    "Tanks": ((12.0, -13.0), 60.0, 50.0),
    "Ships": ((12.0, -13.0), 60.0, 50.0),
    "Soldiers": ((13.0, -13.0), 70.0, 49.0),
}
GAME_TYPE = {"Tanks": 0, "Ships": 1, "Soldiers": 2}

# Component and field names of the engine and game, in one place.
SPRITE = "SpriteRenderer"
BOX = "BoxCollider2D"
CIRCLE = "CircleCollider2D"


def sprite(path, order, color=None, size=None):
    c = {"type": SPRITE, "sprite": {"asset": path}, "sortingOrder": order}
    if color:
        c["color"] = color
    if size:
        c["size"] = size
    return c


def box(name, x, y, w, h, rot=0.0, look="Sprites/Obstacles/wall", order=2, color=None):
    return {"name": name, "position": [round(x, 3), round(y, 3)], "rotation": rot,
            "components": [{"type": BOX, "size": [round(w, 3), round(h, 3)]},
                           sprite(look, order, color, [round(w, 3), round(h, 3)])]}


def circle(name, x, y, r, look, order=2, color=None):
    return {"name": name, "position": [round(x, 3), round(y, 3)],
            "components": [{"type": CIRCLE, "radius": round(r, 3)},
                           sprite(look, order, color, [round(2 * r, 3), round(2 * r, 3)])]}


def point(name, x, y):
    return {"name": name, "position": [round(x, 3), round(y, 3)], "components": []}


class Map:
    def __init__(self, kind, name, ground, ground_color):
        self.kind, self.name = kind, name
        (self.cx, self.cy), self.w, self.h = AREAS[kind]
        self.ground, self.ground_color = ground, ground_color
        self.obstacles = []
        self.spawners = {}
        self.drops = []
        self.rng = random.Random(name)

    @property
    def left(self): return self.cx - self.w / 2
    @property
    def right(self): return self.cx + self.w / 2
    @property
    def bottom(self): return self.cy - self.h / 2
    @property
    def top(self): return self.cy + self.h / 2

    def edge_walls(self, look="Sprites/Obstacles/wall", thick=1.0):
        t = thick
        self.obstacles += [
            box("Edge North", self.cx, self.top - t / 2, self.w, t, look=look),
            box("Edge South", self.cx, self.bottom + t / 2, self.w, t, look=look),
            box("Edge West", self.left + t / 2, self.cy, t, self.h - 2 * t, look=look),
            box("Edge East", self.right - t / 2, self.cy, t, self.h - 2 * t, look=look),
        ]

    def clear_of_spawners(self, x, y, margin):
        for (sx, sy) in self.spawners.values():
            if math.hypot(x - sx, y - sy) < margin:
                return False
        return self.left + 3 < x < self.right - 3 and self.bottom + 3 < y < self.top - 3

    def scatter(self, count, make, margin=7.0, spacing=3.0):
        placed = []
        tries = 0
        while len(placed) < count and tries < count * 200:
            tries += 1
            x = self.rng.uniform(self.left + 3, self.right - 3)
            y = self.rng.uniform(self.bottom + 3, self.top - 3)
            if not self.clear_of_spawners(x, y, margin):
                continue
            if any(math.hypot(x - px, y - py) < spacing for px, py in placed):
                continue
            if any(math.hypot(x - px, y - py) < spacing for px, py in self.drops):
                continue
            placed.append((x, y))
            self.obstacles.append(make(len(placed), x, y))

    def write(self):
        name = self.name
        children = [{"name": "Ground", "position": [self.cx, self.cy],
                     "components": [sprite(self.ground, -10, self.ground_color, [self.w, self.h])]}]
        children.append({"name": "Obstacles", "children": self.obstacles})
        for key, (x, y) in self.spawners.items():
            children.append(point(key, x, y))
        children.append({"name": "DropPoints",
                         "children": [point(f"Drop {i + 1}", x, y) for i, (x, y) in enumerate(self.drops)]})
        children.append({"name": "Bounds", "position": [self.cx, self.cy],
                         "components": [{"type": "CameraBounds2D", "scaleBound": [self.w, self.h],
                                         "offset": [0, 0]}]})
        template = {
            "$type": "Template", "name": name,
            "components": [{
                "type": "MapLoadingScript", "MapName": name,
                "Bounds": {"ref": "Bounds"},
                "GameTypes": [GAME_TYPE[self.kind]],
                "SpawnerRed": {"ref": "SpawnerRed"},
                "SpawnerBlue": {"ref": "SpawnerBlue"},
                "SpawnerOutsider": {"ref": "SpawnerOutsider"},
                "DropPoints": [{"ref": f"DropPoints/Drop {i + 1}"} for i in range(len(self.drops))],
            }],
            "children": children,
        }
        folder = os.path.join(ROOT, self.kind)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".json"), "w") as f:
            json.dump(template, f, indent=1)
            f.write("\n")


def west_east(m, inset=6.0):
    m.spawners = {"SpawnerBlue": (m.left + inset, m.cy), "SpawnerRed": (m.right - inset, m.cy),
                  "SpawnerOutsider": (m.cx, m.top - inset)}


def tanks():
    m = Map("Tanks", "Equator", "Sprites/Ground/sand", [0.93, 0.86, 0.66, 1])
    west_east(m)
    m.edge_walls()
    m.drops = [(m.cx, m.cy), (m.cx - 12, m.cy + 12), (m.cx + 12, m.cy - 12)]
    # A broken line of walls across the middle, with three gaps to fight through.
    for i, y in enumerate([m.cy + 16, m.cy + 6, m.cy - 6, m.cy - 16]):
        m.obstacles.append(box(f"Centre Wall {i + 1}", m.cx + (2 if i % 2 else -2), y, 1.2, 5.5))
    m.scatter(10, lambda i, x, y: box(f"Crate {i}", x, y, 1.6, 1.6, m.rng.choice([0, 15, 30, 45]),
                                      look="Sprites/Obstacles/crate"))
    m.scatter(6, lambda i, x, y: circle(f"Rock {i}", x, y, m.rng.uniform(0.9, 1.6), "Sprites/Obstacles/rock"))
    m.write()

    m = Map("Tanks", "The Forest", "Sprites/Ground/grass", [0.55, 0.75, 0.45, 1])
    west_east(m)
    m.edge_walls()
    m.drops = [(m.cx, m.cy), (m.cx, m.cy - 14), (m.cx, m.cy + 14)]
    m.scatter(34, lambda i, x, y: circle(f"Tree {i}", x, y, m.rng.uniform(0.7, 1.3), "Sprites/Obstacles/tree"),
              spacing=3.6)
    m.write()

    m = Map("Tanks", "Crossroads", "Sprites/Ground/asphalt", [0.62, 0.62, 0.65, 1])
    west_east(m)
    m.edge_walls()
    m.drops = [(m.cx, m.cy), (m.cx - 16, m.cy - 12), (m.cx + 16, m.cy + 12)]
    # Four city blocks round a central square.
    for i, (dx, dy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)]):
        m.obstacles.append(box(f"Block {i + 1}", m.cx + dx * 11, m.cy + dy * 11, 12, 9,
                               look="Sprites/Obstacles/building"))
    m.scatter(8, lambda i, x, y: box(f"Barrier {i}", x, y, 2.4, 0.8, m.rng.choice([0, 90]),
                                     look="Sprites/Obstacles/barrier"), spacing=4)
    m.write()


def ships():
    m = Map("Ships", "Archipelago", "Sprites/Ground/water", [0.35, 0.6, 0.85, 1])
    west_east(m, 7)
    m.edge_walls(look="Sprites/Obstacles/cliff")
    m.drops = [(m.cx, m.cy), (m.cx - 10, m.cy - 14), (m.cx + 10, m.cy + 14)]
    m.scatter(9, lambda i, x, y: circle(f"Island {i}", x, y, m.rng.uniform(1.8, 3.2), "Sprites/Obstacles/island"),
              margin=9, spacing=8)
    m.write()

    m = Map("Ships", "Reef", "Sprites/Ground/water", [0.3, 0.7, 0.8, 1])
    west_east(m, 7)
    m.edge_walls(look="Sprites/Obstacles/cliff")
    m.drops = [(m.cx, m.cy + 8), (m.cx, m.cy - 8)]
    m.scatter(18, lambda i, x, y: circle(f"Reef Rock {i}", x, y, m.rng.uniform(0.8, 1.4), "Sprites/Obstacles/rock"),
              margin=9, spacing=5)
    m.write()

    m = Map("Ships", "Strait", "Sprites/Ground/water", [0.25, 0.5, 0.8, 1])
    west_east(m, 7)
    m.edge_walls(look="Sprites/Obstacles/cliff")
    m.drops = [(m.cx, m.cy)]
    # Two headlands narrow the middle into a strait.
    m.obstacles.append(box("North Headland", m.cx, m.top - 8, 14, 14, look="Sprites/Obstacles/land"))
    m.obstacles.append(box("South Headland", m.cx, m.bottom + 8, 14, 14, look="Sprites/Obstacles/land"))
    m.scatter(4, lambda i, x, y: circle(f"Islet {i}", x, y, 1.5, "Sprites/Obstacles/island"), margin=10, spacing=10)
    m.write()


def arena(m):
    """Soldiers fight in a yard inside their grid, round the boss area (x 8..17, y -4..3): the
    squads start 14 apart, so a player's close view shows the fight from its first shots."""
    m.cx, m.cy, m.w, m.h = 13.0, -1.0, 22.0, 20.0
    m.spawners = {"SpawnerBlue": (m.left + 4, m.cy), "SpawnerRed": (m.right - 4, m.cy),
                  "SpawnerOutsider": (m.cx, m.top - 3)}
    m.drops = [(m.cx, m.cy), (m.cx - 6, m.cy + 6), (m.cx + 6, m.cy - 6)]


def soldiers():
    m = Map("Soldiers", "Villa", "Sprites/Ground/grass", [0.6, 0.78, 0.5, 1])
    arena(m)
    m.edge_walls(look="Sprites/Obstacles/hedge")
    # The villa south of the squads: four walls with a door in each side.
    vx, vy, hw, hh, t, door = m.cx, m.cy - 5.5, 4.5, 2.5, 0.6, 2.0
    seg_w = (2 * hw - door) / 2
    for side, y in (("North", vy + hh), ("South", vy - hh)):
        for k, sx in enumerate((-1, 1)):
            m.obstacles.append(box(f"Villa {side} {k + 1}", vx + sx * (door / 2 + seg_w / 2), y, seg_w, t,
                                   look="Sprites/Obstacles/house_wall"))
    seg_h = (2 * hh - door) / 2
    for side, x in (("West", vx - hw), ("East", vx + hw)):
        for k, sy in enumerate((-1, 1)):
            m.obstacles.append(box(f"Villa {side} {k + 1}", x, vy + sy * (door / 2 + seg_h / 2), t, seg_h,
                                   look="Sprites/Obstacles/house_wall"))
    # A garden wall between the squads, short enough to go round.
    m.obstacles.append(box("Garden Wall", m.cx, m.cy + 1.5, 0.6, 4, look="Sprites/Obstacles/house_wall"))
    m.scatter(8, lambda i, x, y: circle(f"Bush {i}", x, y, m.rng.uniform(0.5, 0.8), "Sprites/Obstacles/bush"),
              margin=3, spacing=3)
    m.obstacles = [o for o in m.obstacles if not (o["name"].startswith("Bush") and
                                                  (abs(o["position"][0] - vx) < hw + 1.5 and
                                                   abs(o["position"][1] - vy) < hh + 1.5 or
                                                   abs(o["position"][0] - m.cx) < 1.5 and
                                                   abs(o["position"][1] - m.cy - 1.5) < 3.5))]
    m.write()

    m = Map("Soldiers", "Warehouse", "Sprites/Ground/concrete", [0.7, 0.7, 0.7, 1])
    arena(m)
    m.edge_walls()
    for row, y in enumerate((m.cy - 5, m.cy + 5)):
        for col, x in enumerate((m.cx - 5, m.cx + 5)):
            m.obstacles.append(box(f"Shelf {row + 1}-{col + 1}", x, y, 5, 1.2, look="Sprites/Obstacles/crate"))
    m.obstacles.append(box("Crate Stack", m.cx, m.cy + 1.5, 1.2, 3, look="Sprites/Obstacles/crate"))
    m.write()

    m = Map("Soldiers", "Park", "Sprites/Ground/grass", [0.5, 0.8, 0.45, 1])
    arena(m)
    m.edge_walls(look="Sprites/Obstacles/hedge")
    m.obstacles.append(circle("Fountain", m.cx, m.cy + 1.5, 1.6, "Sprites/Obstacles/fountain"))
    m.scatter(9, lambda i, x, y: circle(f"Tree {i}", x, y, m.rng.uniform(0.5, 0.8), "Sprites/Obstacles/tree"),
              margin=3, spacing=3.5)
    m.obstacles = [o for o in m.obstacles if not (o["name"].startswith("Tree") and
                                                  math.hypot(o["position"][0] - m.cx,
                                                             o["position"][1] - m.cy - 1.5) < 3)]
    m.write()


if __name__ == "__main__":
    tanks()
    ships()
    soldiers()

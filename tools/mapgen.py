#!/usr/bin/env python3
"""Writes the battle maps of every unit kind as templates under assets/Maps/.

The maps are laid out here, in code, so a layout can be changed and regenerated in one go:
    python3 tools/mapgen.py
Each map keeps inside its kind's path-finding grid, has walls round its edge, three spawners
(blue, red, outsiders), power-up drop points and camera bounds, and the battlefield objects that
suit it: glass, cracking walls, barrels, and on two tank maps a railway with its trains.

A map is written only when it has no traps: every spawner has room for a wave of the kind's largest
unit (the boss included) around it, every drop point and every point the bosses roam to room for
that unit to reach it, clear of every obstacle and inside the edge walls, and the edge walls are thick enough that no push takes a
unit through them (`check`). A map that breaks this stops the run with the map and point named.
"""
import json
import math
import os
import random
import sys

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
ROOT = os.path.join(ASSETS, "Maps")

# Grid areas (centre, width and depth in world units) of each kind's path-finder.
AREAS = {
    "Tanks": ((12.0, -13.0), 60.0, 50.0),
    "Ships": ((12.0, -13.0), 60.0, 50.0),
    "Soldiers": ((13.0, -13.0), 70.0, 49.0),
}
GAME_TYPE = {"Tanks": 0, "Ships": 1, "Soldiers": 2}

# Units are placed up to this far from their spawner (the battle manager's spawn range).
SPAWN_RANGE = 2.5
# Bosses roam between the whole-numbered points of this area (x from 8 to 17, y from -4 to 3, in
# world units): on every map each of them must be open water or ground a boss can reach.
BOSS_AREA = (8, 17, -4, 3)
# Edge walls reach this far out beyond their drawn inner strip: a body shoved into them meets
# metres of wall, not a thin line it can be pushed across.
EDGE_DEPTH = 4.0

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


# ---------------------------------------------------------------- battlefield objects
# Glass, cracking walls, barrels and trains are templates under assets/Battle Objects/; the maps
# place copies of them. They are placed after a map's own layout, with their own random numbers,
# so adding them never moves what was there.
OBJECTS = "Battle Objects/"


def instance(template, name, x, y, rot=0.0, scale=None, overrides=None):
    o = {"template": OBJECTS + template, "name": name, "position": [round(x, 3), round(y, 3)], "rotation": rot}
    if scale:
        o["scale"] = [scale, scale]
    if overrides:
        o["components"] = overrides
    return o


def glass(name, x, y, rot=0.0):
    return instance("Glass", name, x, y, rot)


def brick_wall(name, x, y, rot=0.0):
    return instance("BrickWall", name, x, y, rot)


def barrel(name, x, y, scale=None, radius=None):
    overrides = [{"type": "ExplodableObstacle", "ExplosionRadius": radius}] if radius else None
    return instance("Barrel", name, x, y, scale=scale, overrides=overrides)


def reach(o):
    """Half the extent of a placed object, as a circle round its position (a box counts its corners)."""
    if "template" in o:
        k = o.get("scale", [1, 1])[0]
        return k * {"Glass": 1.5, "BrickWall": 1.6, "Barrel": 0.55}.get(o["template"][len(OBJECTS):], 1.0)
    for c in o.get("components", []):
        if c["type"] == BOX:
            w, h = c["size"]
            return math.hypot(w, h) / 2
        if c["type"] == CIRCLE:
            return c["radius"]
    return 0.0


def near_boss_ground(x, y, r):
    """Whether an object of radius r at (x, y) would stand in the way of a roaming boss."""
    x0, x1, y0, y1 = BOSS_AREA
    dx, dy = max(x0 - x, 0.0, x - x1), max(y0 - y, 0.0, y - y1)
    return math.hypot(dx, dy) < r + 1.6


def spot_is_free(m, x, y, r, gap=0.8, spawner_gap=6.0):
    if not m.clear_of_spawners(x, y, spawner_gap) or near_boss_ground(x, y, r):
        return False
    if any(math.hypot(x - px, y - py) < r + 2.0 for px, py in m.drops):
        return False
    for o in m.obstacles:
        if o["name"].startswith("Edge "):
            continue
        ox, oy = o["position"]
        if math.hypot(x - ox, y - oy) < r + reach(o) + gap:
            return False
    for (y0, y1) in m.tracks:
        if y0 - r - gap < y < y1 + r + gap:
            return False
    return True


def scatter_objects(m, count, make, r, rng, group=1, step=None, margin=4.0, spawner_gap=6.0):
    """Places count groups of `group` objects in a row (barrels in a row set each other off).
    A map with no room left for all of them says so, rather than quietly shipping fewer."""
    step = step or 2 * r + 0.3
    made, tries = 0, 0
    while made < count and tries < count * 400:
        tries += 1
        x = rng.uniform(m.left + margin, m.right - margin)
        y = rng.uniform(m.bottom + margin, m.top - margin)
        a = rng.choice([0.0, 90.0, 45.0])
        dx, dy = math.cos(math.radians(a)) * step, math.sin(math.radians(a)) * step
        spots = [(x + k * dx, y + k * dy) for k in range(group)]
        if not all(spot_is_free(m, sx, sy, r, spawner_gap=spawner_gap) for sx, sy in spots):
            continue
        made += 1
        for k, (sx, sy) in enumerate(spots):
            m.obstacles.append(make(f"{made}{'abcdefgh'[k] if group > 1 else ''}", sx, sy))
    if made < count:
        what = make("?", 0.0, 0.0).get("template", "?")[len(OBJECTS):]
        print(f"mapgen: {m.name}: room for {made} of {count} {what}", file=sys.stderr)


def half_height(o):
    """Half the extent of a placed object along y."""
    if "template" in o:
        return reach(o) if o.get("rotation", 0) % 180 else 0.5 * o.get("scale", [1, 1])[0]
    a = math.radians(o.get("rotation", 0.0))
    for c in o.get("components", []):
        if c["type"] == BOX:
            w, h = c["size"]
            return abs(0.5 * w * math.sin(a)) + abs(0.5 * h * math.cos(a))
        if c["type"] == CIRCLE:
            return c["radius"]
    return 0.0


def railway(m, prefer, half=1.4, movable=("Crate", "Rock", "Barrier")):
    """A track across the map from west to east, and the spawner that sends a train along it every
    twenty seconds from beyond the west edge. The line is the one nearest to `prefer` that crosses
    no wall, spawner or drop point and the fewest loose crates, rocks and barriers, which give way."""
    def in_the_way(y):
        hit = [o for o in m.obstacles
               if not o["name"].startswith("Edge ") and abs(o["position"][1] - y) < half + half_height(o)]
        if any(not o["name"].startswith(movable) for o in hit):
            return None
        if any(abs(sy - y) < half + 3.5 for _, sy in m.spawners.values()):
            return None
        if any(abs(dy - y) < half + 1.0 for _, dy in m.drops):
            return None
        return hit
    lines = []
    for k in range(int((m.h - 6) * 2)):
        y = m.bottom + 3 + 0.5 * k
        hit = in_the_way(y)
        if hit is not None:
            lines.append((len(hit), abs(y - prefer), y, hit))
    if not lines:
        raise SystemExit(f"mapgen: no clear line for the railway on {m.name}")
    # A loose obstacle moved counts like four units of distance from the line asked for.
    _, _, y, hit = min(lines, key=lambda t: 4 * t[0] + t[1])
    m.obstacles = [o for o in m.obstacles if o not in hit]
    piece = 1.6
    rails = [{"name": f"Rails {k + 1}", "position": [round(m.left + piece * (k + 0.5), 3), round(y, 3)], "rotation": 90.0,
              "components": [sprite("Sprites/Obstacles/rails", -9, size=[piece, piece])]}
             for k in range(int(m.w / piece))]
    m.objects.append({"name": "Railway", "children": rails})
    m.objects.append(instance("TrainSpawner", "Train Spawner", m.left - 7, y, overrides=[
        {"type": "VehicleSpawner", "rotationZ": -90.0}]))
    m.tracks.append((y - half, y + half))


def collider_of(o):
    """The solid shape of a placed obstacle: ("box", x, y, w, h, degrees) or ("circle", x, y, r);
    None for a trigger (glass) or an object without a collider."""
    x, y = o["position"]
    rot = o.get("rotation", 0.0)
    comps = o.get("components", [])
    k = 1.0
    if "template" in o:
        with open(os.path.join(ASSETS, o["template"] + ".json")) as f:
            comps = json.load(f)["components"]
        k = o.get("scale", [1, 1])[0]
    for c in comps:
        if c.get("isTrigger"):
            return None
        if c["type"] == BOX:
            return ("box", x, y, c["size"][0] * k, c["size"][1] * k, rot)
        if c["type"] == CIRCLE:
            return ("circle", x, y, c["radius"] * k)
    return None


def distance_to(shape, px, py):
    """Distance from a point to a shape's outline; 0 inside it."""
    if shape[0] == "circle":
        _, x, y, r = shape
        return max(0.0, math.hypot(px - x, py - y) - r)
    _, x, y, w, h, rot = shape
    a = math.radians(-rot)
    dx, dy = px - x, py - y
    lx, ly = dx * math.cos(a) - dy * math.sin(a), dx * math.sin(a) + dy * math.cos(a)
    ox, oy = max(0.0, abs(lx) - w / 2), max(0.0, abs(ly) - h / 2)
    return math.hypot(ox, oy)


def largest_unit(kind):
    """Radius of the largest body of a kind (its unit template and its bosses): a circle's radius,
    a box's half diagonal."""
    files = [os.path.join(ASSETS, "Unit Source", "Prefabs", kind[:-1] + ".json")]
    boss_folder = os.path.join(ASSETS, "Bosses", kind)
    files += [os.path.join(boss_folder, f) for f in sorted(os.listdir(boss_folder)) if f.endswith(".json")]
    largest = 0.0
    for path in files:
        with open(path) as f:
            t = json.load(f)
        k = t.get("scale", [1, 1])[0]
        for c in t["components"]:
            if c["type"] == CIRCLE:
                largest = max(largest, c["radius"] * k)
            elif c["type"] == BOX:
                largest = max(largest, math.hypot(*c["size"]) / 2 * k)
    return largest


def check(m):
    """Refuses a map with a trap in it (see the module's comment)."""
    room = largest_unit(m.kind)
    shapes = [(o["name"], collider_of(o)) for o in m.obstacles]
    if m.edge <= 0:
        raise SystemExit(f"mapgen: {m.name}: no edge walls")
    for wall in ("North", "South", "West", "East"):
        found = [o for o in m.obstacles if o["name"] == "Edge " + wall]
        if not found or min(c["size"][i] for o in found for c in o["components"] if c["type"] == BOX
                            for i in (0, 1)) < EDGE_DEPTH:
            raise SystemExit(f"mapgen: {m.name}: the {wall.lower()} edge wall is missing or thinner than {EDGE_DEPTH}")
    points = [(key, x, y, SPAWN_RANGE + room) for key, (x, y) in m.spawners.items()]
    points += [(f"Drop {i + 1}", x, y, room + 0.3) for i, (x, y) in enumerate(m.drops)]
    x0, x1, y0, y1 = BOSS_AREA
    # A route ends a path-finder node short of an obstacle: a point the boss roams to needs that
    # much more room, or the boss presses on the obstacle for ever and its hunters find no route.
    points += [(f"the boss area's point", x, y, room + 1.0) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)]
    for key, x, y, need in points:
        for name, shape in shapes:
            if shape and distance_to(shape, x, y) < need:
                raise SystemExit(f"mapgen: {m.name}: {key} at ({x:.1f}, {y:.1f}) has no room for a "
                                 f"{room:.2f}-radius unit: {name} is {distance_to(shape, x, y):.2f} away, "
                                 f"it needs {need:.2f}")


class Map:
    def __init__(self, kind, name, ground, ground_color):
        self.kind, self.name = kind, name
        (self.cx, self.cy), self.w, self.h = AREAS[kind]
        self.ground, self.ground_color = ground, ground_color
        self.obstacles = []
        self.spawners = {}
        self.drops = []
        self.objects = []  # trains and tracks: not obstacles of the path-finder
        self.tracks = []
        self.edge = 0.0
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
        """Walls whose inner face lies `thick` inside the area's edge and which reach EDGE_DEPTH
        beyond it; the north and south walls run across the corners."""
        t, d = thick, EDGE_DEPTH
        full = t + d
        self.obstacles += [
            box("Edge North", self.cx, self.top - t + full / 2, self.w + 2 * d, full, look=look),
            box("Edge South", self.cx, self.bottom + t - full / 2, self.w + 2 * d, full, look=look),
            box("Edge West", self.left + t - full / 2, self.cy, full, self.h - 2 * t, look=look),
            box("Edge East", self.right - t + full / 2, self.cy, full, self.h - 2 * t, look=look),
        ]
        self.edge = t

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
            if not self.clear_of_spawners(x, y, margin) or near_boss_ground(x, y, 1.6):
                continue
            if any(math.hypot(x - px, y - py) < spacing for px, py in placed):
                continue
            if any(math.hypot(x - px, y - py) < spacing for px, py in self.drops):
                continue
            placed.append((x, y))
            self.obstacles.append(make(len(placed), x, y))

    def write(self):
        check(self)
        name = self.name
        children = [{"name": "Ground", "position": [self.cx, self.cy],
                     "components": [sprite(self.ground, -10, self.ground_color, [self.w, self.h])]}]
        children.append({"name": "Obstacles", "children": self.obstacles})
        if self.objects:
            children.append({"name": "Hazards", "children": self.objects})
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
    # The boss comes in north of the broken wall, beside its northern piece rather than on it.
    m.spawners["SpawnerOutsider"] = (m.cx + 8, m.top - 6)
    m.edge_walls()
    m.drops = [(m.cx, m.cy), (m.cx - 12, m.cy + 12), (m.cx + 12, m.cy - 12)]
    # A broken line of walls across the middle, with three gaps to fight through.
    # The northern piece stands off the line, west of the ground the boss roams.
    for i, y in enumerate([m.cy + 16, m.cy + 4, m.cy - 7, m.cy - 17]):
        m.obstacles.append(box(f"Centre Wall {i + 1}", m.cx + (-7 if i == 0 else 2 if i % 2 else -2), y, 1.2, 5.5))
    m.scatter(10, lambda i, x, y: box(f"Crate {i}", x, y, 1.6, 1.6, m.rng.choice([0, 15, 30, 45]),
                                      look="Sprites/Obstacles/crate"))
    m.scatter(6, lambda i, x, y: circle(f"Rock {i}", x, y, m.rng.uniform(0.9, 1.6), "Sprites/Obstacles/rock"))
    # A desert railway, barrels in rows that set each other off, walls that crack, a glass kiosk.
    objects = random.Random("Equator objects")
    railway(m, m.cy - 20)
    scatter_objects(m, 3, lambda n, x, y: barrel(f"Barrel {n}", x, y), 0.55, objects, group=3, step=1.6)
    scatter_objects(m, 3, lambda n, x, y: barrel(f"Barrel {n}", x, y), 0.55, objects)
    scatter_objects(m, 5, lambda n, x, y: brick_wall(f"Brick Wall {n}", x, y, objects.choice([0, 90])), 1.6, objects)
    scatter_objects(m, 4, lambda n, x, y: glass(f"Glass {n}", x, y, objects.choice([0, 90])), 1.5, objects)
    m.write()

    m = Map("Tanks", "The Forest", "Sprites/Ground/grass", [0.55, 0.75, 0.45, 1])
    west_east(m)
    m.edge_walls()
    m.drops = [(m.cx, m.cy), (m.cx, m.cy - 14), (m.cx, m.cy + 14)]
    m.scatter(34, lambda i, x, y: circle(f"Tree {i}", x, y, m.rng.uniform(0.7, 1.3), "Sprites/Obstacles/tree"),
              spacing=3.6)
    # Ruins in the forest: walls that crack, fuel barrels.
    objects = random.Random("The Forest objects")
    scatter_objects(m, 2, lambda n, x, y: barrel(f"Barrel {n}", x, y), 0.55, objects, group=3, step=1.6)
    scatter_objects(m, 3, lambda n, x, y: barrel(f"Barrel {n}", x, y), 0.55, objects)
    scatter_objects(m, 5, lambda n, x, y: brick_wall(f"Brick Wall {n}", x, y, objects.choice([0, 90])), 1.6, objects)
    m.write()

    m = Map("Tanks", "Crossroads", "Sprites/Ground/asphalt", [0.62, 0.62, 0.65, 1])
    west_east(m)
    m.edge_walls()
    # Drops lie in the streets between the blocks, where every unit can drive.
    m.drops = [(m.cx, m.cy), (m.cx, m.cy - 14), (m.cx, m.cy + 14)]
    # Four city blocks round a central square.
    for i, (dx, dy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)]):
        m.obstacles.append(box(f"Block {i + 1}", m.cx + dx * 13.2, m.cy + dy * 11, 12, 9,
                               look="Sprites/Obstacles/building"))
    m.scatter(8, lambda i, x, y: box(f"Barrier {i}", x, y, 2.4, 0.8, m.rng.choice([0, 90]),
                                     look="Sprites/Obstacles/barrier"), spacing=4)
    # A railway through town, shop windows along the blocks, barrels and walls in the streets.
    objects = random.Random("Crossroads objects")
    railway(m, m.cy - 5)
    for i, (dx, dy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)]):
        bx, by = m.cx + dx * 13.2, m.cy + dy * 11
        for k, off in enumerate((-3.2, 3.2)):
            x, y = bx + off, by - dy * 4.9
            others = [o for o in m.obstacles if not o["name"].startswith(("Edge ", "Block "))]
            if all(math.hypot(x - o["position"][0], y - o["position"][1]) > 1.5 + reach(o) for o in others) and \
                    not any(y0 - 1.5 < y < y1 + 1.5 for y0, y1 in m.tracks):
                m.obstacles.append(glass(f"Shop Window {i + 1}{'ab'[k]}", x, y))
    scatter_objects(m, 2, lambda n, x, y: barrel(f"Barrel {n}", x, y), 0.55, objects, group=3, step=1.6)
    scatter_objects(m, 2, lambda n, x, y: barrel(f"Barrel {n}", x, y), 0.55, objects)
    scatter_objects(m, 4, lambda n, x, y: brick_wall(f"Brick Wall {n}", x, y, objects.choice([0, 90])), 1.6, objects)
    m.write()


def ships():
    m = Map("Ships", "Archipelago", "Sprites/Ground/water", [0.35, 0.6, 0.85, 1])
    west_east(m, 7)
    m.edge_walls(look="Sprites/Obstacles/cliff")
    m.drops = [(m.cx, m.cy), (m.cx - 10, m.cy - 14), (m.cx + 10, m.cy + 14)]
    m.scatter(9, lambda i, x, y: circle(f"Island {i}", x, y, m.rng.uniform(1.8, 3.2), "Sprites/Obstacles/island"),
              margin=9, spacing=8)
    objects = random.Random("Archipelago objects")
    scatter_objects(m, 3, lambda n, x, y: barrel(f"Powder Keg {n}", x, y), 0.55, objects, group=2, step=1.8)
    m.write()

    m = Map("Ships", "Reef", "Sprites/Ground/water", [0.3, 0.7, 0.8, 1])
    west_east(m, 7)
    m.edge_walls(look="Sprites/Obstacles/cliff")
    m.drops = [(m.cx, m.cy + 8), (m.cx, m.cy - 8)]
    m.scatter(18, lambda i, x, y: circle(f"Reef Rock {i}", x, y, m.rng.uniform(0.8, 1.4), "Sprites/Obstacles/rock"),
              margin=9, spacing=5)
    objects = random.Random("Reef objects")
    scatter_objects(m, 4, lambda n, x, y: barrel(f"Powder Keg {n}", x, y), 0.55, objects, group=2, step=1.8)
    m.write()

    m = Map("Ships", "Strait", "Sprites/Ground/water", [0.25, 0.5, 0.8, 1])
    west_east(m, 7)
    m.edge_walls(look="Sprites/Obstacles/cliff")
    m.drops = [(m.cx, m.cy)]
    # The outsiders (and the flagship) sail in through the strait itself, north of its middle:
    # the headlands fill the north and south of the map.
    m.spawners["SpawnerOutsider"] = (m.cx, m.cy + 5)
    # Two headlands narrow the middle into a strait.
    # The northern one stands west of the water the flagship roams and of its drift north-east
    # when a route runs out; the southern one reaches further.
    m.obstacles.append(box("North Headland", m.cx - 11, m.top - 3.5, 10, 7, look="Sprites/Obstacles/land"))
    m.obstacles.append(box("South Headland", m.cx, m.bottom + 9, 14, 18, look="Sprites/Obstacles/land"))
    m.scatter(4, lambda i, x, y: circle(f"Islet {i}", x, y, 1.5, "Sprites/Obstacles/island"), margin=10, spacing=10)
    objects = random.Random("Strait objects")
    scatter_objects(m, 3, lambda n, x, y: barrel(f"Powder Keg {n}", x, y), 0.55, objects, group=3, step=1.8)
    m.write()


def arena(m):
    """Soldiers fight in a walled yard inside their grid, large enough for a battle of a minute or
    two: the squads start 34 apart, with cover and more than one way round between them."""
    m.cx, m.cy, m.w, m.h = 13.0, -10.0, 46.0, 34.0
    m.spawners = {"SpawnerBlue": (m.left + 6, m.cy), "SpawnerRed": (m.right - 6, m.cy),
                  "SpawnerOutsider": (m.cx, m.top - 6)}
    m.drops = [(m.cx, m.cy - 1.5), (m.cx - 10, m.cy + 9), (m.cx + 10, m.cy - 9)]


def house(m, label, x, y, hw, hh, door, t=0.6, look="Sprites/Obstacles/house_wall"):
    """Four walls round (x, y) with a door in the middle of each side."""
    seg_w = (2 * hw - door) / 2
    for side, wy in (("North", y + hh), ("South", y - hh)):
        for k, sx in enumerate((-1, 1)):
            m.obstacles.append(box(f"{label} {side} {k + 1}", x + sx * (door / 2 + seg_w / 2), wy, seg_w, t, look=look))
    seg_h = (2 * hh - door) / 2
    for side, wx in (("West", x - hw), ("East", x + hw)):
        for k, sy in enumerate((-1, 1)):
            m.obstacles.append(box(f"{label} {side} {k + 1}", wx, y + sy * (door / 2 + seg_h / 2), t, seg_h, look=look))


def near_any(o, areas):
    x, y = o["position"]
    return any(abs(x - ax) < aw and abs(y - ay) < ah for ax, ay, aw, ah in areas)


def soldiers():
    m = Map("Soldiers", "Villa", "Sprites/Ground/grass", [0.6, 0.78, 0.5, 1])
    arena(m)
    m.edge_walls(look="Sprites/Obstacles/hedge")
    # The villa south of the squads' line with a door in each side, a garden shed to the north,
    # and garden walls between the squads, short enough to go round.
    vx, vy, hw, hh = m.cx, m.cy - 8.5, 6.0, 3.5
    house(m, "Villa", vx, vy, hw, hh, 2.4)
    house(m, "Shed", m.cx - 10, m.cy + 9, 2.5, 2.0, 1.6)
    for i, (x, y, w, h) in enumerate([(m.cx, m.cy + 2.9, 0.6, 3), (m.cx - 8, m.cy - 1, 4, 0.6),
                                      (m.cx + 8, m.cy + 1, 4, 0.6), (m.cx + 8, m.cy + 10, 0.6, 4)]):
        m.obstacles.append(box(f"Garden Wall {i + 1}", x, y, w, h, look="Sprites/Obstacles/house_wall"))
    m.scatter(22, lambda i, x, y: circle(f"Bush {i}", x, y, m.rng.uniform(0.5, 0.9), "Sprites/Obstacles/bush"),
              margin=5, spacing=3)
    keep_clear = [(vx, vy, hw + 1.5, hh + 1.5), (m.cx - 10, m.cy + 9, 4, 3.5), (m.cx, m.cy + 2.9, 1.5, 2.5),
                  (m.cx - 8, m.cy - 1, 3.5, 1.5), (m.cx + 8, m.cy + 1, 3.5, 1.5), (m.cx + 8, m.cy + 10, 1.5, 3.5)]
    m.obstacles = [o for o in m.obstacles if not (o["name"].startswith("Bush") and near_any(o, keep_clear))]
    # Barrels by the sheds.
    objects = random.Random("Villa objects")
    scatter_objects(m, 3, lambda n, x, y: barrel(f"Barrel {n}", x, y, scale=0.7, radius=1.8), 0.4, objects,
                    margin=2.0, spawner_gap=5.0, group=2, step=1.1)
    m.write()

    m = Map("Soldiers", "Warehouse", "Sprites/Ground/concrete", [0.7, 0.7, 0.7, 1])
    arena(m)
    m.edge_walls()
    # Three aisles of shelves across the hall (the northern ones leave the middle open), crate
    # stacks between them.
    for row, y in enumerate((m.cy - 7, m.cy, m.cy + 7)):
        for col, x in enumerate((m.cx - 10, m.cx + 10) if row else (m.cx - 9, m.cx, m.cx + 9)):
            m.obstacles.append(box(f"Shelf {row + 1}-{col + 1}", x, y, 5.5, 1.2, look="Sprites/Obstacles/crate"))
    for i, (x, y) in enumerate([(m.cx, m.cy + 2.8), (m.cx - 4.5, m.cy - 3.5), (m.cx + 4.5, m.cy - 3.5)]):
        m.obstacles.append(box(f"Crate Stack {i + 1}", x, y, 1.2, 3, look="Sprites/Obstacles/crate"))
    # Fuel barrels between the shelves.
    objects = random.Random("Warehouse objects")
    scatter_objects(m, 2, lambda n, x, y: barrel(f"Barrel {n}", x, y, scale=0.7, radius=1.8), 0.4, objects,
                    margin=2.0, spawner_gap=5.0, group=3, step=1.1)
    m.write()

    m = Map("Soldiers", "Park", "Sprites/Ground/grass", [0.5, 0.8, 0.45, 1])
    arena(m)
    m.edge_walls(look="Sprites/Obstacles/hedge")
    m.obstacles.append(circle("Fountain", m.cx, m.cy + 2.2, 2.0, "Sprites/Obstacles/fountain"))
    m.scatter(24, lambda i, x, y: circle(f"Tree {i}", x, y, m.rng.uniform(0.5, 0.9), "Sprites/Obstacles/tree"),
              margin=5, spacing=3.5)
    m.obstacles = [o for o in m.obstacles if not (o["name"].startswith("Tree") and
                                                  math.hypot(o["position"][0] - m.cx,
                                                             o["position"][1] - m.cy - 2.2) < 3.8)]
    # Glass pavilions and the gardeners' barrels.
    objects = random.Random("Park objects")
    scatter_objects(m, 2, lambda n, x, y: glass(f"Pavilion Glass {n}", x, y, objects.choice([0, 90])), 1.5, objects,
                    margin=2.0, spawner_gap=5.0)
    scatter_objects(m, 3, lambda n, x, y: barrel(f"Barrel {n}", x, y, scale=0.7, radius=1.8), 0.4, objects,
                    margin=2.0, spawner_gap=5.0, group=2, step=1.1)
    m.write()


if __name__ == "__main__":
    tanks()
    ships()
    soldiers()

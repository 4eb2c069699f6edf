"""Soldiers and the soldier boss, seen from above and facing up (towards y = 0).

Each soldier has three pictures sharing one centre: its body (arms, torso and head, in its own
kit colours, which do not change with the team), its shoulders (two big pads drawn white and
light grey, which the game tints in the team's colour) and its gun (dark metal, held in both
hands in front of the soldier; the hands sit near y = 22). Bodies carry heavy dark outlines so a
soldier stands out on grass and concrete alike.
"""

import math

from raster import Box, Canvas, Capsule, Circle, Ellipse, Poly, Ring, grey, hex_color, mix

INK = grey(0.1)
SKIN = hex_color("e8b98f")
GUN = grey(0.26)
GUN_LIGHT = grey(0.42)
PAD = grey(0.96)
PAD_SHADE = grey(0.78)

# Kit colours per soldier: (uniform, helmet or hood, webbing).
KITS = {
    "Rookie": (hex_color("8c9a5b"), hex_color("6f7d45"), hex_color("4b5530")),
    "Runner": (hex_color("c9b27c"), hex_color("3b3b3b"), hex_color("7a6540")),
    "Gunner": (hex_color("5f7044"), hex_color("4a5935"), hex_color("2f3a22")),
    "Marksman": (hex_color("7b8f4e"), hex_color("5c7038"), hex_color("3f4d27")),
    "Grenadier": (hex_color("8a8f7a"), hex_color("5d6352"), hex_color("3d4236")),
    "Breacher": (hex_color("55595e"), hex_color("2d3034"), hex_color("1f2124")),
    "Boss": (hex_color("3a3d42"), hex_color("202226"), hex_color("6b1d1d")),
}

# Shoulder half-widths: a broad gunner, a slim runner.
SHOULDERS = {"Runner": 21, "Gunner": 28, "Breacher": 27}


def shaded(base, top, bottom, lo=0.78):
    """Lighter towards the front (top) of the picture, for a little volume."""
    def f(x, y):
        t = (y - top) / max(1, bottom - top)
        k = 1.0 - (1.0 - lo) * min(1.0, max(0.0, t))
        return (base[0] * k, base[1] * k, base[2] * k, base[3])
    return f


def soldier_body(name, size=96, cx=48, cy=52):
    uniform, helmet, webbing = KITS[name]
    c = Canvas(size, size)
    half = SHOULDERS.get(name, 24)
    reach = 14 if name == "Gunner" else 18
    # Arms reach forward to the hands on the gun.
    for side in (-1, 1):
        c.draw(Capsule(cx + side * (half - 6), cy - 2, cx + side * 5, cy - reach - 12, 5.5), uniform, INK, 2.5)
        c.draw(Circle(cx + side * 5, cy - reach - 12, 4.5), SKIN, INK, 1.5)
    c.draw(Ellipse(cx, cy, half, 14), shaded(uniform, cy - 14, cy + 14), INK, 3)
    # Webbing across the chest and a pack on the back.
    c.paint(Capsule(cx - half + 8, cy - 6, cx + half - 8, cy + 6, 2.2), webbing)
    c.draw(Box(cx, cy + 12, 9, 4, 2), webbing, INK, 1.5)
    if name == "Grenadier":
        for k in range(4):
            c.draw(Circle(cx - 13 + k * 9, cy + 3 - k * 3.5, 3.2), grey(0.3), INK, 1)
    if name == "Breacher":
        c.draw(Poly([(cx - 20, cy - 19), (cx + 20, cy - 19), (cx + 17, cy - 13), (cx - 17, cy - 13)]),
               grey(0.5), INK, 2)
    # Head and headgear.
    if name == "Runner":
        c.draw(Circle(cx, cy, 10), SKIN, INK, 2.5)
        c.draw(Circle(cx, cy + 1.5, 8.5), helmet, None)  # cap
        c.draw(Box(cx, cy - 9, 7, 3, 2), helmet, INK, 1.5)  # visor
    elif name == "Marksman":
        c.draw(Circle(cx, cy, 13), helmet, INK, 2.5)
        for k in range(10):  # ragged camouflage tufts
            a = k * 2 * math.pi / 10
            c.paint(Circle(cx + 11 * math.cos(a), cy + 11 * math.sin(a), 3.5), mix(helmet, uniform, 0.5 + 0.5 * (k % 2)))
        c.paint(Circle(cx, cy, 7), mix(helmet, grey(0.2), 0.3))
    elif name == "Breacher":
        c.draw(Circle(cx, cy, 12), shaded(helmet, cy - 12, cy + 12, 0.7), INK, 3)
        c.paint(Box(cx, cy - 7, 8, 3, 1.5), hex_color("9fd3ff"))  # visor
    else:
        r = 13 if name == "Gunner" else 11.5
        c.draw(Circle(cx, cy, r), shaded(helmet, cy - r, cy + r, 0.7), INK, 3)
        c.paint(Ring(cx, cy, r - 4, 1.5), mix(helmet, grey(0.0), 0.3))
    return c


def soldier_shoulders(name, size=96, cx=48, cy=52):
    """Two big pads on the outer shoulders, clear of the head, for the team's colour."""
    c = Canvas(size, size)
    half = SHOULDERS.get(name, 24)
    rx, ry = (11, 12) if name != "Runner" else (9, 11)
    for side in (-1, 1):
        x = cx + side * (half - rx + 3)
        c.draw(Ellipse(x, cy + 1, rx, ry), shaded(PAD, cy - ry, cy + ry, 0.8), INK, 2.5)
        c.paint(Capsule(x - side * 2, cy - ry + 5, x + side * 4, cy + ry - 5, 1.3), PAD_SHADE)
    return c


def soldier_gun(name, size=96, cx=48):
    c = Canvas(size, size)
    if name == "Rookie":        # rifle
        c.draw(Box(cx, 16, 3.5, 15, 1.5), GUN_LIGHT, INK, 2)
        c.draw(Box(cx, 29, 5, 5, 1.5), GUN, INK, 1.5)
    elif name == "Runner":      # compact sub-machine gun with a side magazine
        c.draw(Box(cx, 20, 4.5, 14, 1.5), GUN_LIGHT, INK, 2)
        c.draw(Box(cx + 7, 23, 3, 5, 1), GUN, INK, 1.5)
    elif name == "Gunner":      # rotary machine gun with an ammunition box
        for dx in (-4.5, 0, 4.5):
            c.draw(Box(cx + dx, 13, 2.2, 13, 1), GUN_LIGHT, INK, 1.2)
        c.draw(Box(cx, 30, 10, 8, 3), GUN, INK, 2)
        c.paint(Box(cx, 3, 8, 2, 1), GUN)
    elif name == "Marksman":    # long rifle with a scope
        c.draw(Box(cx, 11, 3, 26, 1), GUN_LIGHT, INK, 2)
        c.draw(Box(cx, 26, 3.5, 7, 1.5), grey(0.15), INK, 1.5)
        c.paint(Box(cx, 1.5, 4, 1.5, 1), GUN)
    elif name == "Grenadier":   # launcher with a fat tube
        c.draw(Box(cx, 18, 8, 16, 3), GUN_LIGHT, INK, 2)
        c.paint(Circle(cx, 6, 5.5), grey(0.08))
    elif name == "Breacher":    # double-barrelled shotgun
        c.draw(Box(cx - 3, 18, 2.8, 16, 1), GUN_LIGHT, INK, 1.5)
        c.draw(Box(cx + 3, 18, 2.8, 16, 1), GUN_LIGHT, INK, 1.5)
        c.paint(Box(cx, 30, 6, 3, 1), GUN)
    return c


def boss_body():
    """A big armoured soldier; drawn on 96 px like the others and shown larger by its template."""
    c = soldier_body("Boss")
    cx, cy = 48, 52
    c.draw(Box(cx, cy + 2, 16, 9, 3), hex_color("4a4e55"), INK, 2)  # chest plate
    c.paint(Box(cx, cy + 2, 12, 1.5, 0.5), hex_color("c0392b"))
    return c


def boss_gun():
    """A heavy twin-barrelled gun."""
    c = Canvas(96, 96)
    cx = 48
    for dx in (-3.5, 3.5):
        c.draw(Box(cx + dx, 13, 2.6, 14, 1), GUN_LIGHT, INK, 1.5)
    c.draw(Box(cx, 28, 8, 7, 2.5), GUN, INK, 2)
    c.paint(Box(cx, 1.5, 7, 1.5, 0.5), GUN)
    return c


NAMES = ["Rookie", "Runner", "Gunner", "Marksman", "Grenadier", "Breacher"]


def build(out):
    for name in NAMES:
        out(f"Soldiers/{name}_body", soldier_body(name))
        out(f"Soldiers/{name}_shoulders", soldier_shoulders(name))
        out(f"Soldiers/{name}_gun", soldier_gun(name))
    out("Soldiers/Boss_body", boss_body())
    out("Soldiers/Boss_shoulders", soldier_shoulders("Gunner"))
    out("Soldiers/Boss_gun", boss_gun())

"""Tanks and the tank boss, seen from above and facing up. The parts that show a
team's colour are drawn in white and light grey (the game tints them); tracks, guns and outlines
stay dark so they read the same for every team."""

import math

from raster import Box, Canvas, Capsule, Circle, Ellipse, Poly, Ring, grey

INK = grey(0.12)       # outlines
TRACK = grey(0.22)
TREAD = grey(0.38)
BODY = grey(0.92)
PLATE = grey(0.74)
SHADE = grey(0.60)
LIGHT = grey(1.0)
GUN = grey(0.30)
GUN_LIGHT = grey(0.45)


def shaded(base, lo=0.82, top=0, bottom=128):
    """A fill that is lighter towards the top-left, for a little volume."""
    def f(x, y):
        t = (y - top) / max(1, bottom - top)
        k = 1.0 - (1.0 - lo) * t
        return (base[0] * k, base[1] * k, base[2] * k, base[3])
    return f


# ---------------------------------------------------------------- tanks

def tracks(c, cx, cy, half_gap, tw, hl, links=9):
    for side in (-1, 1):
        x = cx + side * (half_gap + tw / 2)
        c.draw(Box(x, cy, tw / 2, hl, 4), TRACK, INK, 2)
        step = (2 * hl - 8) / links
        for i in range(links + 1):
            y = cy - hl + 4 + i * step
            c.paint(Box(x, y, tw / 2 - 2, 1.6), TREAD)


def tank_hull(name, style):
    c = Canvas(128, 128)
    cx, cy = 64, 64
    if style == "tiny":
        tracks(c, cx, cy, 20, 12, 34, 7)
        c.draw(Box(cx, cy, 22, 32, 7), shaded(BODY), INK, 2.5)
        c.paint(Box(cx, cy + 18, 14, 6, 3), PLATE)
        c.paint(Circle(cx - 12, cy - 24, 3), LIGHT)
        c.paint(Circle(cx + 12, cy - 24, 3), LIGHT)
    elif style == "hornet":
        tracks(c, cx, cy, 18, 11, 44, 10)
        body = Poly([(cx, cy - 54), (cx + 24, cy - 26), (cx + 24, cy + 40), (cx - 24, cy + 40), (cx - 24, cy - 26)])
        c.draw(body, shaded(BODY), INK, 2.5)
        c.paint(Poly([(cx, cy - 44), (cx + 12, cy - 26), (cx - 12, cy - 26)]), PLATE)
        for side in (-1, 1):  # swept fins
            c.draw(Poly([(cx + side * 24, cy + 10), (cx + side * 40, cy + 34), (cx + side * 24, cy + 34)]), PLATE, INK, 2)
        c.paint(Box(cx, cy + 30, 14, 4, 2), SHADE)
    elif style == "bulldog":
        tracks(c, cx, cy, 30, 16, 50, 11)
        c.draw(Box(cx, cy, 34, 50, 6), shaded(BODY), INK, 3)
        c.paint(Box(cx, cy - 42, 30, 6, 3), PLATE)  # front armour
        c.paint(Box(cx, cy + 42, 30, 5, 3), PLATE)
        for y in (-22, 0, 22):
            for side in (-1, 1):
                c.paint(Circle(cx + side * 27, cy + y, 2.5), SHADE)
    elif style == "longbow":
        tracks(c, cx, cy, 20, 12, 56, 13)
        c.draw(Box(cx, cy + 2, 24, 54, 8), shaded(BODY), INK, 2.5)
        c.paint(Box(cx, cy + 36, 16, 12, 4), PLATE)
        c.paint(Box(cx, cy - 44, 18, 4, 2), PLATE)
        c.paint(Capsule(cx - 16, cy + 4, cx - 16, cy + 30, 2), SHADE)
        c.paint(Capsule(cx + 16, cy + 4, cx + 16, cy + 30, 2), SHADE)
    elif style == "thunder":
        tracks(c, cx, cy, 24, 14, 48, 11)
        body = Poly([(cx - 20, cy - 48), (cx + 20, cy - 48), (cx + 30, cy - 36), (cx + 30, cy + 44),
                     (cx - 30, cy + 44), (cx - 30, cy - 36)])
        c.draw(body, shaded(BODY), INK, 2.5)
        for k in range(3):  # engine vents
            c.paint(Box(cx, cy + 26 + k * 6, 18, 1.5), SHADE)
        c.paint(Poly([(cx - 20, cy - 44), (cx + 20, cy - 44), (cx + 12, cy - 36), (cx - 12, cy - 36)]), PLATE)
    elif style == "mortar":
        tracks(c, cx, cy, 26, 14, 44, 10)
        c.draw(Box(cx, cy, 30, 44, 10), shaded(BODY), INK, 2.5)
        c.paint(Ring(cx, cy, 24, 5), PLATE)  # open fighting compartment
        c.paint(Circle(cx, cy, 20), SHADE)
        for side in (-1, 1):
            c.paint(Box(cx + side * 18, cy + 36, 6, 4, 2), PLATE)
    elif style == "boss":
        return boss_hull(name)
    return c


def tank_turret(name, style):
    c = Canvas(128, 128)
    cx, cy = 64, 64
    if style == "tiny":
        c.draw(Capsule(cx, cy, cx, 22, 3.5), GUN_LIGHT, INK, 2)
        c.draw(Circle(cx, cy, 15), shaded(BODY, top=49, bottom=79), INK, 2.5)
        c.paint(Circle(cx + 4, cy + 4, 4), PLATE)
    elif style == "hornet":
        c.draw(Capsule(cx, cy, cx, 12, 4), GUN_LIGHT, INK, 2)
        c.paint(Box(cx, 14, 6, 3, 1), GUN)
        c.draw(Poly([(cx, cy - 24), (cx + 18, cy - 4), (cx + 14, cy + 16), (cx - 14, cy + 16), (cx - 18, cy - 4)]),
               shaded(BODY, top=40, bottom=80), INK, 2.5)
        c.paint(Circle(cx, cy + 2, 5), PLATE)
    elif style == "bulldog":
        c.draw(Box(cx, 26, 7, 22, 2), GUN_LIGHT, INK, 2)
        c.paint(Box(cx, 8, 9, 5, 2), GUN)  # heavy muzzle
        c.draw(Box(cx, cy + 2, 27, 24, 6), shaded(BODY, top=38, bottom=90), INK, 3)
        c.paint(Box(cx - 10, cy + 10, 7, 6, 2), PLATE)
        c.paint(Circle(cx + 11, cy + 10, 5), PLATE)
    elif style == "longbow":
        c.draw(Capsule(cx, cy, cx, 4, 3), GUN_LIGHT, INK, 2)
        c.paint(Box(cx, 8, 6, 4, 1), GUN)   # muzzle brake
        c.paint(Box(cx, 30, 4.5, 3, 1), GUN)
        c.draw(Ellipse(cx, cy + 4, 18, 22), shaded(BODY, top=42, bottom=88), INK, 2.5)
        c.paint(Box(cx, cy + 16, 10, 4, 2), PLATE)
    elif style == "thunder":
        for side in (-1, 1):
            c.draw(Capsule(cx + side * 8, cy, cx + side * 8, 14, 3.5), GUN_LIGHT, INK, 2)
        hexagon = Poly([(cx - 12, cy - 20), (cx + 12, cy - 20), (cx + 24, cy), (cx + 12, cy + 20), (cx - 12, cy + 20),
                        (cx - 24, cy)])
        c.draw(hexagon, shaded(BODY, top=44, bottom=84), INK, 2.5)
        c.paint(Circle(cx, cy + 4, 6), PLATE)
    elif style == "mortar":
        c.draw(Circle(cx, cy - 10, 17), GUN_LIGHT, INK, 2.5)  # a fat upturned tube
        c.paint(Circle(cx, cy - 10, 11), grey(0.08))
        c.draw(Box(cx, cy + 14, 22, 12, 5), shaded(BODY, top=50, bottom=80), INK, 2.5)
        c.paint(Box(cx, cy + 16, 12, 4, 2), PLATE)
    elif style == "boss":
        return boss_turret(name)
    return c


def boss_hull(name):
    c = Canvas(192, 192)
    cx, cy = 96, 96
    for side in (-1, 1):
        x = cx + side * 62
        c.draw(Box(x, cy, 18, 84, 6), TRACK, INK, 3)
        for i in range(17):
            c.paint(Box(x, cy - 78 + i * 9.7, 15, 2), TREAD)
    c.draw(Box(cx, cy, 46, 84, 10), shaded(BODY, top=12, bottom=180), INK, 3.5)
    for side in (-1, 1):  # spikes on the front corners
        c.draw(Poly([(cx + side * 30, cy - 82), (cx + side * 46, cy - 82), (cx + side * 40, cy - 96)]), PLATE, INK, 2)
    c.paint(Box(cx, cy - 70, 40, 8, 3), PLATE)
    c.paint(Box(cx, cy + 70, 40, 8, 3), PLATE)
    for k in range(4):
        c.paint(Box(cx, cy + 40 + k * 6, 30, 1.8), SHADE)
    for y in (-40, -10, 20):
        for side in (-1, 1):
            c.paint(Circle(cx + side * 38, cy + y, 3.5), SHADE)
    return c


def boss_turret(name):
    c = Canvas(192, 192)
    cx, cy = 96, 96
    for dx in (-16, 0, 16):
        c.draw(Capsule(cx + dx, cy, cx + dx, 14, 5), GUN_LIGHT, INK, 2.5)
        c.paint(Box(cx + dx, 16, 7, 4, 1), GUN)
    c.draw(Circle(cx, cy + 6, 38), shaded(BODY, top=60, bottom=140), INK, 3.5)
    c.paint(Ring(cx, cy + 6, 28, 4), PLATE)
    c.paint(Circle(cx, cy + 6, 12), SHADE)
    c.paint(Circle(cx - 20, cy + 28, 5), PLATE)
    return c


TANKS = {
    "TinyGunner": "tiny",
    "Hornet": "hornet",
    "Bulldog": "bulldog",
    "Longbow": "longbow",
    "Thunder": "thunder",
    "Mortar": "mortar",
    "Boss": "boss",
}


def build(out):
    for name, style in TANKS.items():
        out(f"Tanks/{name}_hull", tank_hull(name, style))
        out(f"Tanks/{name}_turret", tank_turret(name, style))

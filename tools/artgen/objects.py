"""Battlefield objects: glass, cracking walls, barrels, the train and its track, the power-up
carrier and the power-up it drops. Drawn facing up like the units; maps turn them."""

import math
import random

from raster import Box, Canvas, Capsule, Circle, Poly, Ring, clamp, fbm, grey, hex_color, mix

INK = grey(0.12)
GLASS = (0.72, 0.9, 1.0, 0.55)
GLASS_EDGE = (0.35, 0.55, 0.7, 0.95)


def glass(out):
    # A pane seen from above: thin, long, see-through, with its frame at both ends.
    c = Canvas(192, 32)
    c.paint(Box(96, 16, 92, 10, 2), GLASS)
    c.paint(Box(96, 16, 92, 10, 2) - Box(96, 16, 90, 8, 2), GLASS_EDGE)
    for x in (40, 110, 150):
        c.paint(Capsule(x, 22, x + 14, 10, 1.6), grey(1.0, 0.7))
    for x in (6, 186):
        c.draw(Box(x, 16, 5, 13, 1), grey(0.55), INK, 1.5)
    out("Obstacles/glass", c)

    c = Canvas(24, 24)
    c.draw(Poly([(4, 20), (12, 3), (20, 16)]), (0.8, 0.95, 1.0, 0.85), GLASS_EDGE, 1.2)
    out("Obstacles/glass_shard", c)


def _bricks(x, y, seed):
    row = int(y // 16)
    bx = (x + (16 if row % 2 else 0)) % 32
    n = fbm(x / 10, y / 10, seed, 3)
    col = mix(hex_color("8f4a32"), hex_color("c46a45"), 0.45 + 0.55 * n)
    if y % 16 < 2 or bx < 2:
        col = mix(hex_color("d8cfc0"), grey(0.6), 0.3 * n)
    return col


def walls(out):
    w, h = 192, 64
    body = Box(96, 32, 94, 30, 2)
    c = Canvas(w, h)
    c.draw(body, lambda x, y: _bricks(x, y, 41), INK, 2.5)
    out("Obstacles/brick_wall", c)

    # The same wall split by cracks, with bricks knocked out of it.
    c = Canvas(w, h)
    rnd = random.Random(17)
    holes = [Circle(rnd.uniform(20, 172), rnd.choice([4, 60]), rnd.uniform(7, 12)) for _ in range(5)]
    broken = body
    for hole in holes:
        broken = broken - hole
    c.draw(broken, lambda x, y: mix(_bricks(x, y, 41), grey(0.3), 0.15), INK, 2.5)
    for start in (30, 88, 140):
        x, y = start, 2
        while y < 62:
            nx, ny = x + rnd.uniform(-9, 9), y + rnd.uniform(6, 12)
            c.paint(Capsule(x, y, nx, ny, 1.6) & body, grey(0.08, 0.9))
            if rnd.random() < 0.35:
                bx, by = nx + rnd.uniform(-14, 14), ny + rnd.uniform(-5, 5)
                c.paint(Capsule(nx, ny, bx, by, 1.0) & body, grey(0.08, 0.8))
            x, y = nx, ny
    out("Obstacles/brick_wall_cracked", c)


def barrel(out):
    c = Canvas(96, 96)
    red, dark = hex_color("c8321e"), hex_color("7a1a0e")
    c.paint(Circle(51, 52, 42), (0, 0, 0, 0.3))
    c.draw(Circle(48, 48, 42), lambda x, y: mix(red, dark, clamp(math.hypot(x - 38, y - 38) / 56)), INK, 3)
    for r in (34, 24):
        c.paint(Ring(48, 48, r, 2.2), dark)
    # A warning sign on the lid: a yellow triangle with a flame.
    c.draw(Poly([(48, 26), (68, 62), (28, 62)]), hex_color("f2c230"), INK, 2)
    c.paint(Poly([(48, 36), (55, 50), (52, 58), (44, 58), (41, 50)]), INK)
    c.paint(Circle(60, 32, 4), grey(1.0, 0.45))  # the bung's shine
    out("Obstacles/barrel", c)


def track(out):
    # One piece of track along y; maps lay pieces end to end.
    c = Canvas(128, 128)
    wood, wood_dark = hex_color("6d4a2e"), hex_color("45301d")
    for k in range(4):
        y = 16 + k * 32
        c.draw(Box(64, y, 58, 7, 1.5), lambda x, yy: mix(wood_dark, wood, fbm(x / 8, yy / 4, 5, 2)), INK, 1.2)
    for x in (36, 92):
        c.paint(Box(x, 64, 4.5, 64), grey(0.72))
        c.paint(Box(x - 1.5, 64, 1.2, 64), grey(0.92))
    out("Obstacles/rails", c)


def train(out):
    # Locomotive, front up: a long body, a cab at the back, a warning-striped nose.
    c = Canvas(112, 384)
    body, roof = hex_color("2f5f8f"), hex_color("1f3f63")
    c.paint(Box(58, 194, 50, 184, 12), (0, 0, 0, 0.3))
    c.draw(Box(56, 192, 50, 184, 12), body, INK, 3)
    c.draw(Box(56, 292, 42, 70, 6), roof, INK, 2)  # the cab
    for y in (268, 316):
        c.paint(Box(56, y, 34, 8, 2), hex_color("bfe3ff", 0.9))  # its windows
    for y in range(70, 230, 32):
        c.draw(Box(56, y, 30, 10, 3), grey(0.35), INK, 1.5)  # cooling grilles
    nose = Box(56, 24, 50, 16, 10)
    c.paint(nose, hex_color("f2c230"))
    for k in range(-4, 5):
        c.paint(Box(56 + k * 16, 24, 4, 24, 0, 35) & nose, INK)
    for x in (24, 88):
        c.paint(Circle(x, 12, 6), hex_color("fff6c0"))  # headlights
    out("Vehicles/locomotive", c)

    c = Canvas(112, 320)
    c.paint(Box(58, 162, 50, 152, 8), (0, 0, 0, 0.3))
    c.draw(Box(56, 160, 50, 152, 8), hex_color("8a5a3a"), INK, 3)
    for y in range(28, 300, 24):
        c.paint(Box(56, y, 46, 1.5), hex_color("5e3b24"))
    c.draw(Box(56, 160, 30, 120, 4), hex_color("a06c47"), INK, 1.5)
    out("Vehicles/wagon", c)


def carrier(out):
    # A cargo plane, nose up, seen from above with its shadow offset below.
    c = Canvas(256, 256)
    wing = Poly([(128, 92), (246, 132), (246, 148), (128, 136), (10, 148), (10, 132)])
    tail = Poly([(128, 206), (178, 232), (178, 242), (128, 232), (78, 242), (78, 232)])
    fuselage = Capsule(128, 28, 128, 236, 18)
    shadow = (0, 0, 0, 0.22)
    for shape in (wing, tail, fuselage):
        c.paint(shape.grow(2), shadow)
    metal = lambda x, y: mix(grey(0.86), grey(0.64), clamp((x - 60) / 200))
    c.draw(wing, metal, INK, 2.5)
    c.draw(tail, metal, INK, 2)
    for x in (70, 186):
        c.draw(Capsule(x, 100, x, 140, 9), grey(0.45), INK, 2)  # engines
        c.paint(Ring(x, 98, 11, 1.5), grey(0.2, 0.8))
    c.draw(fuselage, metal, INK, 2.5)
    c.paint(Capsule(128, 34, 128, 46, 10), hex_color("9fd4ff"))  # cockpit
    c.paint(Circle(128, 170, 12), hex_color("f2c230"))  # the cargo mark
    c.paint(Box(128, 170, 7, 2), INK)
    c.paint(Box(128, 170, 2, 7), INK)
    out("Objects/power_carrier", c)


def power_up(out):
    # One picture for every power-up: a glowing crate with a star, so its kind is a surprise.
    c = Canvas(128, 128)
    for k in range(4):
        c.paint(Box(64, 64, 62 - k * 4, 62 - k * 4, 14), hex_color("ffe680", 0.10 + k * 0.05))
    c.draw(Box(64, 64, 46, 46, 8), hex_color("2f6fd0"), INK, 3.5)
    c.paint(Box(64, 64, 46, 46, 8) - Box(64, 64, 38, 38, 6), hex_color("9cc4ff"))
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = 32 if k % 2 == 0 else 13
        pts.append((64 + r * math.cos(a), 67 + r * math.sin(a)))
    c.draw(Poly(pts), hex_color("ffd23a"), INK, 2.5)
    out("Objects/power_up", c)


def build(out):
    glass(out)
    walls(out)
    barrel(out)
    track(out)
    train(out)
    carrier(out)
    power_up(out)

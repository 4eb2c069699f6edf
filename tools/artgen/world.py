"""Projectiles, effects, obstacles, ground and interface pictures."""

import math
import random

from raster import (Box, Canvas, Capsule, Circle, Ellipse, Poly, Ring, clamp, fbm, grey, hex_color, mix,
                    value_noise)

INK = grey(0.12)


def radial(cx, cy, r, stops):
    """A colour by distance from a centre: stops are (fraction, colour) in increasing order."""
    def f(x, y):
        t = clamp(math.hypot(x - cx, y - cy) / r)
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t <= t1:
                return mix(c0, c1, (t - t0) / max(1e-6, t1 - t0))
        return stops[-1][1]
    return f


# ---------------------------------------------------------------- projectiles

def projectiles(out):
    c = Canvas(16, 32)
    c.draw(Capsule(8, 8, 8, 24, 3.5), grey(1.0), INK, 1.5)
    c.paint(Capsule(8, 8, 8, 14, 1.5), grey(0.85))
    out("Projectiles/bullet", c)

    c = Canvas(24, 48)
    c.draw(Poly([(12, 3), (19, 14), (19, 42), (5, 42), (5, 14)]), grey(1.0), INK, 2)
    c.paint(Box(12, 36, 7, 2.5), grey(0.7))
    out("Projectiles/shell", c)

    c = Canvas(32, 32)
    c.draw(Circle(16, 16, 11), radial(12, 12, 16, [(0, grey(0.55)), (1, grey(0.12))]), INK, 2)
    out("Projectiles/cannonball", c)

    c = Canvas(24, 64)
    for side in (-1, 1):
        c.draw(Poly([(12 + side * 4, 44), (12 + side * 10, 58), (12 + side * 4, 56)]), grey(0.7), INK, 1.5)
    c.draw(Capsule(12, 10, 12, 54, 4.5), grey(1.0), INK, 2)
    c.paint(Circle(12, 11, 3), grey(0.6))
    out("Projectiles/rocket", c)

    c = Canvas(32, 32)
    c.draw(Circle(16, 17, 9), grey(0.4), INK, 2)
    c.paint(Box(16, 7, 3, 3, 1), grey(0.7))
    out("Projectiles/grenade", c)

    c = Canvas(12, 56)
    c.paint(Capsule(6, 4, 6, 52, 3), lambda x, y: (1, 1, 1, clamp(1.2 - (y - 4) / 48)))
    out("Projectiles/tracer", c)

    c = Canvas(16, 16)
    c.draw(Circle(8, 8, 4), grey(1.0), INK, 1.5)
    out("Projectiles/pellet", c)


# ---------------------------------------------------------------- effects

FIRE_WHITE = (1.0, 0.98, 0.85, 1.0)
FIRE_YELLOW = (1.0, 0.85, 0.25, 1.0)
FIRE_ORANGE = (1.0, 0.50, 0.10, 1.0)
FIRE_RED = (0.75, 0.15, 0.05, 1.0)
SMOKE = (0.25, 0.23, 0.22, 1.0)


def explosion_frame(i, frames=8, size=128, seed=3):
    c = Canvas(size, size)
    t = i / (frames - 1)
    cx = cy = size / 2
    r = size * (0.18 + 0.30 * math.sqrt(t))
    fade = 1.0 - t ** 1.6

    def f(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        # A lumpy edge that grows lumpier as the ball turns to smoke.
        edge = r * (0.82 + 0.28 * value_noise(math.cos(a) * 3 + 5, math.sin(a) * 3 + 5 + t * 2, seed))
        if d > edge + 1:
            return None
        k = d / edge
        heat = clamp(1.0 - t * 1.3 - k * 0.5)
        if heat > 0.66:
            col = mix(FIRE_YELLOW, FIRE_WHITE, (heat - 0.66) / 0.34)
        elif heat > 0.33:
            col = mix(FIRE_ORANGE, FIRE_YELLOW, (heat - 0.33) / 0.33)
        elif heat > 0:
            col = mix(FIRE_RED, FIRE_ORANGE, heat / 0.33)
        else:
            col = mix(SMOKE, FIRE_RED, clamp(0.4 - t))
        lump = 0.75 + 0.25 * fbm(x / 14 + i, y / 14, seed, 3)
        alpha = clamp(edge + 1 - d) * fade * lump
        return (col[0] * lump, col[1] * lump, col[2] * lump, alpha)

    c.each_pixel(f)
    return c


def smoke_puff(seed, size=96):
    c = Canvas(size, size)
    cx = cy = size / 2
    rnd = random.Random(seed)
    for _ in range(7):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0, size * 0.18)
        rr = rnd.uniform(size * 0.16, size * 0.26)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a)
        c.paint(Circle(x, y, rr), radial(x, y, rr, [(0, grey(0.92, 0.55)), (0.7, grey(0.8, 0.35)), (1, grey(0.7, 0.0))]))
    return c


def sparks(i, size=64):
    c = Canvas(size, size)
    cx = cy = size / 2
    rnd = random.Random(11)
    length = size * (0.2 + 0.25 * i / 3)
    alpha = 1.0 - i / 4
    c.paint(Circle(cx, cy, size * (0.16 - 0.03 * i)), radial(cx, cy, size * 0.18, [(0, (1, 1, 0.9, alpha)), (1, (1, 0.8, 0.2, 0))]))
    for k in range(8):
        a = k * math.pi / 4 + rnd.uniform(-0.2, 0.2)
        l0, l1 = length * 0.4, length * rnd.uniform(0.8, 1.0)
        c.paint(Capsule(cx + l0 * math.cos(a), cy + l0 * math.sin(a), cx + l1 * math.cos(a), cy + l1 * math.sin(a), 1.6),
                (1.0, 0.9, 0.4, alpha))
    return c


def effects(out):
    for i in range(8):
        out(f"Effects/explosion_{i}", explosion_frame(i))
    for i in range(4):
        out(f"Effects/smoke_{i}", smoke_puff(20 + i))
        out(f"Effects/hit_{i}", sparks(i))
    c = Canvas(64, 96)
    flame = Poly([(32, 4), (44, 40), (58, 50), (40, 62), (32, 92), (24, 62), (6, 50), (20, 40)])
    c.paint(flame, radial(32, 60, 48, [(0, FIRE_WHITE), (0.5, FIRE_YELLOW), (1, (1, 0.6, 0.1, 0.0))]))
    out("Effects/muzzle_flash", c)
    c = Canvas(96, 96)
    c.paint(Ring(48, 48, 30, 6), grey(1.0, 0.85))
    c.paint(Ring(48, 48, 18, 4), grey(1.0, 0.6))
    for k in range(10):
        a = k * math.pi / 5
        c.paint(Circle(48 + 40 * math.cos(a), 48 + 40 * math.sin(a), 3), grey(1.0, 0.8))
    out("Effects/splash", c)
    c = Canvas(32, 32)
    c.paint(Circle(16, 16, 15), radial(16, 16, 15, [(0, grey(1.0, 1.0)), (0.5, grey(1.0, 0.6)), (1, grey(1.0, 0.0))]))
    out("Effects/particle", c)
    c = Canvas(16, 16)
    c.paint(Box(8, 8, 6, 6, 1), grey(1.0))
    out("Effects/square", c)
    c = Canvas(128, 128)
    c.paint(Circle(64, 64, 63), radial(64, 64, 63, [(0, grey(1.0, 0.8)), (1, grey(1.0, 0.0))]))
    out("Effects/glow", c)
    c = Canvas(96, 96)
    c.each_pixel(lambda x, y: (0.1, 0.09, 0.08, clamp(0.75 - math.hypot(x - 48, y - 48) / 46) * (0.6 + 0.4 * fbm(x / 10, y / 10, 5, 3))))
    out("Effects/scorch", c)


# ---------------------------------------------------------------- obstacles (in their own colours)

def tree(out):
    c = Canvas(128, 128)
    c.paint(Circle(70, 72, 52), (0, 0, 0, 0.25))  # shadow
    rnd = random.Random(4)
    for k in range(9):
        a = k * 2 * math.pi / 9
        x, y = 64 + 30 * math.cos(a), 60 + 30 * math.sin(a)
        c.paint(Circle(x, y, 24), hex_color("2f6b2a"))
    c.paint(Circle(64, 60, 40), hex_color("3d8a34"))
    for _ in range(14):
        x, y = 64 + rnd.uniform(-28, 22), 60 + rnd.uniform(-28, 22)
        c.paint(Circle(x, y, rnd.uniform(7, 12)), hex_color("55a844", 0.8))
    c.paint(Circle(52, 46, 10), hex_color("7cc663", 0.6))
    out("Obstacles/tree", c)


def bush(out):
    c = Canvas(128, 128)
    rnd = random.Random(9)
    c.paint(Circle(68, 70, 48), (0, 0, 0, 0.22))
    for _ in range(12):
        x, y = 64 + rnd.uniform(-30, 30), 64 + rnd.uniform(-30, 30)
        c.draw(Circle(x, y, rnd.uniform(16, 24)), hex_color("4e9a3c"), hex_color("2d5e22"), 2)
    for _ in range(10):
        x, y = 64 + rnd.uniform(-30, 26), 64 + rnd.uniform(-30, 26)
        c.paint(Circle(x, y, rnd.uniform(4, 8)), hex_color("74c25a", 0.8))
    out("Obstacles/bush", c)


def rock(out):
    c = Canvas(128, 128)
    pts = []
    rnd = random.Random(7)
    for k in range(11):
        a = k * 2 * math.pi / 11
        r = rnd.uniform(44, 58)
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    shape = Poly(pts)
    c.paint(shape.grow(3), (0, 0, 0, 0.3))
    c.draw(shape, lambda x, y: mix(hex_color("a7a39b"), hex_color("6b6861"), clamp((x + y - 40) / 160)), INK, 2.5)
    for _ in range(6):
        x, y = 64 + rnd.uniform(-30, 30), 64 + rnd.uniform(-30, 30)
        c.paint(Capsule(x, y, x + rnd.uniform(-12, 12), y + rnd.uniform(-12, 12), 1.5) & shape.grow(-6), hex_color("55534d", 0.8))
    c.paint(Ellipse(48, 44, 14, 9) & shape, hex_color("c9c5bc", 0.6))
    out("Obstacles/rock", c)


def crate(out):
    c = Canvas(128, 128)
    wood, dark, light = hex_color("b07a3f"), hex_color("6e4620"), hex_color("d09a5a")
    c.draw(Box(64, 64, 56, 56, 4), wood, INK, 3)
    for y in (30, 52, 76, 98):
        c.paint(Box(64, y, 50, 0.8), dark)
    c.paint(Box(64, 64, 56, 6, 0, 45) & Box(64, 64, 50, 50), light)
    c.paint(Box(64, 64, 56, 6, 0, -45) & Box(64, 64, 50, 50), light)
    for side in (-1, 1):
        c.paint(Box(64 + side * 50, 64, 5, 54), dark)
        c.paint(Box(64, 64 + side * 50, 54, 5), dark)
    for sx in (-1, 1):
        for sy in (-1, 1):
            c.paint(Circle(64 + sx * 50, 64 + sy * 50, 3), grey(0.7))
    out("Obstacles/crate", c)


def barrier(out):
    c = Canvas(240, 80)
    c.draw(Box(120, 40, 112, 32, 10), grey(0.78), INK, 3)
    c.paint(Box(120, 40, 104, 16, 4), grey(0.88))
    for k in range(-6, 7):
        stripe = Box(120 + k * 18, 40, 5, 40, 0, 30) & Box(120, 40, 104, 16, 4)
        c.paint(stripe, hex_color("f2c230") if k % 2 == 0 else hex_color("2b2b2b"))
    out("Obstacles/barrier", c)


def building(out):
    c = Canvas(384, 288)
    roof, ridge = hex_color("a4493a"), hex_color("6d2c22")
    c.paint(Box(196, 150, 186, 138, 6), (0, 0, 0, 0.3))
    c.draw(Box(192, 144, 184, 136, 6), roof, INK, 3)
    for y in range(20, 280, 14):  # tile rows
        c.paint(Box(192, y, 180, 1.2) & Box(192, 144, 180, 132), ridge)
    c.paint(Box(192, 144, 184, 5), ridge)
    c.draw(Box(300, 70, 18, 18, 2), grey(0.55), INK, 2)  # chimney
    c.paint(Box(300, 70, 10, 10, 2), grey(0.25))
    out("Obstacles/building", c)


def fountain(out):
    c = Canvas(256, 256)
    c.draw(Circle(128, 128, 118), grey(0.78), INK, 3)
    c.paint(Circle(128, 128, 100), lambda x, y: mix(hex_color("4aa3d8"), hex_color("2f7fb6"),
                                                    value_noise(x / 20, y / 20, 2)))
    for r in (30, 55, 80):
        c.paint(Ring(128, 128, r, 2), grey(1.0, 0.35))
    c.draw(Circle(128, 128, 22), grey(0.85), INK, 2.5)
    c.paint(Circle(128, 128, 10), hex_color("8fd0f5"))
    out("Obstacles/fountain", c)


def island(out):
    c = Canvas(256, 256)
    rnd = random.Random(12)
    pts = [(128 + rnd.uniform(100, 120) * math.cos(k * math.pi / 9), 128 + rnd.uniform(100, 120) * math.sin(k * math.pi / 9))
           for k in range(18)]
    shore = Poly(pts)
    c.paint(shore.grow(8), grey(1.0, 0.5))  # surf
    c.paint(shore, hex_color("e6d29a"))
    c.paint(shore.grow(-22), lambda x, y: mix(hex_color("5da346"), hex_color("3f7e32"), fbm(x / 30, y / 30, 4, 3)))
    for _ in range(5):
        x, y = 128 + rnd.uniform(-50, 50), 128 + rnd.uniform(-50, 50)
        for k in range(6):  # palm fronds
            a = k * math.pi / 3 + rnd.uniform(-0.2, 0.2)
            c.paint(Capsule(x, y, x + 20 * math.cos(a), y + 20 * math.sin(a), 4), hex_color("2f6b2a"))
        c.paint(Circle(x, y, 4), hex_color("7a5a32"))
    out("Obstacles/island", c)


def land(out):
    c = Canvas(256, 256)
    c.paint(Box(128, 128, 124, 124, 60), hex_color("e6d29a"))
    c.paint(Box(128, 128, 104, 104, 48), lambda x, y: mix(hex_color("6cb050"), hex_color("4b8a3a"), fbm(x / 40, y / 40, 8, 3)))
    out("Obstacles/land", c)


def strip_texture(out, name, base, dark, seed, bricks=False):
    c = Canvas(64, 64)

    def f(x, y):
        n = fbm(x / 12, y / 12, seed, 3, period=64 // 12 or None)
        col = mix(dark, base, 0.55 + 0.45 * n)
        if bricks:
            row = int(y // 16)
            bx = (x + (8 if row % 2 else 0)) % 32
            if y % 16 < 1.5 or bx < 1.5:
                col = mix(col, (0.25, 0.22, 0.2, 1), 0.7)
        return col

    c.each_pixel(f)
    c.paint(Box(32, 32, 31, 31, 0).grow(0) - Box(32, 32, 29, 29, 0), mix(dark, (0, 0, 0, 1), 0.4))
    out(f"Obstacles/{name}", c)


def obstacles(out):
    tree(out)
    bush(out)
    rock(out)
    crate(out)
    barrier(out)
    building(out)
    fountain(out)
    island(out)
    land(out)
    strip_texture(out, "wall", grey(0.72), grey(0.5), 31)
    strip_texture(out, "house_wall", hex_color("c98f62"), hex_color("8e5b39"), 32, bricks=True)
    strip_texture(out, "hedge", hex_color("4f9a3d"), hex_color("2c5e21"), 33)
    strip_texture(out, "cliff", hex_color("8a7c6a"), hex_color("51473c"), 34)


# ---------------------------------------------------------------- ground (light grey: maps tint it)

def ground(out):
    size = 256

    def tile(name, fn):
        c = Canvas(size, size)
        c.each_pixel(fn)
        out(f"Ground/{name}", c)

    tile("grass", lambda x, y: grey(0.82 + 0.18 * fbm(x / 16, y / 16, 1, 4, period=16)))
    tile("sand", lambda x, y: grey(0.88 + 0.08 * fbm(x / 24, y / 24, 2, 3, period=10)
                                   + 0.04 * math.sin((y + 6 * value_noise(x / 30, y / 30, 3, period=8)) / 5)))
    tile("asphalt", lambda x, y: grey(0.80 + 0.12 * fbm(x / 4, y / 4, 4, 3, period=64) + 0.06 * fbm(x / 40, y / 40, 5, 2, period=6)))

    def concrete(x, y):
        v = 0.86 + 0.08 * fbm(x / 20, y / 20, 6, 3, period=12)
        if x % 64 < 1.5 or y % 64 < 1.5:
            v -= 0.18
        return grey(v)

    tile("concrete", concrete)
    tile("water", lambda x, y: grey(0.84 + 0.1 * math.sin((x * 0.7 + y) / 9 + 3 * fbm(x / 40, y / 40, 7, 2, period=6))
                                    + 0.06 * fbm(x / 12, y / 12, 8, 2, period=21)))


# ---------------------------------------------------------------- interface

GOLD, GOLD_DARK, GOLD_LIGHT = hex_color("f4c534"), hex_color("b8860b"), hex_color("fff1a8")


def icon_coin(c, cx, cy, r):
    c.draw(Circle(cx, cy, r), GOLD_DARK, INK, 2)
    c.paint(Circle(cx, cy - 1, r - 3), GOLD)
    c.paint(Ring(cx, cy - 1, r * 0.62, 2), GOLD_DARK)
    c.paint(Ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.15), GOLD_LIGHT)


def interface(out):
    c = Canvas(64, 64)
    icon_coin(c, 32, 32, 28)
    out("UI/coin", c)

    c = Canvas(64, 64)
    gem = Poly([(16, 10), (48, 10), (60, 24), (32, 58), (4, 24)])
    c.draw(gem, hex_color("2fb4e8"), INK, 2.5)
    c.paint(Poly([(16, 10), (48, 10), (40, 24), (24, 24)]), hex_color("9fe6ff"))
    c.paint(Poly([(24, 24), (40, 24), (32, 58)]), hex_color("5fd0ff"))
    c.paint(Poly([(4, 24), (24, 24), (32, 58)]), hex_color("1e8cc0"))
    out("UI/gem", c)

    c = Canvas(64, 64)
    c.draw(Circle(32, 32, 28), grey(0.15, 0.75), grey(1.0), 2.5)
    c.paint(Box(24, 32, 4.5, 13, 1.5), grey(1.0))
    c.paint(Box(40, 32, 4.5, 13, 1.5), grey(1.0))
    out("UI/pause", c)

    c = Canvas(256, 256)
    c.paint(Circle(128, 128, 124), grey(1.0, 0.18))
    c.paint(Ring(128, 128, 120, 6), grey(1.0, 0.7))
    for k in range(4):  # direction marks
        a = k * math.pi / 2
        x, y = 128 + 100 * math.cos(a), 128 + 100 * math.sin(a)
        c.paint(Circle(x, y, 6), grey(1.0, 0.5))
    out("UI/joystick_base", c)

    c = Canvas(128, 128)
    c.draw(Circle(64, 64, 54), radial(50, 48, 70, [(0, grey(1.0, 0.95)), (1, grey(0.75, 0.9))]), grey(0.2, 0.6), 3)
    out("UI/joystick_knob", c)

    c = Canvas(256, 32)
    c.draw(Box(128, 16, 124, 12, 10), grey(0.1, 0.75), grey(1.0), 2)
    out("UI/healthbar_frame", c)
    c = Canvas(256, 32)
    c.paint(Box(128, 16, 122, 10, 9), lambda x, y: grey(1.0 - 0.2 * (y - 6) / 20))
    c.paint(Box(128, 10, 116, 2, 1), grey(1.0, 0.6))
    out("UI/healthbar_fill", c)

    c = Canvas(256, 96)
    c.paint(Box(128, 52, 122, 40, 18), grey(0.55))
    c.draw(Box(128, 46, 122, 40, 18), lambda x, y: grey(1.0 - 0.15 * (y - 6) / 80), grey(0.35), 2)
    out("UI/button", c)

    c = Canvas(256, 256)
    c.draw(Box(128, 128, 122, 122, 24), grey(0.1, 0.85), grey(1.0, 0.9), 3)
    out("UI/panel", c)

    # The campaign preview's level ribbons: a banner with notched ends, blue for battles, red for bosses.
    for name, colour in (("ribbon_blue", "3f7fe0"), ("ribbon_red", "d9483f")):
        c = Canvas(320, 80)
        banner = Poly([(4, 8), (316, 8), (296, 40), (316, 72), (4, 72), (24, 40)])
        c.paint(Poly([(8, 14), (316, 14), (300, 44), (316, 76), (8, 76), (26, 44)]), (0, 0, 0, 0.3))
        c.draw(banner, lambda x, y, k=hex_color(colour): mix(k, grey(1.0), 0.18 * (1 - y / 80)), INK, 2.5)
        out("UI/" + name, c)

    # The keyboard and controller focus: a bright rim round the focused control.
    c = Canvas(256, 96)
    c.paint(Box(128, 48, 124, 44, 20) - Box(128, 48, 116, 36, 14), grey(1.0))
    out("UI/focus_frame", c)

    def star(cx, cy, r1, r2):
        return Poly([(cx + (r1 if k % 2 == 0 else r2) * math.sin(k * math.pi / 5),
                      cy - (r1 if k % 2 == 0 else r2) * math.cos(k * math.pi / 5)) for k in range(10)])

    c = Canvas(64, 64)
    c.draw(star(32, 34, 28, 12), GOLD, INK, 2.5)
    out("UI/star", c)

    c = Canvas(64, 64)
    c.draw(Ring(32, 26, 11, 5) & Box(32, 20, 18, 12), grey(0.65), INK, 1.5)
    c.draw(Box(32, 42, 18, 13, 3), GOLD_DARK, INK, 2)
    c.paint(Circle(32, 41, 4), INK)
    out("UI/lock", c)

    c = Canvas(64, 64)
    heart = Circle(22, 24, 13) | Circle(42, 24, 13) | Poly([(10, 30), (54, 30), (32, 56)])
    c.draw(heart, hex_color("e8383d"), INK, 2.5)
    c.paint(Circle(18, 20, 4), hex_color("ff9b9e"))
    out("UI/power_health", c)

    c = Canvas(64, 64)
    c.draw(Circle(32, 32, 28), hex_color("f08a24"), INK, 2.5)
    for dx in (-9, 9):  # two crossed blades for double damage
        c.paint(Box(32 + dx * 0.3, 32, 3, 20, 1, dx * 3), grey(1.0))
    c.paint(Box(32, 32, 14, 3, 1), grey(0.2))
    out("UI/power_damage", c)

    c = Canvas(128, 128)
    c.paint(Ring(64, 64, 40, 6), grey(1.0))
    for k in range(4):
        a = k * math.pi / 2
        c.paint(Capsule(64 + 28 * math.cos(a), 64 + 28 * math.sin(a), 64 + 56 * math.cos(a), 64 + 56 * math.sin(a), 3.5), grey(1.0))
    c.paint(Circle(64, 64, 5), grey(1.0))
    out("UI/crosshair", c)

    c = Canvas(128, 128)
    c.paint(Ring(64, 64, 56, 5), grey(1.0, 0.9))
    for k in range(8):
        a = k * math.pi / 4
        c.paint(Circle(64 + 56 * math.cos(a), 64 + 56 * math.sin(a), 5), grey(1.0))
    out("UI/player_outline", c)

    c = Canvas(64, 256)
    for k in range(6):  # dotted aim line ending in an arrow head
        c.paint(Circle(32, 230 - k * 30, 6 - k * 0.4), grey(1.0, 0.9 - k * 0.08))
    c.paint(Poly([(32, 6), (54, 40), (10, 40)]), grey(1.0, 0.9))
    out("UI/predictor", c)

    c = Canvas(8, 8)
    c.paint(Box(4, 4, 4, 4), grey(1.0))
    out("UI/white", c)

    c = Canvas(64, 64)
    c.draw(Capsule(14, 34, 26, 46, 4) | Capsule(26, 46, 50, 18, 4), grey(1.0), INK, 2)
    out("UI/check", c)
    c = Canvas(64, 64)
    c.draw(Capsule(16, 16, 48, 48, 5) | Capsule(48, 16, 16, 48, 5), grey(1.0), INK, 2)
    out("UI/close", c)
    c = Canvas(64, 64)
    c.draw(Poly([(12, 26), (36, 26), (36, 12), (56, 32), (36, 52), (36, 38), (12, 38)]), grey(1.0), INK, 2)
    out("UI/arrow", c)

    for name, body, band in (("chest_wooden", "a0692f", "5d3a17"), ("chest_lazurite", "3d66c9", "1f3778"),
                             ("chest_sapphire", "1f9fd0", "0f5b7a")):
        c = Canvas(128, 128)
        c.draw(Box(64, 78, 52, 34, 6), hex_color(body), INK, 3)
        c.draw(Box(64, 42, 52, 18, 10), mix(hex_color(body), grey(1.0), 0.2), INK, 3)
        for x in (30, 98):
            c.paint(Box(x, 64, 6, 48), hex_color(band))
        c.draw(Box(64, 60, 10, 12, 3), GOLD, INK, 2)
        c.paint(Circle(64, 60, 3), INK)
        out(f"UI/{name}", c)

    c = Canvas(64, 64)
    for k, (dx, dy) in enumerate(((-8, 8), (8, 8), (0, -4))):
        icon_coin(c, 32 + dx, 32 + dy, 16)
    out("UI/coins_pile", c)

    # The hit glow: four strips that fade from the view's edge inwards, so a hit reddens the rim
    # and the battle stays readable. White, for the view's tint; opaque only at the very edge.
    def edge(w, h, depth):
        c = Canvas(w, h)
        c.each_pixel(lambda x, y: grey(1.0, 0.85 * (1.0 - min(1.0, depth(x, y))) ** 2))
        return c
    out("UI/hit_edge_top", edge(8, 32, lambda x, y: y / 32))
    out("UI/hit_edge_bottom", edge(8, 32, lambda x, y: (32 - y) / 32))
    out("UI/hit_edge_left", edge(32, 8, lambda x, y: x / 32))
    out("UI/hit_edge_right", edge(32, 8, lambda x, y: (32 - x) / 32))


# ---------------------------------------------------------------- flags

def flags(out):
    """The language button's flags, 96 x 64: the Union flag for English, then the German, Ukrainian
    and Belarusian flags."""
    W, H = 96, 64
    field = Box(W / 2, H / 2, W / 2 - 3, H / 2 - 3, 6)

    def flag(name, paint):
        c = Canvas(W, H)
        c.paint(field.grow(2), INK)
        paint(c)
        c.paint(Box(W / 2, 12, W / 2 - 8, 4, 4) & field, grey(1.0, 0.18))  # a soft shine
        out("UI/Flags/" + name, c)

    def stripes(c, colours, top=0.0, bottom=H):
        band = (bottom - top) / len(colours)
        for k, colour in enumerate(colours):
            c.paint(Box(W / 2, top + band * (k + 0.5), W / 2 + 2, band / 2 + 0.5) & field, colour)

    def union(c):
        blue, red, white = hex_color("1f3f8f"), hex_color("d0202f"), grey(1.0)
        c.paint(field, blue)
        for (x0, y0, x1, y1) in ((0, 0, W, H), (W, 0, 0, H)):
            c.paint(Capsule(x0, y0, x1, y1, 7) & field, white)
            c.paint(Capsule(x0, y0, x1, y1, 2.5) & field, red)
        c.paint(Box(W / 2, H / 2, W, 10) & field, white)
        c.paint(Box(W / 2, H / 2, 10, H) & field, white)
        c.paint(Box(W / 2, H / 2, W, 6) & field, red)
        c.paint(Box(W / 2, H / 2, 6, H) & field, red)

    def belarus(c):
        stripes(c, [hex_color("c8313e")] * 2 + [hex_color("4aa657")])
        c.paint(Box(10, H / 2, 8, H) & field, grey(1.0))
        for k in range(6):  # the hoist's ornament, as a column of red diamonds
            c.paint(Box(10, 8 + k * 10, 3.5, 3.5, 0, 45) & field, hex_color("c8313e"))

    flag("en", union)
    flag("de", lambda c: stripes(c, [grey(0.08), hex_color("dd0000"), hex_color("ffce00")]))
    flag("ua", lambda c: stripes(c, [hex_color("0057b7"), hex_color("ffd700")]))
    flag("bel", belarus)


def build(out):
    projectiles(out)
    effects(out)
    obstacles(out)
    ground(out)
    interface(out)
    flags(out)

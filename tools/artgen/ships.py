"""Ships seen from above, bow up: hulls at every damage look and the wreck, the teams' sails at
every damage look, and the cannon. Hulls are grey planks for the definition's `hullColor` tint;
sails carry their team's colour themselves (the sail sprites are the teams' flags), so a fleet
reads as blue or red at a glance whatever its hulls are tinted."""

import math

from raster import Box, Canvas, Capsule, Circle, Ellipse, Poly, grey

INK = grey(0.12)
WOOD_RIM = grey(0.45)
DECK = grey(0.90)
PLANK = grey(0.76)
SCORCH = grey(0.18, 0.85)
GUN = grey(0.30)
GUN_LIGHT = grey(0.45)
FIRE = (1.0, 0.55, 0.15, 0.95)
FIRE_CORE = (1.0, 0.9, 0.45, 1.0)

# Every hull picture has the same canvas, drawn at 1.1 x 2.2 world units by the ship template,
# so the cannon mounts of the definitions (world units from the centre) sit on its rim.
W, H = 110, 220

SHIPS = {
    # name: (width, length, share of the length to the widest point, castle at the stern)
    "Sloop": (62, 172, 0.55, False),
    "Brig": (74, 188, 0.5, False),
    "Frigate": (82, 202, 0.5, False),
    "Galleon": (94, 208, 0.55, True),
    "ManOWar": (98, 216, 0.5, True),
}

# Team flags: the colour of each team of the ship team group.
TEAMS = {
    "Blue": (0.30, 0.55, 1.0),
    "Red": (0.95, 0.28, 0.24),
    "Outsiders": (0.90, 0.80, 0.40),
}

STATES = ("full", "medium", "low")


def shaded(base, lo=0.82, top=0, bottom=128):
    def f(x, y):
        t = (y - top) / max(1, bottom - top)
        k = 1.0 - (1.0 - lo) * t
        return (base[0] * k, base[1] * k, base[2] * k, base[3])
    return f


def cut(c, shape, soft=1.0):
    """Erases a shape from the canvas (a hole through cloth or planks)."""
    x0, y0, x1, y1 = shape.bbox()
    x0, y0 = max(0, int(x0 - 2)), max(0, int(y0 - 2))
    x1, y1 = min(c.w, int(x1 + 3)), min(c.h, int(y1 + 3))
    half = soft * 0.5
    for y in range(y0, y1):
        for x in range(x0, x1):
            d = shape.sdf(x + 0.5, y + 0.5)
            if d >= half:
                continue
            cov = 1.0 if d <= -half else 0.5 - d / soft
            c.a[y * c.w + x] *= 1.0 - cov


def rng(seed):
    """A small deterministic random source (the output must not change between runs)."""
    state = [seed * 2654435761 % 4294967296 or 1]

    def next_value():
        state[0] = (state[0] * 1103515245 + 12345) % 2147483648
        return state[0] / 2147483648
    return next_value


def hull_outline(name):
    w, l, beam, _ = SHIPS[name]
    cx = W / 2
    top = (H - l) / 2
    bottom = top + l
    half = w / 2
    # A pointed bow, a broad middle, a squared stern.
    pts = []
    for i in range(13):
        t = i / 12
        y = top + t * (l * beam)
        x = half * (1 - (1 - t) ** 2.2)
        pts.append((cx + x, y))
    pts += [(cx + half, bottom - 14), (cx + half * 0.8, bottom), (cx - half * 0.8, bottom), (cx - half, bottom - 14)]
    pts += [(2 * cx - x, y) for (x, y) in reversed(pts[:13])]
    return Poly(pts), top, bottom, half


def ship_hull(name, state="full"):
    c = Canvas(W, H)
    hull, top, bottom, half = hull_outline(name)
    _, l, _, castle = SHIPS[name]
    cx = W / 2
    c.draw(hull, WOOD_RIM, INK, 2.5)
    deck = hull.grow(-5)
    c.paint(deck, DECK)
    x = cx - half
    while x < cx + half:  # planks run bow to stern
        c.paint(Box(x, (top + bottom) / 2, 0.7, l / 2) & deck, PLANK)
        x += 9
    if castle:
        c.draw(Box(cx, bottom - 22, half - 8, 16, 4), PLANK, WOOD_RIM, 2)
        c.paint(Box(cx, bottom - 22, half - 14, 1.2), WOOD_RIM)
    c.paint(Capsule(cx, top + 6, cx, top - 6, 2.2), WOOD_RIM)  # bowsprit
    # Gun ports along both rails.
    for k in range(5):
        y = top + l * (0.3 + 0.13 * k)
        for side in (-1, 1):
            c.paint(Box(cx + side * (half - 2.5), y, 2.5, 4, 1), INK)
    if state == "full":
        return c
    r = rng(len(name) * 31 + (1 if state == "medium" else 2))
    hits = 3 if state == "medium" else 7
    for _ in range(hits):
        hx = cx + (r() - 0.5) * half * 1.4
        hy = top + l * (0.15 + 0.75 * r())
        rad = 5 + 5 * r()
        c.paint(Circle(hx, hy, rad * 1.6) & deck, SCORCH)
        c.paint(Circle(hx, hy, rad * 0.7) & deck, grey(0.05))
    if state == "low":
        # Broken planks and two fires still burning.
        for _ in range(4):
            y = top + l * (0.2 + 0.6 * r())
            c.paint(Box(cx + (r() - 0.5) * half, y, half * 0.5, 1.6, 0, angle=(r() - 0.5) * 60) & deck, grey(0.3))
        for _ in range(2):
            fx = cx + (r() - 0.5) * half
            fy = top + l * (0.25 + 0.5 * r())
            c.paint(Ellipse(fx, fy, 7, 10), FIRE)
            c.paint(Ellipse(fx, fy + 2, 3.5, 5), FIRE_CORE)
        cut(c, Circle(cx + half * 0.95, top + l * 0.62, 7))  # a bite out of the rail
    return c


def ship_wreck(name):
    """The wreck left on the water: the hull broken in two, charred, half under."""
    c = Canvas(W, H)
    hull, top, bottom, half = hull_outline(name)
    _, l, _, _ = SHIPS[name]
    cx = W / 2
    c.draw(hull, grey(0.32, 0.85), INK, 2.5)
    deck = hull.grow(-5)
    c.paint(deck, grey(0.42, 0.85))
    x = cx - half
    while x < cx + half:
        c.paint(Box(x, (top + bottom) / 2, 0.7, l / 2) & deck, grey(0.3, 0.85))
        x += 9
    r = rng(len(name) * 17 + 5)
    for _ in range(9):
        hx = cx + (r() - 0.5) * half * 1.5
        hy = top + l * (0.1 + 0.8 * r())
        c.paint(Circle(hx, hy, 6 + 6 * r()) & deck, SCORCH)
    # The break across the middle, and water over the stern half.
    mid = top + l * 0.52
    cut(c, Poly([(0, mid - 4), (cx - 10, mid + 6), (cx + 8, mid - 6), (W, mid + 3), (W, mid + 12),
                 (cx + 8, mid + 4), (cx - 10, mid + 15), (0, mid + 7)]))
    for y in range(int(mid + 12), H):
        fade = min(1.0, (y - mid - 12) / (l * 0.5))
        for x in range(W):
            c.a[y * W + x] *= 1.0 - 0.55 * fade
    # Two broken masts lying across the deck.
    c.paint(Capsule(cx - half * 0.7, top + l * 0.25, cx + half * 0.5, top + l * 0.4, 2.5), grey(0.2))
    c.paint(Capsule(cx + half * 0.6, top + l * 0.7, cx - half * 0.3, top + l * 0.85, 2.5), grey(0.2, 0.6))
    return c


def sail(kind, team, state):
    """One team's flag: the cloth in the team's colour with a pale band, torn as the ship suffers."""
    width, depth = (72, 22) if kind == "Small" else (104, 30)
    SW, SH = width + 12, depth + 26
    c = Canvas(SW, SH)
    cx, cy = SW / 2, SH / 2 + 2
    tr, tg, tb = TEAMS[team] if team else (0.95, 0.95, 0.95)
    dim = {"full": 1.0, "medium": 0.85, "low": 0.65}[state]
    cloth_colour = (tr * dim, tg * dim, tb * dim, 1.0)
    # Cloth bulging forward between the yard (a straight spar) and a curved leading edge.
    cloth = Ellipse(cx, cy, width / 2, depth) & Box(cx, cy - depth / 2, width / 2, depth / 2 + 1)
    c.draw(cloth, shaded(cloth_colour, lo=0.8, top=cy - depth, bottom=cy), INK, 2)
    band = Ellipse(cx, cy, width / 2 - 2, depth * 0.55) & Box(cx, cy - depth * 0.35, width / 2, depth * 0.12)
    c.paint(band & cloth, (1.0, 1.0, 1.0, 0.75 * dim))
    for k in (-1, 0, 1):
        c.paint(Capsule(cx + k * width / 4, cy - 1, cx + k * width / 4.6, cy - depth * 0.8, 0.8),
                (tr * 0.6, tg * 0.6, tb * 0.6, 1.0))
    r = rng(width + (0 if state == "full" else 7 if state == "medium" else 13))
    if state != "full":
        holes = 2 if state == "medium" else 5
        for _ in range(holes):
            hx = cx + (r() - 0.5) * width * 0.7
            hy = cy - depth * (0.25 + 0.5 * r())
            rad = (3 + 3 * r()) * (1.0 if state == "medium" else 1.5)
            c.paint(Circle(hx, hy, rad + 1.5) & cloth, grey(0.15, 0.9))
            cut(c, Circle(hx, hy, rad))
    if state == "low":
        # The leading edge torn to rags.
        for i in range(7):
            x = cx - width / 2 + (i + 0.5) * width / 7
            cut(c, Poly([(x - 4, cy - depth - 2), (x + 4, cy - depth - 2), (x, cy - depth * (0.45 + 0.3 * r()))]))
    c.draw(Capsule(cx - width / 2 - 2, cy, cx + width / 2 + 2, cy, 2.5), grey(0.5), INK, 1.5)  # the yard
    c.draw(Circle(cx, cy, 4.5), grey(0.45), INK, 1.5)  # the mast
    return c


def ship_cannon():
    c = Canvas(24, 48)
    c.draw(Box(12, 22, 5, 18, 2), GUN_LIGHT, INK, 2)
    c.paint(Box(12, 6, 6.5, 3, 1), GUN)
    c.draw(Circle(12, 38, 7), GUN, INK, 2)
    return c


def boss_hull():
    """The pirate flagship: a broad black hull with a red stripe and gilded castles."""
    BW, BH = 150, 300
    c = Canvas(BW, BH)
    cx, top, bottom, half, l = BW / 2, 12, BH - 12, 64, BH - 24
    pts = []
    for i in range(13):
        t = i / 12
        pts.append((cx + half * (1 - (1 - t) ** 2.0), top + t * l * 0.45))
    pts += [(cx + half, bottom - 20), (cx + half * 0.8, bottom), (cx - half * 0.8, bottom), (cx - half, bottom - 20)]
    pts += [(2 * cx - x, y) for (x, y) in reversed(pts[:13])]
    hull = Poly(pts)
    c.draw(hull, grey(0.2), INK, 3)
    c.paint(hull.grow(-4) - hull.grow(-8), (0.75, 0.12, 0.1, 1.0))
    deck = hull.grow(-10)
    c.paint(deck, (0.45, 0.33, 0.22, 1.0))
    x = cx - half
    while x < cx + half:
        c.paint(Box(x, (top + bottom) / 2, 0.8, l / 2) & deck, (0.36, 0.26, 0.17, 1.0))
        x += 10
    gold = (0.85, 0.68, 0.25, 1.0)
    c.draw(Box(cx, bottom - 30, half - 14, 22, 5), (0.3, 0.22, 0.15, 1.0), gold, 2.5)
    c.draw(Box(cx, top + l * 0.3, half * 0.45, 12, 4), (0.3, 0.22, 0.15, 1.0), gold, 2.5)
    c.paint(Capsule(cx, top + 8, cx, top - 8, 3), grey(0.25))
    # A skull on the aft castle, so the boss reads as the boss.
    c.paint(Circle(cx, bottom - 32, 9), grey(0.95))
    c.paint(Box(cx, bottom - 22, 6, 4, 2), grey(0.95))
    c.paint(Circle(cx - 3.5, bottom - 33, 2.6), INK)
    c.paint(Circle(cx + 3.5, bottom - 33, 2.6), INK)
    return c


def boss_sail():
    """The boss's black sail with a white skull."""
    width, depth = 130, 36
    SW, SH = width + 12, depth + 26
    c = Canvas(SW, SH)
    cx, cy = SW / 2, SH / 2 + 2
    cloth = Ellipse(cx, cy, width / 2, depth) & Box(cx, cy - depth / 2, width / 2, depth / 2 + 1)
    c.draw(cloth, shaded(grey(0.16), lo=0.8, top=cy - depth, bottom=cy), grey(0.6), 2)
    c.paint(Circle(cx, cy - depth * 0.5, 8), grey(0.95))
    c.paint(Capsule(cx - 11, cy - depth * 0.5 + 9, cx + 11, cy - depth * 0.5 - 7, 1.8), grey(0.95))
    c.paint(Capsule(cx - 11, cy - depth * 0.5 - 7, cx + 11, cy - depth * 0.5 + 9, 1.8), grey(0.95))
    c.paint(Circle(cx - 3, cy - depth * 0.5 - 1, 2.2), grey(0.1))
    c.paint(Circle(cx + 3, cy - depth * 0.5 - 1, 2.2), grey(0.1))
    c.draw(Capsule(cx - width / 2 - 2, cy, cx + width / 2 + 2, cy, 3), grey(0.35), INK, 1.5)
    c.draw(Circle(cx, cy, 5.5), grey(0.3), INK, 1.5)
    return c


def build(out):
    for name in SHIPS:
        out(f"Ships/{name}_hull", ship_hull(name, "full"))
        out(f"Ships/{name}_hull_medium", ship_hull(name, "medium"))
        out(f"Ships/{name}_hull_low", ship_hull(name, "low"))
        out(f"Ships/{name}_hull_dead", ship_wreck(name))
    for team in TEAMS:
        for state in STATES:
            out(f"Ships/Sails/{team}_Large_{state}", sail("Large", team, state))
        out(f"Ships/Sails/{team}_Small_full", sail("Small", team, "full"))
        out(f"Ships/Sails/{team}_Small_dead", sail("Small", team, "low"))
    # Plain white sails for a ship shown without a team.
    out("Ships/Sail_Small", sail("Small", None, "full"))
    out("Ships/Sail_Large", sail("Large", None, "full"))
    out("Ships/cannon", ship_cannon())
    out("Ships/Boss_hull", boss_hull())
    out("Ships/Boss_sail", boss_sail())

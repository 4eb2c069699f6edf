"""The desktop icon: a blue tank on a rounded green field, drawn at each size a desktop asks for
rather than scaled down, so the small ones stay sharp."""

from raster import Box, Canvas, Capsule, Circle, hex_color

SIZES = (16, 24, 32, 48, 64, 128, 256)

FIELD = hex_color("#4f7a3a")
FIELD_EDGE = hex_color("#2d4a22")
INK = hex_color("#1c1f22")
TRACK = hex_color("#3a3d40")
HULL = hex_color("#3f7fd9")
TURRET = hex_color("#5b97ea")
GUN = hex_color("#2a2d31")


def icon(size):
    c = Canvas(size, size)
    s = size / 128.0
    line = max(1.0, 2.5 * s)
    c.draw(Box(64 * s, 64 * s, 60 * s, 60 * s, 22 * s), FIELD, FIELD_EDGE, max(1.0, 3 * s))
    for side in (-1, 1):
        c.draw(Box((64 + side * 30) * s, 70 * s, 9 * s, 38 * s, 4 * s), TRACK, INK, line)
    c.draw(Box(64 * s, 70 * s, 24 * s, 34 * s, 7 * s), HULL, INK, line)
    c.draw(Capsule(64 * s, 62 * s, 64 * s, 14 * s, 5 * s), GUN, INK, line)
    c.draw(Circle(64 * s, 66 * s, 17 * s), TURRET, INK, line)
    return c


def build(out):
    """Calls out(size, canvas) for every icon size."""
    for size in SIZES:
        out(size, icon(size))

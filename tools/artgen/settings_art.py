"""The settings screen's icons and the colour-blind team markers.

The markers must tell the teams apart by shape alone: blue's is a triangle pointing up, red's a
square, each with a white rim inside a dark outline so it reads on grass, sand and water alike.
"""

import math

from raster import Box, Canvas, Circle, Poly, Ring, grey, hex_color

INK = grey(0.08)
WHITE = grey(1.0)
BLUE = hex_color("3f7fe6")
RED = hex_color("d94c42")


def markers(out):
    c = Canvas(64, 64)
    tri = Poly([(32, 5), (60, 56), (4, 56)])
    c.draw(tri, WHITE, INK, 3)
    c.paint(Poly([(32, 17), (50, 50), (14, 50)]), BLUE)
    out("UI/marker_triangle", c)
    c = Canvas(64, 64)
    c.draw(Box(32, 32, 25, 25, 3), WHITE, INK, 3)
    c.paint(Box(32, 32, 18, 18, 2), RED)
    out("UI/marker_square", c)


def gear(out):
    c = Canvas(96, 96)
    teeth = []
    for k in range(16):
        a = math.pi * 2 * k / 16
        r = 44 if k % 2 == 0 else 33
        for d in (-0.14, 0.14):
            teeth.append((48 + r * math.cos(a + d), 48 + r * math.sin(a + d)))
    c.draw(Poly(teeth), WHITE, INK, 3)
    c.paint(Circle(48, 48, 14), INK)
    c.paint(Ring(48, 48, 24, 3), grey(0.75))
    out("UI/gear", c)


def build(out):
    markers(out)
    gear(out)

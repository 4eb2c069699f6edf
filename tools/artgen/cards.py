"""The inventory card's pictures: the six feature icons and the card face that each rarity tints."""

import math

from raster import Box, Canvas, Circle, Poly, Ring, grey, hex_color

INK = grey(0.12)


def star(cx, cy, r1, r2, points=5):
    return Poly([(cx + (r1 if k % 2 == 0 else r2) * math.sin(k * math.pi / points),
                  cy - (r1 if k % 2 == 0 else r2) * math.cos(k * math.pi / points)) for k in range(2 * points)])


def features(out):
    # Default: a plain medal.
    c = Canvas(64, 64)
    c.draw(Circle(32, 32, 26), hex_color("8a9aa6"), INK, 2.5)
    c.paint(star(32, 33, 16, 7), hex_color("e9eef2"))
    out("UI/feature_default", c)

    # Explosive damage: a burst.
    c = Canvas(64, 64)
    c.draw(star(32, 32, 29, 14, 8), hex_color("f08a24"), INK, 2.5)
    c.paint(star(32, 32, 16, 8, 8), hex_color("ffd84a"))
    out("UI/feature_explosive", c)

    # High speed: two chevrons.
    c = Canvas(64, 64)
    for x in (14, 32):
        c.draw(Poly([(x, 10), (x + 14, 10), (x + 30, 32), (x + 14, 54), (x, 54), (x + 16, 32)]),
               hex_color("3fc4e8"), INK, 2.5)
    out("UI/feature_speed", c)

    # Fast attack: three rounds side by side.
    c = Canvas(64, 64)
    for x in (14, 32, 50):
        shell = Poly([(x - 6, 56), (x - 6, 24), (x, 8), (x + 6, 24), (x + 6, 56)])
        c.draw(shell, hex_color("e0b040"), INK, 2)
        c.paint(Box(x, 50, 6, 5, 1), hex_color("b07a20"))
    out("UI/feature_fast_attack", c)

    # Thick armour: a shield.
    c = Canvas(64, 64)
    shield = Poly([(8, 10), (32, 4), (56, 10), (54, 36), (32, 60), (10, 36)])
    c.draw(shield, hex_color("7d8f6a"), INK, 2.5)
    c.paint(Poly([(32, 10), (50, 14), (48, 35), (32, 53)]), hex_color("a5b88f"))
    out("UI/feature_armor", c)

    # Accuracy: a target.
    c = Canvas(64, 64)
    c.draw(Circle(32, 32, 27), hex_color("f2f2f2"), INK, 2.5)
    c.paint(Ring(32, 32, 19, 5), hex_color("d9483f"))
    c.paint(Circle(32, 32, 7), hex_color("d9483f"))
    out("UI/feature_accuracy", c)


def card_face(out):
    # Light so that a rarity's tint shows in its own colour; darker towards the foot.
    c = Canvas(256, 420)
    c.draw(Box(128, 210, 122, 204, 22), lambda x, y: grey(0.62 - 0.3 * y / 420), grey(1.0, 0.9), 4)
    out("UI/card_face", c)


def build(out):
    features(out)
    card_face(out)

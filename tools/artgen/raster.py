"""A tiny anti-aliased rasteriser: signed-distance shapes painted over an RGBA canvas, written as PNG.

Only the Python standard library is used, so the art can be rebuilt anywhere the game builds.
Pixel coordinates have the origin at the top-left, y down; a sprite faces up (towards y = 0).
"""

import math
import struct
import zlib


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def grey(v, a=1.0):
    return (v, v, v, a)


def hex_color(h, a=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


# ---- shapes: each has sdf(x, y) (negative inside) and a bounding box ----

class Shape:
    def sdf(self, x, y):
        raise NotImplementedError

    def bbox(self):
        raise NotImplementedError

    def grow(self, d):
        return Grown(self, d)

    def __or__(self, other):
        return Union(self, other)

    def __sub__(self, other):
        return Subtract(self, other)

    def __and__(self, other):
        return Intersect(self, other)


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def sdf(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r

    def bbox(self):
        return (self.cx - self.r, self.cy - self.r, self.cx + self.r, self.cy + self.r)


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry

    def sdf(self, x, y):
        dx, dy = (x - self.cx) / self.rx, (y - self.cy) / self.ry
        k = math.hypot(dx, dy)
        # A first-order distance: exact enough for a one-pixel edge.
        if k == 0:
            return -min(self.rx, self.ry)
        g = math.hypot(dx / self.rx, dy / self.ry)
        return (k - 1.0) * k / g if g > 0 else -min(self.rx, self.ry)

    def bbox(self):
        return (self.cx - self.rx, self.cy - self.ry, self.cx + self.rx, self.cy + self.ry)


class Box(Shape):
    """A rounded rectangle around a centre, optionally turned by angle degrees."""

    def __init__(self, cx, cy, hw, hh, r=0.0, angle=0.0):
        self.cx, self.cy, self.hw, self.hh, self.r = cx, cy, hw, hh, min(r, hw, hh)
        a = math.radians(angle)
        self.c, self.s = math.cos(a), math.sin(a)

    def sdf(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        lx, ly = dx * self.c + dy * self.s, -dx * self.s + dy * self.c
        qx, qy = abs(lx) - self.hw + self.r, abs(ly) - self.hh + self.r
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - self.r

    def bbox(self):
        e = math.hypot(self.hw, self.hh)
        return (self.cx - e, self.cy - e, self.cx + e, self.cy + e)


class Capsule(Shape):
    def __init__(self, x0, y0, x1, y1, r):
        self.x0, self.y0, self.x1, self.y1, self.r = x0, y0, x1, y1, r

    def sdf(self, x, y):
        px, py = x - self.x0, y - self.y0
        bx, by = self.x1 - self.x0, self.y1 - self.y0
        bb = bx * bx + by * by
        h = clamp((px * bx + py * by) / bb) if bb > 0 else 0.0
        return math.hypot(px - bx * h, py - by * h) - self.r

    def bbox(self):
        return (min(self.x0, self.x1) - self.r, min(self.y0, self.y1) - self.r,
                max(self.x0, self.x1) + self.r, max(self.y0, self.y1) + self.r)


class Poly(Shape):
    def __init__(self, points):
        self.pts = list(points)

    def sdf(self, x, y):
        pts = self.pts
        d = float("inf")
        inside = False
        n = len(pts)
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            ee = ex * ex + ey * ey
            t = clamp((wx * ex + wy * ey) / ee) if ee > 0 else 0.0
            d = min(d, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -d if inside else d

    def bbox(self):
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        return (min(xs), min(ys), max(xs), max(ys))


class Ring(Shape):
    def __init__(self, cx, cy, r, width):
        self.c = Circle(cx, cy, r)
        self.w = width / 2

    def sdf(self, x, y):
        return abs(self.c.sdf(x, y)) - self.w

    def bbox(self):
        x0, y0, x1, y1 = self.c.bbox()
        return (x0 - self.w, y0 - self.w, x1 + self.w, y1 + self.w)


class Grown(Shape):
    def __init__(self, shape, d):
        self.shape, self.d = shape, d

    def sdf(self, x, y):
        return self.shape.sdf(x, y) - self.d

    def bbox(self):
        x0, y0, x1, y1 = self.shape.bbox()
        return (x0 - self.d, y0 - self.d, x1 + self.d, y1 + self.d)


class Union(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def sdf(self, x, y):
        return min(self.a.sdf(x, y), self.b.sdf(x, y))

    def bbox(self):
        a, b = self.a.bbox(), self.b.bbox()
        return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


class Subtract(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def sdf(self, x, y):
        return max(self.a.sdf(x, y), -self.b.sdf(x, y))

    def bbox(self):
        return self.a.bbox()


class Intersect(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def sdf(self, x, y):
        return max(self.a.sdf(x, y), self.b.sdf(x, y))

    def bbox(self):
        a, b = self.a.bbox(), self.b.bbox()
        return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


# ---- noise ----

def _hash(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 1442695040888963407) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, seed=0, period=None):
    """Smooth noise in [0, 1]; with a period it tiles."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    ux, uy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def h(a, b):
        if period:
            a %= period
            b %= period
        return _hash(a, b, seed)

    a = h(ix, iy) + (h(ix + 1, iy) - h(ix, iy)) * ux
    b = h(ix, iy + 1) + (h(ix + 1, iy + 1) - h(ix, iy + 1)) * ux
    return a + (b - a) * uy


def fbm(x, y, seed=0, octaves=4, period=None):
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        p = period * (2 ** o) if period else None
        total += value_noise(x * 2 ** o, y * 2 ** o, seed + o * 17, p) * amp
        norm += amp
        amp *= 0.5
    return total / norm


# ---- canvas ----

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        n = w * h
        self.r = [0.0] * n
        self.g = [0.0] * n
        self.b = [0.0] * n
        self.a = [0.0] * n

    def blend(self, i, r, g, b, a):
        da = self.a[i]
        oa = a + da * (1.0 - a)
        if oa <= 0.0:
            return
        k = da * (1.0 - a)
        self.r[i] = (r * a + self.r[i] * k) / oa
        self.g[i] = (g * a + self.g[i] * k) / oa
        self.b[i] = (b * a + self.b[i] * k) / oa
        self.a[i] = oa

    def paint(self, shape, color, soft=1.0):
        """Fills a shape; color is (r, g, b, a) or a function of (x, y) answering one."""
        x0, y0, x1, y1 = shape.bbox()
        x0, y0 = max(0, int(x0 - 2)), max(0, int(y0 - 2))
        x1, y1 = min(self.w, int(x1 + 3)), min(self.h, int(y1 + 3))
        half = soft * 0.5
        fixed = None if callable(color) else color
        for y in range(y0, y1):
            py = y + 0.5
            row = y * self.w
            for x in range(x0, x1):
                px = x + 0.5
                d = shape.sdf(px, py)
                if d >= half:
                    continue
                cov = 1.0 if d <= -half else 0.5 - d / soft
                c = fixed or color(px, py)
                self.blend(row + x, c[0], c[1], c[2], c[3] * cov)

    def draw(self, shape, fill, outline=None, width=2.0):
        """A filled shape with a dark outline around it (the cartoon look that reads when small)."""
        if outline is not None:
            self.paint(shape.grow(width), outline)
        self.paint(shape, fill)

    def each_pixel(self, fn):
        """Sets every pixel from fn(x, y) -> (r, g, b, a), blended over what is there."""
        for y in range(self.h):
            for x in range(self.w):
                c = fn(x + 0.5, y + 0.5)
                if c and c[3] > 0:
                    self.blend(y * self.w + x, *c)

    def save(self, path):
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            for x in range(self.w):
                i = y * self.w + x
                rows += bytes((int(round(clamp(self.r[i]) * 255)), int(round(clamp(self.g[i]) * 255)),
                               int(round(clamp(self.b[i]) * 255)), int(round(clamp(self.a[i]) * 255))))

        def chunk(kind, data):
            c = kind + data
            return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
        png += chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)

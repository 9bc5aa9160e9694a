"""Shared pieces for machines: tubes, bolts, pads and a y-up drawing frame."""
from .svg import circle_d, rrect_d, g, translate
from .style import shape, line, OUTLINE, STEEL


class Frame:
    """Maps (x, y) in a y-up frame around an origin to picture coordinates."""

    def __init__(self, width, height, origin=(0.0, 0.0)):
        self.width, self.height = width, height
        self.ox, self.oy = origin

    def p(self, x, y):
        return (self.width / 2 + (x - self.ox), self.height / 2 - (y - self.oy))

    def d_line(self, points):
        pts = [self.p(x, y) for x, y in points]
        return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)

    def rect(self, x0, y0, x1, y1, r):
        (ax, ay), (bx, by) = self.p(x0, y1), self.p(x1, y0)
        return rrect_d(ax, ay, bx - ax, by - ay, r)

    def circle(self, x, y, r):
        return circle_d(*self.p(x, y), r)


def tubes(items, color):
    """Thick tubes as one welded frame: every outline, then every fill.

    items: (path data, width) pairs of open paths.
    """
    out = "".join(line(d, sw=w + 2 * OUTLINE) for d, w in items)
    out += "".join(line(d, sw=w, color=color[0]) for d, w in items)
    out += "".join(line(d, sw=max(2.0, w * 0.22), color=color[2], opacity=0.55) for d, w in items)
    return out


def bolt(x, y, r=7):
    return shape(circle_d(x, y, r), STEEL[2], 3.5)


def drop(offset, body):
    return g(body, transform=translate(*offset))

"""Minimal SVG writing helpers.

Only features that SDL2_image's nanosvg draws are used: paths and basic shapes,
strokes, group transforms and opacity, and user-space gradients.
"""
import math


def fmt(x):
    """A short, stable text form of a number (two decimals at most)."""
    if isinstance(x, str):
        return x
    v = round(float(x), 2)
    if v == 0:
        v = 0.0  # no "-0"
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return s if s else "0"


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(value)}"')
    return " ".join(out)


def el(tag, children=None, **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    if not children:
        return head + "/>"
    return head + ">" + "".join(children) + f"</{tag}>"


def g(*children, transform=None, opacity=None):
    kids = [c for c in children if c]
    if not kids:
        return ""
    if transform is None and opacity is None:
        return "".join(kids)
    return el("g", kids, transform=transform, opacity=opacity)


def translate(x, y):
    return f"translate({fmt(x)} {fmt(y)})"


def rotate(deg, cx=0, cy=0):
    return f"rotate({fmt(deg)} {fmt(cx)} {fmt(cy)})"


def scale(sx, sy=None):
    return f"scale({fmt(sx)} {fmt(sx if sy is None else sy)})"


def place(x, y, s=1.0, deg=0.0):
    """Transform that puts a drawing made around (0, 0) at (x, y)."""
    parts = [translate(x, y)]
    if deg:
        parts.append(f"rotate({fmt(deg)})")
    if s != 1.0:
        parts.append(scale(s))
    return " ".join(parts)


def path(d, **kw):
    return el("path", d=d, **kw)


# ----------------------------------------------------------------- path data

def pts(points):
    return " ".join(f"{fmt(x)} {fmt(y)}" for x, y in points)


def poly_d(points, closed=True):
    if closed:
        points = clockwise(points)
    d = "M" + pts(points[:1]) + "".join(" L" + pts([p]) for p in points[1:])
    return d + (" Z" if closed else "")


# Every closed shape below runs clockwise on screen, so several of them merged
# into one path fill as a union (a shadow made of them darkens only once).

def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def ellipse_d(cx, cy, rx, ry):
    return (f"M{fmt(cx - rx)} {fmt(cy)} A{fmt(rx)} {fmt(ry)} 0 1 1 {fmt(cx + rx)} {fmt(cy)}"
            f" A{fmt(rx)} {fmt(ry)} 0 1 1 {fmt(cx - rx)} {fmt(cy)} Z")


def clockwise(points):
    """The points in clockwise order on screen (y down)."""
    area = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        area += x0 * y1 - x1 * y0
    return list(points) if area >= 0 else list(reversed(points))


def rrect_d(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    if r == 0:
        return poly_d([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])
    return (f"M{fmt(x + r)} {fmt(y)} H{fmt(x + w - r)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + r)}"
            f" V{fmt(y + h - r)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)}"
            f" H{fmt(x + r)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)}"
            f" V{fmt(y + r)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)} Z")


def smooth_d(points, closed=True, tension=1.0):
    """A Catmull-Rom curve through the points, written as cubic Beziers."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    if closed:
        points = clockwise(points)
    k = tension / 6.0

    def at(i):
        if closed:
            return points[i % n]
        return points[max(0, min(n - 1, i))]

    d = "M" + pts([points[0]])
    last = n if closed else n - 1
    for i in range(last):
        p0, p1, p2, p3 = at(i - 1), at(i), at(i + 1), at(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += " C" + pts([c1, c2, p2])
    return d + (" Z" if closed else "")


def star_points(cx, cy, r_out, r_in, n=5, start_deg=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start_deg + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def arc_points(cx, cy, r, a0, a1, steps=12):
    """Points on a circle from angle a0 to a1 (degrees, clockwise on screen)."""
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def mirror_x(points, cx=0.0):
    return [(2 * cx - x, y) for x, y in points]


# ----------------------------------------------------------------- documents

def linear_gradient(gid, x1, y1, x2, y2, stops):
    """A gradient in absolute user-space coordinates (the only kind nanosvg draws)."""
    kids = [el("stop", offset=o, stop_color=c) for o, c in stops]
    return el("linearGradient", kids, id=gid, gradientUnits="userSpaceOnUse",
              x1=x1, y1=y1, x2=x2, y2=y2)


def radial_gradient(gid, cx, cy, r, stops):
    kids = [el("stop", offset=o, stop_color=c, stop_opacity=op) for o, c, op in stops]
    return el("radialGradient", kids, id=gid, gradientUnits="userSpaceOnUse",
              cx=cx, cy=cy, r=r, fx=cx, fy=cy)


def document(width, height, body, defs=()):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(width)}" height="{fmt(height)}"'
            f' viewBox="0 0 {fmt(width)} {fmt(height)}">')
    parts = [head]
    if defs:
        parts.append("<defs>" + "".join(defs) + "</defs>")
    parts.extend(b for b in body if b)
    parts.append("</svg>\n")
    return "\n".join(parts)

"""Full-screen backgrounds (720 x 1280), one per background index.

Each is a flat scene with a floor below y = 880, where the characters stand.
Gradients use absolute user-space coordinates, the only kind nanosvg draws.
"""
import math

from .svg import rrect_d, circle_d, ellipse_d, poly_d, smooth_d, path, g, linear_gradient, place
from .machines_gym import dumbbell
from .style import (shape, line, ORANGE, BLUE, LIME, PINK, YELLOW, TEAL, NAVY, NAVY_DEEP,
                    NAVY_LIGHT, PLUM, PLUM_LIGHT, STEEL)

W, H = 720, 1280
FLOOR = 880


class Lcg:
    """A tiny fixed random sequence, so backgrounds come out the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return self.state / 2147483648.0

    def between(self, a, b):
        return a + (b - a) * self.next()


def sky(gid, top, bottom, y0=0, y1=FLOOR):
    return linear_gradient(gid, 0, y0, 0, y1, [(0, top), (1, bottom)])


def rect(x, y, w, h, fill, **kw):
    return path(rrect_d(x, y, w, h, 0), fill=fill, **kw)


def floor_lines(color, y0=FLOOR, vanish=(360, 640)):
    out = ""
    for i in range(-6, 7):
        x = 360 + i * 150
        out += line(f"M{vanish[0] + (x - vanish[0]) * 0.35:.1f} {y0} L{x:.1f} {H}", sw=3,
                    color=color, opacity=0.5)
    for k, y in enumerate((950, 1040, 1150)):
        out += line(f"M0 {y} H{W}", sw=3, color=color, opacity=0.4)
    return out


def weight_rack(x, y, w=480):
    """A rack of dumbbells along the back wall."""
    out = shape(rrect_d(x, y, w, 22, 10), STEEL[1], 5)
    for lx in (x + 20, x + w - 40):
        out += shape(rrect_d(lx, y + 18, 20, FLOOR - 30 - y - 18, 6), STEEL[1], 5)
    for i, col in enumerate((PINK, BLUE, LIME, ORANGE)):
        s = 0.4 + 0.02 * i
        bw, bh, art = dumbbell(col, 1.0)
        out += g(art, transform=place(x + 10 + i * (w - 20) / 4, y - bh * s + 8, s))
    return out


def gym():
    defs = [sky("bg0", PLUM, NAVY)]
    out = rect(0, 0, W, FLOOR, "url(#bg0)")
    # Nothing above y 300 but the wall: the heads-up display lies over the top
    # of every screen, and the home logo over its middle.
    for x in (40, 520):   # tall windows with city light
        out += shape(rrect_d(x, 120, 160, 380, 16), NAVY_DEEP, 6)
        out += rect(x + 78, 124, 4, 372, NAVY_LIGHT)
        out += rect(x + 4, 300, 152, 4, NAVY_LIGHT)
        out += path(poly_d([(x + 20, 140), (x + 60, 140), (x + 20, 260)]), fill="#ffffff",
                    opacity=0.08)
    for y, col in ((560, ORANGE[0]), (590, PINK[0]), (620, BLUE[0])):   # neon stripes
        out += rect(0, y, W, 14, col, opacity=0.9)
    out += weight_rack(120, 800)
    out += rect(0, FLOOR - 30, W, 30, NAVY_DEEP)
    out += rect(0, FLOOR, W, H - FLOOR, "#3a2a5c")
    out += floor_lines(PLUM_LIGHT)
    return defs, out


def rooftop():
    defs = [sky("bg1", "#ff5f6d", "#ffc371")]
    out = rect(0, 0, W, FLOOR, "url(#bg1)")
    out += path(circle_d(360, 640, 150), fill=YELLOW[2], opacity=0.9)
    rnd = Lcg(11)
    x = -20
    while x < W:
        w = rnd.between(60, 120)
        h = rnd.between(160, 420)
        out += shape(rrect_d(x, FLOOR - h, w, h + 10, 6), PLUM, 5)
        for wy in range(int(FLOOR - h + 24), FLOOR - 30, 44):
            if rnd.next() > 0.45:
                out += rect(x + 14, wy, w - 28, 14, YELLOW[0], opacity=0.7)
        x += w + rnd.between(0, 12)
    out += rect(0, FLOOR, W, H - FLOOR, "#7a3b6b")
    out += rect(0, FLOOR - 6, W, 22, ORANGE[1])
    out += floor_lines("#a45a8a")
    return defs, out


def palm_leaf(x, y, a, length):
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    w = length * 0.16
    mid = (x + dx * length * 0.5, y + dy * length * 0.5 + length * 0.08)
    tip = (x + dx * length, y + dy * length + length * 0.3)
    d = smooth_d([(x, y), (mid[0] + nx * w, mid[1] + ny * w), tip,
                  (mid[0] - nx * w, mid[1] - ny * w)], tension=0.7)
    vein = f"M{x:.1f} {y:.1f} Q{mid[0]:.1f} {mid[1]:.1f} {tip[0]:.1f} {tip[1]:.1f}"
    return shape(d, LIME[1], 5) + line(vein, sw=3, color=LIME[0])


def beach():
    defs = [sky("bg2", "#36c5f0", "#bdf3ff", 0, 700)]
    out = rect(0, 0, W, 700, "url(#bg2)")
    out += shape(circle_d(600, 565, 55), YELLOW[0], 6)   # low over the sea, clear of the bars
    for cx, cy in ((160, 180), (420, 110)):
        out += path(smooth_d([(cx - 90, cy + 20), (cx - 40, cy - 20), (cx + 20, cy - 30),
                              (cx + 90, cy + 20)], tension=0.8), fill="#ffffff", opacity=0.9)
    out += rect(0, 640, W, 240, BLUE[0])
    for y in (690, 740, 800):
        out += line(f"M0 {y} Q180 {y - 14} 360 {y} T720 {y}", sw=5, color=BLUE[2], opacity=0.7)
    out += rect(0, FLOOR - 20, W, H - FLOOR + 20, "#ffd98a")
    out += line(f"M0 {FLOOR - 20} Q360 {FLOOR - 44} 720 {FLOOR - 20}", sw=8, color="#ffffff")
    for px, lean in ((90, 1), (640, -1)):   # palms leaning in
        trunk = f"M{px} {H - 200} Q{px - lean * 10} {FLOOR - 200} {px + lean * 50} {FLOOR - 440}"
        out += line(trunk, sw=36) + line(trunk, sw=24, color="#a0662f")
        tx, ty = px + lean * 50, FLOOR - 440
        for a in (-170, -130, -90, -50, -10, 200, 160):
            out += palm_leaf(tx, ty, math.radians(a), 150)
        out += shape(circle_d(tx, ty + 6, 16), "#7a4a22", 5)
    return defs, out


def park():
    defs = [sky("bg3", "#7fd6ff", "#e4f9ff", 0, 700)]
    out = rect(0, 0, W, FLOOR, "url(#bg3)")
    out += path(smooth_d([(-40, 760), (160, 560), (380, 700), (560, 540), (780, 720), (780, 900),
                          (-40, 900)], tension=0.6), fill=LIME[1])
    out += path(smooth_d([(-40, 820), (240, 680), (520, 800), (780, 700), (780, 900), (-40, 900)],
                         tension=0.6), fill=LIME[0])
    rnd = Lcg(23)
    for x in (60, 200, 540, 660):
        h = rnd.between(180, 260)
        out += line(f"M{x} {FLOOR} V{FLOOR - h}", sw=30) + line(f"M{x} {FLOOR} V{FLOOR - h}",
                                                                  sw=20, color="#8a5a2b")
        out += shape(circle_d(x, FLOOR - h - 40, 80), "#3fae3a", 6)
        out += path(circle_d(x - 24, FLOOR - h - 64, 30), fill=LIME[2], opacity=0.6)
    out += rect(0, FLOOR, W, H - FLOOR, "#6cc24a")
    out += path(poly_d([(250, FLOOR), (470, FLOOR), (640, H), (80, H)]), fill="#e8c98f")
    return defs, out


def space():
    defs = [sky("bg4", "#0b0c24", "#2a1a5e")]
    out = rect(0, 0, W, FLOOR, "url(#bg4)")
    rnd = Lcg(7)
    for _ in range(90):
        x, y, r = rnd.between(0, W), rnd.between(0, FLOOR - 60), rnd.between(1.5, 4)
        out += path(circle_d(x, y, r), fill="#ffffff", opacity=0.4 + 0.6 * rnd.next())
    out += shape(circle_d(540, 560, 90), PINK[0], 7)   # below the heads-up display
    out += path(ellipse_d(540, 560, 150, 26), fill="none", stroke=YELLOW[0], stroke_width=10)
    out += path(circle_d(510, 530, 30), fill=PINK[2], opacity=0.5)
    for x in (0, 690):   # window frame of the station
        out += rect(x, 0, 30, FLOOR, STEEL[1])
    out += rect(0, 0, W, 40, STEEL[1]) + rect(0, FLOOR - 40, W, 40, STEEL[1])
    out += rect(0, FLOOR, W, H - FLOOR, "#2c2f4d")
    out += floor_lines(TEAL[0])
    return defs, out


def mountains():
    defs = [sky("bg5", "#5b86e5", "#c6e2ff", 0, 800)]
    out = rect(0, 0, W, FLOOR, "url(#bg5)")
    for pts, col in (([(-40, 760), (140, 380), (300, 700), (460, 300), (640, 640), (780, 460),
                       (780, 900), (-40, 900)], "#5a64a8"),
                     ([(-40, 820), (220, 560), (420, 800), (600, 600), (780, 780), (780, 900),
                       (-40, 900)], "#3f4a8a")):
        out += path(poly_d(pts), fill=col)
    for x, y in ((140, 380), (460, 300)):
        out += path(poly_d([(x - 50, y + 80), (x, y), (x + 50, y + 80), (x + 20, y + 64),
                            (x, y + 86), (x - 22, y + 64)]), fill="#ffffff")
    for x in range(20, W, 90):
        h = 140 + (x * 37) % 70
        out += shape(poly_d([(x - 34, FLOOR), (x, FLOOR - h), (x + 34, FLOOR)]), "#2f8f5b", 5)
    out += rect(0, FLOOR, W, H - FLOOR, "#e9f1ff")
    out += floor_lines("#b8c6e8")
    return defs, out


BACKGROUNDS = [
    (gym, "the gym at night (background 0, always owned)"),
    (rooftop, "sunset rooftop"),
    (beach, "beach"),
    (park, "park"),
    (space, "space station"),
    (mountains, "mountains"),
]


def build(reg):
    reg.section("Backgrounds", "Entry i of every background list (`Bgsprites`, `BgspritesUi`, "
                "...) is `bg_`i. The floor starts 880 px from the top.")
    for i, (make, purpose) in enumerate(BACKGROUNDS):
        defs, body = make()
        reg.add(f"bg_{i}", W, H, purpose, body, defs)

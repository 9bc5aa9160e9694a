"""Glyphs drawn in a 100 x 100 box around (50, 50).

Each glyph returns (silhouette, art): the silhouette is a list of path data for
its drop shadow, art the outlined drawing. `draw` places one at any size.
"""
import math

from .svg import (g, place, poly_d, circle_d, ellipse_d, rrect_d, smooth_d,
                  star_points, mirror_x, path)
from .style import INK, shape, line, shadow, union, YELLOW, GREY, RED, LIME

SW = 7.0


def play(fg):
    d = smooth_d([(34, 22), (82, 50), (34, 78)], tension=0.25)
    return [d], [shape(d, fg, SW)]


def arrow(fg, left=True):
    p = [(14, 50), (48, 18), (48, 37), (86, 37), (86, 63), (48, 63), (48, 82)]
    if not left:
        p = mirror_x(p, 50)
    d = poly_d(p)
    return [d], [shape(d, fg, SW)]


def back(fg):
    return arrow(fg, True)


def forward(fg):
    return arrow(fg, False)


def close(fg):
    a = poly_d([(22, 34), (34, 22), (50, 38), (66, 22), (78, 34), (62, 50), (78, 66),
                (66, 78), (50, 62), (34, 78), (22, 66), (38, 50)])
    return [a], [shape(a, fg, SW)]


def tick(fg):
    d = poly_d([(14, 52), (28, 38), (42, 52), (74, 18), (88, 32), (42, 80)])
    return [d], [shape(d, fg, SW)]


def plus(fg):
    d = poly_d([(40, 16), (60, 16), (60, 40), (84, 40), (84, 60), (60, 60), (60, 84),
                (40, 84), (40, 60), (16, 60), (16, 40), (40, 40)])
    return [d], [shape(d, fg, SW)]


def _slash():
    return poly_d([(18, 26), (26, 18), (84, 76), (76, 84)])


def speaker(fg, on=True):
    body = poly_d([(12, 38), (30, 38), (52, 18), (52, 82), (30, 62), (12, 62)])
    art = [shape(body, fg, SW)]
    sil = [body]
    if on:
        art.append(line("M64 36 Q74 50 64 64", sw=8, color=fg))
        art.insert(0, line("M64 36 Q74 50 64 64", sw=16))
        art.insert(0, line("M74 24 Q94 50 74 76", sw=16))
        art.append(line("M74 24 Q94 50 74 76", sw=8, color=fg))
    else:
        s = _slash()
        sil.append(s)
        art.append(shape(s, RED[0], SW))
    return sil, art


def speaker_off(fg):
    return speaker(fg, False)


def note(fg, on=True):
    stem = poly_d([(36, 22), (80, 12), (80, 66), (72, 66), (72, 28), (44, 34), (44, 74), (36, 74)])
    h1 = ellipse_d(30, 74, 14, 11)
    h2 = ellipse_d(66, 66, 14, 11)
    sil = [stem, h1, h2]
    art = [union(sil, fg, SW / 2)]
    if not on:
        s = _slash()
        sil.append(s)
        art.append(shape(s, RED[0], SW))
    return sil, art


def note_off(fg):
    return note(fg, False)


def cart(fg):
    basket = poly_d([(10, 22), (24, 22), (30, 32), (88, 32), (80, 62), (34, 62), (36, 68),
                     (80, 68), (80, 76), (30, 76), (22, 32), (18, 30), (10, 30)])
    w1, w2 = circle_d(38, 84, 8), circle_d(72, 84, 8)
    return [basket, w1, w2], [shape(basket, fg, SW * 0.8), shape(w1, fg, SW * 0.8),
                              shape(w2, fg, SW * 0.8)]


def chart(fg):
    bars = [rrect_d(14, 56, 18, 30, 4), rrect_d(41, 38, 18, 48, 4), rrect_d(68, 18, 18, 68, 4)]
    return bars, [shape(b, fg, SW * 0.8) for b in bars]


def dumbbell(fg):
    parts = [rrect_d(8, 30, 14, 40, 5), rrect_d(20, 22, 16, 56, 6), rrect_d(64, 22, 16, 56, 6),
             rrect_d(78, 30, 14, 40, 5)]
    bar = rrect_d(34, 44, 32, 12, 4)
    return parts + [bar], [shape(bar, GREY[0], SW * 0.8)] + [shape(p, fg, SW * 0.8) for p in parts]


def video(fg):
    body = rrect_d(8, 26, 62, 48, 10)
    lens = poly_d([(70, 42), (92, 28), (92, 72), (70, 58)])
    tri = poly_d([(30, 38), (50, 50), (30, 62)])
    return [body, lens], [shape(lens, fg, SW * 0.8), shape(body, fg, SW * 0.8),
                          shape(tri, RED[0], SW * 0.6)]


def star(fg):
    d = smooth_d(star_points(50, 53, 44, 20), tension=0.15)
    return [d], [shape(d, fg, SW)]


def shield(fg):
    d = smooth_d([(50, 10), (84, 22), (80, 60), (50, 90), (20, 60), (16, 22)], tension=0.45)
    hole = circle_d(50, 44, 9)
    slot = poly_d([(45, 48), (55, 48), (58, 68), (42, 68)])
    return [d], [shape(d, fg, SW), path(hole, fill=INK), path(slot, fill=INK)]


def podium(fg):
    blocks = [rrect_d(36, 30, 28, 60, 4), rrect_d(8, 50, 30, 40, 4), rrect_d(62, 60, 30, 30, 4)]
    st = smooth_d(star_points(50, 16, 12, 5.5), tension=0.1)
    return blocks + [st], [shape(b, fg, SW * 0.8) for b in blocks] + [shape(st, YELLOW[0], SW * 0.6)]


def trophy(fg):
    cup = smooth_d([(24, 14), (76, 14), (72, 44), (50, 62), (28, 44)], tension=0.35)
    handles = [line("M26 22 Q6 22 12 38 Q16 48 30 48", sw=16),
               line("M74 22 Q94 22 88 38 Q84 48 70 48", sw=16),
               line("M26 22 Q6 22 12 38 Q16 48 30 48", sw=7, color=fg),
               line("M74 22 Q94 22 88 38 Q84 48 70 48", sw=7, color=fg)]
    stem = rrect_d(43, 58, 14, 16, 3)
    base = rrect_d(26, 72, 48, 16, 5)
    return [cup, stem, base], handles + [shape(stem, fg, SW * 0.8), shape(base, fg, SW * 0.8),
                                         shape(cup, fg, SW * 0.8)]


def gift(fg, ribbon=None):
    ribbon = ribbon or PINK_RIBBON
    box = rrect_d(14, 42, 72, 46, 6)
    lid = rrect_d(8, 28, 84, 18, 6)
    bow = [ellipse_d(38, 20, 14, 9), ellipse_d(62, 20, 14, 9)]
    strap = rrect_d(43, 28, 14, 60, 2)
    return [box, lid] + bow, [shape(b, ribbon, SW * 0.7) for b in bow] + [
        shape(box, fg, SW * 0.8), shape(lid, fg, SW * 0.8), shape(strap, ribbon, SW * 0.6)]


PINK_RIBBON = "#ff3e8e"


def gear(fg):
    pts = []
    for i in range(8):
        for a, r in ((-11, 44), (11, 44), (16, 32), (29, 32)):
            pts.append((i * 45 + a, r))
    ring = [(50 + r * math.cos(math.radians(a)), 50 + r * math.sin(math.radians(a))) for a, r in pts]
    d = poly_d(ring)
    hole = circle_d(50, 50, 13)
    return [d], [shape(d, fg, SW * 0.8), shape(hole, INK_HOLE, SW * 0.6)]


INK_HOLE = "#3a3760"


def picture(fg):
    frame = rrect_d(8, 16, 84, 68, 10)
    hills = poly_d([(14, 78), (40, 44), (56, 62), (68, 50), (86, 78)])
    sun = circle_d(70, 34, 9)
    return [frame], [shape(frame, fg, SW * 0.8), shape(hills, LIME[0], SW * 0.6),
                     shape(sun, YELLOW[0], SW * 0.6)]


def person(fg):
    head = circle_d(50, 28, 16)
    body = smooth_d([(22, 88), (24, 60), (36, 48), (64, 48), (76, 60), (78, 88)], tension=0.5)
    return [head, body], [shape(body, fg, SW * 0.8), shape(head, fg, SW * 0.8)]


def home(fg):
    roof = poly_d([(8, 50), (50, 12), (92, 50), (80, 50), (80, 88), (20, 88), (20, 50)])
    door = rrect_d(40, 60, 20, 28, 4)
    return [roof], [shape(roof, fg, SW * 0.8), shape(door, INK_HOLE, SW * 0.5)]


def bolt(fg):
    d = poly_d([(58, 6), (18, 56), (46, 56), (38, 94), (82, 40), (54, 40), (64, 6)])
    return [d], [shape(d, fg, SW)]


def clock(fg):
    face = circle_d(50, 54, 38)
    top = rrect_d(40, 6, 20, 12, 4)
    return [face, top], [shape(top, fg, SW * 0.7), shape(face, fg, SW * 0.8),
                         line("M50 54 L50 32", sw=7), line("M50 54 L66 62", sw=7)]


def lock(fg):
    shackle = [line("M30 48 V32 Q30 12 50 12 Q70 12 70 32 V48", sw=22),
               line("M30 48 V32 Q30 12 50 12 Q70 12 70 32 V48", sw=9, color=GREY[0])]
    body = rrect_d(16, 44, 68, 48, 10)
    hole = poly_d([(46, 60), (54, 60), (56, 78), (44, 78)])
    return [body], shackle + [shape(body, fg, SW * 0.8), path(hole, fill=INK),
                              path(circle_d(50, 60, 6), fill=INK)]


def exclaim(fg):
    bar = smooth_d([(40, 12), (60, 12), (56, 62), (44, 62)], tension=0.2)
    dot = circle_d(50, 80, 9)
    return [bar, dot], [shape(bar, fg, SW * 0.8), shape(dot, fg, SW * 0.8)]


def wifi_off(fg):
    arcs = ["M12 42 Q50 8 88 42", "M26 56 Q50 34 74 56", "M40 70 Q50 62 60 70"]
    art = [line(a, sw=17) for a in arcs] + [line(a, sw=8, color=fg) for a in arcs]
    dot = circle_d(50, 84, 7)
    s = _slash()
    return [dot, s], art + [shape(dot, fg, SW * 0.7), shape(s, RED[0], SW * 0.8)]


def battery_empty(fg):
    body = rrect_d(8, 28, 76, 44, 9)
    cap = rrect_d(84, 40, 10, 20, 3)
    cell = rrect_d(16, 36, 12, 28, 3)
    return [body, cap], [shape(cap, fg, SW * 0.7), shape(body, fg, SW * 0.8),
                         shape(cell, RED[0], SW * 0.5)]


def coins_up(fg):
    """Double money: two stacked coins and an arrow up."""
    c1 = ellipse_d(40, 64, 30, 22)
    c2 = ellipse_d(40, 46, 30, 22)
    up = poly_d([(80, 14), (96, 36), (86, 36), (86, 70), (74, 70), (74, 36), (64, 36)])
    return [c1, c2, up], [shape(c1, YELLOW[1], SW * 0.7), shape(c2, YELLOW[0], SW * 0.7),
                          path(ellipse_d(40, 46, 16, 11), fill="none", stroke=YELLOW[1],
                               stroke_width=4), shape(up, LIME[0], SW * 0.7)]


def tshirt(fg):
    d = poly_d([(34, 14), (50, 22), (66, 14), (92, 30), (82, 50), (72, 44), (72, 88),
                (28, 88), (28, 44), (18, 50), (8, 30)])
    return [d], [shape(d, fg, SW * 0.8), line("M40 16 Q50 30 60 16", sw=4)]


def shorts(fg):
    d = poly_d([(16, 18), (84, 18), (92, 80), (58, 84), (50, 48), (42, 84), (8, 80)])
    return [d], [shape(d, fg, SW * 0.8), line("M18 30 H82", sw=4)]


def bike(fg):
    w1, w2 = circle_d(24, 66, 17), circle_d(76, 66, 17)
    frame = "M24 66 L42 40 L68 40 L76 66 M42 40 L52 66 L68 40 M40 30 L48 30 M64 28 L72 26 L68 40"
    art = [line(frame, sw=15), line(frame, sw=7, color=fg)]
    return [w1, w2], [path(w1, fill="none", stroke=INK, stroke_width=12),
                      path(w2, fill="none", stroke=INK, stroke_width=12),
                      path(w1, fill="none", stroke=fg, stroke_width=5),
                      path(w2, fill="none", stroke=fg, stroke_width=5)] + art


def treadmill(fg):
    deck = rrect_d(8, 70, 84, 16, 8)
    post = "M76 72 L66 22 L48 22"
    return [deck], [line(post, sw=16), line(post, sw=8, color=fg), shape(deck, fg, SW * 0.7),
                    line("M22 78 H78", sw=3)]


def pulldown(fg):
    tower = "M20 88 V14 H70 M70 14 V40"
    bar = rrect_d(40, 38, 56, 10, 5)
    seat = rrect_d(10, 66, 40, 10, 4)
    return [bar, seat], [line(tower, sw=16), line(tower, sw=8, color=fg),
                         shape(bar, fg, SW * 0.7), shape(seat, fg, SW * 0.7)]


def flame(fg):
    d = smooth_d([(50, 6), (74, 40), (80, 64), (66, 88), (34, 88), (20, 64), (30, 42), (40, 52)],
                 tension=0.6)
    inner = smooth_d([(50, 44), (62, 64), (58, 82), (42, 82), (38, 64)], tension=0.6)
    return [d], [shape(d, fg, SW * 0.8), shape(inner, YELLOW[0], SW * 0.5)]


GLYPHS = {
    "play": play, "back": back, "forward": forward, "close": close, "tick": tick,
    "plus": plus, "speaker": speaker, "speaker_off": speaker_off, "note": note,
    "note_off": note_off, "cart": cart, "chart": chart, "dumbbell": dumbbell,
    "video": video, "star": star, "shield": shield, "podium": podium, "trophy": trophy,
    "gift": gift, "gear": gear, "picture": picture, "person": person, "home": home,
    "bolt": bolt, "clock": clock, "lock": lock, "exclaim": exclaim, "wifi_off": wifi_off,
    "battery_empty": battery_empty, "coins_up": coins_up, "tshirt": tshirt,
    "shorts": shorts, "bike": bike, "treadmill": treadmill, "pulldown": pulldown,
    "flame": flame,
}


def draw(name, cx, cy, size, fg="#ffffff", drop=True, deg=0.0):
    """The glyph `name` centred at (cx, cy), `size` units across."""
    sil, art = GLYPHS[name](fg)
    s = size / 100.0
    body = g(*art, transform=place(-50, -50))
    out = ""
    if drop:
        out += g(shadow(sil, dy=6), transform=place(-50, -50))
    return g(out + body, transform=place(cx, cy, s, deg))

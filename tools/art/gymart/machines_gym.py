"""Treadmills, pull-down machines and dumbbells, five models of each.

Every part is drawn in the character's hip frame (y up) through a Frame
centred on the part's place in docs/art/RIGS.md, so the pieces fit together.
"""
from .svg import circle_d, rrect_d, smooth_d, poly_d, path, g, place
from .style import (shape, line, shadow, INK, ORANGE, BLUE, LIME, PINK, YELLOW, STEEL, GREY, RED,
                    TEAL, PURPLE)
from .machine_parts import Frame, tubes, bolt
from . import rigs

GOLD_BLACK = ("#2e2640", "#17122a", "#5a4c78")

# ------------------------------------------------------------------ treadmill
TW, TH = 640, 520
DECK = rigs.ANKLE_GROUND - rigs.SOLE_BELOW_ANKLE   # the belt's top: the walker's soles

TREADMILLS = [
    (1, ORANGE, GREY, "starter treadmill"),
    (2, BLUE, TEAL, "runner treadmill"),
    (3, LIME, PURPLE, "sport treadmill"),
    (4, PINK, YELLOW, "pro treadmill"),
    (5, YELLOW, GOLD_BLACK, "champion treadmill"),
]


def treadmill(colors, accent, n=1):
    f = Frame(TW, TH, rigs.TREADMILL_AT)
    out = shadow(f.rect(-300, DECK - 72, 330, DECK - 50, 11), dy=8)
    out += tubes([(f.d_line([(260, DECK - 20), (300, 10)]), 26)], colors)
    out += shape(f.rect(-290, DECK - 64, 250, DECK - 18, 23), colors[1])   # side panel
    for i in range(n - 1):   # the better models wear racing stripes
        x = -250 + i * 30
        out += path(poly_d([f.p(x, DECK - 56), f.p(x + 14, DECK - 56), f.p(x + 30, DECK - 26),
                            f.p(x + 16, DECK - 26)]), fill=accent[0])
    out += shape(f.rect(-296, DECK - 30, 262, DECK, 15), "#2b2840")       # belt
    for x in range(-250, 250, 60):
        out += line(f.d_line([(x, DECK - 6), (x + 24, DECK - 6)]), sw=4, color="#4a4668")
    out += shape(f.rect(200, DECK - 70, 330, DECK + 14, 30), colors[0])    # motor hood
    out += path(f.rect(214, DECK - 4, 316, DECK + 6, 5), fill=colors[2], opacity=0.7)
    if n >= 3:   # vents on the motor hood
        for i in range(3):
            out += line(f.d_line([(236 + i * 26, DECK - 50), (250 + i * 26, DECK - 50)]), sw=5)
    console = smooth_d([f.p(244, -10), f.p(328, 4), f.p(322, 34), f.p(238, 20)], tension=0.2)
    out += shape(console, accent[0]) + path(smooth_d(
        [f.p(256, 0), f.p(310, 10), f.p(306, 24), f.p(252, 16)], tension=0.2), fill=TEAL[2],
        opacity=0.9)
    for x in (-282, 236):
        out += bolt(*f.p(x, DECK - 40))
    return out


def treadmill_handle(colors, accent):
    f = Frame(360, 120, rigs.TREAD_HANDLE_AT)
    rail = [(f.d_line([(300, 8), (230, -40), (0, -40)]), 20)]
    out = tubes(rail, STEEL)
    return out + shape(f.rect(-20, -54, 120, -26, 14), accent[0]) + bolt(*f.p(230, -40))


def roller(size=48):
    c = size / 2
    out = shape(circle_d(c, c, size * 0.42), STEEL[0], 4)
    return out + line(f"M{c - 12} {c} H{c + 12} M{c} {c - 12} V{c + 12}", sw=4)


# ------------------------------------------------------------------ pull-down
PW, PH = 840, 960
PULLDOWNS = [
    (1, ORANGE, BLUE, "straight", "starter pull-down machine"),
    (2, BLUE, RED, "bent", "classic pull-down machine"),
    (3, LIME, PINK, "wide", "wide-grip pull-down machine"),
    (4, PINK, TEAL, "bent", "pro pull-down machine"),
    (5, YELLOW, GOLD_BLACK, "wide", "champion pull-down machine"),
]


def pulldown_frame(colors, accent):
    f = Frame(PW, PH, rigs.PULL_MACHINE_AT)
    out = shadow(f.rect(-410, -300, 410, -276, 12), dy=8)
    out += line(f.d_line([(0, 590), (0, 350)]), sw=6, color=INK)          # cable to the bar
    out += line(f.d_line([(-368, 600), (-368, 430)]), sw=6, color=INK)     # cable to the stack
    for x in (-398, -338):
        out += line(f.d_line([(x, -276), (x, 400)]), sw=8) + line(
            f.d_line([(x, -276), (x, 400)]), sw=3, color=STEEL[2])
    posts = [(f.d_line([(-300, -280), (-300, 630), (300, 630), (300, -280)]), 38),
             (f.d_line([(-420, 630), (-300, 630)]), 30)]
    out += tubes(posts, colors)
    out += shape(f.rect(-420, -300, 420, -276, 12), colors[1])
    out += shape(f.circle(0, 612, 42), accent[0]) + shape(f.circle(0, 612, 18), STEEL[0], 5)
    out += shape(f.circle(-368, 430, 24), accent[0]) + shape(f.circle(-368, 430, 9), STEEL[0], 4)
    for y in (100, 200, 300):
        out += path(f.rect(292, y, 308, y + 40, 6), fill=accent[0])
    return out


def pulldown_handle(colors, accent, style):
    f = Frame(680, 110, (0, 0))
    ends = {"straight": 0, "bent": 30, "wide": 46}[style]
    bar = [(f.d_line([(-320, -ends), (-250, 0), (250, 0), (320, -ends)]), 18)]
    out = tubes(bar, STEEL)
    for sx in (-1, 1):
        x = sx * 275
        out += shape(f.rect(x - 30, -14, x + 30, 14, 12), accent[0])
    out += shape(f.rect(-16, 0, 16, 34, 8), colors[0], 5) + bolt(*f.p(0, 20), r=6)
    return out


def pulldown_seat(colors, accent):
    f = Frame(320, 300, rigs.PULL_SEAT_AT)
    out = shadow(f.rect(-100, -300, 100, -282, 9), dy=6)
    out += tubes([(f.d_line([(0, -90), (0, -284)]), 30)], colors)
    out += shape(f.rect(-100, -300, 100, -280, 9), colors[1])
    pad = f.rect(-140, -92, 140, -40, 24)
    out += shape(pad, accent[0]) + path(f.rect(-120, -54, 120, -46, 4), fill=accent[2],
                                        opacity=0.7)
    return out


def pulldown_whole(colors, accent, style):
    """Frame with its bar at rest and its seat, for the store icon."""
    f = Frame(PW, PH, rigs.PULL_MACHINE_AT)
    bar_x, bar_y = f.p(0, 467)
    seat_x, seat_y = f.p(*rigs.PULL_SEAT_AT)
    return (pulldown_frame(colors, accent) +
            g(pulldown_handle(colors, accent, style), transform=place(bar_x - 340, bar_y - 55)) +
            g(pulldown_seat(colors, accent), transform=place(seat_x - 160, seat_y - 150)))


def weight_stack(w=110, h=270):
    f = Frame(w, h, rigs.PULL_WEIGHT_AT)
    x, y = rigs.PULL_WEIGHT_AT
    out = line(f.d_line([(x, y + 90), (x, y + 130)]), sw=10)
    for i in range(9):
        y0 = y - 130 + i * 24
        out += shape(f.rect(x - 46, y0, x + 46, y0 + 20, 6), "#3a3650" if i % 2 else "#2e2a44", 5)
    return out + path(f.rect(x - 40, y - 120, x - 30, y + 82, 4), fill="#ffffff", opacity=0.12)


# ------------------------------------------------------------------ dumbbells
DUMBBELLS = [
    (0, PINK, 0.62, "starter dumbbells (always owned)"),
    (1, BLUE, 0.74, "light dumbbells"),
    (2, LIME, 0.86, "medium dumbbells"),
    (3, ORANGE, 1.0, "heavy dumbbells"),
    (4, GOLD_BLACK, 1.14, "champion dumbbells"),
]


def dumbbell(colors, k):
    """A dumbbell with its bar across; the fist covers the middle of the bar."""
    w, h = 230 * k + 20, 120 * k + 20
    cx, cy = w / 2, h / 2
    plates = [rrect_d(cx + sx * 78 * k - 14 * k, cy - 58 * k, 28 * k, 116 * k, 12 * k)
              for sx in (-1, 1)]
    out = shadow(plates + [rrect_d(cx - 70 * k, cy - 9 * k, 140 * k, 18 * k, 6 * k)], dy=8 * k)
    out += shape(rrect_d(cx - 70 * k, cy - 9 * k, 140 * k, 18 * k, 6 * k), STEEL[0], 5)
    for sx in (-1, 1):
        out += shape(rrect_d(cx + sx * 78 * k - 14 * k, cy - 58 * k, 28 * k, 116 * k, 12 * k),
                     colors[0])
        out += shape(rrect_d(cx + sx * 104 * k - 10 * k, cy - 40 * k, 20 * k, 80 * k, 8 * k),
                     colors[1])
        out += path(rrect_d(cx + sx * 78 * k - 8 * k, cy - 48 * k, 7 * k, 60 * k, 3 * k),
                    fill="#ffffff", opacity=0.35)
    if colors is GOLD_BLACK:
        for sx in (-1, 1):
            out += path(rrect_d(cx + sx * 78 * k - 14 * k, cy - 6 * k, 28 * k, 12 * k, 4 * k),
                        fill=YELLOW[0])
    return w, h, out


def fit(body, src_w, src_h, size, margin=10):
    k = min((size - 2 * margin) / src_w, (size - 2 * margin) / src_h)
    return g(body, transform=place((size - src_w * k) / 2, (size - src_h * k) / 2, k))


def build(reg):
    reg.section("Treadmills", "Template `RunningCycle`n shows `treadmill_`n; the handle list "
                "`CycleHendelSprites` holds `treadmill_`n`_handle` at entry n - 1, drawn in front "
                "of the character. The belt's top is where the walking character's soles are. "
                "`treadmill_roller` can turn at both belt ends to show the belt running.")
    for n, colors, accent, purpose in TREADMILLS:
        reg.add(f"treadmill_{n}", TW, TH, f"treadmill {n}: {purpose}",
                treadmill(colors, accent, n))
        reg.add(f"treadmill_{n}_handle", 360, 120, f"treadmill {n} hand rail (`CycleHendel`)",
                treadmill_handle(colors, accent))
        reg.add(f"treadmill_{n}_icon", 240, 240, f"treadmill {n}, whole, for store slots",
                fit(treadmill(colors, accent, n), TW, TH, 240))
    reg.add("treadmill_roller", 48, 48, "belt roller (turns)", roller())
    reg.section("Pull-down machines", "Template `PullDownMachine`n shows `pulldown_`n (frame, "
                "pulleys, cables). Lists `PullDownHendelSprites` and `PullDownSitSprites` hold "
                "`pulldown_`n`_handle` and `pulldown_`n`_seat` at entry n - 1. The weight stack "
                "`pulldown_weight` (`BlackWaight`) rises while the bar comes down.")
    for n, colors, accent, style, purpose in PULLDOWNS:
        reg.add(f"pulldown_{n}", PW, PH, f"pull-down machine {n}: {purpose}",
                pulldown_frame(colors, accent))
        reg.add(f"pulldown_{n}_handle", 680, 110, f"pull-down {n} bar (`PullDownHendel`)",
                pulldown_handle(colors, accent, style))
        reg.add(f"pulldown_{n}_seat", 320, 300, f"pull-down {n} seat (`PullDownSit`)",
                pulldown_seat(colors, accent))
        reg.add(f"pulldown_{n}_icon", 240, 240, f"pull-down machine {n}, for store slots",
                fit(pulldown_whole(colors, accent, style), PW, PH, 240))
    reg.add("pulldown_weight", 110, 270, "weight stack (`BlackWaight`)", weight_stack())
    reg.section("Dumbbells", "`DumbellsSprites` entry i is `dumbbell_`i (index 0 is owned from "
                "the start). Sizes grow with the weight; hold the middle of the bar in the fist.")
    for n, colors, k, purpose in DUMBBELLS:
        w, h, art = dumbbell(colors, k)
        reg.add(f"dumbbell_{n}", w, h, f"dumbbell {n}: {purpose}", art)

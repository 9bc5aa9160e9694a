"""Pop-ups, star dust, the finger hint, the floor shadow and the power items."""
import math

from .svg import circle_d, ellipse_d, rrect_d, smooth_d, star_points, poly_d, path
from .style import (shape, line, shadow, gloss, INK, ORANGE, BLUE, LIME, PINK, YELLOW, TEAL, RED,
                    NAVY_DEEP, SKIN, SKIN_LINE, STEEL)
from .ui_marks import coin
from .ui_panels import plate
from . import icons


def score_popup(w, h, colors, with_coin=True):
    """Coin on a bright pill; the '+$0.25' label goes to the right of the coin
    (or, without the coin, in the middle)."""
    d = rrect_d(6, 6, w - 12, h - 20, (h - 20) / 2)
    out = shadow(d, dy=8) + shape(d, colors[0], 6)
    left = h * 0.6 if with_coin else h * 0.35
    out += path(rrect_d(left, 12, w - left - 20, (h - 20) * 0.3, 8), fill=colors[2], opacity=0.6)
    if not with_coin:
        return out
    return out + coin((h - 14) / 2 + 4, (h - 14) / 2, (h - 14) * 0.42, drop=False)


def notice(w, h, glyph, colors):
    """A warning plate: an icon in a round badge at the left, room for the label."""
    d = rrect_d(8, 8, w - 16, h - 26, 34)
    out = shadow(d, dy=12) + shape(d, NAVY_DEEP, 7)
    out += path(rrect_d(24, 16, w - 48, 20, 10), fill="#ffffff", opacity=0.08)
    c = (h - 18) / 2
    badge = circle_d(c + 8, c + 4, c - 16)
    out += shape(badge, colors[0], 6)
    return out + icons.draw(glyph, c + 8, c + 4, (c - 16) * 1.3)


def stardust(size=480):
    """A burst of stars and sparkles for a level-up (shown for one second)."""
    c = size / 2
    out = ""
    ring = [(0, 0.34, 46, YELLOW), (40, 0.4, 32, PINK), (80, 0.3, 38, BLUE), (125, 0.38, 42, LIME),
            (165, 0.33, 30, YELLOW), (205, 0.4, 40, ORANGE), (250, 0.32, 34, PINK),
            (290, 0.39, 44, TEAL), (330, 0.31, 32, YELLOW)]
    for deg, rr, sz, col in ring:
        a = math.radians(deg)
        x, y = c + size * rr * math.cos(a), c + size * rr * math.sin(a)
        d = smooth_d(star_points(x, y, sz, sz * 0.45), tension=0.15)
        out += shadow(d, dy=5) + shape(d, col[0], 5)
    for deg, rr in ((20, 0.2), (100, 0.22), (190, 0.18), (270, 0.24), (340, 0.16)):
        a = math.radians(deg)
        out += sparkle(c + size * rr * math.cos(a), c + size * rr * math.sin(a), 22)
    for deg in range(0, 360, 30):   # speed lines
        a = math.radians(deg + 15)
        x0, y0 = c + size * 0.12 * math.cos(a), c + size * 0.12 * math.sin(a)
        x1, y1 = c + size * 0.2 * math.cos(a), c + size * 0.2 * math.sin(a)
        out += line(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}", sw=8, color=YELLOW[2], opacity=0.8)
    return out


def sparkle(x, y, r, color="#ffffff"):
    d = smooth_d([(x, y - r), (x + r * 0.25, y - r * 0.25), (x + r, y), (x + r * 0.25, y + r * 0.25),
                  (x, y + r), (x - r * 0.25, y + r * 0.25), (x - r, y), (x - r * 0.25, y - r * 0.25)],
                 tension=0.2)
    return shape(d, color, 3.5)


def finger():
    """A pointing hand, fingertip at the top centre (14 px from the top)."""
    hand = smooth_d([(58, 14), (74, 20), (76, 70), (104, 72), (118, 86), (116, 130), (100, 150),
                     (48, 150), (34, 120), (26, 94), (34, 84), (46, 96), (44, 24)], tension=0.55)
    out = shadow(hand, dy=8) + shape(hand, SKIN[0])
    for y in (96, 112):
        out += line(f"M78 {y} h26", sw=4, color=SKIN_LINE)
    out += line("M50 40 Q60 36 70 40", sw=3.5, color=SKIN_LINE)
    out += shape(rrect_d(44, 144, 66, 22, 8), BLUE[0], 6)
    return out + path(ellipse_d(56, 60, 6, 14), fill=SKIN[2], opacity=0.8)


def tap_ring(size=140):
    c = size / 2
    out = path(circle_d(c, c, size * 0.42), fill="none", stroke=INK, stroke_width=14, opacity=0.5)
    out += path(circle_d(c, c, size * 0.42), fill="none", stroke="#ffffff", stroke_width=7)
    return out + path(circle_d(c, c, size * 0.22), fill="#ffffff", opacity=0.45)


def power_item(n, size=128):
    """The four boosts: a sports drink, a shaker, an energy bar and a golden supplement tub."""
    c = size / 2
    if n == 1:
        can = rrect_d(c - 26, 22, 52, 88, 14)
        out = shadow(can, dy=7) + shape(can, BLUE[0]) + shape(rrect_d(c - 20, 12, 40, 16, 6),
                                                               STEEL[0], 5)
        out += path(rrect_d(c - 26, 52, 52, 26, 0), fill=BLUE[2], opacity=0.7)
        out += icons.draw("bolt", c, 64, 34, fg=YELLOW[0], drop=False)
    elif n == 2:
        cup = smooth_d([(c - 30, 36), (c + 30, 36), (c + 24, 114), (c - 24, 114)], tension=0.1)
        out = shadow(cup, dy=7) + shape(cup, PINK[0])
        out += shape(rrect_d(c - 34, 22, 68, 20, 8), "#3a3760", 5)
        out += shape(rrect_d(c - 8, 8, 16, 18, 5), PINK[1], 5)
        out += path(rrect_d(c - 20, 64, 40, 30, 8), fill="#ffffff", opacity=0.85)
        out += icons.draw("flame", c, 79, 24, fg=ORANGE[0], drop=False)
    elif n == 3:
        bar = rrect_d(14, c - 22, size - 28, 44, 12)
        out = shadow(bar, dy=7) + shape(bar, LIME[0])
        for x in (14, size - 14):
            out += shape(poly_d([(x, c - 24), (x + (8 if x < c else -8), c), (x, c + 24)]),
                         LIME[1], 4)
        out += path(rrect_d(40, c - 14, size - 80, 28, 8), fill=YELLOW[0])
        out += icons.draw("star", c, c, 24, fg=ORANGE[0], drop=False)
    else:
        tub = rrect_d(c - 38, 34, 76, 80, 18)
        out = shadow(tub, dy=7) + shape(tub, YELLOW[0])
        out += shape(rrect_d(c - 42, 20, 84, 22, 9), YELLOW[1], 5)
        out += path(rrect_d(c - 30, 56, 60, 36, 8), fill=INK, opacity=0.85)
        out += icons.draw("bolt", c, 74, 30, fg=YELLOW[0], drop=False)
        out += sparkle(c + 40, 24, 12)
    return out + gloss(c - 18, 40, 6, 14, opacity=0.6)


def build(reg):
    reg.section("Feedback", "Score pop-ups carry a label to the right of their coin. Notices "
                "have an icon badge at the left and room for their label.")
    reg.add("score_popup", 220, 90, "score pop-up (`ScoreImage`)", score_popup(220, 90, LIME))
    reg.add("score_popup_player", 200, 84, "dumbbell score pop-up (`ScoreImagePlayer`)",
            score_popup(200, 84, ORANGE))
    reg.add("score_plate", 170, 76, "score pop-up plate that carries its label (`ScoreImage`'s child 0)",
            score_popup(170, 76, LIME, with_coin=False))
    reg.add("score_plate_player", 160, 72, "dumbbell score pop-up plate (`ScoreImagePlayer`'s child 0)",
            score_popup(160, 72, ORANGE, with_coin=False))
    reg.add("notice_no_stamina", 480, 170, "no-stamina pop-up (`NoStamina`)",
            notice(480, 170, "battery_empty", RED))
    reg.add("notice_no_internet", 480, 170, "no-internet pop-up (`NoInternet`)",
            notice(480, 170, "wifi_off", BLUE))
    reg.add("notice_not_power", 480, 170, "a power item already runs (`NotPower`)",
            notice(480, 170, "clock", ORANGE))
    reg.add("notice_no_coin", 480, 170, "not enough money (`NoEnoughCoin`)",
            notice(480, 170, "exclaim", YELLOW))
    reg.add("text_plate", 200, 48, "a dim plate behind a caption or read-out, readable on any backdrop",
            path(rrect_d(0, 0, 200, 48, 24), fill=NAVY_DEEP, opacity=0.6))
    reg.add("caption_plate", 600, 110, "caption alert (`ScoreCaptionImage`)", plate(600, 110))
    reg.add("stardust", 480, 480, "level-up burst (`StarDust`)", stardust())
    reg.add("sparkle", 48, 48, "one sparkle", sparkle(24, 24, 18))
    reg.add("finger", 140, 170, "first-use finger hint; its fingertip is 12 px left of and 71 px "
            "above the picture's centre", finger())
    reg.add("finger_tap", 140, 140, "tap ring under the finger hint", tap_ring())
    reg.add("floor_shadow", 420, 60, "soft shadow under a standing character or machine",
            path(ellipse_d(210, 30, 200, 24), fill=INK, opacity=0.3))
    reg.section("Power items", "Templates `Power1` ... `Power4`, shown on the time screen and "
                "in the store and equipment slots.")
    names = {1: "sports drink", 2: "protein shaker", 3: "energy bar", 4: "golden supplement"}
    for n in range(1, 5):
        reg.add(f"power_{n}", 128, 128, f"power item {n}: {names[n]} (`Power{n}`)",
                power_item(n))

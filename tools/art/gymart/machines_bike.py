"""Exercise bikes: frame, flywheel and crank, in five models.

A bike picture's centre is where the game hangs it (111.5881 right of and 416
below the torso picture's centre); its crank turns 20 px above that centre and
its saddle sits under the rider's hips, which is why the frame leaves empty
room at the bottom of its picture.
"""
import math

from .svg import circle_d, rrect_d, smooth_d, ellipse_d, path, g, translate, place
from .style import (shape, line, shadow, INK, ORANGE, BLUE, LIME, PINK, YELLOW, STEEL, GREY,
                    RED, NAVY_DEEP, TEAL, PURPLE)
from .machine_parts import Frame, tubes, bolt
from . import rigs

W, H = 480, 840
SADDLE = (rigs.BIKE_HIP[0] - rigs.BIKE_AT[0], -40 - rigs.BIKE_AT[1] + 4)
BAR = (rigs.HANDLEBAR[0] - rigs.BIKE_AT[0], rigs.HANDLEBAR[1] - rigs.BIKE_AT[1])
CRANK = (0, 20)
WHEEL = rigs.BIKE_WHEEL

# name, frame colours, accent colours, flywheel style, console, tube width
MODELS = [
    (1, ORANGE, BLUE, "disc", False, 26, "starter bike"),
    (2, BLUE, RED, "rim", False, 28, "spin bike"),
    (3, LIME, PURPLE, "spokes", True, 28, "sport bike with console"),
    (4, PINK, TEAL, "holes", True, 32, "pro bike"),
    (5, YELLOW, ("#2e2640", "#17122a", "#5a4c78"), "spokes", True, 34, "champion bike"),
]


def frame(colors, accent, console, tw):
    f = Frame(W, H)
    out = shadow(f.rect(-240, -190, 240, -168, 11), dy=8)
    legs = [(f.d_line([(-180, -170), (-40, 18)]), tw), (f.d_line([(180, -170), (110, 30)]), tw),
            (f.d_line([(0, 20), (-92, 226)]), tw), (f.d_line([(-70, 160), (126, 250)]), tw * 0.8),
            (f.d_line([(104, -60), (150, 300)]), tw), (f.d_line([(150, 300), (160, 352)]), tw * 0.7)]
    out += tubes(legs, colors)
    for x0, x1 in ((-240, -120), (120, 240)):   # floor feet
        out += shape(f.rect(x0, -190, x1, -166, 11), colors[1])
    out += shape(f.rect(-100, 200, -84, 252, 5), STEEL[0], 5)   # seat post
    sx, sy = SADDLE
    saddle = smooth_d([f.p(sx - 70, sy + 18), f.p(sx + 10, sy + 22), f.p(sx + 62, sy + 10),
                       f.p(sx + 56, sy - 4), f.p(sx - 10, sy - 10), f.p(sx - 72, sy - 4)],
                      tension=0.6)
    out += shape(saddle, accent[0]) + line(smooth_d([f.p(sx - 56, sy + 12), f.p(sx, sy + 14),
                                                     f.p(sx + 40, sy + 8)], closed=False),
                                           sw=5, color=accent[2])
    bx, by = BAR
    bars = [(f.d_line([(150, 340), (bx - 6, by - 6), (bx + 40, by)]), 16)]
    out += tubes(bars, STEEL)
    out += shape(f.rect(bx + 6, by - 12, bx + 58, by + 12, 11), accent[0])
    if console:
        out += shape(f.rect(bx - 70, by + 12, bx - 8, by + 56, 10), NAVY_DEEP)
        out += path(f.rect(bx - 62, by + 20, bx - 16, by + 48, 6), fill=TEAL[0], opacity=0.8)
    out += shape(f.circle(*CRANK, 36), colors[1])   # crank housing
    for x, y in ((-40, 18), (110, 30), (150, 300)):
        out += bolt(*f.p(x, y))
    return out


def wheel(style, colors, accent, size=200):
    """The flywheel, centred in its picture; it turns, so it shows spokes or holes."""
    c, r = size / 2, size * 0.45
    out = shape(circle_d(c, c, r), STEEL[1] if style != "rim" else accent[0])
    out += shape(circle_d(c, c, r * 0.82), STEEL[0], 5)
    if style == "spokes":
        for i in range(6):
            a = math.radians(i * 60)
            out += line(f"M{c:.1f} {c:.1f} L{c + r * 0.8 * math.cos(a):.1f} "
                        f"{c + r * 0.8 * math.sin(a):.1f}", sw=9, color=colors[1])
    elif style == "holes":
        for i in range(5):
            a = math.radians(i * 72)
            out += shape(circle_d(c + r * 0.5 * math.cos(a), c + r * 0.5 * math.sin(a), r * 0.16),
                         NAVY_DEEP, 4)
    else:
        out += shape(smooth_d([(c - r * 0.7, c - 6), (c + r * 0.7, c - 6), (c + r * 0.7, c + 6),
                               (c - r * 0.7, c + 6)], tension=0.1), colors[0], 4)
    out += shape(circle_d(c, c, r * 0.2), colors[0], 5)
    return out + path(ellipse_d(c - r * 0.4, c - r * 0.5, r * 0.25, r * 0.12), fill="#ffffff",
                      opacity=0.5)


def crank(size=160):
    """Crank arms and pedals; the picture's centre is the crank axle."""
    c = size / 2
    r = rigs.PEDAL_R
    out = line(f"M{c - r} {c} L{c + r} {c}", sw=26) + line(f"M{c - r} {c} L{c + r} {c}", sw=12,
                                                          color=STEEL[0])
    for x, col in ((c - r, GREY[1]), (c + r, GREY[0])):
        out += shape(rrect_d(x - 22, c - 8, 44, 16, 6), col, 5)
    teeth = [(c + 30 * math.cos(math.radians(a)), c + 30 * math.sin(math.radians(a)))
             for a in range(0, 360, 30)]
    out += shape(circle_d(c, c, 28), STEEL[2], 5)
    for x, y in teeth:
        out += path(circle_d(x, y, 3.5), fill=INK)
    return out + shape(circle_d(c, c, 10), STEEL[1], 4)


def whole(colors, accent, style, console, tw):
    """Frame, flywheel and crank together, for the store and equipment icons."""
    f = Frame(W, H)
    wx, wy = f.p(*WHEEL)
    cx, cy = f.p(*CRANK)
    return (frame(colors, accent, console, tw) + g(wheel(style, colors, accent),
                                                   transform=translate(wx - 100, wy - 100)) +
            g(crank(), transform=translate(cx - 80, cy - 80)))


def icon(body, size=240):
    # the bike's drawn part spans x -250..250 and y -195..420 of its frame
    k = size / 640.0
    f = Frame(W, H)
    x0, y0 = f.p(-250, 420)
    return g(body, transform=place(size / 2 - (x0 + 250) * k, size / 2 - (y0 + 307) * k, k))


def build(reg):
    reg.section("Bikes", "Template `Cycle-`n shows `bike_`n; the game hangs it at (111.5881, "
                "-416) from the torso picture's centre. In the bike's picture the flywheel "
                f"`bike_`n`_wheel` turns at {WHEEL} and the shared `bike_crank` at {CRANK} "
                "(canvas units from the bike's centre, y up). `bike_`n`_icon` is the whole bike "
                "for store and equipment slots.")
    for n, colors, accent, style, console, tw, purpose in MODELS:
        reg.add(f"bike_{n}", W, H, f"bike {n}: {purpose} (template `Cycle-{n}`)",
                frame(colors, accent, console, tw))
        reg.add(f"bike_{n}_wheel", 200, 200, f"bike {n} flywheel (turns)",
                wheel(style, colors, accent))
        reg.add(f"bike_{n}_icon", 240, 240, f"bike {n}, whole, for store and equipment slots",
                icon(whole(colors, accent, style, console, tw)))
    reg.add("bike_crank", 160, 160, "crank arms and pedals of every bike (turns about its centre)",
            crank())

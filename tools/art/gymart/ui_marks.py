"""Small marks: coins, stamina, lock, tick, selection marks, icons, badges, swatches."""
from .svg import circle_d, ellipse_d, rrect_d, poly_d, smooth_d, star_points, path, g, translate
from .style import (shape, shadow, gloss, INK, ORANGE, BLUE, LIME, PINK, YELLOW, PURPLE, TEAL,
                    GREY, WHITE, CLOTH)
from . import icons


def coin(cx, cy, r, drop=True):
    """A gold coin embossed with a star (no lettering)."""
    face = circle_d(cx, cy, r)
    out = shadow(face, dy=r * 0.14) if drop else ""
    out += g(shape(face, YELLOW[1], r * 0.1), transform=translate(0, r * 0.12))
    out += shape(face, YELLOW[0], r * 0.1)
    out += path(circle_d(cx, cy, r * 0.72), fill="none", stroke=YELLOW[1], stroke_width=r * 0.08)
    out += shape(smooth_d(star_points(cx, cy + r * 0.03, r * 0.45, r * 0.2), tension=0.1),
                 YELLOW[2], r * 0.07)
    out += gloss(cx - r * 0.45, cy - r * 0.45, r * 0.16, r * 0.1, opacity=0.9)
    return out


def coin_stack(w, h):
    out = ""
    r = w * 0.25
    for i, (dx, dy) in enumerate([(-0.16, 0.2), (0.2, 0.16), (0.0, -0.12)]):
        out += coin(w / 2 + dx * w, h / 2 + dy * h, r)
    return out


def coin_pile(w, h):
    out = ""
    spots = [(-0.3, 0.22), (0.3, 0.22), (-0.1, 0.26), (0.12, 0.24), (-0.2, 0.02), (0.2, 0.02),
             (0.0, -0.02), (0.0, -0.22)]
    for dx, dy in spots:
        out += coin(w / 2 + dx * w, h / 2 + dy * h, w * 0.17)
    return out


def plate_icon(glyph, colors, size=96, fg="#ffffff"):
    """A glyph on a round coloured plate."""
    c = size / 2
    d = circle_d(c, c - 2, size * 0.44)
    out = shadow(d, dy=6) + shape(d, colors[0], 6)
    out += path(ellipse_d(c, c - size * 0.2, size * 0.3, size * 0.16), fill=colors[2], opacity=0.5)
    return out + icons.draw(glyph, c, c - 2, size * 0.56, fg=fg)


def tick_mark(size=96):
    return plate_icon("tick", LIME, size)


def select_ring(size=128):
    """A ring drawn around the chosen colour swatch."""
    c = size / 2
    r = size * 0.43
    out = path(circle_d(c, c, r), fill="none", stroke=INK, stroke_width=16)
    out += path(circle_d(c, c, r), fill="none", stroke=YELLOW[0], stroke_width=8)
    out += g(tick_mark(40), transform=translate(size - 44, size - 44))
    return out


def select_frame(w, h):
    """A bright frame laid over the chosen background or item card."""
    d = rrect_d(8, 8, w - 16, h - 16, 26)
    out = path(d, fill="none", stroke=INK, stroke_width=18, stroke_linejoin="round")
    out += path(d, fill="none", stroke=YELLOW[0], stroke_width=9, stroke_linejoin="round")
    out += g(tick_mark(64), transform=translate(w - 70, 4))
    return out


def swatch(size=96):
    d = circle_d(size / 2, size / 2 - 2, size * 0.4)
    out = shadow(d, dy=6) + shape(d, CLOTH[0], 6)
    out += path(ellipse_d(size / 2, size * 0.62, size * 0.3, size * 0.16), fill=CLOTH[1], opacity=0.6)
    return out + gloss(size * 0.36, size * 0.3, size * 0.1, size * 0.06, opacity=1)


def medal(glyph, colors, w=160, h=190):
    """A badge: ribbon tails, a gold rim and a coloured centre with a glyph."""
    cx, cy, r = w / 2, h * 0.42, w * 0.4
    tails = [poly_d([(cx - 40, cy + 30), (cx - 8, cy + 40), (cx - 22, h - 8), (cx - 36, h - 26),
                     (cx - 54, h - 14)]),
             poly_d([(cx + 40, cy + 30), (cx + 8, cy + 40), (cx + 22, h - 8), (cx + 36, h - 26),
                     (cx + 54, h - 14)])]
    out = shadow(tails + [circle_d(cx, cy, r)], dy=8)
    out += "".join(shape(t, colors[1], 6) for t in tails)
    rim = smooth_d(star_points(cx, cy, r, r * 0.86, n=14), tension=0.5)
    out += shape(rim, YELLOW[0], 6)
    out += shape(circle_d(cx, cy, r * 0.7), colors[0], 6)
    out += path(ellipse_d(cx, cy - r * 0.3, r * 0.5, r * 0.26), fill=colors[2], opacity=0.5)
    return out + icons.draw(glyph, cx, cy, r * 0.95)


ICONS = [
    # stem, glyph, fill, use
    ("icon_stamina", "bolt", YELLOW[0], "stamina / stamina points"),
    ("icon_lock", "lock", GREY[0], "locked item"),
    ("icon_timer", "clock", WHITE[0], "time left (power item, double money)"),
    ("icon_star", "star", YELLOW[0], "level, rating"),
    ("icon_video", "video", WHITE[0], "offer paid by a rewarded video"),
    ("icon_gift", "gift", WHITE[0], "free reward, daily reward"),
    ("icon_trophy", "trophy", YELLOW[0], "achievement, workout done"),
    ("icon_double_money", "coins_up", WHITE[0], "double money running"),
    ("icon_warning", "exclaim", ORANGE[0], "warning"),
    ("icon_no_internet", "wifi_off", WHITE[0], "no internet"),
    ("icon_no_stamina", "battery_empty", WHITE[0], "out of stamina"),
    ("icon_tshirt", "tshirt", WHITE[0], "T-shirt (tint it)"),
    ("icon_shorts", "shorts", WHITE[0], "shorts (tint it)"),
    ("icon_flame", "flame", ORANGE[0], "boost, hot streak"),
    ("icon_plus", "plus", LIME[0], "upgrade"),
]

STATIONS = [
    # word, glyph, colours
    ("biking", "bike", ORANGE),
    ("dumbbell", "dumbbell", BLUE),
    ("walking", "treadmill", LIME),
    ("pulling", "pulldown", PINK),
]


def build(reg):
    reg.section("Money, stamina and marks")
    reg.add("coin", 96, 96, "one coin: money icon beside money labels", coin(48, 46, 40))
    reg.add("coin_small", 48, 48, "small coin for prices", coin(24, 23, 20))
    reg.add("coin_stack", 128, 128, "a stack of coins: prices, rewards", coin_stack(128, 128))
    reg.add("coin_pile", 200, 200, "a pile of coins: free reward, 100 dollars", coin_pile(200, 200))
    reg.add("icon_tick", 96, 96, "tick: owned / done", tick_mark(96))
    reg.add("mark_owned", 48, 48, "small tick for an owned item's corner", tick_mark(48))
    reg.add("select_ring", 128, 128, "selection mark of a colour picker item (child 1)",
            select_ring())
    reg.add("select_frame", 240, 360, "selection mark of a background or item card",
            select_frame(240, 360))
    reg.add("swatch", 96, 96, "colour picker swatch: white, tint it with the palette colour",
            swatch())
    for stem, glyph, fill, use in ICONS:
        reg.add(stem, 96, 96, use, icons.draw(glyph, 48, 46, 84, fg=fill))
    reg.section("Stations and badges", "Station icons for the selection screen and the store's "
                "category tabs; badges for the workout-done panel (child s = station s) and "
                "the character-done panel.")
    for word, glyph, colors in STATIONS:
        reg.add(f"icon_{word}", 128, 128, f"{word} station icon", plate_icon(glyph, colors, 128))
    for word, glyph, colors in STATIONS:
        reg.add(f"badge_{word}", 160, 190, f"workout-done badge of the {word} station",
                medal(glyph, colors))
    reg.add("badge_character", 160, 190, "character-done badge", medal("trophy", PURPLE))
    reg.add("badge_star", 160, 190, "generic achievement badge", medal("star", TEAL))

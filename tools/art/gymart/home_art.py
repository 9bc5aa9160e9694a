"""The home screen's title art and hero, and the stand-in pictures of simulated adverts."""
import math

from .svg import rrect_d, circle_d, poly_d, star_points, path, g, translate, fmt
from .style import shape, shadow, ORANGE, BLUE, LIME, PINK, YELLOW, PURPLE, NAVY_DEEP, STEEL
from .ui_panels import ribbon
from .effects import sparkle
from . import icons, rigs


def compose(reg, parts, origin, tier=None):
    """Pictures laid out as the engine would: centres in the hip frame, y up,
    rotations counter-clockwise; `origin` is where the hip centre lands."""
    out = ""
    for part in parts:
        stem = part["picture"]
        if tier and part.get("tiered"):
            stem = stem.replace("_t1_", f"_t{tier}_")
        pic = reg.get(stem)
        x, y = origin[0] + part["at"][0], origin[1] - part["at"][1]
        body = "".join(pic.body)
        out += g(body, transform=f"translate({fmt(x)} {fmt(y)}) rotate({fmt(-part['rotation'])}) "
                 f"translate({fmt(-pic.width / 2)} {fmt(-pic.height / 2)})")
    return out


HEROES = ("andrew", "charlie", "ronald")


def title_art(w=640, h=380):
    cx, cy = w / 2, 150
    burst = poly_d(star_points(cx, cy, 170, 120, n=16))
    out = shadow(burst, dy=10) + shape(burst, ORANGE[0])
    out += shape(poly_d(star_points(cx, cy, 136, 100, n=16)), YELLOW[0], 6)
    out += icons.draw("bolt", cx + 10, cy - 6, 210, fg=PINK[0])
    bar = rrect_d(cx - 190, cy - 16, 380, 32, 12)
    out += shape(bar, STEEL[0])
    for sx in (-1, 1):
        for dx, hh, col in ((150, 150, BLUE), (196, 110, BLUE)):
            out += shape(rrect_d(cx + sx * dx - 20, cy - hh / 2, 40, hh, 14), col[0])
            out += path(rrect_d(cx + sx * dx - 12, cy - hh / 2 + 10, 8, hh * 0.5, 4),
                        fill="#ffffff", opacity=0.4)
    for x, y, r in ((70, 60, 22), (560, 70, 18), (90, 240, 14), (560, 230, 24)):
        out += sparkle(x, y, r, YELLOW[2])
    out += g(ribbon(600, 130, PINK), transform=translate(20, h - 140))
    return out


def ad_banner(w=720, h=112):
    out = path(rrect_d(0, 0, w, h, 0), fill=NAVY_DEEP)
    out += path(rrect_d(0, 0, w, 8, 0), fill=YELLOW[0])
    out += shape(rrect_d(16, 18, 76, 76, 18), PINK[0], 5) + icons.draw("video", 54, 56, 52)
    # The advert's title, its line and the button's word are drawn over it as text.
    out += shape(rrect_d(560, 28, 140, 56, 28), LIME[0], 5)
    return out


def ad_fullscreen(w=720, h=1280):
    out = path(rrect_d(0, 0, w, h, 0), fill=NAVY_DEEP)
    for i in range(9):
        a = math.radians(i * 40)
        out += path(poly_d([(360, 560), (360 + 900 * math.cos(a), 560 + 900 * math.sin(a)),
                            (360 + 900 * math.cos(a + 0.3), 560 + 900 * math.sin(a + 0.3))]),
                    fill=PURPLE[1], opacity=0.5)
    out += shape(circle_d(360, 560, 150), PINK[0], 8) + icons.draw("play", 370, 560, 200)
    for x, y in ((140, 300), (600, 380), (180, 820), (560, 860)):
        out += sparkle(x, y, 26, YELLOW[0])
    return out


def build(reg):
    reg.section("Home and adverts", "The title art leaves its ribbon empty for the game's name "
                "(a label). Each hero is a whole character (tier 5) for the home screen.")
    reg.add("title_art", 640, 380, "home screen title emblem with an empty ribbon", title_art())
    for who in HEROES:   # the home screen shows the character the player trains
        reg.add(f"home_hero_{who}", 720, 960, f"{who.capitalize()} flexing, for the home screen",
                compose(reg, rigs.flex(who).parts, (360, 540), tier=5))
    reg.add("ad_banner", 720, 112, "stand-in banner advert", ad_banner())
    reg.add("ad_fullscreen", 720, 1280, "stand-in interstitial / rewarded video advert",
            ad_fullscreen())

"""The shared look: palette, outline, drop shadow and glossy fills.

Every picture draws its outlines in INK at OUTLINE width (canvas units) and its
shadow as the same silhouette in INK, offset down and half transparent:
nanosvg has no filters, so a blur is out of the question.
"""
from .svg import path, g, translate, ellipse_d

INK = "#1d1b2e"
OUTLINE = 7.0       # bold outline of shapes at canvas scale
DETAIL = 4.5        # inner lines: muscle definition, seams, creases
SHADOW_OPACITY = 0.32

# (base, dark, light) for each brand colour
ORANGE = ("#ff7a1a", "#d9530b", "#ffb067")
BLUE = ("#2f8cff", "#1d5fd6", "#8cc4ff")
LIME = ("#9be22d", "#5ea80f", "#d2f78a")
PINK = ("#ff3e8e", "#c91f66", "#ff9cc4")
YELLOW = ("#ffd23f", "#e09b00", "#fff0a0")
PURPLE = ("#7b4fd6", "#4f2ea0", "#b79cf5")
TEAL = ("#1fd1c1", "#0f9488", "#8ff5ea")
RED = ("#ff4d4d", "#c9262b", "#ff9c9c")
GREY = ("#c7cbe0", "#8a8fae", "#eef0f8")
STEEL = ("#8d93b3", "#5a5f80", "#c3c8e0")
WHITE = ("#ffffff", "#d9dcea", "#ffffff")

NAVY = "#1f2452"
NAVY_DEEP = "#14173a"
NAVY_LIGHT = "#2f3670"
PLUM = "#3b1f6b"
PLUM_LIGHT = "#5a3596"

SKIN = ("#f5b98f", "#d98c5f", "#ffd9bd")
SKIN_LINE = "#b86a44"   # muscle lines on skin: softer than INK

# Outfit pictures are drawn in white and light grey so a tint colours them.
CLOTH = ("#ffffff", "#c9ccd9", "#ffffff")

BRAND = {"orange": ORANGE, "blue": BLUE, "lime": LIME, "pink": PINK,
         "yellow": YELLOW, "purple": PURPLE, "teal": TEAL, "red": RED}


def shape(d, fill, sw=OUTLINE, stroke=INK, **kw):
    """A filled shape with the bold outline."""
    if sw <= 0:
        return path(d, fill=fill, **kw)
    return path(d, fill=fill, stroke=stroke, stroke_width=sw,
                stroke_linejoin="round", stroke_linecap="round", **kw)


def line(d, sw=DETAIL, color=INK, **kw):
    """An open stroke (detail lines, creases)."""
    return path(d, fill="none", stroke=color, stroke_width=sw,
                stroke_linejoin="round", stroke_linecap="round", **kw)


def shadow(d, dx=0.0, dy=10.0, opacity=SHADOW_OPACITY):
    """The silhouette of d, offset and half transparent: a soft drop shadow.

    Fill only: a stroke drawn over a translucent fill would darken a ring.
    Pass several shapes as one path (see svg.py) so overlaps darken once.
    """
    if isinstance(d, (list, tuple)):
        d = " ".join(d)
    return g(path(d, fill=INK), transform=translate(dx, dy), opacity=opacity)


def dropped(d, fill, dy=10.0, sw=OUTLINE, dx=0.0):
    """Shadow plus outlined shape."""
    return shadow(d, dx=dx, dy=dy) + shape(d, fill, sw=sw)


def union(ds, fill, sw=OUTLINE):
    """Overlapping pieces drawn as one outlined silhouette: all outlines first
    (twice as wide, so the visible half matches `shape`), then all fills."""
    outline = "".join(path(d, fill=INK, stroke=INK, stroke_width=2 * sw,
                           stroke_linejoin="round", stroke_linecap="round") for d in ds)
    fills = "".join(path(d, fill=fill) for d in ds)
    return outline + fills


def gloss(cx, cy, rx, ry, opacity=0.35):
    """A soft white highlight ellipse."""
    return path(ellipse_d(cx, cy, rx, ry), fill="#ffffff", opacity=opacity)


def under(d, color, dy):
    """The shape repeated lower in a darker colour: the lip of a pressable button."""
    return g(path(d, fill=color), transform=translate(0, dy))

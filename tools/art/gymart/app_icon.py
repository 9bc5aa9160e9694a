"""The game's icon: a dumbbell on the brand's orange tile.

Drawn on a 256 x 256 box; desktops show it from 16 px up, so the shapes are
few and bold and the outline thick enough to survive shrinking.
"""
from .svg import rrect_d, poly_d
from .style import INK, ORANGE, STEEL, WHITE, shape, shadow

SIZE = 256


def icon():
    tile = rrect_d(8, 8, SIZE - 16, SIZE - 16, 48)
    bar = rrect_d(58, 118, 140, 20, 8)
    plates = [rrect_d(40, 78, 30, 100, 10), rrect_d(186, 78, 30, 100, 10),
              rrect_d(22, 96, 22, 64, 8), rrect_d(212, 96, 22, 64, 8)]
    art = [shape(tile, ORANGE[0], 10, stroke=INK),
           shape(poly_d([(20, 60), (60, 20), (196, 20), (236, 60), (236, 70), (20, 70)]), ORANGE[2], 0,
                 opacity=0.45)]
    art += [shadow(d, dy=10) for d in [bar] + plates]
    art.append(shape(bar, STEEL[0], 8))
    art += [shape(d, WHITE[0] if i < 2 else STEEL[2], 8) for i, d in enumerate(plates)]
    return art


def build(reg):
    reg.section("Icon", "The program's icon, also installed as the desktop icon in every size "
                "(rasterised from this file at build time).")
    reg.add("app_icon", SIZE, SIZE, "the game's icon: a dumbbell on an orange tile", icon())

"""Panels, plates, ribbons, bars, arrows and overlays."""
from .svg import rrect_d, poly_d, circle_d, path
from .style import (shape, line, shadow, INK, ORANGE, BLUE, LIME, PINK, YELLOW, PURPLE, GREY, NAVY,
                    NAVY_DEEP, NAVY_LIGHT)
from .ui_buttons import pressable
from .ui_marks import coin
from . import icons


def panel(w, h, r=44, fill=PURPLE[1], inner=NAVY, header=0):
    """A pop-up panel: outlined card, an inset well, an optional header band."""
    d = rrect_d(8, 8, w - 16, h - 26, r)
    out = shadow(d, dy=16) + shape(d, fill, 8)
    out += path(rrect_d(22, 16, w - 44, 34, 17), fill="#ffffff", opacity=0.16)
    top = 22 + header
    out += shape(rrect_d(26, top, w - 52, h - 26 - top - 18, r * 0.6), inner, 5)
    return out


def plate(w, h, fill=NAVY_LIGHT, r=None, sw=6):
    r = h / 2 if r is None else r
    d = rrect_d(5, 5, w - 10, h - 14, r)
    out = shadow(d, dy=8) + shape(d, fill, sw)
    return out + path(rrect_d(5 + r * 0.5, 11, w - 10 - r, (h - 14) * 0.28, (h - 14) * 0.14),
                      fill="#ffffff", opacity=0.12)


def hud_plate(w, h, glyph=None, colors=None):
    """A pill for a HUD number with its icon at the left end."""
    out = plate(w, h, NAVY_DEEP)
    cy = (h - 9) / 2 + 2
    if glyph == "coin":
        out += coin(h / 2, cy, h * 0.42, drop=False)
    elif glyph:
        out += icons.draw(glyph, h / 2, cy, h * 0.8, fg=colors[0])
    return out


def ribbon(w, h, colors):
    """A title ribbon with folded ends (the title is a label on top)."""
    m = h * 0.32
    ends = [poly_d([(4, m), (m * 1.6, m), (m * 1.6, h - 8), (4, h - 8), (m * 0.8, (m + h) / 2 - 4)]),
            poly_d([(w - 4, m), (w - m * 1.6, m), (w - m * 1.6, h - 8), (w - 4, h - 8),
                    (w - m * 0.8, (m + h) / 2 - 4)])]
    band = rrect_d(m, 6, w - 2 * m, h - 8 - m * 0.5, 14)
    out = shadow(ends + [band], dy=8)
    out += "".join(shape(e, colors[1], 6) for e in ends)
    out += shape(band, colors[0], 7)
    return out + path(rrect_d(m + 16, 14, w - 2 * m - 32, (h - 8) * 0.2, 8), fill=colors[2],
                      opacity=0.6)


def bar_bg(w, h):
    d = rrect_d(4, 4, w - 8, h - 8, min(w, h) / 2 - 4)
    return shadow(d, dy=5) + shape(d, NAVY_DEEP, 6) + path(
        rrect_d(12, 10, w - 24, (h - 8) * 0.25, 4) if w > h else rrect_d(10, 12, (w - 8) * 0.25,
                                                                       h - 24, 4),
        fill="#ffffff", opacity=0.08)


def bar_fill(w, h, colors):
    """The fill lies exactly inside bar_bg's well: same picture size, layered on top."""
    inset = 10
    d = rrect_d(inset, inset, w - 2 * inset, h - 2 * inset, min(w, h) / 2 - inset)
    out = shape(d, colors[0], 0)
    if w > h:
        out += path(rrect_d(inset + 6, inset + 3, w - 2 * inset - 12, (h - 2 * inset) * 0.35, 5),
                    fill=colors[2], opacity=0.8)
    else:
        out += path(rrect_d(inset + 3, inset + 6, (w - 2 * inset) * 0.35, h - 2 * inset - 12, 5),
                    fill=colors[2], opacity=0.8)
    return out


def arrow_button(left, colors=BLUE, size=96):
    c = size / 2
    d = circle_d(c, c - 4, size * 0.4)
    body = pressable(d, colors, lip=6)
    chevron = [(c + 8, c - 26), (c - 16, c - 4), (c + 8, c + 18)]
    if not left:
        chevron = [(2 * c - x, y) for x, y in chevron]
    pd = "M" + " L".join(f"{x} {y}" for x, y in chevron)
    return body + line(pd, sw=22) + line(pd, sw=11, color="#ffffff")


def card(w, h, colors):
    """A selection card (station choice, store item): coloured top, dark well below."""
    d = rrect_d(8, 8, w - 16, h - 24, 30)
    out = shadow(d, dy=12) + shape(d, colors[0], 7)
    out += shape(rrect_d(22, 22, w - 44, (h - 24) * 0.66, 20), NAVY, 5)
    return out + path(rrect_d(28, 28, w - 56, 18, 9), fill="#ffffff", opacity=0.1)


BARS = [("lime", LIME, "stamina"), ("orange", ORANGE, "level"), ("blue", BLUE, "progress"),
        ("pink", PINK, "roster progress"), ("yellow", YELLOW, "upper roster progress")]


def build(reg):
    reg.section("Panels and plates", "Panels keep a 44 px corner; stretch them only a little. "
                "The inset well is where labels and items go.")
    reg.add("panel_large", 660, 1040, "full pop-up screen: store, equipment, status, roster",
            panel(660, 1040, header=90))
    reg.add("panel_medium", 620, 720, "medium pop-up: buy pop-up, done screens, free reward",
            panel(620, 720, header=70))
    reg.add("panel_small", 560, 420, "small pop-up: not enough money, settings rows",
            panel(560, 420, header=50))
    reg.add("panel_wide", 660, 260, "low wide pop-up: the buy pop-up, under the store's items",
            panel(660, 260, r=36, header=0))
    reg.add("panel_blue", 620, 720, "medium pop-up, blue", panel(620, 720, fill=BLUE[1], header=70))
    reg.add("plate_wide", 600, 110, "caption alert plate (ScoreCaptionImage), label rows",
            plate(600, 110))
    reg.add("plate_row", 560, 140, "a row plate: status upgrade line, settings line",
            plate(560, 140, NAVY_LIGHT, r=30))
    reg.add("plate_slot", 180, 180, "equipment slot / store item square", plate(180, 180, NAVY_LIGHT, r=30))
    reg.add("hud_money", 260, 84, "money read-out: coin at the left, label to the right",
            hud_plate(260, 84, "coin"))
    reg.add("hud_stamina", 220, 84, "stamina points read-out", hud_plate(220, 84, "bolt", YELLOW))
    reg.add("hud_level", 220, 84, "level read-out", hud_plate(220, 84, "star", YELLOW))
    reg.add("hud_timer", 240, 84, "countdown read-out (power item, double money)",
            hud_plate(240, 84, "clock", GREY))
    reg.add("hud_plain", 220, 84, "plain read-out pill", hud_plate(220, 84))
    for name, colors in (("orange", ORANGE), ("blue", BLUE), ("pink", PINK), ("purple", PURPLE)):
        reg.add(f"ribbon_{name}", 520, 130, f"{name} title ribbon (title is a label)",
                ribbon(520, 130, colors))
    for name, colors in (("orange", ORANGE), ("blue", BLUE), ("lime", LIME), ("pink", PINK)):
        reg.add(f"card_{name}", 300, 380, f"{name} card: station choice, store item",
                card(300, 380, colors))
    reg.section("Bars", "Each fill is the same size as its background and lies exactly inside "
                "its well: put both at the same position and size, fill on top, and let the "
                "image's fill amount crop the fill (from the left, or from the bottom).")
    reg.add("bar_h_bg", 480, 48, "horizontal bar background", bar_bg(480, 48))
    for name, colors, use in BARS:
        reg.add(f"bar_h_fill_{name}", 480, 48, f"horizontal bar fill: {use}",
                bar_fill(480, 48, colors))
    reg.add("bar_v_bg", 48, 480, "vertical bar background", bar_bg(48, 480))
    for name, colors, use in BARS:
        reg.add(f"bar_v_fill_{name}", 48, 480, f"vertical bar fill: {use}",
                bar_fill(48, 480, colors))
    reg.section("Arrows and overlays")
    reg.add("arrow_left", 96, 96, "scroll list: previous page", arrow_button(True))
    reg.add("arrow_right", 96, 96, "scroll list: next page", arrow_button(False))
    reg.add("overlay_dim", 720, 1280, "dark veil behind pop-ups; the input blocker's picture",
            path(rrect_d(0, 0, 720, 1280, 0), fill=INK, opacity=0.6))
    reg.add("pixel_white", 8, 8, "plain white square: tint and stretch it for flat areas",
            path(rrect_d(0, 0, 8, 8, 0), fill="#ffffff"))
    reg.add("blank", 8, 8, "fully transparent: an invisible touch blocker", "")

"""Heads of the three characters, their eyes and mouths, portraits and emoji.

A face picture is the head without eyes and mouth: those are laid on top, so
one head shows rest (up) and effort (down). The eyes sit 6 px below the face's
centre and the mouth 78 px below it.
"""
from .svg import ellipse_d, circle_d, smooth_d, rrect_d, poly_d, path, g, translate, place
from .style import (shape, line, gloss, shadow, INK, SKIN, SKIN_LINE, ORANGE, PINK, BLUE,
                    YELLOW, RED, TEAL, WHITE)
from . import rig

FW, FH = rig.FACE_W, rig.FACE_H
CX, CY = FW / 2, FH / 2
EYES_Y = CY + (rig.FACE_CENTRE[1] - rig.EYES_AT[1])
MOUTH_Y = CY + (rig.FACE_CENTRE[1] - rig.MOUTH_AT[1])

HAIR_GINGER = ("#e0662a", "#a8431a", "#ff9a5c")
HAIR_BLACK = ("#2e2640", "#17122a", "#5a4c78")
HAIR_GREY = ("#c9c5d6", "#8d88a3", "#f0eef7")


def head_shape():
    return smooth_d([(CX, 26), (CX + 82, 44), (CX + 98, 120), (CX + 84, 200), (CX + 40, 250),
                     (CX, 258), (CX - 40, 250), (CX - 84, 200), (CX - 98, 120), (CX - 82, 44)],
                    tension=0.9)


def ears():
    out = ""
    for sx in (-1, 1):
        d = ellipse_d(CX + sx * 100, 150, 20, 28)
        out += shape(d, SKIN[0], 6) + line(f"M{CX + sx * 98} 138 q{sx * 8} 12 0 24", sw=3.5,
                                              color=SKIN_LINE)
    return out


def skull(extra=""):
    out = ears() + shape(head_shape(), SKIN[0])
    out += path(ellipse_d(CX - 46, 96, 30, 18), fill=SKIN[2], opacity=0.7)
    out += line(f"M{CX + 2} {EYES_Y + 22} Q{CX + 18} {EYES_Y + 42} {CX} {EYES_Y + 46}", sw=5,
                color=SKIN_LINE)
    for sx in (-1, 1):  # cheeks
        out += path(ellipse_d(CX + sx * 62, MOUTH_Y - 22, 18, 10), fill=PINK[0], opacity=0.28)
    out += extra  # after the nose: a moustache sits over its tip
    return out


def hair_andrew():
    spikes = [(CX - 96, 112), (CX - 100, 60), (CX - 72, 40), (CX - 70, 8), (CX - 34, 24),
              (CX - 20, -2), (CX + 10, 20), (CX + 34, 0), (CX + 50, 28), (CX + 86, 16),
              (CX + 84, 50), (CX + 104, 70), (CX + 94, 112), (CX + 70, 74), (CX + 20, 64),
              (CX - 30, 70), (CX - 76, 80)]
    d = smooth_d(spikes, tension=0.35)
    return shape(d, HAIR_GINGER[0]) + line(f"M{CX - 40} 40 Q{CX - 10} 30 {CX + 20} 42", sw=5,
                                           color=HAIR_GINGER[2])


def hair_charlie():
    out = ""
    puffs = [(CX - 84, 84), (CX - 70, 44), (CX - 36, 22), (CX, 14), (CX + 36, 22), (CX + 70, 44),
             (CX + 84, 84)]
    ds = [circle_d(x, y, 36) for x, y in puffs]
    out += "".join(path(d, fill=INK, stroke=INK, stroke_width=14) for d in ds)
    out += "".join(path(d, fill=HAIR_BLACK[0]) for d in ds)
    for x, y in puffs[1:-1]:
        out += line(f"M{x - 12} {y - 6} q12 -10 24 0", sw=4, color=HAIR_BLACK[2])
    band = smooth_d([(CX - 98, 92), (CX, 70), (CX + 98, 92), (CX + 98, 118), (CX, 96),
                     (CX - 98, 118)], tension=0.5)
    return out + shape(band, PINK[0], 6) + line(f"M{CX - 90} 100 Q{CX} 80 {CX + 90} 100", sw=4,
                                                color=PINK[2])


def hair_ronald():
    out = ""
    for sx in (-1, 1):
        side = smooth_d([(CX + sx * 70, 70), (CX + sx * 100, 96), (CX + sx * 100, 150),
                         (CX + sx * 84, 150), (CX + sx * 76, 100)], tension=0.6)
        out += shape(side, HAIR_GREY[0], 6)
    out += gloss(CX + 30, 56, 26, 12, opacity=0.55)
    stache = smooth_d([(CX, MOUTH_Y - 30), (CX + 30, MOUTH_Y - 36), (CX + 62, MOUTH_Y - 22),
                       (CX + 56, MOUTH_Y - 12), (CX + 26, MOUTH_Y - 18), (CX, MOUTH_Y - 14),
                       (CX - 26, MOUTH_Y - 18), (CX - 56, MOUTH_Y - 12), (CX - 62, MOUTH_Y - 22),
                       (CX - 30, MOUTH_Y - 36)], tension=0.5)
    beard = smooth_d([(CX - 30, MOUTH_Y + 24), (CX + 30, MOUTH_Y + 24), (CX + 20, MOUTH_Y + 50),
                      (CX, MOUTH_Y + 56), (CX - 20, MOUTH_Y + 50)], tension=0.6)
    out += shape(stache, HAIR_GREY[0], 6) + shape(beard, HAIR_GREY[0], 6)
    return out


def face(who):
    hair = {"andrew": hair_andrew, "charlie": hair_charlie, "ronald": hair_ronald}[who]()
    if who == "ronald":
        return skull(hair)
    return skull() + hair


def eyes(effort):
    """Both eyes with their brows: open at rest, squeezed shut with effort."""
    w, h = 180, 90
    cx, cy = w / 2, 50
    out = ""
    for sx in (-1, 1):
        ex = cx + sx * 44
        if effort:
            out += line(f"M{ex - sx * 20} {cy - 12} L{ex + sx * 14} {cy} L{ex - sx * 20} {cy + 12}",
                        sw=8)
            out += line(f"M{ex - sx * 26} {cy - 34} L{ex + sx * 22} {cy - 22}", sw=9)
        else:
            out += shape(ellipse_d(ex, cy, 20, 25), WHITE[0], 5)
            out += path(ellipse_d(ex + 4, cy + 3, 11, 14), fill=INK)
            out += path(circle_d(ex + 8, cy - 3, 4.5), fill="#ffffff")
            out += line(f"M{ex - 24} {cy - 36} Q{ex} {cy - 46} {ex + 24} {cy - 38}", sw=9)
    if effort:  # a drop of sweat
        drop = smooth_d([(w - 12, 16), (w - 4, 36), (w - 12, 44), (w - 20, 36)], tension=0.6)
        out += shape(drop, BLUE[2], 4)
    return w, h, out


def mouth(who, effort):
    w, h = 110, 70
    cx, cy = w / 2, h / 2
    if not effort:
        if who == "charlie":   # a wide grin with the tongue out
            d = smooth_d([(cx - 40, cy - 12), (cx + 40, cy - 12), (cx + 20, cy + 22),
                          (cx - 20, cy + 22)], tension=0.5)
            return w, h, shape(d, "#7a1f3d", 6) + path(ellipse_d(cx, cy + 10, 16, 9),
                                                      fill=PINK[0]) + path(
                rrect_d(cx - 28, cy - 12, 56, 10, 4), fill="#ffffff")
        return w, h, line(f"M{cx - 32} {cy - 6} Q{cx} {cy + 22} {cx + 32} {cy - 6}", sw=7)
    # effort: teeth clenched
    wide = 40 if who == "charlie" else 32
    d = rrect_d(cx - wide, cy - 16, 2 * wide, 32, 14)
    out = shape(d, "#ffffff", 6) + line(f"M{cx - wide + 6} {cy} H{cx + wide - 6}", sw=4)
    for i in (-1, 0, 1):
        out += line(f"M{cx + i * wide * 0.45:.1f} {cy - 12} V{cy + 12}", sw=3)
    return w, h, out


def emoji(kind):
    """Round emoji, 128 px: 1 and 2 at rest, 3 and 4 straining."""
    c, r = 64, 54
    face_d = circle_d(c, c, r)
    out = shadow(face_d, dy=6) + shape(face_d, YELLOW[0], 6)
    out += path(ellipse_d(c, c + 30, 40, 18), fill=YELLOW[1], opacity=0.35)
    out += gloss(c - 26, c - 30, 14, 8, opacity=0.7)
    if kind == 1:   # happy
        for sx in (-1, 1):
            out += line(f"M{c + sx * 20 - 9} {c - 8} Q{c + sx * 20} {c - 20} {c + sx * 20 + 9} {c - 8}",
                        sw=7)
        out += shape(f"M{c - 28} {c + 10} Q{c} {c + 46} {c + 28} {c + 10} Z", "#7a1f3d", 6)
    elif kind == 2:  # cool, with shades
        shades = poly_d([(c - 46, c - 18), (c + 46, c - 18), (c + 42, c - 2), (c + 24, c + 6),
                         (c + 8, c - 6), (c - 8, c - 6), (c - 24, c + 6), (c - 42, c - 2)])
        out += shape(shades, INK, 4) + gloss(c - 26, c - 10, 8, 3, opacity=0.5)
        out += line(f"M{c - 18} {c + 24} Q{c + 4} {c + 36} {c + 24} {c + 20}", sw=6)
    elif kind == 3:  # straining, sweating
        for sx in (-1, 1):
            out += line(f"M{c + sx * 30} {c - 20} L{c + sx * 14} {c - 10} L{c + sx * 30} {c}", sw=7)
        out += shape(rrect_d(c - 26, c + 12, 52, 22, 9), "#ffffff", 5)
        out += line(f"M{c - 20} {c + 23} H{c + 20}", sw=3)
        drop = smooth_d([(c + 48, c - 40), (c + 58, c - 18), (c + 48, c - 10), (c + 38, c - 18)],
                        tension=0.6)
        out += shape(drop, BLUE[2], 4)
    else:            # fired up: red cheeks and a shout
        out += path(ellipse_d(c, c - 20, 44, 22), fill=RED[0], opacity=0.45)
        for sx in (-1, 1):
            out += line(f"M{c + sx * 34} {c - 30} L{c + sx * 10} {c - 18}", sw=7)
            out += path(circle_d(c + sx * 20, c - 6, 6), fill=INK)
        out += shape(ellipse_d(c, c + 24, 16, 14), "#7a1f3d", 6)
        for x, y in ((c - 54, c - 52), (c + 54, c - 52)):
            out += line(f"M{x} {y} l{-8 if x < c else 8} -10", sw=6, color=ORANGE[0])
    return out


def portrait(who, size=200):
    """The head with rest eyes and mouth on a round plate: the roster's picture."""
    c = size / 2
    plate = circle_d(c, c, size * 0.46)
    color = {"andrew": ORANGE, "charlie": PINK, "ronald": TEAL}[who]
    out = shadow(plate, dy=8) + shape(plate, color[0], 7)
    out += path(ellipse_d(c, c - size * 0.22, size * 0.32, size * 0.14), fill=color[2], opacity=0.5)
    k = size * 0.66 / FW
    ew, eh, eyes_art = eyes(False)
    mw, mh, mouth_art = mouth(who, False)
    head = face(who)
    head += g(eyes_art, transform=translate(CX - ew / 2, EYES_Y - eh / 2 + 6))
    head += g(mouth_art, transform=translate(CX - mw / 2, MOUTH_Y - mh / 2))
    return out + g(head, transform=place(c - CX * k, c - CY * k + size * 0.03, k))


WHO = ["andrew", "charlie", "ronald"]


def build(reg):
    reg.section("Faces", "Lay the eyes and the mouth over the face: eyes centred 6 px below the "
                "face's centre, mouth 78 px below it (canvas units). Ronald wears Andrew's mouths.")
    for who in WHO:
        reg.add(f"face_{who}", FW, FH, f"{who.title()}'s head (`{who}Face`)", face(who))
    for state, effort in (("up", False), ("down", True)):
        w, h, art = eyes(effort)
        reg.add(f"eyes_{state}", w, h, f"eyes, {'effort' if effort else 'rest'} (`Eye{state.title()}`)",
                art)
    for who in ("andrew", "charlie"):
        for state, effort in (("up", False), ("down", True)):
            w, h, art = mouth(who, effort)
            reg.add(f"mouth_{who}_{state}", w, h,
                    f"{who.title()}'s mouth, {'effort' if effort else 'rest'} "
                    f"(`{who.title()}Mouth{state.title()}`)", art)
    for who in WHO:
        reg.add(f"portrait_{who}", 200, 200, f"{who.title()} on a round plate: roster item, "
                "done panels", portrait(who))
    reg.section("Emoji", "Above the character every 3 s: `Emoji-1` and `Emoji-2` at rest, "
                "`Emoji-3` and `Emoji-4` while straining.")
    for kind in range(1, 5):
        reg.add(f"emoji_{kind}", 128, 128, f"emoji {kind} ({'rest' if kind < 3 else 'effort'})",
                emoji(kind))

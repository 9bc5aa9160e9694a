"""Torso (skin), tank top and shorts, drawn in the hip frame with y down.

The torso's shoulders are always wide enough to meet a tier-1 arm hung at the
shoulder joint, and never wider than a tier-7 arm's shoulder cap covers.
"""
from .svg import smooth_d, mirror_x, ellipse_d, poly_d, path, g
from .style import shape, line, SKIN, SKIN_LINE, CLOTH
from . import rig


def _widths(gr):
    return dict(n=30 + 13 * gr, s=114 + 48 * gr, c=110 + 52 * gr, l=100 + 44 * gr,
                w=80 + 16 * gr, h=84 + 12 * gr)


def torso_outline(gr):
    k = _widths(gr)
    top = -rig.NECK_TOP
    right = [(k["n"] * 0.7, top - 6), (k["n"], top + 4), (k["n"] * 1.05, -240),
             (70 + 32 * gr, -228), (k["s"] * 0.93, -222), (k["s"], -204), (k["c"], -174),
             (k["l"], -120), (k["w"], -50), (k["h"], 8), (k["h"] * 0.98, 36), (k["h"] * 0.6, 42)]
    left = mirror_x(list(reversed(right)))
    return smooth_d(right + [(0, 44)] + left + [(0, top - 8)])


def torso_body(gr):
    """The skin of the torso: neck, shoulders and the chest the tank top leaves bare."""
    k = _widths(gr)
    out = shape(torso_outline(gr), SKIN[0])
    n = k["n"]
    for sx in (-1, 1):  # neck cords and collarbones
        out += line(f"M{sx * n * 0.55:.1f} -252 Q{sx * n * 0.3:.1f} -236 {sx * 10:.1f} -222",
                    sw=3.5, color=SKIN_LINE)
        out += line(f"M{sx * 16:.1f} -216 Q{sx * (40 + 20 * gr):.1f} -224 {sx * (70 + 30 * gr):.1f} "
                    f"-218", sw=3.5, color=SKIN_LINE)
        out += line(f"M{sx * 6:.1f} -176 Q{sx * k['c'] * 0.35:.1f} {-160 + 6 * gr:.1f} "
                    f"{sx * k['c'] * 0.7:.1f} -186", sw=4, color=SKIN_LINE)
    out += path(ellipse_d(-k["s"] * 0.55, -206, k["s"] * 0.25, 10), fill=SKIN[2], opacity=0.7)
    return out


def tank_outline(gr):
    k = _widths(gr)
    nk = k["n"] * 1.15 + 4
    sx = nk + 26 + 10 * gr
    right = [(nk * 0.7, -212 + 6 * gr), (nk, -236), (sx, -236), (sx + 8, -206),
             (k["c"] * 0.84, -162), (k["l"] + 3, -112), (k["w"] + 5, -50), (k["h"] + 5, 8),
             (k["h"] + 6, 38), (k["h"] * 0.5, 47)]
    left = mirror_x(list(reversed(right)))
    return smooth_d([(0, -202 + 6 * gr)] + right + [(0, 48)] + left, tension=0.85)


def tank_top(gr):
    """The tank top, white and light grey so the outfit tint colours it."""
    k = _widths(gr)
    out = shape(tank_outline(gr), CLOTH[0])
    out += path(smooth_d([(k["c"] * 0.8 - 14, -150), (k["l"] - 6, -110), (k["w"] - 2, -50),
                          (k["h"] - 2, 8), (k["h"] - 4, 30), (k["h"] * 0.75, 32),
                          (k["w"] * 0.78, -20), (k["l"] * 0.78, -104)], tension=0.8),
                fill=CLOTH[1], opacity=0.7)
    depth = 6 + 16 * gr
    for sx in (-1, 1):  # the chest pushes the cloth out
        out += line(f"M{sx * k['c'] * 0.66:.1f} {-150 + depth * 0.2:.1f} Q{sx * k['c'] * 0.3:.1f} "
                    f"{-132 + depth:.1f} {sx * 6:.1f} {-150 + depth * 0.5:.1f}", sw=4,
                    color=CLOTH[1])
    if gr > 0.3:  # abs under the cloth
        out += line(f"M0 {-112 + depth:.1f} V-20", sw=3.5, color=CLOTH[1])
        for y in (-80, -50):
            out += line(f"M-24 {y + depth * 0.5:.1f} Q0 {y + 8 + depth * 0.5:.1f} 24 "
                        f"{y + depth * 0.5:.1f}", sw=3, color=CLOTH[1])
    out += line(f"M{-(k['h'] + 2):.1f} 30 Q0 40 {k['h'] + 2:.1f} 30", sw=4, color=CLOTH[1])
    bolt = poly_d([(-2, -186), (-14, -168), (-4, -168), (-8, -154), (8, -174), (-2, -174),
                   (4, -186)])
    return out + path(bolt, fill=CLOTH[1])


def shorts_leg(mirror=False):
    """One leg of the shorts; it hangs from the hip joint and turns with the thigh.

    Baggy enough for a tier-7 thigh; its top hides under the tank top's hem.
    """
    pts = [(-60, -62), (50, -62), (60, -20), (58, 40), (60, 96), (14, 106), (-36, 104),
           (-66, 94), (-70, 40), (-70, -16)]
    out = shape(smooth_d(pts, tension=0.6), CLOTH[0])
    out += path(smooth_d([(36, -30), (52, -20), (50, 90), (20, 96), (30, 40)], tension=0.6),
                fill=CLOTH[1], opacity=0.7)
    out += line("M-62 82 Q-4 96 56 84", sw=4, color=CLOTH[1])
    return g(out, transform="scale(-1 1)") if mirror else out


# ------------------------------------------------------------------ side view
# The biking and walking characters are seen from the side, chest to the right
# (+x, the way the walking toes point). Same picture frame as the front view:
# the hip centre is the origin, the neck top NECK_TOP above it; the shoulder
# joint sits near the middle line (rig.SIDE_SHOULDER), where the arm's round
# cap covers the armhole.


def _side(gr):
    """Front (chest) and back edges of the side-view torso, top to bottom."""
    top = -rig.NECK_TOP
    front = [(22, top), (22, -240), (28, -222), (46 + 28 * gr, -198), (62 + 42 * gr, -156),
             (56 + 28 * gr, -118), (48 + 5 * gr, -64), (50 + 3 * gr, -10), (46, 34)]
    back = [(-20, top), (-22 - 2 * gr, -240), (-40 - 14 * gr, -224), (-56 - 22 * gr, -192),
            (-56 - 16 * gr, -140), (-44 - 6 * gr, -80), (-58 - 8 * gr, -20), (-54 - 6 * gr, 32)]
    return front, back


def side_outline(gr):
    front, back = _side(gr)
    return smooth_d([(0, -rig.NECK_TOP - 8)] + front + [(0, 44)] + list(reversed(back)))


def side_body(gr):
    """The skin of the side-view torso: neck, shoulder and the chest above the tank top."""
    out = shape(side_outline(gr), SKIN[0])
    out += line("M-8 -256 Q4 -240 20 -226", sw=3.5, color=SKIN_LINE)   # neck cord
    out += line(f"M14 -214 Q{30 + 12 * gr:.1f} -212 {44 + 20 * gr:.1f} -200", sw=3.5, color=SKIN_LINE)
    out += path(ellipse_d(-30 - 8 * gr, -214, 16 + 6 * gr, 8), fill=SKIN[2], opacity=0.7)
    return out


ARMHOLE = (4, -192)   # the tank top's armhole centre, in the picture's hip frame (y down)


def side_tank_outline(gr):
    front, back = _side(gr)
    top = [(-16, -242), (12, -244), (24, -226)]
    chest = [(x + 5, y) for x, y in front[3:]]
    chest[-1] = (chest[-1][0], 38)
    rear = [(x - 5, y) for x, y in back[3:]]
    rear[-1] = (rear[-1][0], 38)
    return smooth_d(top + chest + [(0, 48)] + list(reversed(rear)) + [(-36 - 10 * gr, -222)], tension=0.85)


def side_tank_top(gr):
    """The side-view tank top, white and light grey like the front one; the
    armhole is cut out (even-odd), so the skin shows through it."""
    hole = ellipse_d(ARMHOLE[0], ARMHOLE[1], 24 + 10 * gr, 40 + 4 * gr)
    out = shape(side_tank_outline(gr) + " " + hole, CLOTH[0], fill_rule="evenodd")
    front, back = _side(gr)
    # Shade along the back, and the folds where the chest and belly push the cloth.
    out += path(smooth_d([(back[4][0] + 4, -140), (back[5][0] + 6, -80), (back[6][0] + 4, -20),
                          (back[7][0] + 6, 28), (back[7][0] + 22, 30), (back[6][0] + 20, -24),
                          (back[5][0] + 18, -84), (back[4][0] + 18, -140)], tension=0.8),
                fill=CLOTH[1], opacity=0.7)
    out += line(f"M{front[4][0] - 4:.1f} -142 Q{front[4][0] - 18:.1f} -126 {front[5][0] - 10:.1f} -112",
                sw=4, color=CLOTH[1])
    if gr > 0.3:  # the abs' edge under the cloth
        out += line(f"M{front[6][0] - 6:.1f} -96 Q{front[6][0] - 12:.1f} -60 {front[7][0] - 8:.1f} -24",
                    sw=3.5, color=CLOTH[1])
    out += line(f"M{back[7][0] - 2:.1f} 30 Q0 40 {front[8][0] + 5:.1f} 30", sw=4, color=CLOTH[1])
    return out

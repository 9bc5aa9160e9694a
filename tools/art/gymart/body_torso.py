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

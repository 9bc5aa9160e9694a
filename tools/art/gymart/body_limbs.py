"""Arm and leg segments, drawn hanging from their top joint at (0, 0), y down.

A limb is a profile: half-widths on its outer and inner side at stations down
its length, closed by round caps at both joints. Muscle grows with `gr` (0 at
tier 1, 1 at tier 7); the segment length never changes.
"""
from .svg import smooth_d, arc_points, rrect_d, ellipse_d, path, g
from .style import shape, line, SKIN, SKIN_LINE, BLUE, PINK, WHITE, TEAL

FAR_SKIN = ("#d99a72", "#b9754e", "#ebb794")  # the far leg of a side view, in shade


def profile(length, top_r, bottom_r, stations):
    """Closed outline through round caps and (y, outer, inner) stations.

    `outer` is the half-width on the -x side, `inner` on the +x side.
    """
    pts = arc_points(0, 0, top_r, 200, 340, steps=4)
    pts += [(inner, y) for y, outer, inner in stations]
    pts += arc_points(0, length, bottom_r, 20, 160, steps=4)
    pts += [(-outer, y) for y, outer, inner in reversed(stations)]
    return smooth_d(pts)


def streak(points, width, color, opacity):
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    return path(smooth_d(points, closed=False), fill="none", stroke=color, stroke_width=width,
                stroke_linecap="round", opacity=opacity) if len(points) > 2 else path(
        d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round", opacity=opacity)


def mirrored(body, mirror):
    return g(body, transform="scale(-1 1)") if mirror else body


def upper_arm(gr, mirror=False, skin=SKIN):
    L = 135.0
    rd, B, T, E = 28 + 26 * gr, 24 + 31 * gr, 21 + 17 * gr, 18 + 9 * gr
    d = profile(L, rd, E, [(0.22 * L, rd * 0.96, rd * 0.86), (0.42 * L, B, T),
                           (0.64 * L, B * 0.9, T * 0.92), (0.88 * L, E * 1.08, E)])
    out = shape(d, skin[0])
    out += streak([(-rd * 0.5, -rd * 0.35), (-B * 0.62, 0.3 * L), (-B * 0.55, 0.62 * L)],
                  B * 0.26, skin[2], 0.8)
    out += streak([(T * 0.55, 0.25 * L), (T * 0.62, 0.6 * L), (E * 0.5, 0.86 * L)],
                  T * 0.28, skin[1], 0.55)
    out += line(f"M{-rd * 0.95:.1f} {0.34 * L:.1f} Q{-rd * 0.1:.1f} {0.3 * L:.1f} "
                f"{rd * 0.45:.1f} {0.1 * L:.1f}", sw=4, color=SKIN_LINE)
    if gr > 0.15:  # the biceps' edge shows from tier 2 on
        out += line(f"M{-B * 0.1:.1f} {0.42 * L:.1f} Q{B * 0.22:.1f} {0.6 * L:.1f} "
                    f"{-B * 0.15:.1f} {0.8 * L:.1f}", sw=3.5, color=SKIN_LINE)
    if gr > 0.6:  # a vein on the big arms
        out += line(f"M{-B * 0.5:.1f} {0.5 * L:.1f} Q{-B * 0.3:.1f} {0.66 * L:.1f} "
                    f"{-B * 0.45:.1f} {0.8 * L:.1f}", sw=3, color=SKIN_LINE)
    return mirrored(out, mirror)


def fist(cx, cy, gr, skin, grip):
    """A closed fist; `grip` draws it turned (thumb on top) for holding handlebars."""
    fw, fh = 25 + 9 * gr, 27 + 6 * gr
    d = rrect_d(cx - fw, cy - fh, 2 * fw, 2 * fh, fw * 0.8)
    out = shape(d, skin[0])
    if grip:
        for i in (-1, 0, 1):
            out += line(f"M{cx + fw * 0.15:.1f} {cy + i * fh * 0.45:.1f} h{fw * 0.8:.1f}", sw=3.5,
                        color=SKIN_LINE)
        out += shape(ellipse_d(cx - fw * 0.35, cy - fh * 0.7, fw * 0.55, fh * 0.3), skin[0], 4)
    else:
        for i in (-1, 0, 1):
            out += line(f"M{cx + i * fw * 0.45:.1f} {cy + fh * 0.05:.1f} v{fh * 0.8:.1f}", sw=3.5,
                        color=SKIN_LINE)
        out += shape(ellipse_d(cx + fw * 0.55, cy - fh * 0.1, fw * 0.42, fh * 0.55), skin[0], 4)
    return out + path(ellipse_d(cx - fw * 0.4, cy - fh * 0.5, fw * 0.3, fh * 0.2),
                      fill=skin[2], opacity=0.8)


def forearm(gr, mirror=False, grip=False, skin=SKIN):
    L = 120.0
    E = 19 + 10 * gr
    d = profile(L, E, 14 + 5 * gr, [(0.25 * L, 23 + 23 * gr, 20 + 14 * gr),
                                    (0.7 * L, 16 + 8 * gr, 15 + 6 * gr), (0.95 * L, 14 + 5 * gr,
                                                                          14 + 5 * gr)])
    out = shape(d, skin[0])
    out += streak([(-E * 0.5, 0.05 * L), (-(23 + 23 * gr) * 0.6, 0.3 * L), (-8, 0.8 * L)],
                  9 + 6 * gr, skin[2], 0.8)
    if gr > 0.3:
        out += line(f"M{-(20 + 20 * gr) * 0.5:.1f} {0.2 * L:.1f} Q0 {0.45 * L:.1f} "
                    f"{4:.1f} {0.75 * L:.1f}", sw=3.5, color=SKIN_LINE)
    out += fist(0, L + 26, gr, skin, grip)
    return mirrored(out, mirror)


def thigh(gr, mirror=False, side_view=False, skin=SKIN):
    L = 165.0
    top = 36 + 34 * gr
    if side_view:   # quads in front (+x), hamstrings behind
        st = [(0.3 * L, 34 + 30 * gr, 38 + 36 * gr), (0.65 * L, 30 + 22 * gr, 33 + 30 * gr),
              (0.9 * L, 25 + 10 * gr, 27 + 14 * gr)]
    else:
        st = [(0.3 * L, 36 + 36 * gr, 33 + 30 * gr), (0.65 * L, 30 + 26 * gr, 32 + 30 * gr),
              (0.88 * L, 25 + 12 * gr, 27 + 18 * gr)]
    d = profile(L, top, 26 + 10 * gr, st)
    out = shape(d, skin[0])
    out += streak([(-top * 0.45, 0.1 * L), (-(36 + 36 * gr) * 0.55, 0.4 * L), (-18, 0.85 * L)],
                  12 + 10 * gr, skin[2], 0.7)
    out += streak([(top * 0.55, 0.2 * L), ((32 + 30 * gr) * 0.6, 0.6 * L)], 10 + 8 * gr, skin[1],
                  0.5)
    if gr > 0.15:
        out += line(f"M{-top * 0.3:.1f} {0.3 * L:.1f} Q{top * 0.05:.1f} {0.62 * L:.1f} "
                    f"{(27 + 18 * gr) * 0.3:.1f} {0.86 * L:.1f}", sw=4, color=SKIN_LINE)
    if gr > 0.45:  # the teardrop above the knee
        out += line(f"M{(32 + 30 * gr) * 0.85:.1f} {0.6 * L:.1f} Q{(32 + 30 * gr) * 0.2:.1f} "
                    f"{0.82 * L:.1f} {(27 + 18 * gr) * 0.75:.1f} {0.96 * L:.1f}", sw=3.5,
                    color=SKIN_LINE)
    out += line(f"M-10 {L - 4:.1f} Q0 {L + 9:.1f} 10 {L - 4:.1f}", sw=3.5, color=SKIN_LINE)
    return mirrored(out, mirror)


def sock_band(y0, y1, half0, half1, stripe):
    pts = [(-half0, y0), (half0, y0), (half1, y1), (-half1, y1)]
    d = smooth_d(pts, tension=0.2)
    out = shape(d, WHITE[0], 5)
    return out + line(f"M{-half0 * 0.95:.1f} {y0 + 9:.1f} L{half0 * 0.95:.1f} {y0 + 9:.1f}",
                      sw=6, color=stripe)


def shin(gr, mirror=False, side_view=False, skin=SKIN, stripe=BLUE[0]):
    L = 160.0
    if side_view:   # the calf swells behind (-x)
        st = [(0.28 * L, 36 + 30 * gr, 26 + 12 * gr), (0.6 * L, 24 + 14 * gr, 21 + 8 * gr),
              (0.88 * L, 16 + 5 * gr, 16 + 5 * gr)]
    else:
        st = [(0.28 * L, 30 + 24 * gr, 31 + 26 * gr), (0.6 * L, 22 + 12 * gr, 22 + 12 * gr),
              (0.88 * L, 16 + 5 * gr, 16 + 5 * gr)]
    d = profile(L, 25 + 10 * gr, 16 + 5 * gr, st)
    out = shape(d, skin[0])
    out += streak([(-12, 0.05 * L), (-st[0][1] * 0.55, 0.3 * L), (-10, 0.7 * L)], 10 + 8 * gr,
                  skin[2], 0.7)
    if gr > 0.15:
        x = -st[0][1] * 0.55 if side_view else st[0][2] * 0.55
        out += line(f"M{x:.1f} {0.12 * L:.1f} Q{x * 0.4:.1f} {0.36 * L:.1f} {x * 0.9:.1f} "
                    f"{0.56 * L:.1f}", sw=3.5, color=SKIN_LINE)
    out += sock_band(0.76 * L, L + 22, 18 + 6 * gr, 17 + 5 * gr, stripe)
    return mirrored(out, mirror)


SHOE = TEAL
SHOE_WALK = TEAL  # one pair of shoes on every station


def foot_front(gr):
    """A sneaker seen from the front: reads well both standing and on pedals."""
    k = 0.94 + 0.12 * gr
    sole = rrect_d(-50 * k, 52 * k, 100 * k, 20 * k, 10 * k)
    upper = smooth_d([(-22 * k, 2), (22 * k, 2), (46 * k, 40 * k), (44 * k, 62 * k),
                      (-44 * k, 62 * k), (-46 * k, 40 * k)], tension=0.7)
    out = shape(upper, SHOE[0]) + shape(sole, WHITE[0], 6)
    out += shape(smooth_d([(-16 * k, 6), (16 * k, 6), (14 * k, 40 * k), (-14 * k, 40 * k)],
                          tension=0.5), WHITE[0], 4)
    for i in range(3):
        y = (14 + i * 9) * k
        out += line(f"M{-12 * k:.1f} {y:.1f} L{12 * k:.1f} {y + 3:.1f}", sw=3.5)
    return out + path(ellipse_d(-30 * k, 40 * k, 8 * k, 10 * k), fill=SHOE[2], opacity=0.7)


def foot_side(gr, colors=SHOE_WALK):
    """A sneaker seen from the side, toe pointing right."""
    k = 0.94 + 0.12 * gr
    upper = smooth_d([(-22 * k, 0), (18 * k, 4), (40 * k, 26 * k), (70 * k, 38 * k),
                      (72 * k, 56 * k), (-30 * k, 56 * k), (-32 * k, 24 * k)], tension=0.6)
    sole = rrect_d(-34 * k, 50 * k, 110 * k, 18 * k, 9 * k)
    out = shape(upper, colors[0]) + shape(sole, WHITE[0], 6)
    out += line(f"M{-8 * k:.1f} {40 * k:.1f} Q{20 * k:.1f} {22 * k:.1f} {44 * k:.1f} "
                f"{44 * k:.1f}", sw=6, color=WHITE[0])
    for i in range(3):
        x = (8 + i * 10) * k
        out += line(f"M{x:.1f} {(12 + i * 6) * k:.1f} l{6 * k:.1f} {-6 * k:.1f}", sw=3.5)
    return out + path(ellipse_d(52 * k, 40 * k, 8 * k, 5 * k), fill=colors[2], opacity=0.8)
SHOE_WALK_FAR = ("#17b3a5", "#0b7a70", "#7fe3d8")  # the far shoe, a shade darker

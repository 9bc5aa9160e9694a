"""The character's coordinate frame, defined once; every body picture derives from it.

The frame is the hip frame: origin at the centre of the pelvis, in canvas units
at scale 1, y up (as the engine places objects). Limb pictures are drawn
hanging straight down from their top joint, so a scene rotates a limb about
that joint; a limb's size is the same in all seven tiers, so a tier change
keeps every joint where it was.
"""
import math

TIERS = range(1, 8)


def growth(tier):
    """0.0 at tier 1 (a beginner) to 1.0 at tier 7 (a champion)."""
    return (tier - 1) / 6.0


class Segment:
    """A limb picture: width x height, the top joint at (width/2, top) in picture
    coordinates (y down), the bottom joint `length` below it."""

    def __init__(self, name, width, height, top, length):
        self.name, self.width, self.height, self.top, self.length = name, width, height, top, length

    @property
    def centre_offset(self):
        """Distance from the top joint to the picture centre, along the limb."""
        return self.height / 2 - self.top

    def joint_in_picture(self):
        return (self.width / 2, self.top)


UPPER_ARM = Segment("upper_arm", 150, 250, 62, 135)
FOREARM = Segment("forearm", 130, 250, 44, 120)
THIGH = Segment("thigh", 170, 290, 72, 165)
SHIN = Segment("shin", 136, 250, 50, 160)
FOOT = Segment("foot", 160, 110, 30, 0)
SHORTS = Segment("shorts", 210, 190, 66, 0)   # pivots at the hip joint with its thigh

# Torso picture: 360 x 330, the hip centre at (180, 284) in picture coordinates.
TORSO_W, TORSO_H = 360, 330
TORSO_HIP = (180, 284)
NECK_TOP = 262          # neck top above the hip centre
SHOULDER = (135, 215)   # shoulder joints at (+-135, 215) in the hip frame
HIP = (48, 0)           # hip joints at (+-48, 0)
SIDE_SHOULDER = (4, 206)  # the side-on torso's shoulder joint, over its armhole
FACE_W, FACE_H = 250, 270
FACE_CENTRE = (0, 378)  # the head's picture centre in the hip frame
EYES_AT = (0, 372)      # eyes and mouth pictures' centres in the hip frame
MOUTH_AT = (0, 300)


def torso_centre():
    """Torso picture centre in the hip frame (y up)."""
    return (TORSO_W / 2 - TORSO_HIP[0], TORSO_HIP[1] - TORSO_H / 2)


def limb_direction(deg):
    """Unit vector of a limb rotated `deg` counter-clockwise from hanging down (y up)."""
    a = math.radians(deg)
    return (math.sin(a), -math.cos(a))


def place_segment(seg, joint, deg, squash=1.0):
    """Centre of a segment picture hung at `joint` and rotated by `deg`, and the
    position of its bottom joint (both in the hip frame, y up). `squash` scales the
    picture along the limb."""
    dx, dy = limb_direction(deg)
    centre = (joint[0] + dx * seg.centre_offset * squash, joint[1] + dy * seg.centre_offset * squash)
    end = (joint[0] + dx * seg.length * squash, joint[1] + dy * seg.length * squash)
    return centre, end


def two_link_ik(root, target, l1, l2, bend_sign=1):
    """Angles (deg, counter-clockwise from hanging down) of a two-segment limb
    reaching from root to target; bend_sign picks the side the middle joint goes."""
    dx, dy = target[0] - root[0], target[1] - root[1]
    d = min(math.hypot(dx, dy), l1 + l2 - 1e-6)
    base = math.degrees(math.atan2(dx, -dy))  # same convention as limb_direction
    cos_inner = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    inner = math.degrees(math.acos(max(-1.0, min(1.0, cos_inner))))
    a1 = base + bend_sign * inner
    mid = (root[0] + limb_direction(a1)[0] * l1, root[1] + limb_direction(a1)[1] * l1)
    a2 = math.degrees(math.atan2(target[0] - mid[0], -(target[1] - mid[1])))
    return a1, a2

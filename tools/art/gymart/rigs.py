"""The four station rigs: where every picture of a character and its machine goes.

Positions are picture centres in the hip frame (canvas units, y up, origin at
the pelvis centre); rotations are degrees counter-clockwise. Each limb hangs
from the end of the one before it, so the poses come out of the joint angles.
"""
import math

from . import rig

MACHINE_Z = "machine"


class Layout:
    def __init__(self):
        self.parts = []

    def add(self, name, picture, centre, deg=0.0, joint=None, tint=None, scale=(1.0, 1.0)):
        tiered = "_t1_" in picture
        entry = {"name": name, "picture": picture, "at": [round(centre[0], 1), round(centre[1], 1)],
                 "rotation": round(deg, 1)}
        if tuple(scale) != (1.0, 1.0):
            entry["scale"] = [round(scale[0], 3), round(scale[1], 3)]
        if joint is not None:
            entry["joint"] = [round(joint[0], 1), round(joint[1], 1)]
        if tiered:
            entry["tiered"] = True
        if tint:
            entry["tint"] = tint
        self.parts.append(entry)

    def limb(self, name, picture, seg, joint, deg, tint=None, squash=1.0):
        """A limb hung at `joint`; `squash` shortens it along its length, for a limb
        that points at the viewer."""
        centre, end = rig.place_segment(seg, joint, deg, squash)
        self.add(name, picture, centre, deg, joint, tint=tint, scale=(1.0, squash))
        return end

    def fixed(self, name, picture, centre, deg=0.0, tint=None, scale=(1.0, 1.0)):
        self.add(name, picture, centre, deg, tint=tint, scale=scale)


FAR = [0.78, 0.78, 0.86]   # tint for the far limbs of a side view


def along(point, deg, dist):
    dx, dy = rig.limb_direction(deg)
    return (point[0] + dx * dist, point[1] + dy * dist)


def turn(point, deg):
    """`point` turned `deg` counter-clockwise about the hip centre."""
    a = math.radians(deg)
    return (point[0] * math.cos(a) - point[1] * math.sin(a), point[0] * math.sin(a) + point[1] * math.cos(a))


def torso(lay, lean=0.0, side=False):
    """The torso, turned `lean` degrees about the hip centre; `side` draws it seen
    from the side, chest to the right."""
    tc = turn(rig.torso_centre(), lean)
    kind = "torso_side" if side else "torso"
    lay.fixed("body", f"{kind}_t1_body", tc, lean)
    lay.fixed("shirt", f"{kind}_t1_shirt", tc, lean)


def head(lay, who="andrew", mouth="up", lean=0.0):
    lay.fixed("face", f"face_{who}", turn(rig.FACE_CENTRE, lean), lean)
    lay.fixed("eyes", f"eyes_{mouth}", turn(rig.EYES_AT, lean), lean)
    lay.fixed("mouth", f"mouth_{'charlie' if who == 'charlie' else 'andrew'}_{mouth}",
              turn(rig.MOUTH_AT, lean), lean)


def upper_arm(lay, side, shoulder, upper_deg, tint=None):
    """The upper arm alone; returns the elbow."""
    return lay.limb(f"upper_{side}", f"arms_t1_upper_{side}", rig.UPPER_ARM, shoulder, upper_deg, tint)


def forearm(lay, side, elbow, fore_deg, fore="arms", tint=None):
    lay.limb(f"fore_{side}", f"{fore}_t1_fore_{side}", rig.FOREARM, elbow, fore_deg, tint)


def arm(lay, side, shoulder, upper_deg, fore_deg, fore="arms", tint=None, hold=None):
    elbow = upper_arm(lay, side, shoulder, upper_deg, tint)
    if hold:  # the held thing goes behind the fist
        picture, extra = hold
        lay.fixed(f"held_{side}", picture, along(elbow, fore_deg, rig.FOREARM.length + 26),
                  fore_deg + extra)
    lay.limb(f"fore_{side}", f"{fore}_t1_fore_{side}", rig.FOREARM, elbow, fore_deg, tint)


def leg(lay, side, hip, thigh_deg, shin_deg, family="legs", tint=None, shorts=None, thigh_squash=1.0,
        shorts_squash=None):
    """A leg hung at `hip`. A seated leg seen from the front points its thigh at the
    viewer: `thigh_squash` shortens the thigh and `shorts_squash` its shorts leg."""
    thigh, shin, foot = (f"{part}_{side}" for part in ("thigh", "shin", "foot"))
    knee = rig.place_segment(rig.THIGH, hip, thigh_deg, thigh_squash)[1]
    ankle = rig.place_segment(rig.SHIN, knee, shin_deg)[1]
    # The shin goes first so the thigh's round knee lies over it.
    lay.limb(shin, f"{family}_t1_{shin}", rig.SHIN, knee, shin_deg, tint)
    lay.limb(foot, f"{family}_t1_{foot}", rig.FOOT, ankle, 0.0, tint)
    lay.limb(thigh, f"{family}_t1_{thigh}", rig.THIGH, hip, thigh_deg, tint, thigh_squash)
    if shorts:
        lay.limb(f"shorts_{shorts}", f"shorts_{shorts}", rig.SHORTS, hip, thigh_deg, tint,
                 shorts_squash if shorts_squash is not None else thigh_squash)
    return ankle


SHOULDER_L = (-rig.SHOULDER[0], rig.SHOULDER[1])
SHOULDER_R = rig.SHOULDER
HIP_L = (-rig.HIP[0], rig.HIP[1])
HIP_R = rig.HIP


def dumbbell(effort):
    lay = Layout()
    lay.fixed("floor_shadow", "floor_shadow", (0, -400))
    leg(lay, "l", HIP_L, -4, 1, shorts="l")
    leg(lay, "r", HIP_R, 4, -1, shorts="r")
    torso(lay)
    fore = (-150, 150) if effort else (-6, 6)
    up = (-14, 14) if effort else (-8, 8)
    arm(lay, "l", SHOULDER_L, up[0], fore[0], hold=("dumbbell_0", 0))
    arm(lay, "r", SHOULDER_R, up[1], fore[1], hold=("dumbbell_0", 0))
    head(lay, mouth="down" if effort else "up")
    return lay


# Pull-down machine frame, in the hip frame.
PULL_MACHINE_AT = (0, 180)
PULL_SEAT_AT = (0, -150)
PULL_WEIGHT_AT = (-368, -150)


# Seated on the pull-down: the thighs point at the viewer, knees a little apart, the
# shins straight down to the feet on the frame's base.
PULL_THIGH_DEG, PULL_SHIN_DEG = 20, 3
PULL_THIGH_SQUASH, PULL_SHORTS_SQUASH = 0.42, 0.6


def pulldown(effort):
    lay = Layout()
    lay.fixed("machine", "pulldown_1", PULL_MACHINE_AT)
    lay.fixed("weight", "pulldown_weight", (PULL_WEIGHT_AT[0], PULL_WEIGHT_AT[1] + (70 if effort else 0)))
    left, right = ((-95, -175), (95, 175)) if effort else ((-140, -165), (140, 165))
    elbow_l = rig.place_segment(rig.UPPER_ARM, SHOULDER_L, left[0])[1]
    fist = along(elbow_l, left[1], rig.FOREARM.length + 26)
    lay.fixed("seat", "pulldown_1_seat", PULL_SEAT_AT)
    for side, hip, sx in (("l", HIP_L, -1), ("r", HIP_R, 1)):
        leg(lay, side, hip, sx * PULL_THIGH_DEG, sx * PULL_SHIN_DEG, shorts=side,
            thigh_squash=PULL_THIGH_SQUASH, shorts_squash=PULL_SHORTS_SQUASH)
    torso(lay)
    elbows = {"l": upper_arm(lay, "l", SHOULDER_L, left[0]), "r": upper_arm(lay, "r", SHOULDER_R, right[0])}
    head(lay, mouth="down" if effort else "up")
    # The bar passes in front of the face; the fists close over it.
    lay.fixed("handle", "pulldown_1_handle", (0, fist[1] + 8))
    forearm(lay, "l", elbows["l"], left[1])
    forearm(lay, "r", elbows["r"], right[1])
    return lay


# The bike hangs under the torso picture at (111.5881, -416) from the torso's
# centre, as the game places it; its crank is 20 above its centre.
BIKE_AT = (rig.torso_centre()[0] + 111.5881, rig.torso_centre()[1] - 416)
CRANK = (BIKE_AT[0], BIKE_AT[1] + 20)
PEDAL_R = 55
BIKE_HIP = (14, 0)
BIKE_WHEEL = (130, -10)   # flywheel centre from the bike centre
HANDLEBAR = (BIKE_AT[0] + 178, BIKE_AT[1] + 388)
ANKLE_ABOVE_PEDAL = 46


def bike_leg_angles(phase_deg):
    pedal = (CRANK[0] + PEDAL_R * math.cos(math.radians(phase_deg)),
             CRANK[1] + PEDAL_R * math.sin(math.radians(phase_deg)))
    ankle = (pedal[0], pedal[1] + ANKLE_ABOVE_PEDAL)
    return rig.two_link_ik(BIKE_HIP, ankle, rig.THIGH.length, rig.SHIN.length, bend_sign=1)


# The rider leans into the handlebar, seen from the side: both shoulders at the
# side-on torso's shoulder joint, the far one a little behind so its arm shows.
BIKE_LEAN = -8
SIDE_SHOULDER_NEAR = rig.SIDE_SHOULDER
SIDE_SHOULDER_FAR = (rig.SIDE_SHOULDER[0] - 12, rig.SIDE_SHOULDER[1] + 6)
BIKE_GRIP_FAR = (HANDLEBAR[0] + 16, HANDLEBAR[1] + 16)


def biking(phase=None):
    lay = Layout()
    effort = phase is not None
    phase = phase or 0.0
    far_shoulder = turn(SIDE_SHOULDER_FAR, BIKE_LEAN)
    a1, a2 = rig.two_link_ik(far_shoulder, BIKE_GRIP_FAR, rig.UPPER_ARM.length,
                             rig.FOREARM.length + 26, bend_sign=-1)
    arm(lay, "l", far_shoulder, a1, a2, fore="bikearms", tint=FAR)
    t1, t2 = bike_leg_angles(phase + 180)
    leg(lay, "l", BIKE_HIP, t1, t2, tint=FAR, shorts="l")
    lay.fixed("bike", "bike_1", BIKE_AT)
    lay.fixed("bike_wheel", "bike_1_wheel", (BIKE_AT[0] + BIKE_WHEEL[0], BIKE_AT[1] + BIKE_WHEEL[1]),
              -phase * 2)
    lay.fixed("bike_crank", "bike_crank", CRANK, -phase)
    t1, t2 = bike_leg_angles(phase)
    leg(lay, "r", BIKE_HIP, t1, t2, shorts="r")
    torso(lay, BIKE_LEAN, side=True)
    near_shoulder = turn(SIDE_SHOULDER_NEAR, BIKE_LEAN)
    a1, a2 = rig.two_link_ik(near_shoulder, HANDLEBAR, rig.UPPER_ARM.length,
                             rig.FOREARM.length + 26, bend_sign=-1)
    arm(lay, "r", near_shoulder, a1, a2, fore="bikearms")
    head(lay, mouth="down" if effort else "up", lean=BIKE_LEAN)
    return lay


TREADMILL_AT = (20, -212)
TREAD_HANDLE_AT = (150, -40)


STRIDE = 60        # how far an ankle travels in front of and behind the hip
LIFT = 40          # how high the swinging foot rises
ANKLE_GROUND = -318
SOLE_BELOW_ANKLE = 64


def walk_ankle(phase_deg):
    """The ankle's path: back along the belt, then lifted and swung forward."""
    a = math.radians(phase_deg)
    return (-STRIDE * math.cos(a), ANKLE_GROUND + LIFT * max(0.0, math.sin(a)))


def walking(phase=None):
    lay = Layout()
    if phase is None:   # standing: both feet under the hips, knees soft
        near = far = (0.0, ANKLE_GROUND)
        swing = 0.0
    else:
        near, far = walk_ankle(phase), walk_ankle(phase + 180)
        swing = 20 * math.cos(math.radians(phase))
    # Seen from the side, the arms swing from the side-on torso's shoulder, the far
    # one behind the body and against the near one's swing.
    arm(lay, "l", SIDE_SHOULDER_FAR, -swing, -swing + 25, tint=FAR)
    lay.fixed("treadmill", "treadmill_1", TREADMILL_AT)
    for side, ankle, shorts in (("far", far, "l"), ("near", near, "r")):
        t1, t2 = rig.two_link_ik((0, 0), ankle, rig.THIGH.length, rig.SHIN.length, bend_sign=1)
        leg(lay, side, (0, 0), t1, t2, family="walk", shorts=shorts)
    torso(lay, side=True)
    arm(lay, "r", SIDE_SHOULDER_NEAR, swing, swing + 25)
    lay.fixed("handle", "treadmill_1_handle", TREAD_HANDLE_AT)
    head(lay, mouth="up" if phase is None else "down")
    return lay


def flex(who="andrew"):
    """The home screen's hero: a double-biceps pose."""
    lay = Layout()
    leg(lay, "l", HIP_L, -8, 3, shorts="l")
    leg(lay, "r", HIP_R, 8, -3, shorts="r")
    torso(lay)
    arm(lay, "l", SHOULDER_L, -95, -172)
    arm(lay, "r", SHOULDER_R, 95, 172)
    head(lay, who=who)
    return lay


RIGS = {
    "dumbbell": (dumbbell, [("rest", False), ("effort", True)]),
    "pulldown": (pulldown, [("rest", False), ("effort", True)]),
    "biking": (biking, [("rest", None)] + [(f"pedal_{i}", i * 45.0) for i in range(8)]),
    "walking": (walking, [("rest", None)] + [(f"walk_{i}", i * 45.0) for i in range(8)]),
}


def all_layouts():
    out = {}
    for name, (make, poses) in RIGS.items():
        out[name] = {pose: make(arg).parts for pose, arg in poses}
    return out

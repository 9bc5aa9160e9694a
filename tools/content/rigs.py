"""The four station characters, built from rigs.json (written by tools/art), and their animation clips.

Rig parts turn about joints: each moving limb is a pivot object at its joint
holding its picture offset along the limb, so a clip keys only the pivot."""
import json, math
from common import *

import common
RIGS = json.load(open(common.OUT + "/tools/content/rigs.json"))["rigs"]
FAR = tint_of([0.78, 0.78, 0.86])
SHOULDER = (135, 215)
UPPER_LEN, UPPER_OFF = 135, 63     # shoulder to elbow; shoulder to the picture centre
FORE_OFF, FIST = 81, 146            # elbow to the forearm centre; elbow to the fist


def pose(name):
    return {p["name"]: p for p in RIGS[name]["parts"]}


def local_of(part):
    """The picture's offset from its joint, in the pivot's own (unrotated) frame."""
    return rotate(sub(part["at"], part["joint"]), -part["rotation"])


def direction(deg):
    a = math.radians(deg)
    return (math.sin(a), -math.cos(a))


def pivot(name, part, origin=(0, 0), *, img_name="Img", tint=None, thigh_offset=False, comment=None):
    """A limb pivot at its joint (relative to `origin`) holding its picture."""
    loc = local_of(part)
    t = tint if tint is not None else tint_of(part.get("tint"))
    if thigh_offset:
        # The thigh picture sits at y -194 inside an offset, so the tier update's
        # positions (x, -194) keep it hanging from the hip.
        inner = img(img_name, part["picture"], (0, -194), tint=t)
        kids = [obj("Offset", (loc[0], loc[1] + 194), children=[inner])]
    else:
        kids = [img(img_name, part["picture"], loc, tint=t)]
    return obj(name, sub(part["joint"], origin), rot=part["rotation"], children=kids, comment=comment)


def still(name, part, origin=(0, 0), tint=None, **kw):
    t = tint if tint is not None else tint_of(part.get("tint"))
    return img(name, part["picture"], sub(part["at"], origin), rot=part["rotation"], tint=t, **kw)


def keys_of(values, period, digits=2):
    n = len(values)
    out = [[r(period * k / n, 4)] + ([r(v, digits)] if not isinstance(v, (list, tuple)) else vec(v))
           for k, v in enumerate(values)]
    first = values[0]
    out.append([r(period, 4)] + ([r(first, digits)] if not isinstance(first, (list, tuple)) else vec(first)))
    return out


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def cycle_tracks(poses, parts, period, origin_of):
    """Position and rotation tracks of pivots over a loop of poses.
    parts: [(rig part name, track path)], origin_of(path) -> the pivot parent's origin."""
    tracks = []
    for name, path in parts:
        pos = [sub(p[name]["joint"], origin_of(path)) for p in poses]
        rot = [p[name]["rotation"] for p in poses]
        if max(abs(a[0] - pos[0][0]) + abs(a[1] - pos[0][1]) for a in pos) > 0.05:
            tracks.append(track(path, "position", keys_of(pos, period)))
        if max(abs(a - rot[0]) for a in rot) > 0.05:
            tracks.append(track(path, "rotation", keys_of(rot, period)))
    return tracks


# ------------------------------------------------------------------ biking
BIKE_NAMES = ["Cycle-%d" % n for n in range(1, 6)]
BIKE_PERIOD = 0.8


def biking_character(pos, scale):
    p = pose("biking_pedal_0")
    far_origin = (0, 0)  # CharacterBody at (0, 119) holds FarSide at (0, -119): the hip frame again
    far = obj("FarSide", (0, -119), comment="The far arm and leg, behind the bike", children=[
        pivot("UpperL", p["upper_l"], far_origin), pivot("ForeL", p["fore_l"], far_origin),
        pivot("ShinL", p["shin_l"], far_origin), pivot("FootL", p["foot_l"], far_origin),
        pivot("ThighL", p["thigh_l"], far_origin), pivot("ShortsL", p["shorts_l"], far_origin)])
    body_anchor = obj("CharacterBody", (0, 119), children=[far],
                      comment="Anchor at the torso picture's centre: the bike copies go here, after FarSide "
                              "and before the near leg. The torso images are Character/Body and Character/Shirt.")
    return obj("Character", pos, scale=scale, animator={"enabled": False},
               comment="Biking character (UiManager.Character); children 0, 1, 5, 6 and their first "
                       "children are the legs' slot numbers", children=[
        marker("2", [marker("4")]), marker("3", [marker("5")]),
        body_anchor,
        pivot("ShinR", p["shin_r"]), pivot("FootR", p["foot_r"]),
        marker("0"), marker("1"),
        pivot("ThighR", p["thigh_r"]), pivot("ShortsR", p["shorts_r"]),
        still("Body", p["body"]), still("Shirt", p["shirt"]),
        pivot("UpperR", p["upper_r"]), pivot("ForeR", p["fore_r"]),
        still("Face", p["face"]), still("Eyes", p["eyes"]), still("Mouth", p["mouth"])])


def biking_controller():
    poses = [pose("biking_pedal_%d" % k) for k in range(8)]
    parts = [("shin_l", "CharacterBody/FarSide/ShinL"), ("foot_l", "CharacterBody/FarSide/FootL"),
             ("thigh_l", "CharacterBody/FarSide/ThighL"), ("shorts_l", "CharacterBody/FarSide/ShortsL"),
             ("shin_r", "ShinR"), ("foot_r", "FootR"), ("thigh_r", "ThighR"), ("shorts_r", "ShortsR")]
    tracks = cycle_tracks(poses, parts, BIKE_PERIOD, lambda path: (0, 0))
    # The crank turns with the legs, whichever bike is placed.
    crank = [[0, 0], [r(BIKE_PERIOD), -360]]
    for b in BIKE_NAMES:
        tracks.append(track("CharacterBody/%s(Clone)/Crank" % b, "rotation", crank))
    return {"name": "Character", "clips": [{"name": "pedal", "length": BIKE_PERIOD, "loop": True, "tracks": tracks}]}


def bike_template(n):
    return img("Cycle-%d" % n, "bike_%d" % n, animator={"controller": "BikeWheel", "enabled": False},
               comment="Placed under CycleCanvas/SafeArea/Character/CharacterBody; the crank is turned "
                       "by the character's own clip so the feet stay on the pedals",
               children=[img("Wheel", "bike_%d_wheel" % n, (130, -10)), img("Crank", "bike_crank", (0, 20))])


def bike_wheel_controller():
    return {"name": "BikeWheel", "clips": [{"name": "spin", "length": BIKE_PERIOD / 2, "loop": True, "tracks": [
        track("Wheel", "rotation", [[0, 0], [r(BIKE_PERIOD / 2), -360]])]}]}


# ------------------------------------------------------------------ walking
WALK_PERIOD = 1.0
CYCLE_IMAGE = (20, 431)   # the treadmill copy sits 643 below it, at the treadmill's place (20, -212)


def walking_character(pos, scale):
    p = pose("walking_walk_0")
    cycle_image = obj("CycleImage", CYCLE_IMAGE, comment="The treadmill copies go here, after the far arm", children=[
        pivot("UpperL", p["upper_l"], CYCLE_IMAGE), pivot("ForeL", p["fore_l"], CYCLE_IMAGE)])
    return obj("CharacterRunningCycle", pos, scale=scale,
               animator={"controller": "CharacterWalking", "enabled": False},
               comment="Walking character (CycleRunningManager.CyclePlayer); children 1 and 2 and their "
                       "children are the walking legs' slot numbers", children=[
        cycle_image,
        marker("3", [marker("1"), marker("5")]), marker("2", [marker("0"), marker("4")]),
        pivot("ShinFar", p["shin_far"]), pivot("FootFar", p["foot_far"]),
        pivot("ThighFar", p["thigh_far"], thigh_offset=True), pivot("ShortsL", p["shorts_l"]),
        pivot("ShinNear", p["shin_near"]), pivot("FootNear", p["foot_near"]),
        pivot("ThighNear", p["thigh_near"], thigh_offset=True), pivot("ShortsR", p["shorts_r"]),
        still("Body", p["body"]), still("Shirt", p["shirt"]),
        pivot("UpperR", p["upper_r"]), pivot("ForeR", p["fore_r"]),
        still("Handle", p["handle"], comment="CycleRunningManager.CycleHendel: the treadmill's hand rail"),
        still("Face", p["face"]), still("Eyes", p["eyes"]), still("Mouth", p["mouth"])])


def walking_controller():
    poses = [pose("walking_walk_%d" % k) for k in range(8)]
    parts = [("upper_l", "CycleImage/UpperL"), ("fore_l", "CycleImage/ForeL"),
             ("shin_far", "ShinFar"), ("foot_far", "FootFar"), ("thigh_far", "ThighFar"), ("shorts_l", "ShortsL"),
             ("shin_near", "ShinNear"), ("foot_near", "FootNear"), ("thigh_near", "ThighNear"),
             ("shorts_r", "ShortsR"), ("upper_r", "UpperR"), ("fore_r", "ForeR")]
    tracks = cycle_tracks(poses, parts, WALK_PERIOD,
                          lambda path: CYCLE_IMAGE if path.startswith("CycleImage/") else (0, 0))
    return {"name": "CharacterWalking", "clips": [{"name": "walk", "length": WALK_PERIOD, "loop": True, "tracks": tracks}]}


# Treadmill: belt marks slide back while the roller turns.
DECK_Y = -382 + 212 - 6          # the belt marks' line, in the treadmill picture's frame
DASHES = [-240 + 60 * k for k in range(7)]
TREAD_PERIOD = 0.4


def treadmill_template(n):
    dashes = [img("D%d" % k, "pixel_white", (x, 0), size=(24, 5), tint="#4a4668ff") for k, x in enumerate(DASHES)]
    belt = obj("Belt", (0, DECK_Y), children=[
        img("Cover", "pixel_white", (-57, -8), size=(466, 20), tint="#2b2840ff"),
        obj("Dashes", children=dashes)])
    return img("RunningCycle%d" % n, "treadmill_%d" % n, animator={"controller": "Treadmill", "enabled": False},
               comment="Placed under WalkingTreadmillCanvas/SafeArea/CharacterRunningCycle/CycleImage",
               children=[belt, img("Roller", "treadmill_roller", (-297, -185), scale=0.55)])


def treadmill_controller():
    last = "Belt/Dashes/D%d" % (len(DASHES) - 1)
    return {"name": "Treadmill", "clips": [{"name": "run", "length": TREAD_PERIOD, "loop": True, "tracks": [
        track("Belt/Dashes", "position", [[0, 0, 0], [TREAD_PERIOD, -60, 0]]),
        track("Belt/Dashes/D0", "scale", [[0, 1, 1], [TREAD_PERIOD, 0, 1]]),
        track(last, "scale", [[0, 0, 1], [TREAD_PERIOD, 1, 1]]),
        track("Roller", "rotation", [[0, 0], [TREAD_PERIOD, 360]])]}]}


# ------------------------------------------------------------------ dumbbell
LEG_L_AT, LEG_R_AT = (-35, -260), (36, -260)      # where each arm tier puts the reference's children 0 and 1
THIGH_L_AT, THIGH_R_AT = (-23.5, -209), (27.5, -209)  # where the first leg tier puts the thigh pictures


def curl_pose(c, side):
    """Angles and places of one arm at curl amount c (0 rest, 1 full curl); side -1 left, +1 right."""
    upper = side * 14 * c
    fore = side * (6 + 144 * c)
    shoulder = (side * SHOULDER[0], SHOULDER[1])
    upper_at = add(shoulder, mul(direction(upper), UPPER_OFF))
    elbow = add(shoulder, mul(direction(upper), UPPER_LEN))
    return upper, upper_at, fore, elbow


def dumbbell_character(pos, scale):
    p = pose("dumbbell_rest")
    thigh_l_group = sub(p["thigh_l"]["at"], THIGH_L_AT)
    thigh_r_group = sub(p["thigh_r"]["at"], THIGH_R_AT)

    def arm(side, tag):
        upper, upper_at, fore, elbow = curl_pose(0, side)
        held = "Dumbbell" if side < 0 else "Dumbbell1"
        return [img("Upper" + tag, "arms_t1_upper_" + tag.lower(), upper_at, rot=upper,
                    comment="Turns itself (rotation 0 at rest): the emoji reads it" if side < 0 else None),
                obj("Fore" + tag, elbow, rot=fore, children=[
                    img(held, "dumbbell_0", (0, -FIST)), img("Img", "arms_t1_fore_" + tag.lower(), (0, -FORE_OFF))])]

    return obj("Player", pos, scale=scale, animator={"enabled": False},
               comment="Dumbbell character (PlayerManager.Player); children 4 and 5 and their first children "
                       "are the arms' slot numbers", children=[
        obj("LowerLegL", LEG_L_AT, children=[still("Shin", p["shin_l"], LEG_L_AT), still("Foot", p["foot_l"], LEG_L_AT)]),
        obj("LowerLegR", LEG_R_AT, children=[still("Shin", p["shin_r"], LEG_R_AT), still("Foot", p["foot_r"], LEG_R_AT)]),
        obj("ThighL", thigh_l_group, children=[still("Img", p["thigh_l"], thigh_l_group)]),
        obj("ThighR", thigh_r_group, children=[still("Img", p["thigh_r"], thigh_r_group)]),
        marker("0", [marker("2")]), marker("1", [marker("3")]),
        still("ShortsL", p["shorts_l"]), still("ShortsR", p["shorts_r"]),
        still("Body", p["body"]), still("Shirt", p["shirt"]),
        *arm(-1, "L"), *arm(1, "R"),
        still("Face", p["face"]), still("Eyes", p["eyes"]), still("Mouth", p["mouth"])])


def ease(a, b, t):
    return a + (b - a) * (0.5 - 0.5 * math.cos(math.pi * t))


def curl_tracks(points):
    """Tracks of both arms through (time, curl) points, sampled every 0.05 s with easing."""
    samples = []
    for (t0, c0), (t1, c1) in zip(points, points[1:]):
        steps = max(1, round((t1 - t0) / 0.05))
        for i in range(steps):
            samples.append((t0 + (t1 - t0) * i / steps, ease(c0, c1, i / steps)))
    samples.append(points[-1])
    tracks = []
    for side, tag in ((-1, "L"), (1, "R")):
        up_pos, up_rot, fo_pos, fo_rot = [], [], [], []
        for t, c in samples:
            upper, upper_at, fore, elbow = curl_pose(c, side)
            t = r(t, 3)
            up_pos.append([t] + vec(upper_at)); up_rot.append([t, r(upper)])
            fo_pos.append([t] + vec(elbow)); fo_rot.append([t, r(fore)])
        tracks += [track("Upper" + tag, "position", up_pos), track("Upper" + tag, "rotation", up_rot),
                   track("Fore" + tag, "position", fo_pos), track("Fore" + tag, "rotation", fo_rot)]
    return tracks


# Each lifting clip ends back at rest (curl 0, the arm image's rotation exactly 0); the
# chain of timed tasks usually switches to the next clip before the tail.
LIFTS = {
    "CharacterPotrait": [(0, 0), (0.1, 0.45), (0.35, 0)],
    "CharacterPotrait 1": [(0, 0.45), (0.2, 1.0), (0.6, 0)],
    "CharacterPotrait 2": [(0, 0.55), (0.1, 0.9), (0.35, 0)],
    "CharacterPotrait 3": [(0, 0.7), (0.1, 1.0), (0.35, 0)],
    "CharacterPotrait 4": [(0, 0.9), (0.15, 1.0), (0.45, 0.25), (0.7, 1.0), (0.85, 0.45), (1.1, 0)],
    "CharacterPotrait 5": [(0, 1.0), (0.6, 0)],
}


def dumbbell_controllers():
    return [{"name": name, "clips": [{"name": "lift", "length": pts[-1][0], "loop": False,
                                      "tracks": curl_tracks(pts)}]} for name, pts in LIFTS.items()]


# ------------------------------------------------------------------ pull-down
PULL_PERIOD = 1.2
MACHINE_PARENT = (0, 189)   # the machine copy sits 9 below it, at the frame's place (0, 180)


def pull_arm(c, side):
    rest, effort = pose("pulldown_rest"), pose("pulldown_effort")
    tag = "l" if side < 0 else "r"
    upper = rest["upper_" + tag]["rotation"] + (effort["upper_" + tag]["rotation"] - rest["upper_" + tag]["rotation"]) * c
    fore = rest["fore_" + tag]["rotation"] + (effort["fore_" + tag]["rotation"] - rest["fore_" + tag]["rotation"]) * c
    shoulder = (side * SHOULDER[0], SHOULDER[1])
    elbow = add(shoulder, mul(direction(upper), UPPER_LEN))
    fist = add(elbow, mul(direction(fore), FIST))
    return upper, fore, elbow, fist


def pulldown_parts(origin, scale):
    """The pull-down screen's machine pieces and character: siblings under the screen's SafeArea,
    all in one frame (the character's hip at `origin`, drawn at `scale`)."""
    p = pose("pulldown_rest")
    at = lambda v: add(origin, mul(v, scale))
    handle_y = pull_arm(0, -1)[3][1] + 8
    machine = obj("MachineParent", at(MACHINE_PARENT), scale=scale, comment="The pull-down machine copies go here")
    weight = img("BlackWaight", "pulldown_weight", at(p["weight"]["at"]), scale=scale, animator={"enabled": False})
    handle = obj("PullDown", at((0, 0)), scale=scale, animator={"enabled": False},
                 comment="PullDownMachineManager.PullDown, the handle image's parent: takes the Handle clip", children=[
        img("TopPulley", "treadmill_roller", (0, 612), scale=0.8),
        img("StackPulley", "treadmill_roller", (-368, 430), scale=0.45),
        img("Hendel", "pulldown_1_handle", (0, handle_y))])
    seat = img("PullDownSit", "pulldown_1_seat", at(p["seat"]["at"]), scale=scale)

    def arm(side, tag):
        upper, fore, elbow, fist = pull_arm(0, side)
        t = tag.lower()
        return [pivot("Upper" + tag, p["upper_" + t]), pivot("Fore" + tag, p["fore_" + t])]

    leg_l, leg_r = (-130, -100), (130, -100)
    player = obj("PullDownPlayer", origin, scale=scale, animator={"enabled": False},
                 comment="Pull-down character (PullDownMachineManager.PullDownPlayer); children 2 and 3 are "
                         "the torso's slot numbers", children=[
        obj("LegL", leg_l, children=[still("Shin", p["shin_l"], leg_l), still("Foot", p["foot_l"], leg_l),
                                      still("Thigh", p["thigh_l"], leg_l), still("Shorts", p["shorts_l"], leg_l)]),
        obj("LegR", leg_r, children=[still("Shin", p["shin_r"], leg_r), still("Foot", p["foot_r"], leg_r),
                                      still("Thigh", p["thigh_r"], leg_r), still("Shorts", p["shorts_r"], leg_r)]),
        marker("0"), marker("1"),
        still("Body", p["body"]), still("Shirt", p["shirt"]),
        *arm(-1, "L"), *arm(1, "R"),
        still("Face", p["face"]), still("Eyes", p["eyes"]), still("Mouth", p["mouth"])])
    return machine, weight, handle, seat, player


def pull_samples():
    out = []
    n = 12
    for i in range(n + 1):
        t = PULL_PERIOD * i / n
        c = 0.5 - 0.5 * math.cos(2 * math.pi * i / n)
        out.append((r(t, 3), c))
    return out


def pulldown_controllers(origin, scale):
    rest, effort = pose("pulldown_rest"), pose("pulldown_effort")
    samples = pull_samples()
    arm_tracks = []
    for side, tag in ((-1, "L"), (1, "R")):
        up, fo_pos, fo_rot = [], [], []
        for t, c in samples:
            upper, fore, elbow, fist = pull_arm(c, side)
            up.append([t, r(upper)]); fo_pos.append([t] + vec(elbow)); fo_rot.append([t, r(fore)])
        arm_tracks += [track("Upper" + tag, "rotation", up), track("Fore" + tag, "position", fo_pos),
                       track("Fore" + tag, "rotation", fo_rot)]
    hendel = [[t, 0, r(pull_arm(c, -1)[3][1] + 8)] for t, c in samples]
    spin = [[t, r(-360 * t / PULL_PERIOD)] for t, c in samples[::3]]
    w0, w1 = rest["weight"]["at"], effort["weight"]["at"]
    weight = [[t] + vec(add(origin, mul((w0[0], w0[1] + (w1[1] - w0[1]) * c), scale))) for t, c in samples]
    clip = lambda name, tracks: {"name": name, "clips": [{"name": "pull", "length": PULL_PERIOD, "loop": True,
                                                          "tracks": tracks}]}
    return [clip("CharacterRunningCycle1", arm_tracks),
            clip("Handle", [track("Hendel", "position", hendel), track("TopPulley", "rotation", spin),
                            track("StackPulley", "rotation", spin)]),
            clip("BlackWait", [track("", "position", weight)])]


def pulldown_template(n):
    return img("PullDownMachine%d" % n, "pulldown_%d" % n,
               comment="Placed under PullDownCanvas/SafeArea/MachineParent")

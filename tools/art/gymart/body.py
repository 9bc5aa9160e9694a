"""Registers the body pictures: seven tiers of legs, walking legs, arms and torso."""
from .svg import g, translate
from . import rig, body_limbs as limbs, body_torso as torso

# Slot order of each family's picture lists: the slot objects' names index these.
LEG_SLOTS = ["thigh_l", "thigh_r", "shin_l", "shin_r", "foot_l", "foot_r"]
WALK_SLOTS = ["thigh_near", "thigh_far", "shin_near", "shin_far", "foot_near", "foot_far"]
ARM_SLOTS = ["upper_l", "upper_r", "fore_l", "fore_r"]
TORSO_SLOTS = ["body", "shirt"]


def hung(seg, drawing):
    """A limb drawn around its top joint, moved to the joint's place in its picture."""
    return g(drawing, transform=translate(*seg.joint_in_picture()))


def leg_parts(gr):
    return {
        "thigh_l": (rig.THIGH, limbs.thigh(gr)),
        "thigh_r": (rig.THIGH, limbs.thigh(gr, mirror=True)),
        "shin_l": (rig.SHIN, limbs.shin(gr)),
        "shin_r": (rig.SHIN, limbs.shin(gr, mirror=True)),
        "foot_l": (rig.FOOT, limbs.foot_front(gr)),
        "foot_r": (rig.FOOT, g(limbs.foot_front(gr), transform="scale(-1 1)")),
    }


def walk_parts(gr):
    far = limbs.FAR_SKIN
    return {
        "thigh_near": (rig.THIGH, limbs.thigh(gr, side_view=True)),
        "thigh_far": (rig.THIGH, limbs.thigh(gr, side_view=True, skin=far)),
        "shin_near": (rig.SHIN, limbs.shin(gr, side_view=True)),
        "shin_far": (rig.SHIN, limbs.shin(gr, side_view=True, skin=far)),
        "foot_near": (rig.FOOT, limbs.foot_side(gr)),
        "foot_far": (rig.FOOT, limbs.foot_side(gr, colors=limbs.SHOE_WALK_FAR)),
    }


def arm_parts(gr, grip=False):
    return {
        "upper_l": (rig.UPPER_ARM, limbs.upper_arm(gr)),
        "upper_r": (rig.UPPER_ARM, limbs.upper_arm(gr, mirror=True)),
        "fore_l": (rig.FOREARM, limbs.forearm(gr, grip=grip)),
        "fore_r": (rig.FOREARM, limbs.forearm(gr, mirror=True, grip=grip)),
    }


def torso_parts(gr):
    return {"body": torso.torso_body(gr), "shirt": torso.tank_top(gr)}


def side_torso_parts(gr):
    return {"body": torso.side_body(gr), "shirt": torso.side_tank_top(gr)}


def segment_picture(seg, drawing):
    return seg.width, seg.height, hung(seg, drawing)


def torso_picture(drawing):
    return rig.TORSO_W, rig.TORSO_H, g(drawing, transform=translate(*rig.TORSO_HIP))


NOTE = """Every body picture of one kind has the same size in all seven tiers, with its
joints at the same place, so a tier change never moves a joint. Limbs hang straight
down from their top joint, which sits at (width/2, top) in the picture; in canvas
units that is (0, height/2 - top) above the picture's centre. The torso's hip centre
is (180, 284) in its picture. `_l` and `_r` are the viewer's left and right. A
family's picture list for tier t lists that tier's pictures in slot order; the slot
objects' names are these slot numbers. docs/art/RIGS.md gives every rig's layout."""


def build(reg):
    reg.section("Body: legs (biking, dumbbell and pull-down screens)",
                NOTE + "\n\nSlots: " + ", ".join(f"{i} `{s}`" for i, s in enumerate(LEG_SLOTS)) +
                ". List `Character`t = `legs_t`t`_<slot>`. Joints: thigh top 72 px, knee 165 "
                "below; shin top 50 px, ankle 160 below; foot: ankle at top 30 px.")
    for t in rig.TIERS:
        parts = leg_parts(rig.growth(t))
        for slot in LEG_SLOTS:
            seg, drawing = parts[slot]
            reg.add(f"legs_t{t}_{slot}", seg.width, seg.height,
                    f"legs tier {t}, slot {LEG_SLOTS.index(slot)}", hung(seg, drawing))
    reg.section("Body: walking legs (walking screen)",
                "Side view, toes to the right; the far leg is drawn in shade. Slots: " +
                ", ".join(f"{i} `{s}`" for i, s in enumerate(WALK_SLOTS)) +
                ". List `CharacterCycle`t = `walk_t`t`_<slot>`. Same joints as the legs.")
    for t in rig.TIERS:
        parts = walk_parts(rig.growth(t))
        for slot in WALK_SLOTS:
            seg, drawing = parts[slot]
            reg.add(f"walk_t{t}_{slot}", seg.width, seg.height,
                    f"walking legs tier {t}, slot {WALK_SLOTS.index(slot)}", hung(seg, drawing))
    reg.section("Body: arms (all four screens)",
                "Slots: " + ", ".join(f"{i} `{s}`" for i, s in enumerate(ARM_SLOTS)) +
                ". List `Player`t = `arms_t`t`_<slot>`. The biking screen's lists `Playerhand`t "
                "are the same but with `bikearms_t`t`_fore_l` and `_fore_r` (fists turned to "
                "grip handlebars) in slots 2 and 3. Joints: upper arm top 62 px, elbow 135 "
                "below; forearm top 44 px, wrist 120 below, fist centre 146 below.")
    for t in rig.TIERS:
        parts = arm_parts(rig.growth(t))
        for slot in ARM_SLOTS:
            seg, drawing = parts[slot]
            reg.add(f"arms_t{t}_{slot}", seg.width, seg.height,
                    f"arms tier {t}, slot {ARM_SLOTS.index(slot)}", hung(seg, drawing))
    for t in rig.TIERS:
        parts = arm_parts(rig.growth(t), grip=True)
        for slot in ("fore_l", "fore_r"):
            seg, drawing = parts[slot]
            reg.add(f"bikearms_t{t}_{slot}", seg.width, seg.height,
                    f"biking forearm tier {t} (in `Playerhand{t}`)", hung(seg, drawing))
    reg.section("Body: torso (all four screens)",
                "Slots: 0 `body` (skin), 1 `shirt` (tank top in white and grey: the T-shirt "
                "tint colours it). List `CharacterPullDown`t = `torso_t`t`_body`, "
                "`torso_t`t`_shirt`. Shoulder joints at (+-135, 215) and hip joints at (+-48, 0) "
                "from the hip centre (canvas units, y up).")
    for t in rig.TIERS:
        parts = torso_parts(rig.growth(t))
        for slot in TORSO_SLOTS:
            w, h, body = torso_picture(parts[slot])
            reg.add(f"torso_t{t}_{slot}", w, h, f"torso tier {t}, slot {TORSO_SLOTS.index(slot)}",
                    body)
    reg.section("Body: side-on torso (biking and walking screens)",
                "The torso seen from the side, chest to the right, in the same frame as the "
                "front view (hip centre at (180, 284), same size), so both tier lists share the "
                "torso's slots: 0 `body`, 1 `shirt`. List `CharacterPullDownSide`t = "
                "`torso_side_t`t`_body`, `torso_side_t`t`_shirt`; the pull-down level picks the "
                f"tier as for the front view. The shoulder joint is at {rig.SIDE_SHOULDER} from "
                "the hip centre (canvas units, y up), over the tank top's armhole.")
    for t in rig.TIERS:
        parts = side_torso_parts(rig.growth(t))
        for slot in TORSO_SLOTS:
            w, h, body = torso_picture(parts[slot])
            reg.add(f"torso_side_t{t}_{slot}", w, h, f"side-on torso tier {t}, slot {TORSO_SLOTS.index(slot)}",
                    body)
    reg.section("Outfit", "White and light grey: the shorts tint colours them. Each leg of the "
                "shorts hangs from its hip joint (the pivot is 66 px from the top, centred) and "
                "turns with its thigh; lay it over the thigh.")
    for side, mirror in (("l", False), ("r", True)):
        seg = rig.SHORTS
        reg.add(f"shorts_{side}", seg.width, seg.height, f"shorts, {side} leg",
                hung(seg, torso.shorts_leg(mirror)))

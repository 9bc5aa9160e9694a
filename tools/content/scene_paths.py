"""The scene paths the game's C++ finds objects by: one table for the game and the scenes.

build.py writes game/state/scene_paths.h from PATHS (committed; generators.reproduce fails when
the committed header is not what this table makes) and stops when a path leads to no object of
its scene, so renaming an object here or in gym.py / home.py fails the generator, not a player.
A segment "NAME(Clone)" is a copy of the template NAME that the game places at run time: the
path up to it must lead to an object, and the template must exist.
"""
import os

HEADER = "game/state/scene_paths.h"

# (C++ name, scene, path, what it is). A path matches the ends of an object's chain of
# names, as the engine's find does: "CharacterRunningCycle/CycleImage" needs no canvas.
PATHS = [
    ("kBikingArea", "Gym", "CycleCanvas/SafeArea", "the biking screen, where its notices appear"),
    ("kDumbbellArea", "Gym", "DumbbellCanvas/SafeArea", "the dumbbell screen"),
    ("kWalkingArea", "Gym", "WalkingTreadmillCanvas/SafeArea", "the walking screen"),
    ("kPullDownArea", "Gym", "PullDownCanvas/SafeArea", "the pull-down screen"),
    ("kBikingEmojiParent", "Gym", "CycleCanvas/SafeArea/emoji_", "where the biking screen's emoji appear"),
    ("kDumbbellEmojiParent", "Gym", "DumbbellCanvas/SafeArea/emoji_", "the dumbbell screen's emoji"),
    ("kWalkingEmojiParent", "Gym", "WalkingTreadmillCanvas/SafeArea/emoji_", "the walking screen's emoji"),
    ("kPullDownEmojiParent", "Gym", "PullDownCanvas/SafeArea/EmojiParent", "the pull-down screen's emoji"),
    ("kBikeParent", "Gym", "CycleCanvas/SafeArea/Character/CharacterBody", "where the bike in use is placed"),
    ("kTreadmillParent", "Gym", "WalkingTreadmillCanvas/SafeArea/CharacterRunningCycle/CycleImage",
     "where the treadmill in use is placed"),
    ("kPullDownMachineParent", "Gym", "PullDownCanvas/SafeArea/MachineParent",
     "where the pull-down machine in use is placed"),
    ("kFirstBikeCopy", "Gym", "CycleCanvas/SafeArea/Character/CharacterBody/Cycle-1(Clone)",
     "the bike every character starts on, once placed"),
    ("kFirstTreadmillCopy", "Gym", "CharacterRunningCycle/CycleImage/RunningCycle1(Clone)",
     "the first treadmill, once placed"),
    ("kFirstPullDownMachineCopy", "Gym", "PullDownCanvas/SafeArea/MachineParent/PullDownMachine1(Clone)",
     "the first pull-down machine, once placed"),
    ("kSelectionList", "Gym", "SelectionCanvas/SafeArea/Scrollsnap/Container", "the station choice's strip"),
    ("kStoreList", "Gym", "StoreCanvas/SafeArea/Scrollsnap/Container", "the store's strip of categories"),
    ("kEquipmentList", "Gym", "EquipmentCanvas/SafeArea/Scrollsnap/Container", "the gear screen's strip"),
    ("kStoreArea", "Gym", "StoreCanvas/SafeArea", "the store, where its notices appear"),
    ("kEquipmentArea", "Gym", "EquipmentCanvas/SafeArea", "the gear screen, where its notices appear"),
    ("kEquipmentNotPowerNotice", "Gym", "EquipmentCanvas/SafeArea/NotPower(Clone)",
     "the notice that a power is already running"),
    ("kFreeRewardPopup", "Home", "HomeCanvas/FreeRewardPopUp", "the free reward pop-up"),
    ("kBackgroundStoreCoin", "Home", "storeCanvas/SafeArea/Coin", "the background store's money read-out"),
    ("kBackgroundItems", "Home", "AllBg", "the background store's items, named 0, 1, ..."),
]

# Names of the copies the game looks for under a parent it already holds: "NAME(Clone)".
COPIES = [
    ("kNoStaminaCopy", "NoStamina", "the out-of-stamina notice on a station screen"),
    ("kNoInternetCopy", "NoInternet", "the no-internet notice"),
    ("kPower1Copy", "Power1", "the first power item on a station"),
    ("kPower2Copy", "Power2", "the second"),
    ("kPower3Copy", "Power3", "the third"),
    ("kPower4Copy", "Power4", "the fourth"),
]


def _chains(objects, above=()):
    for o in objects:
        chain = above + (o["name"],)
        yield chain
        yield from _chains(o.get("children", []), chain)


def problems(scenes, templates):
    """What in the table leads nowhere: one line a path. scenes: name -> scene; templates: name -> template."""
    chains = {name: set(_chains(scene["objects"])) for name, scene in scenes.items()}
    found = []
    for name, scene, path, _ in PATHS:
        parts = path.split("/")
        copy = next((i for i, p in enumerate(parts) if p.endswith("(Clone)")), len(parts))
        owner = tuple(parts[:copy])
        if not any(c[-len(owner):] == owner for c in chains[scene]):
            found.append("%s: no object of the %s scene at %s" % (name, scene, "/".join(owner)))
        if copy < len(parts):
            template = parts[copy][:-len("(Clone)")]
            if template not in templates or copy != len(parts) - 1:
                found.append("%s: %s is no template copy placed at the end of the path" % (name, parts[copy]))
    for name, template, _ in COPIES:
        if template not in templates:
            found.append("%s: no template %s" % (name, template))
    return found


def header():
    lines = ["#pragma once", "",
             "// Generated by `python3 tools/content/build.py` from tools/content/scene_paths.py, which checks",
             "// that each path leads to an object of its scene; edit that table, not this file.",
             "namespace game::scene_paths {", ""]
    for name, scene, path, what in PATHS:
        lines += ["// %s: %s" % (scene, what), "inline constexpr const char* %s = \"%s\";" % (name, path)]
    lines += ["", "// Copies of templates, looked for under a parent the code already holds."]
    for name, template, what in COPIES:
        lines.append("inline constexpr const char* %s = \"%s(Clone)\";  // %s" % (name, template, what))
    return "\n".join(lines + ["", "}  // namespace game::scene_paths", ""])


def write_header(root):
    full = os.path.join(root, HEADER)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", newline="\n") as f:
        f.write(header())

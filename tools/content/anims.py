"""Small effect clips, plus the rig clips from rigs.py."""
from common import *
import math
import rigs, gym, templates


def ctrl(name, clip, length, loop, tracks):
    return {"name": name, "clips": [{"name": clip, "length": length, "loop": loop, "tracks": tracks}]}


def confetti_tracks():
    """Each bit falls from above the screen to below it, swaying and turning,
    starting at its own delay in the loop; at the end of its fall it jumps
    back to the top between two keys a millisecond apart."""
    L = gym.CONFETTI_LOOP
    out = []
    for k, (_, x, delay) in enumerate(gym.CONFETTI):
        wrap = round(delay % L, 3)
        times = sorted(set([round(i * L / 8, 3) for i in range(9)] + [max(0.0, round(wrap - 0.001, 3)), wrap]))
        pos, rot = [], []
        for time in times:
            phase = ((time - delay) % L) / L          # 0..1 along this bit's fall
            if time == round(wrap - 0.001, 3): phase = 1.0
            pos.append([time, round(x + 30 * math.sin(phase * 4 * math.pi + k), 1), round(700 - 1400 * phase, 1)])
            rot.append([time, round(phase * 720 + 40 * k, 1)])
        out.append(rigs.track("Bit%d" % k, "position", pos))
        out.append(rigs.track("Bit%d" % k, "rotation", rot))
    return out


def effects():
    t = rigs.track
    return [
        ctrl("EmojiPop", "pop", 1.2, False, [
            t("", "scale", [[0, 0.3, 0.3], [0.15, 1.15, 1.15], [0.3, 1, 1], [1.0, 1, 1], [1.2, 0.6, 0.6]]),
            t("", "position", [[0, 0, 0], [1.2, 0, 40]])]),
        # Pops in, rises (Text: in the pop-up area's units, gym.POPUP_AREA_SCALE of the canvas) and fades out.
        ctrl("ScorePop", "pop", 1.0, False, [
            t("", "scale", [[0, 0.5, 0.5], [0.12, 1.12, 1.12], [0.25, 1, 1]]),
            t("Text", "position", [[0, 0, 0], [1.0, 0, gym.SCORE_RISE]]),
            t("Text", "alpha", [[0, 1], [0.55, 1], [1.0, 0]])]),
        ctrl("NoticePop", "pop", 0.3, False, [
            t("", "scale", [[0, 0.6, 0.6], [0.15, 1.08, 1.08], [0.3, 1, 1]])]),
        # Pops like StarDustBurst but never turns: turned, the burst would leave LEVEL UP!'s band.
        ctrl("LevelUpBurst", "burst", 1.0, False, [
            t("", "scale", [[0, 0.3, 0.3], [0.25, 1.1, 1.1], [0.8, 1.0, 1.0], [1.0, 0.8, 0.8]])] + [
            t("Dust%d" % k, "position", [[0, *start], [0.4, *end], [1.0, *end]])
            for k, (start, end) in enumerate(templates.LEVEL_UP_DUST)]),
        ctrl("StarDustBurst", "burst", 1.0, False, [
            t("", "scale", [[0, 0.3, 0.3], [0.25, 1.1, 1.1], [0.8, 1.0, 1.0], [1.0, 0.8, 0.8]]),
            t("", "rotation", [[0, -20], [1.0, 25]]),
            t("Text", "rotation", [[0, 20], [1.0, -25]])]),
        ctrl("PowerPulse", "pulse", 1.0, True, [
            t("", "scale", [[0, 1, 1], [0.5, 1.1, 1.1], [1.0, 1, 1]])]),
        ctrl("FingerTap", "tap", 1.0, True, [
            t("Hand", "position", [[0, 0, 0], [0.35, -6, -18], [0.6, -6, -18], [1.0, 0, 0]]),
            t("Ring", "scale", [[0, 0.5, 0.5], [0.35, 0.9, 0.9], [0.6, 1.0, 1.0], [1.0, 0.5, 0.5]])]),
        ctrl("Spin", "spin", 8.0, True, [t("", "rotation", [[0, 0], [8.0, 360]])]),
        ctrl("BadgePop", "pop", 0.45, False, [
            t("", "scale", [[0, 0, 0], [0.25, 1.25, 1.25], [0.45, 1, 1]])]),
        ctrl("ConfettiFall", "fall", gym.CONFETTI_LOOP, True, confetti_tracks()),
        ctrl("Bounce", "bounce", 1.6, True, [
            t("", "scale", [[0, 1, 1], [0.8, 1.05, 1.05], [1.6, 1, 1]])]),
        ctrl("Float", "float", 3.0, True, [
            t("", "rotation", [[0, -2], [1.5, 2], [3.0, -2]])]),
    ]


def controllers():
    c = [rigs.biking_controller(), rigs.bike_wheel_controller(), rigs.walking_controller(),
         rigs.treadmill_controller()]
    c += rigs.dumbbell_controllers()
    c += rigs.pulldown_controllers(gym.PULL_AT, gym.PULL_SCALE)
    return c

"""Buttons: round icon buttons, wide and small label buttons, toggles."""
from .svg import circle_d, ellipse_d, rrect_d, path, g, translate
from .style import shape, shadow, gloss, ORANGE, BLUE, LIME, PINK, YELLOW, PURPLE, TEAL, RED, GREY
from . import icons

LIP = 9.0   # depth of the darker band under a button's face


def pressable(face_d, colors, lip=LIP):
    """Shadow, darker lip and face of a button drawn from one shape."""
    base, dark, light = colors
    out = shadow(face_d, dy=lip + 7)
    out += g(shape(face_d, dark), transform=translate(0, lip))
    out += shape(face_d, base)
    return out


def round_button(colors, glyph, size=128):
    r = size * 0.42
    cx, cy = size / 2, size / 2 - 5
    d = circle_d(cx, cy, r)
    body = pressable(d, colors)
    body += path(ellipse_d(cx, cy - r * 0.38, r * 0.72, r * 0.42), fill=colors[2], opacity=0.55)
    body += gloss(cx - r * 0.42, cy - r * 0.5, r * 0.14, r * 0.09, opacity=0.8)
    if glyph:
        body += icons.draw(glyph, cx, cy + 1, r * 1.15)
    return body


def wide_button(colors, glyph=None, w=280, h=110):
    x, y, fw, fh = 8, 6, w - 16, h - 6 - 8 - LIP - 7
    d = rrect_d(x, y, fw, fh, fh / 2)
    body = pressable(d, colors)
    body += path(rrect_d(x + 18, y + 8, fw - 36, fh * 0.4, fh * 0.2), fill=colors[2], opacity=0.55)
    body += gloss(x + 34, y + 18, 12, 6, opacity=0.8)
    if glyph:
        body += icons.draw(glyph, w / 2, y + fh / 2 + 1, fh * 0.95)
    return body


# (stem, colours, glyph, what it is for)
ROUND = [
    ("btn_back", BLUE, "back", "back: leave a screen (gym screens, settings, stores)"),
    ("btn_close", RED, "close", "close a pop-up or panel"),
    ("btn_sound_on", TEAL, "speaker", "sound toggle, sound on (`onsound`)"),
    ("btn_sound_off", GREY, "speaker_off", "sound toggle, sound off (`offsound`)"),
    ("btn_music_on", TEAL, "note", "music toggle, music on (`onmusic`)"),
    ("btn_music_off", GREY, "note_off", "music toggle, music off (`offmusic`)"),
    ("btn_store", ORANGE, "cart", "open the equipment store"),
    ("btn_status", BLUE, "chart", "open the status screen"),
    ("btn_equipment", PURPLE, "dumbbell", "open the equipment screen"),
    ("btn_ad", PINK, "video", "watch a rewarded video (ad button)"),
    ("btn_rate", YELLOW, "star", "rate the game"),
    ("btn_privacy", TEAL, "shield", "privacy policy page"),
    ("btn_leaderboard", LIME, "podium", "show leaderboards"),
    ("btn_achievements", YELLOW, "trophy", "show achievements"),
    ("btn_free_reward", PINK, "gift", "free reward / watch a video for dollars"),
    ("btn_settings", PURPLE, "gear", "open the settings screen"),
    ("btn_backgrounds", TEAL, "picture", "open the background store"),
    ("btn_workout", ORANGE, "person", "open the workout (character roster) screen"),
    ("btn_home", BLUE, "home", "return to the home scene"),
    ("btn_double_money", YELLOW, "coins_up", "double money for 60 s (video)"),
    ("btn_tshirt", PINK, "tshirt", "open the T-shirt colour picker"),
    ("btn_shorts", BLUE, "shorts", "open the shorts colour picker"),
    ("btn_upgrade", LIME, "plus", "status upgrade (spend stamina points)"),
    ("btn_ok", LIME, "tick", "confirm / continue"),
    ("btn_buy", ORANGE, "cart", "buy (in the buy pop-up)"),
    ("btn_next", BLUE, "forward", "next / continue"),
]

WIDE = [("orange", ORANGE), ("blue", BLUE), ("lime", LIME), ("pink", PINK),
        ("purple", PURPLE), ("yellow", YELLOW), ("grey", GREY)]


def build(reg):
    reg.section("Buttons", "Round buttons are 128 x 128 with the icon drawn in; the face is the "
                "upper part (its centre 5 px above the picture's centre), the dark lip and shadow "
                "below. Wide and small buttons carry no icon: put the label on them.")
    for stem, colors, glyph, purpose in ROUND:
        reg.add(stem, 128, 128, purpose, round_button(colors, glyph))
    reg.add("btn_play", 280, 110, "the home screen's big play button", wide_button(LIME, "play"))
    reg.add("btn_play_small", 200, 84, "play / start, smaller", wide_button(LIME, "play", 200, 84))
    for name, colors in WIDE:
        reg.add(f"btn_wide_{name}", 280, 110, f"wide {name} button for a label", wide_button(colors))
    for name, colors in WIDE:
        reg.add(f"btn_small_{name}", 200, 84, f"small {name} button for a label",
                wide_button(colors, None, 200, 84))

"""The gym scene (scene 1)."""
from common import *
from hud import *
import rigs

BG = ["bg_%d" % i for i in range(6)]
TSHIRT = ["#ffffffff", "#ff7a1aff", "#2f8cffff", "#9be22dff", "#ff3e8eff", "#ffd23fff", "#7b4fd6ff", "#3a3650ff"]
SHORTS = ["#2a3170ff", "#ff4d4dff", "#1fd1c1ff", "#2f8cffff", "#ff7a1aff", "#9be22dff", "#ff3e8eff", "#3a3650ff"]

# Where each station's character stands (its hip centre on the screen) and its scale.
BIKE_AT, BIKE_SCALE = (-62, -26), 0.72
DUMB_AT, DUMB_SCALE = (0, -60), 0.78
WALK_AT, WALK_SCALE = (-14, -40), 0.73
# The pull-down frame's top bar stays below the double-money panel (DOUBLE_PANEL_AT).
PULL_AT, PULL_SCALE = (0, -190), 0.65
# The double-money offer and timer, right of the station name, under the bars.
DOUBLE_PANEL_AT = (282, 338)

HUD_Y, LEVEL_Y, STAMINA_Y, BUTTONS_Y = 578, 492, 428, -442
# The station's name, just under the stamina bar and above the no-stamina toast.
STATION_NAME_AT = (0, 380)


def station_hud(money, level, level_bar, stamina_bar, level_caption, tag):
    """The first ten children of a station's SafeArea: read-outs and bars, drawn under the character."""
    return [
        pill("MoneyHud", "hud_money", (-72, HUD_Y), money, "$ 0", label_box=(180, 60), label_at=(28, 2)),
        pill("LevelHud", "hud_level", (222, HUD_Y), level, "1", caption="LEVEL"),
        *bar("Level", LEVEL_Y, "bar_h_fill_orange", 0, "icon_star", level_caption),
        *bar("Stamina", STAMINA_Y, "bar_h_fill_lime", 1.0, "icon_stamina", "STAMINA"),
    ][:8] + [text("StationName", tag, STATION_NAME_AT, (220, 40), font=24, color="#ffffffdd", plate=True)]


def bottom_buttons(back_field_name="BackBtn"):
    return [
        button(back_field_name, "btn_back", (-290, HUD_Y), calls=["UiManager.OnGamingBack"], scale=0.72),
        round_button("StatusBtn", "btn_status", (-215, BUTTONS_Y), ["UiManager.UiOnStatus"], "STATUS"),
        round_button("StoreBtn", "btn_store", (0, BUTTONS_Y), ["UiManager.UiOnStore"], "STORE"),
        round_button("EquipmentBtn", "btn_equipment", (215, BUTTONS_Y), ["UiManager.UiOnEquipment"], "MY GEAR"),
    ]


def finger(name, pos, hint):
    # The hint's plate (250 wide) stays on the 720-wide canvas wherever the finger is.
    dx = max(-235 - pos[0], min(235 - pos[0], -10))
    return obj(name, pos, animator={"controller": "FingerTap"}, comment="First-use hint", children=[
        img("Ring", "finger_tap", (-12, 71), scale=0.8),
        img("Hand", "finger"),
        text("Hint", hint, (dx, 118), (250, 40), font=22, color=YELLOW, plate=True)])


def screen(name, bg_name, children, active):
    return obj(name, active=active, children=[
        img(bg_name, "bg_0", size=(720, 1280), comment="Backdrop: the background picture chosen in the home scene"),
        obj("SafeArea", children=children)])


def biking_screen():
    safe = station_hud("MoneyUiScore", "leveltextUi", "LevelProcess", "StaminaProcess", "BIKE LEVEL", "BIKING")
    safe += [img("FloorShadow", "floor_shadow", (BIKE_AT[0] + 112 * BIKE_SCALE, BIKE_AT[1] - 478 * BIKE_SCALE),
                 scale=BIKE_SCALE * 1.25),
             obj("Glow")]  # keeps the character at child 11
    assert len(safe) == 11
    safe += [rigs.biking_character(BIKE_AT, BIKE_SCALE),
             obj("emoji_", (112, 292), comment="Emoji copies appear here"),
             finger("Finger", (252, -296), "HOLD TO PEDAL"),
             *bottom_buttons()]
    return screen("CycleCanvas", "Bg", safe, True)


def dumbbell_screen():
    safe = station_hud("MoneyPlayerScore", "leveltextPlayer", "LevelProcessPlayer", "StaminaProcessPlayer",
                       "DUMBBELL LEVEL", "DUMBBELLS")
    safe += [img("FloorShadow", "floor_shadow", (DUMB_AT[0], DUMB_AT[1] - 400 * DUMB_SCALE), scale=DUMB_SCALE),
             rigs.dumbbell_character(DUMB_AT, DUMB_SCALE),
             obj("emoji_", (150, 290), comment="Emoji copies appear here"),
             finger("FingerPlayer", (245, -250), "TAP TO LIFT"),
             *bottom_buttons()]
    return screen("DumbbellCanvas", "BgPlayer", safe, False)


def walking_screen():
    safe = station_hud("MoneyCyclePlayerScore", "leveltextRunningCycle", "LevelProcessCyclePlayer",
                       "StaminaProcessCyclePlayer", "WALKING LEVEL", "WALKING")
    safe += [obj("Glow"), obj("Glow2")]
    assert len(safe) == 11
    safe += [rigs.walking_character(WALK_AT, WALK_SCALE),
             obj("emoji_", (140, 285), comment="Emoji copies appear here"),
             finger("FingerCycleRunnig", (-240, -195), "HOLD TO WALK"),
             *bottom_buttons()]
    return screen("WalkingTreadmillCanvas", "BgCyclePlayer", safe, False)


def pulldown_screen():
    safe = station_hud("MoneyPullDownPlayerScore", "leveltextPullDownCycle", "LevelProcessPullDownPlayer",
                       "StaminaProcessPullDownPlayer", "PULL-DOWN LEVEL", "PULL-DOWN")
    safe += [*rigs.pulldown_parts(PULL_AT, PULL_SCALE),
             obj("EmojiParent", (168, 262), comment="Emoji copies appear here"),
             finger("FingerPullDown", (150, -215), "HOLD TO PULL"),
             *bottom_buttons()]
    return screen("PullDownCanvas", "BgPullDownPlayer", safe, False)


def double_coin_canvas():
    offer = button("Offer", "btn_double_money", (0, 0), calls=["UiManager.OnTimeAdBtn"], scale=0.78,
                   comment="Double money for a video (UiManager.AdBtn)",
                   children=[text("Caption", "2X $", (0, -82), (120, 38), font=26, color=YELLOW, plate=True)])
    indicator = img("Indicator", "hud_timer", (-40, 0), scale=0.85, active=False, children=[
        text("Text", "0 Sec", (25, 2), (150, 56), font=32),
        text("Caption", "2X MONEY", (10, -66), (150, 34), font=22, color=YELLOW, plate=True)])
    return obj("DoubleCoinCanvas", comment="Always shown over the station screens; the offer and the "
               "indicator swap while double money runs", children=[
        obj("SafeArea", children=[obj("Panel", DOUBLE_PANEL_AT, children=[offer, indicator])])])


# The time screen is drawn at TIME_SCALE with its corner at TIME_AT, so that the
# item, the panel and its caption fit in the band under the bars, left of the
# no-stamina toast and above the machines and LEVEL UP! (the labels' fonts undo
# part of the scale).
TIME_AT, TIME_SCALE = (-142, 148), 0.6


def time_canvas():
    return obj("TimeCanvas", TIME_AT, scale=TIME_SCALE, active=False,
               comment="Shown while a power item runs; the item sits 120 above Text",
               behaviours=[{"class": "TimerScript", "fields": {"uiText": "TimeCanvas/Text"}}],
               children=[img("Panel", "hud_timer", (-252, 232), scale=0.85, children=[
                             text("Caption", "POWER", (10, -64), (170, 46), font=33, color=YELLOW, plate=True)]),
                         text("Text", "30", (-235, 234), (160, 60), font=41,
                              comment="The countdown; the running power item's copy goes under it")])


# ---------------------------------------------------------------- selection
CARDS = [("Biking", "card_orange", "icon_biking", "BIKING", "UiManager.OnCycleCharacter", "Hold to pedal"),
         ("Dumbbell", "card_blue", "icon_dumbbell", "DUMBBELLS", "UiManager.UiOnPlayerCharacter", "Tap to lift"),
         ("Walking", "card_lime", "icon_walking", "TREADMILL", "UiManager.UiOnCycleCharacter", "Hold to walk"),
         ("PullDown", "card_pink", "icon_pulling", "PULL-DOWN", "UiManager.ONPull", "Hold to pull")]


def selection_canvas():
    cards = []
    for i, (name, card, icon, title, call, hint) in enumerate(CARDS):
        x, y = (-162 if i % 2 == 0 else 162), (200 if i < 2 else -235)
        cards.append(button(name + "Btn", card, (x, y), calls=[call], scale=1.0, children=[
            img("Icon", icon, (0, 62), scale=1.5),
            text("Title", title, (0, -104), (270, 50), font=34),
            text("Hint", hint, (0, -150), (270, 36), font=22, color="#1d1a3aff")]))
    return obj("SelectionCanvas", children=[
        img("Bg", "bg_0", size=(720, 1280)),
        img("Veil", "overlay_dim", blocks=True, tint="#ffffff99"),
        obj("SafeArea", children=[
            ribbon("Title", "ribbon_orange", (0, 500), "CHOOSE A WORKOUT", font=34),
            button("HomeBtn", "btn_home", (-290, HUD_Y), calls=["UiManager.OnBack"], scale=0.72),
            obj("Scrollsnap", (0, -25), size=(720, 900), comment="The four stations; the code sets Container "
                "to (-2.75, -330) when the screen shows", children=[
                obj("Container", (-2.75, -330), children=[obj("Items", (2.75, 330), children=cards)])])])])


# ---------------------------------------------------------------- status
def status_canvas():
    rows = []
    stations = [("Biking", "icon_biking", "bar_h_fill_orange"), ("Dumbbell", "icon_dumbbell", "bar_h_fill_blue"),
                ("Walking", "icon_walking", "bar_h_fill_lime"), ("PullDown", "icon_pulling", "bar_h_fill_pink")]
    for k, (name, icon, fill) in enumerate(stations):
        y = 290 - 92 * k
        rows.append(obj(name + "Row", (0, y), children=[
            img("Plate", "plate_row", (0, 0), size=(580, 84)),
            img("Icon", icon, (-240, 0), scale=0.55),
            img("BarBg", "bar_h_bg", (35, -12), scale=(0.75, 0.6)),
            img("Bar", fill, (35, -12), scale=(0.75, 0.6), fill=0, method="horizontal"),
            text("Name", name.upper().replace("PULLDOWN", "PULL-DOWN"), (-60, 20), (220, 30), font=22, align="left"),
            text("LevelCaption", "LV", (175, 20), (50, 30), font=20, color=YELLOW),
            text("Level", "1", (228, 18), (70, 36), font=30)]))
    upgrades = []
    for k, (name, title, level, cost, handler) in enumerate(
            [("BikeUpgrade", "BIKE SPEED", "CycleOnStatus", "CycleOnStatus1", "UiManager.CycleOnStatusBtn"),
             ("WalkUpgrade", "WALK SPEED", "RunningCycleOnStatus", "RunningCycleOnStatus1",
              "UiManager.RunningCycleOnStatusBtn")]):
        y = -95 - 118 * k
        upgrades.append(obj(name, (0, y), children=[
            img("Plate", "plate_row", size=(580, 108)),
            img("Icon", "icon_flame", (-238, 0), scale=0.65),
            text("Title", title, (-95, 22), (210, 34), font=26, align="left"),
            text("LevelCaption", "LEVEL", (-150, -22), (100, 30), font=20, color=YELLOW, align="left"),
            text(level, "2", (-65, -21), (70, 34), font=28, align="left"),
            img("CostIcon", "icon_stamina", (40, -20), scale=0.4),
            text(cost, "1", (95, -20), (70, 34), font=28, align="left"),
            button("UpgradeBtn", "btn_upgrade", (225, 0), calls=[handler], scale=0.68,
                   comment="Spends stamina points on a faster animation")]))
    pickers = [picker("TShirtColorPopUp", "T-SHIRT COLOUR", TSHIRT, "icon_tshirt", "ColorSetTShirt"),
               picker("ShortColorPopUp", "SHORTS COLOUR", SHORTS, "icon_shorts", "ColorSetShort")]
    return obj("StatusCanvas", active=False, children=[
        dim(),
        obj("SafeArea", children=[
            panel("Panel", "panel_large", (0, -25), size=(660, 1010)),
            ribbon("Title", "ribbon_blue", (0, 468), "STATUS"),
            pill("StaminaHud", "hud_stamina", (-100, 372), "StaminaPoint", "0", label_at=(25, 2)),
            text("StaminaHint", "STAMINA POINTS\nbuy speed upgrades", (135, 372), (260, 70), font=22, color=YELLOW,
                 align="left"),
            *rows,
            *upgrades,
            obj("Outfit", (0, -355), children=[
                text("Caption", "OUTFIT", (-205, 0), (140, 34), font=26, color=YELLOW),
                button("TShirtBtn", "btn_tshirt", (-40, 0), calls=["UiManager.OnTShirtColorBtn"], scale=0.7,
                       comment="Opens the T-shirt picker"),
                button("ShortsBtn", "btn_shorts", (80, 0), calls=["UiManager.OnShortColorBtn"], scale=0.7,
                       comment="Opens the shorts picker")]),
            close_button("CloseBtn", (285, 470), ["UiManager.OffStatus"]),
            button("StoreBtn", "btn_wide_orange", (-150, -470), calls=["UiManager.StatusOnStore"], scale=0.72,
                   caption="STORE", caption_font=40),
            button("EquipmentBtn", "btn_wide_purple", (150, -470), calls=["UiManager.StatusOnEquipment"],
                   scale=0.72, caption="MY GEAR", caption_font=40),
            *pickers])])


def picker(name, title, colours, icon, choose):
    items = []
    for i, c in enumerate(colours):
        x, y = -195 + 130 * (i % 4), 25 - 125 * (i // 4)
        items.append(button(str(i), "swatch", (x, y), calls=["BgSelected." + choose], tint=c,
                            behaviours=[{"class": "BgSelected"}], children=[
            img("Icon", icon, (0, 0), scale=0.5, tint="#00000033"),
            img("Mark", "select_ring", (0, 0), scale=0.95, active=(i == 0))]))
    # Above the outfit row, so that both opening buttons stay in reach.
    return img(name, "panel_small", (0, -95), size=(580, 400), active=False, blocks=True,
               comment="Colour picker; item i's child 1 marks the chosen colour", children=[
        text("Title", title, (0, 150), (460, 44), font=32), *items])


# ---------------------------------------------------------------- store
STORE_START, EQUIP_START = 6535.4, 6264
CATS = [
    ("BIKES", "SPEED", [("Cycle-%d" % n, "bike_%d_icon" % n, "%d km/h" % (20 + 5 * n), p)
                        for n, p in zip(range(1, 6), [0, 500, 1500, 4000, 10000])]),
    ("DUMBBELLS", "WEIGHT", [(str(i), "dumbbell_%d" % i, w, p)
                             for i, w, p in zip(range(5), ["2 kg", "5 kg", "10 kg", "15 kg", "25 kg"],
                                                [0, 300, 900, 2500, 6000])]),
    ("TREADMILLS", "SPEED", [("RunningCycle%d" % n, "treadmill_%d_icon" % n, "%d km/h" % (6 + 2 * n), p)
                             for n, p in zip(range(1, 6), [0, 600, 1800, 4500, 12000])]),
    ("PULL-DOWNS", "SPEED", [("PullDownMachine%d" % n, "pulldown_%d_icon" % n, "%d reps" % (10 + 5 * n), p)
                             for n, p in zip(range(1, 6), [0, 700, 2000, 5000, 14000])]),
    ("POWER ITEMS", "POWER", [("Power%d" % n, "power_%d" % n, b, p)
                              for n, b, p in zip(range(1, 5), ["+25%", "+50%", "+80%", "+110%"],
                                                 [150, 300, 600, 1000])]),
]


def page_marks(k, n):
    """Page k of n: a row of dots with page k's filled (under the page's title),
    and the swipe hint only towards the side where there are more pages (the
    marks move with their page)."""
    dots = " ".join("\u25cf" if i == k else "\u25cb" for i in range(n))
    hint = ("< " if k > 0 else "") + ("SWIPE FOR MORE" if k < n - 1 else "SWIPE BACK") + (" >" if k < n - 1 else "")
    return [text("Page", dots, (0, 205), (200, 30), font=22, color="#ffffffcc"),
            text("SwipeHint", hint, (0, -402), (400, 30), font=22, color="#ffffffaa")]


def grid(k, n):
    """Places of item k of n on a page: three above, the rest below."""
    if k < 3:
        return (-200 + 200 * k, 90)
    rest = n - 3
    return ((-100 + 200 * (k - 3)) if rest == 2 else 0, -205)


def icon_scale(picture):
    w, h = pic_size(picture)
    return round(min(150 / w, 130 / h, 1.2), 3)


# Per category: the store item's tap handler and the equipment slot's.
STORE_TAPS = ["OnClickCycle", "OnClickStore", "OnClickRunningCycle", "OnClickPullDownMacine", "OnClickPower"]
SLOT_TAPS = ["OnClickItem", "OnClickItemDumbells", "OnClickItemRunningCycle", "OnClickItemPullDownMachine",
             "OnClickItemPower"]


def store_item(name, picture, stat, price, pos, tap, always_owned):
    """A store item: child 0 its stat, child 1 its price (a whole number, drawn only when it costs something)."""
    free = price == 0
    handler = "OnFirstItem" if always_owned else tap
    note = "FREE"  # every station's first item, bought or always owned, reads alike
    return button(name, "plate_slot", pos, calls=["SelfManager." + handler], behaviours=[{"class": "SelfManager"}],
                  comment=("Always owned" if always_owned else "The station's first machine: free" if free else None),
                  children=[
        text("Stat", stat, (0, -118), (190, 32), font=24, color=SKY),
        obj("Price", (14, -152), size=(140, 36), label={"text": str(price), "size": 28, "color": YELLOW,
                                                       "enabled": not free}),
        img("Icon", picture, (0, 4), scale=icon_scale(picture)),
        img("Coin", "coin_small", (-52, -152), scale=0.7) if not free else
        text("OwnedText", note, (0, -152), (170, 36), font=26, color=LIME)])


def store_canvas():
    pages = []
    for k, (title, stat_name, items) in enumerate(CATS):
        kids = [text("Title", title, (0, 245), (500, 50), font=36, color=YELLOW)]
        for i, (name, pic, stat, price) in enumerate(items):
            # The first dumbbells are the one item always owned; the first machines are free to buy back.
            always_owned = price == 0 and title == "DUMBBELLS"
            kids.append(store_item(name, pic, stat, price, grid(i, len(items)), STORE_TAPS[k], always_owned))
        pages.append(obj("Page%d" % k, (720 * k, 0), children=kids + page_marks(k, len(CATS))))
    scroll = {"axis": "x", "content": "Container", "page": 720, "min": r(STORE_START - 720 * 4, 2), "max": STORE_START}
    return obj("StoreCanvas", active=False, children=[
        dim(),
        obj("SafeArea", comment="Child 7 (Downimage) shows while a not-enough-money video pays out", children=[
            panel("Panel", "panel_large", (0, -25), size=(660, 1010)),
            ribbon("Title", "ribbon_orange", (0, 468), "STORE"),
            pill("MoneyHud", "hud_money", (0, 372), "MoneyStoreScore", "$ 0", label_box=(180, 60), label_at=(28, 2)),
            obj("Scrollsnap", (0, 10), size=(660, 640), scroll=scroll,
                comment="Swipe between the categories; the code moves Container to 6535.4 when the store opens",
                children=[obj("Container", (STORE_START, 0), children=[
                    obj("Items", (-STORE_START, 0), children=pages)])]),
            text("SwipeHint", "< SWIPE FOR MORE >", (0, -392), (400, 30), font=22, color="#ffffffaa", active=False,
                 comment="Kept hidden, so the screen's children keep their places: each page has its own hint"),
            close_button("CloseBtn", (285, 470), ["UiManager.OffStore"]),
            button("StatusBtn", "btn_wide_blue", (-150, -470), calls=["UiManager.StoreOnStatus"], scale=0.72,
                   caption="STATUS", caption_font=40),
            img("Downimage", "coin_pile", (-190, 372), scale=0.45, active=False,
                comment="Coins pouring in during a video payout"),
            button("EquipmentBtn", "btn_wide_purple", (150, -470), calls=["UiManager.StoreOnEquipment"],
                   scale=0.72, caption="MY GEAR", caption_font=40)])])


def equipment_canvas():
    pages = []
    for k, (title, stat_name, items) in enumerate(CATS):
        kids = [text("Title", title, (0, 245), (500, 50), font=36, color=YELLOW)]
        for i, (name, pic, stat, price) in enumerate(items):
            x, y = grid(i, len(items))
            s = icon_scale(pic)
            w, h = pic_size(pic)
            kids.append(obj("Cell%d" % i, (x, y), children=[
                # Takes the touch, so a swipe that starts on a cell drags the list as on the store's items.
                img("Plate", "plate_slot", blocks=True),
                img("Shadow", pic, (0, 4), scale=s, tint="#0b0a2a99"),
                obj(name, (0, 4), scale=s, size=(w, h), image=image(pic, enabled=(price == 0)),
                    button={"on_click": ["EquipmentManager." + SLOT_TAPS[k]]},
                    behaviours=[{"class": "EquipmentManager"}],
                    comment="Slot: its picture shows once the item is owned"),
                text("Stat", stat, (0, -118), (190, 32), font=24, color=SKY),
                obj("InUse", active=False, comment="Shown on the item in use (EquipmentManager)", children=[
                    img("Tick", "mark_owned", (62, 62)),
                    text("Caption", "IN USE", (0, -152), (170, 36), font=26, color=LIME)])]))
        pages.append(obj("Page%d" % k, (720 * k, 0), children=kids + page_marks(k, len(CATS))))
    scroll = {"axis": "x", "content": "Container", "page": 720, "min": EQUIP_START - 720 * 4, "max": EQUIP_START}
    return obj("EquipmentCanvas", active=False, children=[
        dim(),
        obj("SafeArea", children=[
            panel("Panel", "panel_large", (0, -25), size=(660, 1010)),
            ribbon("Title", "ribbon_purple", (0, 468), "MY GEAR"),
            text("Hint", "Tap an item to use it", (0, 372), (500, 36), font=26, color="#ffffffcc"),
            obj("Scrollsnap", (0, 10), size=(660, 640), scroll=scroll,
                comment="The code moves Container to 6264 when the screen opens",
                children=[obj("Container", (EQUIP_START, 0), children=[
                    obj("Items", (-EQUIP_START, 0), children=pages)])]),
            text("SwipeHint", "< SWIPE FOR MORE >", (0, -392), (400, 30), font=22, color="#ffffffaa", active=False,
                 comment="Kept hidden, so the screen's children keep their places: each page has its own hint"),
            close_button("CloseBtn", (285, 470), ["UiManager.OffEquipment"]),
            button("StatusBtn", "btn_wide_blue", (-150, -470), calls=["UiManager.EquipmentOnStatus"], scale=0.72,
                   caption="STATUS", caption_font=40),
            button("StoreBtn", "btn_wide_orange", (150, -470), calls=["UiManager.EquipmentOnStore"], scale=0.72,
                   caption="STORE", caption_font=40)])])


# ---------------------------------------------------------------- done screens
WHO = ["Andrew", "Charlie", "Ronald"]
BADGES = ["badge_dumbbell", "badge_biking", "badge_pulling", "badge_walking"]
BADGE_TEXT = ["Dumbbells level 50 passed!", "Biking level 50 passed!", "Pull-down level 50 passed!",
              "Treadmill level 50 passed!"]


# Confetti of the done screens: (colour, start x, fall delay in the loop).
CONFETTI = [(c, x, d) for c, x, d in zip(
    ["#ffd23f", "#ff4f9a", "#2f8cff", "#9be22d", "#ff8a1f", "#8f5bff"] * 3,
    [-320, -250, -180, -110, -40, 30, 100, 170, 240, 310, -285, -145, -5, 135, 275, -215, 65, 205],
    [0.0, 1.1, 0.4, 1.7, 0.8, 2.2, 0.2, 1.4, 0.6, 1.9, 2.6, 0.9, 2.4, 0.3, 1.6, 2.9, 1.2, 0.5])]
CONFETTI_LOOP = 3.2


def confetti():
    """Bits that fall and tumble over the done screens, looping (ConfettiFall)."""
    return obj("Confetti", animator={"controller": "ConfettiFall"}, children=[
        img("Bit%d" % k, "pixel_white", (x, 700), size=(14, 24) if k % 2 else (20, 12), tint=c)
        for k, (c, x, _) in enumerate(CONFETTI)])


def station_badge_row():
    """The four station badges a complete character has earned, in a row."""
    return [img("Earned%d" % s, b, (-150 + 100 * s, -72), scale=0.42) for s, b in enumerate(BADGES)]


def done_canvas(name, title, ribbon_pic, panels, button_call, button_text):
    return obj(name, active=False, children=[
        img("Dim", "pixel_white", size=(720, 1280), tint="#120f2ef0", blocks=True,
            comment="Backdrop: takes every touch that lands on nothing in front of it"),
        obj("SafeArea", children=[
            img("Burst", "stardust", (0, 330), scale=1.1, animator={"controller": "Spin"}),
            ribbon("Title", ribbon_pic, (0, 420), title),
            obj("Card", children=[
                panel("Panel", "panel_medium", (0, 20), size=(600, 640)),
                obj("Panels", children=panels),
                button("ContinueBtn", "btn_wide_lime", (0, -240), calls=[button_call], caption=button_text,
                       caption_font=40)])]),
        confetti()])  # last: the code reaches the panels through the children before it


# The pop-ups' random places (x -371..370, y -200..459) scaled into the play
# area right of the character's chest: x 50..272, y -144..54. A pop-up rises
# SCORE_RISE in that area's units (45 on the canvas) as it fades, so even the
# highest, risen one stays below LEVEL UP! and the heads-up display.
POPUP_AREA_AT, POPUP_AREA_SCALE = (161, -84), 0.3
SCORE_RISE = 150


def workout_done_canvas():
    panels = []
    for who in WHO:
        badges = [img("Badge%d" % s, b, (0, 55), active=False, animator={"controller": "BadgePop"}, children=[
            text("Text", BADGE_TEXT[s], (0, -130), (520, 40), font=28, color=YELLOW)]) for s, b in enumerate(BADGES)]
        panels.append(obj(who, active=False, comment="Child s is the badge of station s", children=[
            *badges,
            img("Portrait", "portrait_" + who.lower(), (-180, 230), scale=0.6),
            text("Name", who.upper(), (40, 240), (300, 50), font=40),
            text("Message", "Keep going: level 50 on every station!", (0, -128), (520, 40), font=22,
                 color="#ffffffcc")]))
    return done_canvas("WorkoutDoneCanvas", "WORKOUT DONE!", "ribbon_pink", panels, "UiManager.continueToWorkOut",
                       "CONTINUE")


def character_done_canvas():
    nxt = {"Andrew": "Charlie takes over next!", "Charlie": "Ronald takes over next!",
           "Ronald": "The whole roster is done: a fresh start!"}
    panels = []
    for who in WHO:
        panels.append(obj(who, active=False, children=[
            img("Badge", "badge_character", (150, 40), scale=0.9, animator={"controller": "BadgePop"}),
            img("Portrait", "portrait_" + who.lower(), (-90, 60), scale=1.0),
            text("Name", who.upper() + " IS A CHAMPION!", (0, 225), (480, 50), font=34, color=YELLOW),
            *station_badge_row(),
            text("Message", nxt[who], (0, -152), (520, 60), font=28, wrap=True)]))
    return done_canvas("CharacterDoneCanvas", "ALL DONE!", "ribbon_purple", panels,
                       "UiManager.continueAfterCharacterComplete", "NEXT")


# ---------------------------------------------------------------- controllers
TIERS = range(1, 8)
LEG_SLOTS = ["thigh_l", "thigh_r", "shin_l", "shin_r", "foot_l", "foot_r"]
WALK_SLOTS = ["thigh_near", "thigh_far", "shin_near", "shin_far", "foot_near", "foot_far"]
ARM_SLOTS = ["upper_l", "upper_r", "fore_l", "fore_r"]


def tier_lists(member, picture):
    """A family's seven picture lists: picture(t) gives tier t's pictures in slot order."""
    return {"%s%d" % (member, t): picture(t) for t in TIERS}


def body_images(members, paths):
    """A tier update's body images, in slot order."""
    assert len(members) == len(paths)
    return dict(zip(members, paths))


def numbered(base, n):
    return [base] + ["%s%d" % (base, k) for k in range(1, n)]


def ui_manager_fields():
    C = "CycleCanvas/SafeArea/"
    CH = C + "Character/"
    D = "DumbbellCanvas/SafeArea/"
    W = "WalkingTreadmillCanvas/SafeArea/CharacterRunningCycle/"
    P = "PullDownCanvas/SafeArea/PullDownPlayer/"
    S = "StatusCanvas/SafeArea/"
    f = {
        "UiCanvas": "CycleCanvas", "StatusCanvas": "StatusCanvas", "StoreCanvas": "StoreCanvas",
        "EquipmentCanvas": "EquipmentCanvas", "PlayerCanvas": "DumbbellCanvas",
        "CyclePlayerCanvas": "WalkingTreadmillCanvas", "TimeCanvas": "TimeCanvas",
        "PullDownMachineCanvas": "PullDownCanvas", "SelectionCanvas": "SelectionCanvas",
        "DoubleCoinCanvas": "DoubleCoinCanvas", "workoutDoneCanvas": "WorkoutDoneCanvas",
        "characterDoneCanvas": "CharacterDoneCanvas",
        "Character": C + "Character", "LevelProcess": C + "LevelBar", "StaminaProcess": C + "StaminaBar",
        "TShirtColorPopUp": S + "TShirtColorPopUp", "ShortColorPopUp": S + "ShortColorPopUp",
        "Eye": CH + "Eyes", "Mouth": CH + "Mouth", "Face": CH + "Face",
        "EyeUp": "eyes_up", "EyeDown": "eyes_down", "MouthUp": "mouth_andrew_up", "MouthDown": "mouth_andrew_down",
        "andrewFace": "face_andrew", "ronaldFace": "face_ronald", "charlieFace": "face_charlie",
        "AndrewMouthUp": "mouth_andrew_up", "AndrewMouthDown": "mouth_andrew_down",
        "CharlieMouthUp": "mouth_charlie_up", "CharlieMouthDown": "mouth_charlie_down",
        "MoneyUiScore": C + "MoneyHud/MoneyUiScore", "MoneyStoreScore": "StoreCanvas/SafeArea/MoneyHud/MoneyStoreScore",
        "BgspritesUi": BG, "BgUi": "CycleCanvas/Bg",
        "TshirtColor": TSHIRT, "ShortColor": SHORTS,
        "TShirt": CH + "Shirt", "TShirtUp": D + "Player/Shirt", "TShirtCyclePlayer": W + "Shirt",
        "TshirtPullDownPlayer": P + "Shirt",
        "ShortLeft": CH + "CharacterBody/FarSide/ShortsL/Img", "ShortRight": CH + "ShortsR/Img",
        "ShortRightUp": D + "Player/ShortsR", "ShortLeftUp": D + "Player/ShortsL",
        "ShortCyclePlayerLeft": W + "ShortsL/Img", "ShortCyclePlayerRight": W + "ShortsR/Img",
        "ShortPullDownPlayerLeft": P + "LegL/Shorts", "ShortPullDownPlayerRight": P + "LegR/Shorts",
        "TshirtColorObj": [S + "TShirtColorPopUp/%d" % i for i in range(8)],
        "ShortColorObj": [S + "ShortColorPopUp/%d" % i for i in range(8)],
        "DumbellsSprites": ["dumbbell_%d" % i for i in range(5)],
        "Dumbells": D + "Player/ForeL/Dumbbell", "Dumbells1": D + "Player/ForeR/Dumbbell1",
        "RunningCycleManager": "RunningCycleManager", "PlayerManager": "PlayerManager",
        "PullDownMachineManager": "PullDownMachineManager",
        "leveltextUi": C + "LevelHud/leveltextUi",
        "CycleOnStatus": S + "BikeUpgrade/CycleOnStatus", "CycleOnStatus1": S + "BikeUpgrade/CycleOnStatus1",
        "CycleUpgradeBtn": S + "BikeUpgrade/UpgradeBtn", "RunningCycleUpgradeBtn": S + "WalkUpgrade/UpgradeBtn",
        "RunningCycleOnStatus": S + "WalkUpgrade/RunningCycleOnStatus",
        "RunningCycleOnStatus1": S + "WalkUpgrade/RunningCycleOnStatus1",
        "Finger": C + "Finger", "StaminaPoint": S + "StaminaHud/StaminaPoint",
        "uiText": "DoubleCoinCanvas/SafeArea/Panel/Indicator/Text",
        "buttonFrontImg": "buttonFrontImg",
        "DumbellsBtn1": "SelectionCanvas/SafeArea/Scrollsnap/Container/Items/DumbbellBtn",
        "RunningCycleBtn1": "SelectionCanvas/SafeArea/Scrollsnap/Container/Items/WalkingBtn",
        "BackBtn1": C + "BackBtn", "StatusBtn1": C + "StatusBtn", "EquipmentBtn1": C + "EquipmentBtn",
        "StoreBtn1": C + "StoreBtn", "AdBtn": "DoubleCoinCanvas/SafeArea/Panel/Offer",
    }
    for k, name in enumerate(["Biking", "Dumbbell", "Walking", "PullDown"]):
        f["leveltextStatus%d" % (k + 1)] = S + name + "Row/Level"
        f["LevelProcessStatus%d" % (k + 1)] = S + name + "Row/Bar"
    far = CH + "CharacterBody/FarSide/"
    f.update(body_images(numbered("Characterbig", 6), [
        far + "ThighL/Img", CH + "ThighR/Img", far + "ShinL/Img", CH + "ShinR/Img", far + "FootL/Img", CH + "FootR/Img"]))
    f.update(body_images(numbered("CharacterHand", 4), [
        far + "ForeL/Img", CH + "ForeR/Img", far + "UpperL/Img", CH + "UpperR/Img"]))
    f.update({"CharacterBody": CH + "Body", "CharacterTshirt": CH + "Shirt"})
    f.update(tier_lists("Character", lambda t: ["legs_t%d_%s" % (t, s) for s in LEG_SLOTS]))
    return f


def looks(prefix, rest_eye, effort_eye, rest_mouth, effort_mouth):
    return {rest_eye: "eyes_up", effort_eye: "eyes_down", rest_mouth: "mouth_andrew_up", effort_mouth: "mouth_andrew_down",
            "andrewFace": "face_andrew", "ronaldFace": "face_ronald", "charlieFace": "face_charlie",
            "AndrewMouthUp": "mouth_andrew_up", "AndrewMouthDown": "mouth_andrew_down",
            "CharlieMouthUp": "mouth_charlie_up", "CharlieMouthDown": "mouth_charlie_down"}


def player_manager_fields():
    D = "DumbbellCanvas/SafeArea/"
    f = {"Player": D + "Player", "StaminaProcessPlayer": D + "StaminaBar", "LevelProcessPlayer": D + "LevelBar",
         "MoneyPlayerScore": D + "MoneyHud/MoneyPlayerScore", "leveltextPlayer": D + "LevelHud/leveltextPlayer",
         "EyePlayer": D + "Player/Eyes", "MouthPlayer": D + "Player/Mouth", "Face": D + "Player/Face",
         "FingerPlayer": D + "FingerPlayer", "Playerbig2": D + "Player/UpperL", "BgPlayer": "DumbbellCanvas/BgPlayer",
         "BgspritesPlayer": BG}
    P = D + "Player/"
    f.update(body_images(["Playerbig", "Playerbig1", "Playerbig3"], [P + "ForeL/Img", P + "ForeR/Img", P + "UpperR"]))
    f.update(body_images(numbered("PlayerOnLeg", 6), [
        P + "ThighL/Img", P + "ThighR/Img", P + "LowerLegL/Shin", P + "LowerLegR/Shin", P + "LowerLegL/Foot",
        P + "LowerLegR/Foot"]))
    f.update({"PlayerBody": P + "Body", "PlayerTshirt": P + "Shirt"})
    f.update(tier_lists("Player", lambda t: ["arms_t%d_%s" % (t, s) for s in ARM_SLOTS]))
    f.update(tier_lists("Playerhand", lambda t: ["arms_t%d_upper_l" % t, "arms_t%d_upper_r" % t,
                                                 "bikearms_t%d_fore_l" % t, "bikearms_t%d_fore_r" % t]))
    f.update(looks("", "EyeUpPlayer", "EyeDownPlayer", "MouthUpPlayer", "MouthDownPlayer"))
    return f


def cycle_running_fields():
    W = "WalkingTreadmillCanvas/SafeArea/"
    CH = W + "CharacterRunningCycle/"
    f = {"CyclePlayer": CH[:-1], "StaminaProcessCyclePlayer": W + "StaminaBar", "LevelProcessCyclePlayer": W + "LevelBar",
         "MoneyCyclePlayerScore": W + "MoneyHud/MoneyCyclePlayerScore",
         "leveltextRunningCycle": W + "LevelHud/leveltextRunningCycle",
         "EyeCyclePlayer": CH + "Eyes", "MouthCyclePlayer": CH + "Mouth", "Face": CH + "Face",
         "FingerCycleRunnig": W + "FingerCycleRunnig", "CycleHendel": CH + "Handle",
         "BgCyclePlayer": "WalkingTreadmillCanvas/BgCyclePlayer",
         "DumbellsBtn1": "SelectionCanvas/SafeArea/Scrollsnap/Container/Items/DumbbellBtn",
         "RunningCycleBtn1": "SelectionCanvas/SafeArea/Scrollsnap/Container/Items/WalkingBtn",
         "BackBtn1": W + "BackBtn", "StatusBtn1": W + "StatusBtn", "EquipmentBtn1": W + "EquipmentBtn",
         "StoreBtn1": W + "StoreBtn", "Adbtn": "DoubleCoinCanvas/SafeArea/Panel/Offer",
         "CycleHendelSprites": ["treadmill_%d_handle" % n for n in range(1, 6)], "BgspritesCyclePlayer": BG}
    f.update(body_images(numbered("CharacterCyclebig", 6), [
        CH + "ThighNear/Offset/Img", CH + "ThighFar/Offset/Img", CH + "ShinNear/Img", CH + "ShinFar/Img",
        CH + "FootNear/Img", CH + "FootFar/Img"]))
    f.update(body_images(numbered("CharacterCycleHand", 4), [
        CH + "CycleImage/ForeL/Img", CH + "ForeR/Img", CH + "CycleImage/UpperL/Img", CH + "UpperR/Img"]))
    f.update({"CharacterCycleBody": CH + "Body", "CharacterCycleTShirt": CH + "Shirt"})
    f.update(tier_lists("CharacterCycle", lambda t: ["walk_t%d_%s" % (t, s) for s in WALK_SLOTS]))
    f.update(looks("", "EyeUpCyclePlayer", "EyeDownCyclePlayer", "MouthUpCyclePlayer", "MouthDownCyclePlayer"))
    return f


def pull_down_fields():
    P = "PullDownCanvas/SafeArea/"
    CH = P + "PullDownPlayer/"
    f = {"PullDownPlayer": CH[:-1], "StaminaProcessPullDownPlayer": P + "StaminaBar",
         "LevelProcessPullDownPlayer": P + "LevelBar", "MoneyPullDownPlayerScore": P + "MoneyHud/MoneyPullDownPlayerScore",
         "leveltextPullDownCycle": P + "LevelHud/leveltextPullDownCycle",
         "EyePullDownPlayer": CH + "Eyes", "MouthPullDownPlayer": CH + "Mouth", "Face": CH + "Face",
         "FingerPullDown": P + "FingerPullDown", "BlackWaight": P + "BlackWaight", "PullDown": CH + "PullDown",
         "PullDownHendel": CH + "PullDown/Hendel", "PullDownSit": P + "PullDownSit",
         "BgPullDownPlayer": "PullDownCanvas/BgPullDownPlayer",
         "BackBtn1": P + "BackBtn", "StatusBtn1": P + "StatusBtn", "EquipmentBtn1": P + "EquipmentBtn",
         "StoreBtn1": P + "StoreBtn", "adbtn": "DoubleCoinCanvas/SafeArea/Panel/Offer",
         "PullDownHendelSprites": ["pulldown_%d_handle" % n for n in range(1, 6)],
         "PullDownSitSprites": ["pulldown_%d_seat" % n for n in range(1, 6)], "BgspritesPullDownPlayer": BG}
    f.update({"CharacterPullDownbig": CH + "Body", "CharacterPullDownbig1": CH + "Shirt"})
    f.update(body_images(numbered("CharacterPullDownHand", 4), [
        CH + "ForeL/Img", CH + "ForeR/Img", CH + "UpperL/Img", CH + "UpperR/Img"]))
    f.update(body_images(numbered("CharacterPullDownLeg", 6), [
        CH + "LegL/Thigh", CH + "LegR/Thigh", CH + "LegL/Shin", CH + "LegR/Shin", CH + "LegL/Foot", CH + "LegR/Foot"]))
    f.update(tier_lists("CharacterPullDown", lambda t: ["torso_t%d_body" % t, "torso_t%d_shirt" % t]))
    f.update(tier_lists("CharacterPullDownSide", lambda t: ["torso_side_t%d_body" % t, "torso_side_t%d_shirt" % t]))
    f.update(looks("", "EyeUpPullDownPlayer", "EyeDownPullDownPlayer", "MouthUpPullDownPlayer", "MouthDownPullDownPlayer"))
    return f


def gym_scene():
    return {"name": "Gym", "objects": [
        biking_screen(), dumbbell_screen(), walking_screen(), pulldown_screen(),
        double_coin_canvas(), time_canvas(),
        obj("DoubleTimerCanvas", POPUP_AREA_AT, scale=POPUP_AREA_SCALE,
            comment="Score pop-ups land here, over the station screens: placed and scaled so that their random "
                    "places fall beside the character, below the heads-up display"),
        selection_canvas(), status_canvas(), store_canvas(), equipment_canvas(),
        workout_done_canvas(), character_done_canvas(),
        img("buttonFrontImg", "blank", size=(720, 1280), blocks=True, active=False,
            comment="Input blocker while a level change is checked; hidden at start"),
        obj("GameManager", behaviours=[{"class": "UiManager", "fields": ui_manager_fields()}]),
        obj("PlayerManager", behaviours=[{"class": "PlayerManager", "fields": player_manager_fields()}]),
        obj("RunningCycleManager", active=False,
            behaviours=[{"class": "CycleRunningManager", "fields": cycle_running_fields()}]),
        obj("PullDownMachineManager", active=False,
            behaviours=[{"class": "PullDownMachineManager", "fields": pull_down_fields()}]),
        obj("NewBanner", behaviours=[{"class": "NewBanner"}]),
        obj("AdmobController", behaviours=[{"class": "AdmobController"}]),
        obj("DoubleScoreTimer", comment="The double-money countdown: always shown, so it runs on every screen",
            behaviours=[{"class": "ADDoubeScoreTimer"}]),
    ]}

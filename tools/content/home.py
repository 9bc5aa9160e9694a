"""The home scene (scene 0)."""
from common import *
from hud import *
import gym

BG = gym.BG


def home_canvas():
    row = [("BackgroundsBtn", "btn_backgrounds", "HomeManager.OnStore", "BACKDROPS"),
           ("WorkoutBtn", "btn_workout", "HomeManager.opnWorkout", "WORKOUT"),
           ("LeaderboardBtn", "btn_leaderboard", "HomeManager.OnLeaderboard", "RANKS"),
           ("AchievementsBtn", "btn_achievements", "HomeManager.OnAchivement", "AWARDS")]
    buttons = [round_button(n, p, (-255 + 170 * k, -452), [c], cap, scale=0.8) for k, (n, p, c, cap) in enumerate(row)]
    return obj("HomeCanvas", children=[
        obj("Hero", (0, 10), scale=0.56, comment="Above the play button: the hero's feet stay in view",
            children=[img("Art", "home_hero", animator={"controller": "Bounce"})]),
        img("TitleArt", "title_art", (0, 392), scale=0.9, animator={"controller": "Float"}, children=[
            text("Title", "GYM TAP", (0, -118), (500, 80), font=62)]),
        pill("MoneyHud", "hud_money", (-210, 585), "MoneyHomeScore", "$ 0", label_box=(180, 60), label_at=(28, 2)),
        button("SettingsBtn", "btn_settings", (292, 585), calls=["HomeManager.OnSetting"], scale=0.72),
        button("PlayBtn", "btn_wide_lime", (0, -318), calls=["HomeManager.OnPlay"], scale=1.1,
               caption="PLAY", caption_font=56, caption_at=(0, 6)),
        *buttons,
        free_reward_popup()])


def free_reward_popup():
    offers = obj("Offers", children=[
        text("Title", "FREE DOLLARS!", (0, 215), (480, 60), font=44, color=YELLOW),
        button("WatchBtn", "btn_wide_lime", (0, -150), calls=["HomeManager.OnRewardAdBtn"], children=[
            img("Icon", "icon_video", (-92, 6), scale=0.6),
            text("Caption", "WATCH", (25, 6), (180, 50), font=38)],
            comment="Watch a video for the free reward"),
        button("NoThanksBtn", "btn_small_grey", (0, -262), calls=["HomeManager.NoThanksBtn"], caption="NO THANKS",
               caption_font=22, caption_color=INK, comment="Decline: the next free reward comes one interval later"),
        img("Coins", "coin_pile", (0, 60), scale=0.9),
        text("RewardScorePopupText", "$ 100", (0, -45), (300, 60), font=48)])
    window = obj("Window", animator={"controller": "NoticePop"}, children=[
        panel("Panel", "panel_blue", (0, -10), size=(600, 680)),
        offers,
        pill("MoneyHud", "hud_money", (0, 385), "RewardScoreText", "$ 0", label_box=(180, 60), label_at=(28, 2))])
    return img("FreeRewardPopUp", "overlay_dim", active=False, blocks=True,
               comment="Opens when the daily reward is due; Window/Offers children 1 and 2 are the offers",
               children=[window])


def setting_canvas():
    entries = []
    for i, bg in enumerate(BG):
        x, y = -200 + 200 * (i % 3), -165 - 200 * (i // 3)
        entries.append(button(str(i), bg, (x, y), size=(720, 1280), scale=0.13, calls=["BgSelected.bgSet"],
                              behaviours=[{"class": "BgSelected"}], children=[
            img("Selected", "select_frame", (0, 0), size=(880, 1420), active=(i == 0)),
            img("Lock", "icon_lock", (0, 0), scale=4.2, active=(i != 0))],
            comment="Background chooser entry; child 0 marks the chosen one, child 1 locks one not owned"))
    return obj("SettingCanvas", active=False, children=[
        dim(),
        obj("SafeArea", children=[
            panel("Panel", "panel_large", (0, -25), size=(660, 1010)),
            ribbon("Title", "ribbon_purple", (0, 468), "SETTINGS"),
            obj("SoundRow", (0, 325), children=[
                img("Plate", "plate_row", size=(560, 120)), text("Caption", "SOUND", (-90, 0), (300, 50), font=36,
                                                                  align="left"),
                button("SoundBtn", "btn_sound_on", (200, 0), calls=["HomeManager.Onsound"], scale=0.75)]),
            obj("MusicRow", (0, 195), children=[
                img("Plate", "plate_row", size=(560, 120)), text("Caption", "MUSIC", (-90, 0), (300, 50), font=36,
                                                                  align="left"),
                button("MusicBtn", "btn_music_on", (200, 0), calls=["HomeManager.OnMusic"], scale=0.75)]),
            obj("PrivacyRow", (0, 65), children=[
                img("Plate", "plate_row", size=(560, 120)), text("Caption", "PRIVACY", (-90, 0), (300, 50), font=36,
                                                                  align="left"),
                button("PrivacyBtn", "btn_privacy", (200, 0), calls=["HomeManager.OnPrivacypolicy"], scale=0.75)]),
            text("BgCaption", "BACKGROUND", (0, -40), (400, 44), font=30, color=YELLOW),
            obj("Backgrounds", children=entries),
            close_button("CloseBtn", (285, 470), ["HomeManager.BackSetting"])])])


def bg_store_canvas():
    items = []
    kinds = {0: "free", 1: "money", 2: "money", 3: "money", 4: "video", 5: "video"}
    for i, bg in enumerate(BG):
        x, y = -200 + 200 * (i % 3), 140 - 335 * (i // 3)
        flags = {"isDollarBased": kinds[i] == "money", "isAdBased": kinds[i] == "video"}
        items.append(button(str(i), bg, (x, y), size=(160, 284), calls=[],
                            behaviours=[{"class": "bgStoreManager", "fields": flags}],
                            comment="Background %d (%s); children: 0 selected, 1 owned, 2 price, 3 video offer; "
                                    "the item binds its own tap" % (i, kinds[i]),
                            children=[
            img("Selected", "select_frame", (0, 0), size=(188, 300), active=(i == 0)),
            img("Owned", "mark_owned", (58, 118), active=False),
            obj("Price", (0, -112), active=(kinds[i] == "money"), children=[
                img("Plate", "hud_plain", scale=(0.7, 0.6)),
                img("Coin", "coin_small", (-45, 0), scale=0.75),
                text("Text", "1000", (15, 1), (100, 40), font=26, color=YELLOW)]),
            obj("Video", (0, -112), active=(kinds[i] == "video"), children=[
                img("Plate", "hud_plain", scale=(0.7, 0.6)),
                img("Icon", "icon_video", (-42, 0), scale=0.5),
                text("Text", "WATCH", (20, 1), (100, 40), font=20, color=LIME)])]))
    return obj("storeCanvas", active=False, children=[
        dim(),
        obj("SafeArea", comment="Caption alerts appear here (its second child... the store screen's child 1)", children=[
            panel("Panel", "panel_large", (0, -25), size=(660, 1010)),
            ribbon("Title", "ribbon_pink", (0, 468), "BACKDROPS"),
            pill("Coin", "hud_money", (-120, 372), "Text", "$ 0", label_box=(180, 60), label_at=(28, 2)),
            obj("AllBg", (0, -20), children=items),
            text("Info", "$1000 each, or free with a video", (0, -455), (560, 60),
                 font=22, color="#ffffffcc"),
            button("FreeDollarsBtn", "btn_wide_lime", (150, 372), calls=["HomeManager.watchAdToGetDollar"], scale=0.72,
                   comment="Watch a video for 100 dollars", children=[
                img("Icon", "icon_video", (-90, 6), scale=0.65), text("Caption", "+$100", (25, 6), (180, 56), font=44)]),
            close_button("CloseBtn", (285, 470), ["HomeManager.backStore"])])])


def workout_canvas():
    items = []
    for k, who in enumerate(["Andrew", "Charlie", "Ronald"]):
        y = 205 - 255 * k
        items.append(img(who, "plate_row", (0, y), size=(580, 210),
                         behaviours=[{"class": "CharacterManage", "fields": {"requiredInt": 50}}],
                         comment="Roster item: child 0/0 the lower bar, child 2/0/0 the upper bar", children=[
            img("LowerBar", "bar_h_bg", (70, -45), scale=(0.8, 0.8), children=[
                img("Fill", "bar_h_fill_pink", fill=0, method="horizontal")]),
            text("Progress", "WORKOUT PROGRESS", (70, -2), (380, 30), font=20, color=YELLOW, align="left"),
            obj("UpperBar", (70, -45), scale=(0.8, 0.8), children=[obj("Holder", children=[
                img("Fill", "bar_h_fill_yellow", fill=0, method="horizontal", tint="#ffffffaa")])]),
            img("Portrait", "portrait_" + who.lower(), (-200, 0), scale=0.75),
            text("Name", who.upper(), (70, 40), (380, 50), font=40, align="left")]))
    return obj("WorkoutCanvas", active=False, children=[
        dim(),
        obj("SafeArea", children=[
            panel("Panel", "panel_large", (0, -25), size=(660, 1010)),
            ribbon("Title", "ribbon_blue", (0, 468), "WORKOUT"),
            text("Info", "Reach level 50 on every station", (0, 378), (600, 40),
                 font=22, color="#ffffffcc"),
            *items,
            close_button("CloseBtn", (285, 470), ["HomeManager.backWorkout"])])])


def home_fields():
    return {"soundbutton": "SettingCanvas/SafeArea/SoundRow/SoundBtn",
            "onsound": "btn_sound_on", "offsound": "btn_sound_off",
            "Musicbutton": "SettingCanvas/SafeArea/MusicRow/MusicBtn",
            "onmusic": "btn_music_on", "offmusic": "btn_music_off",
            "HomeCanvas": "HomeCanvas", "SettingCanvas": "SettingCanvas",
            "MoneyHomeScore": "HomeCanvas/MoneyHud/MoneyHomeScore",
            "Bgsprites": BG, "BgGameobj": ["SettingCanvas/SafeArea/Backgrounds/%d" % i for i in range(len(BG))],
            "Bg": "Background",
            "RewardScorePopupText": "HomeCanvas/FreeRewardPopUp/Window/Offers/RewardScorePopupText",
            "RewardScoreText": "HomeCanvas/FreeRewardPopUp/Window/MoneyHud/RewardScoreText",
            "bgStore": "storeCanvas", "workoutCanvas": "WorkoutCanvas", "captionColor": "#ffe14aff"}


def home_scene():
    return {"name": "Home", "objects": [
        img("Background", "bg_0", size=(720, 1280), comment="The chosen background (HomeManager.Bg)"),
        home_canvas(), setting_canvas(), bg_store_canvas(), workout_canvas(),
        obj("HomeManager", behaviours=[{"class": "HomeManager", "fields": home_fields()}]),
        obj("DailyRewardController", behaviours=[{"class": "DailyRewardController", "fields": {
            "rewardIntervalHours": 2, "rewardIntervalMinutes": 0, "rewardIntervalSeconds": 0,
            "RewardPopup": "HomeCanvas/FreeRewardPopUp"}}]),
        obj("SoundManager", behaviours=[{"class": "SoundManager", "fields": {
            "buttonclickclip": "click", "GetItem": "item", "NoInternet": "warning", "Clear": "clear",
            "GetCoin": "coin"}}]),
        obj("MusicManager", behaviours=[{"class": "MusicManager", "fields": {"gameMusic": "music"}}]),
        obj("AdsCotroller", behaviours=[{"class": "AdsCotroller"}]),
        obj("NewBanner", behaviours=[{"class": "NewBanner"}]),
        obj("AdmobController", behaviours=[{"class": "AdmobController"}]),
    ]}

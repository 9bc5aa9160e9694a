"""The catalogue's closing notes: counts, palettes, and which picture serves which member."""

TSHIRT_PALETTE = ["#ffffff", "#ff7a1a", "#2f8cff", "#9be22d", "#ff3e8e", "#ffd23f", "#7b4fd6",
                  "#3a3650"]
SHORTS_PALETTE = ["#2a3170", "#ff4d4d", "#1fd1c1", "#2f8cff", "#ff7a1a", "#9be22d", "#ff3e8e",
                  "#3a3650"]


def rgba(hex_color):
    r, g, b = (int(hex_color[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    return f"({r:.3f}, {g:.3f}, {b:.3f}, 1.0)"


def palette_table(title, colors):
    rows = [f"| {i} | `{c}` | {rgba(c)} |" for i, c in enumerate(colors)]
    return f"{title}:\n\n| index | colour | r, g, b, a |\n|---|---|---|\n" + "\n".join(rows)


WIRING = """## Counts chosen

5 bikes (`Cycle-1` ... `Cycle-5`), 5 dumbbell pairs (index 0 ... 4), 5 treadmills
(`RunningCycle1` ... `RunningCycle5`), 5 pull-down machines (`PullDownMachine1` ...
`PullDownMachine5`), 4 power items, 6 backgrounds, 4 emoji, 8 T-shirt and 8 shorts
colours, 7 tiers of every body part.

## Which picture goes where

| member, template or list | pictures |
|---|---|
| `andrewFace`, `charlieFace`, `ronaldFace` | `face_andrew`, `face_charlie`, `face_ronald` |
| `EyeUp`, `EyeDown` (and the `...Player` copies) | `eyes_up`, `eyes_down` |
| `AndrewMouthUp`, `AndrewMouthDown`, `CharlieMouthUp`, `CharlieMouthDown` | `mouth_andrew_up`, `mouth_andrew_down`, `mouth_charlie_up`, `mouth_charlie_down` |
| `Character1` ... `Character7` (legs) | `legs_t`t`_thigh_l`, `_thigh_r`, `_shin_l`, `_shin_r`, `_foot_l`, `_foot_r` |
| `CharacterCycle1` ... `CharacterCycle7` (walking legs) | `walk_t`t`_thigh_near`, `_thigh_far`, `_shin_near`, `_shin_far`, `_foot_near`, `_foot_far` |
| `Player1` ... `Player7` (arms) | `arms_t`t`_upper_l`, `_upper_r`, `_fore_l`, `_fore_r` |
| `Playerhand1` ... `Playerhand7` (biking arms) | `arms_t`t`_upper_l`, `_upper_r`, `bikearms_t`t`_fore_l`, `_fore_r` |
| `CharacterPullDown1` ... `CharacterPullDown7` (torso) | `torso_t`t`_body`, `torso_t`t`_shirt` |
| T-shirt images (tinted) | the `torso_t`t`_shirt` they show |
| shorts images (tinted) | `shorts_l`, `shorts_r` |
| `Bgsprites`, `BgspritesUi`, `BgspritesPlayer`, `BgspritesCyclePlayer`, `BgspritesPullDownPlayer` | `bg_0` ... `bg_5` |
| `DumbellsSprites` | `dumbbell_0` ... `dumbbell_4` |
| `CycleHendelSprites` | `treadmill_1_handle` ... `treadmill_5_handle` |
| `PullDownHendelSprites`, `PullDownSitSprites` | `pulldown_`n`_handle`, `pulldown_`n`_seat`, n = 1 ... 5 |
| `BlackWaight` | `pulldown_weight` |
| `onsound`, `offsound`, `onmusic`, `offmusic` | `btn_sound_on`, `btn_sound_off`, `btn_music_on`, `btn_music_off` |
| templates `Cycle-`n | `bike_`n, with `bike_`n`_wheel` and `bike_crank` |
| templates `RunningCycle`n, `PullDownMachine`n | `treadmill_`n, `pulldown_`n |
| templates `Power1` ... `Power4` | `power_1` ... `power_4` |
| templates `Emoji-1` ... `Emoji-4` | `emoji_1` ... `emoji_4` |
| `ScoreImage`, `ScoreImagePlayer` | `score_popup`, `score_popup_player` |
| `NoStamina`, `NoInternet`, `NotPower`, `NoEnoughCoin` | `notice_no_stamina`, `notice_no_internet`, `notice_not_power`, `notice_no_coin` |
| `ScoreCaptionImage` | `caption_plate` |
| `StarDust` | `stardust` (add `sparkle`s if you like) |
| `BuyPopup` | `panel_wide`, `btn_buy` (child 2), `btn_equipment` (child 3) |
| finger hints | `finger` over `finger_tap` |
| `buttonFrontImg`, pop-up backdrops | `overlay_dim` (or `blank` to block unseen) |
| double-money panel | offer `btn_double_money`, indicator `icon_double_money` on `hud_timer` |
| time screen | `hud_timer` with the running `power_`n above it |
| colour picker item | `swatch` tinted with its colour; child 1 `select_ring` |
| background store item | `bg_`i as its thumbnail; child 0 `select_frame`, child 1 `mark_owned`, child 2 `coin_small` beside the price label, child 3 `icon_video` |
| workout-done panel badges (child s) | 0 `badge_dumbbell`, 1 `badge_biking`, 2 `badge_pulling`, 3 `badge_walking` |
| character-done panel | `portrait_`who with `badge_character` |
| roster item | `portrait_`who; lower bar `bar_h_bg` + `bar_h_fill_pink`, upper `bar_h_fill_yellow` |
| station selection | `card_*` with `icon_biking`, `icon_dumbbell`, `icon_walking`, `icon_pulling` |
| store and equipment slots | `plate_slot` with `bike_`n`_icon`, `treadmill_`n`_icon`, `pulldown_`n`_icon`, `dumbbell_`i, `power_`n; `icon_lock` over unowned slots |
| adverts (simulated SDK) | `ad_banner`, `ad_fullscreen` |

## Outfit palettes

The outfit pictures are white and light grey, so the tint is the colour you see;
the grey shading becomes a darker shade of it and the outlines stay dark.
"""


def appendix():
    return (WIRING + "\n" + palette_table("T-shirt palette (`TshirtColor`)", TSHIRT_PALETTE) +
            "\n\n" + palette_table("Shorts palette (`ShortColor`)", SHORTS_PALETTE) + "\n")

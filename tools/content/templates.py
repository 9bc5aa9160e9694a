"""Templates the code copies by name."""
from common import *
import rigs, gym

# The station feedback's places under a station's SafeArea (canvas units, y up):
# the no-stamina toast between the power countdown (gym.TIME_AT) and the
# double-money panel (gym.DOUBLE_PANEL_AT), between the station's name
# (gym.STATION_NAME_AT) and the pull-down frame's top bar (y 239) even at its
# pop's peak, and LEVEL UP! with its burst in the band between the
# toast and the score pop-ups' area (gym.POPUP_AREA_AT), so that none of them
# hides another.
NO_STAMINA_AT, NO_STAMINA_SIZE = (-46, 300), 0.72
LEVEL_UP_AT, LEVEL_UP_BOX = (0, 185), (400, 80)
# LEVEL UP!'s burst, beside and behind the words: each piece's centre and
# half-height stay within LEVEL UP!'s own half-height (44 with the outline), so
# that at the burst's peak (1.1) nothing leaves the band. Two small star rings
# fly out to the sides; the sparkles stay put.
LEVEL_UP_DUST = [((-200, 0), (-245, 0)), ((200, 0), (245, 0))]
LEVEL_UP_DUST_SIZE = (150, 88)
LEVEL_UP_SPARKLES = [((-290, 14), 1.2), ((295, -12), 1.0), ((-205, -22), 0.8), ((210, 20), 0.9)]

# A purchase's sparkle, under the station's SafeArea: over the machine, below LEVEL UP!.
NEW_ITEM_AT = (0, -20)

# Where the buy pop-up sits under "StoreCanvas": below the store's two rows of items.
BUY_POPUP_AT = (0, -408)


def notice(name, picture, message, pos, *, size=1.0, font=28, text_x=38, comment=None):
    """A toast; `size` scales its box (the pop animation owns the root's scale);
    `text_x` is the message's centre right of the box's, before the scale."""
    return img(name, picture, pos, size=(r(420 * size), r(149 * size)), animator={"controller": "NoticePop"},
               comment=comment, children=[text("Text", message, (r(text_x * size), 2), (r(300 * size), r(100 * size)),
                                                font=font, wrap=True)])


def outlined(name, words, box, font, color):
    """A label with a dark outline: eight dark copies a few units out, under the
    coloured one (children draw over their parent), so it reads on any shirt."""
    ring = [(dx, dy) for dx in (-4, 0, 4) for dy in (-4, 0, 4) if (dx, dy) != (0, 0)]
    return obj(name, (0, 0), size=box, children=[
        text("Outline%d" % k, words, d, box, font=font, color=INK) for k, d in enumerate(ring)] + [
        text("Face", words, (0, 0), box, font=font, color=color)])


def score_popup(name, plate, amount, font, doubled):
    """A pop-up whose child 0 is its plate and amount in one, so that the
    child can rise and fade while the code places the root; the child's scale
    undoes the scale of the area the pop-ups land in (gym.POPUP_AREA_SCALE)."""
    w, h = pic_size(plate)
    lab = {"text": amount, "size": font, "color": INK, "fit": True}
    return obj(name, animator={"controller": "ScorePop"},
               comment="Child 0 is the amount; the double-money step writes %s there" % doubled,
               children=[obj("Text", (0, 0), size=(w, h), scale=1 / gym.POPUP_AREA_SCALE, image=image(plate), label=lab)])


def templates():
    t = []
    t += [rigs.bike_template(n) for n in range(1, 6)]
    t += [rigs.treadmill_template(n) for n in range(1, 6)]
    t += [rigs.pulldown_template(n) for n in range(1, 6)]
    t += [img("Power%d" % n, "power_%d" % n, animator={"controller": "PowerPulse"},
              comment="Shown 120 above the time screen's Text while the power runs") for n in range(1, 5)]
    t += [img("Emoji-%d" % n, "emoji_%d" % n, animator={"controller": "EmojiPop"}) for n in range(1, 5)]
    t.append(score_popup("ScoreImage", "score_plate", "+$0.25", 34, "+$0.50"))
    t.append(score_popup("ScoreImagePlayer", "score_plate_player", "+$0.08", 32, "+$0.16"))
    # Between the power countdown and the double-money panel, above LEVEL UP!, under the bars.
    # Its message a little right of the others' and smaller, clear of the battery at this size.
    t.append(notice("NoStamina", "notice_no_stamina", "Out of stamina!", NO_STAMINA_AT, size=NO_STAMINA_SIZE,
                    font=22, text_x=60))
    t.append(notice("NoInternet", "notice_no_internet", "No internet connection", (0, 318),
                    comment="Child 0's colour is set by whoever shows it"))
    t.append(notice("NotPower", "notice_not_power", "A power is already running", (0, 318)))
    # The burst keeps to LEVEL UP!'s band, so its pieces stay off the toast, the timer and the pop-ups.
    t.append(obj("StarDust", LEVEL_UP_AT, animator={"controller": "LevelUpBurst"},
                 children=[img("Dust%d" % k, "stardust", start, size=LEVEL_UP_DUST_SIZE)
                           for k, (start, _) in enumerate(LEVEL_UP_DUST)] +
                          [img("Sparkle%d" % k, "sparkle", p, scale=s) for k, (p, s) in enumerate(LEVEL_UP_SPARKLES)] + [
        outlined("Text", "LEVEL UP!", LEVEL_UP_BOX, 72, YELLOW)]))
    t.append(obj("NewItemBurst", NEW_ITEM_AT, animator={"controller": "StarDustBurst"},
                 comment="A purchase's sparkle over the station's new machine, for 1 s", children=[
        img("Sparkle%d" % k, "sparkle", p, scale=s) for k, (p, s) in
        enumerate([((-230, 170), 1.4), ((240, 130), 1.1), ((-200, -160), 1.0), ((220, -200), 1.5), ((0, 250), 0.9)])] + [
        outlined("Text", "NEW!", (300, 90), 80, LIME)]))
    t.append(img("ScoreCaptionImage", "caption_plate", comment="Child 0 takes the caption and its colour",
                 animator={"controller": "NoticePop"},
                 children=[text("Text", "", (0, 2), (560, 70), font=32)]))
    # Low and wide, under the store's items, so that a tap on another item
    # reaches it and replaces the pop-up in one tap.
    t.append(img("BuyPopup", "panel_wide", BUY_POPUP_AT, blocks=True,
                 comment="Children: 0 stat line, 1 price line, 2 buy button, 3 equipment button (one of the "
                         "two shows)", behaviours=[{"class": "StoreManager"}], children=[
        text("Stat", "SPEED : 25 km/h", (-95, 22), (400, 40), font=30),
        text("Price", "PRICE : 500", (-95, -22), (400, 40), font=30, color=YELLOW),
        button("BuyBtn", "btn_buy", (215, 22), calls=["StoreManager.GetCycle"], scale=0.8, children=[
            text("Caption", "BUY", (0, -80), (200, 40), font=32)]),
        button("EquipmentBtn", "btn_equipment", (215, 22), calls=["UiManager.StoreOnEquipment"], active=False,
               scale=0.8, children=[text("Caption", "USE IT", (0, -80), (200, 40), font=32)]),
        text("Title", "GET THIS ITEM?", (-95, 72), (400, 44), font=32, color=YELLOW),
        text("Close", "Tap outside to close", (-95, -72), (400, 30), font=20, color="#ffffffaa")]))
    t.append(img("NoEnoughCoin", "panel_small", (0, -20), blocks=True,
                 comment="Children: 0 message, 1 the video reward still to pay, 2 the watch-video button",
                 behaviours=[{"class": "CoinManager", "fields": {"NoCoinText": "Amount", "btnvideo": "VideoBtn"}}],
                 children=[
        text("Text", "Not enough dollars!", (0, 130), (480, 50), font=36, color=YELLOW),
        text("Amount", "$ 100", (40, 42), (200, 60), font=44),
        button("VideoBtn", "btn_wide_pink", (0, -62), calls=[], children=[
            img("Icon", "icon_video", (-90, 6), scale=0.6),
            text("Caption", "+$100", (25, 6), (190, 50), font=38)]),
        img("Coins", "coin_stack", (-90, 42), scale=0.55),
        text("Info", "Watch a video for free dollars", (0, -142), (480, 30), font=22, color="#ffffffcc")]))
    return t

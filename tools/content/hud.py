"""Pieces shared by the gym screens: read-outs, bars, round buttons, panels."""
from common import *


MONEY_LONGEST = "$ 2147483647"   # the money text of the largest amount a saved game holds
MONEY_BOX, MONEY_AT, MONEY_FONT = (176, 56), (40, 2), 34
COUNT_LONGEST = "99999"          # levels and stamina points a long game reaches


def pill(name, picture, pos, label_name, label_text, *, font=36, label_box=(150, 60), label_at=(30, 2),
         scale=None, caption=None, children=None, longest=None):
    if label_text.startswith("$ "):
        # Money can run to ten digits: its box keeps clear of the coin at the pill's left.
        longest, label_box, label_at, font = MONEY_LONGEST, MONEY_BOX, MONEY_AT, MONEY_FONT
    elif label_text.isdigit() and longest is None: longest = COUNT_LONGEST
    kids = [text(label_name, label_text, label_at, label_box, font=font, longest=longest)]
    if caption:
        kids.insert(0, text("Caption", caption, (-8, 2), (80, 40), font=20, color=YELLOW))
        kids[1] = text(label_name, label_text, (62, 2), (80, 60), font=font, longest=longest)
    return img(name, picture, pos, scale=scale, children=kids + list(children or []))


def bar(prefix, y, fill_picture, fill, icon, caption, *, x=28, width=1.0):
    """Background, fill (the image the controller sets) and an icon; returns three objects."""
    return [img(prefix + "BarBg", "bar_h_bg", (x, y), scale=width),
            img(prefix + "Bar", fill_picture, (x, y), scale=width, fill=fill, method="horizontal",
                children=[text("Caption", caption, (-74, 1), (300, 40), font=22, align="left",
                               color="#ffffffdd")]),
            img(prefix + "Icon", icon, (x - 240 * width - 36, y), scale=0.62)]


def round_button(name, picture, pos, calls, caption, *, scale=0.85, caption_font=24):
    return button(name, picture, pos, calls=calls, scale=scale, children=[
        text("Caption", caption, (0, -78), (170, 38), font=caption_font, plate=True)])


def dim(name="Dim", alpha="cc"):
    return img(name, "overlay_dim", blocks=True, tint="#ffffff" + alpha,
               comment="Backdrop: takes every touch that lands on nothing in front of it")


def ribbon(name, picture, pos, title, *, scale=1.0, font=44):
    return img(name, picture, pos, scale=scale, children=[text("Title", title, (0, 8), (370, 62), font=font)])


def panel(name, picture, pos, *, size=None, scale=None, children=None):
    return img(name, picture, pos, size=size, scale=scale, children=children)


def close_button(name, pos, calls, scale=0.7):
    return button(name, "btn_close", pos, calls=calls, scale=scale)

"""Helpers for writing GymTap content JSON: object builders and a compact formatter."""
import json, math, os, re

# The project root, two folders up from this file.
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Where the output goes, at the same places as in the source tree. The art
# generator's output (pictures, tools/content/rigs.json) is read from there too,
# so a run into an empty folder after the art generator checks the whole chain.
OUT = ROOT
_sizes = {}


def set_out(folder):
    global OUT
    OUT = os.path.abspath(folder)


def pic_size(name):
    if name not in _sizes:
        text = open(os.path.join(OUT, "assets/pictures", name + ".svg")).read(600)
        w = float(re.search(r'width="([0-9.]+)', text).group(1))
        h = float(re.search(r'height="([0-9.]+)', text).group(1))
        _sizes[name] = (w, h)
    return _sizes[name]


def r(v, d=2):
    v = round(float(v), d)
    return int(v) if v == int(v) else v


def vec(v):
    return [r(x) for x in v]


def obj(name, pos=None, *, size=None, scale=None, rot=None, active=None, image=None, label=None,
        button=None, animator=None, behaviours=None, scroll=None, children=None, comment=None):
    o = {"name": name}
    if comment: o["comment"] = comment
    if active is not None: o["active"] = active
    if pos is not None and (pos[0] or pos[1]): o["position"] = vec(pos)
    if scale is not None and scale != 1:
        o["scale"] = r(scale, 3) if not isinstance(scale, (list, tuple)) else vec(scale)
    if rot: o["rotation"] = r(rot)
    if size is not None: o["size"] = vec(size)
    if image is not None: o["image"] = image
    if label is not None: o["label"] = label
    if button is not None: o["button"] = button
    if animator is not None: o["animator"] = animator
    if scroll is not None: o["scroll"] = scroll
    if behaviours is not None: o["behaviours"] = behaviours
    if children: o["children"] = [c for c in children if c is not None]
    return o


def image(picture, tint=None, fill=None, method=None, blocks=None, enabled=None):
    i = {"picture": picture}
    if tint: i["tint"] = tint
    if fill is not None: i["fill"] = fill
    if method: i["fill_method"] = method
    if blocks: i["blocks_touch"] = True
    if enabled is not None: i["enabled"] = enabled
    return i


def img(name, picture, pos=(0, 0), *, scale=None, size=None, tint=None, rot=None, active=None,
        fill=None, method=None, blocks=None, enabled=None, children=None, comment=None, animator=None,
        button=None, behaviours=None):
    return obj(name, pos, size=size, scale=scale, rot=rot, active=active, comment=comment,
               image=image(picture, tint, fill, method, blocks, enabled), children=children,
               animator=animator, button=button, behaviours=behaviours)


WHITE = "#ffffffff"
INK = "#1d1a3aff"
YELLOW = "#ffd23fff"
ORANGE = "#ff9a3cff"
LIME = "#b4f03cff"
PINK = "#ff5fa2ff"
SKY = "#8fd3ffff"
GREY = "#c9c9e0ff"


def text(name, txt, pos=(0, 0), box=(300, 60), *, font=34, color=WHITE, bold=True, align=None,
         active=None, children=None, comment=None, rot=None):
    lab = {"text": txt, "size": font, "color": color}
    if not bold: lab["bold"] = False
    if align: lab["align"] = align
    return obj(name, pos, size=box, label=lab, active=active, children=children, comment=comment, rot=rot)


def button(name, picture, pos, *, calls=(), scale=None, size=None, caption=None, caption_font=26,
           caption_at=None, caption_color=WHITE, tint=None, active=None, children=None, comment=None,
           interactable=None, behaviours=None):
    """A pressable picture; its hit area is its size (the picture's natural size unless given)."""
    w, h = size if size else pic_size(picture)
    kids = list(children or [])
    if caption is not None:
        at = caption_at if caption_at is not None else (0, 4)
        kids.append(text("Label", caption, at, (w - 20, h * 0.6), font=caption_font, color=caption_color))
    b = {"on_click": list(calls)}
    if interactable is not None: b["interactable"] = interactable
    return obj(name, pos, size=(w, h), scale=scale, active=active, comment=comment,
               image=image(picture, tint), button=b, children=kids, behaviours=behaviours)


def marker(name, children=None, comment=None):
    """An empty object: only its name counts (slot numbers read by the body tier updates)."""
    return obj(name, children=children, comment=comment)


# ---------------------------------------------------------------- formatting
def _short(v):
    return json.dumps(v, ensure_ascii=False)


def dump(v, indent=0, width=118):
    pad = "  " * indent
    s = _short(v)
    if len(s) + len(pad) <= width or not isinstance(v, (dict, list)) or not v:
        return s
    if isinstance(v, list):
        # number lists (keys) stay on a line each
        items = [dump(x, indent + 1, width) for x in v]
        return "[\n" + ",\n".join("  " * (indent + 1) + i for i in items) + "\n" + pad + "]"
    parts = []
    for k, x in v.items():
        parts.append("  " * (indent + 1) + _short(k) + ": " + dump(x, indent + 1, width))
    return "{\n" + ",\n".join(parts) + "\n" + pad + "}"


def write(path, data):
    full = os.path.join(OUT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(dump(data) + "\n")


def rotate(v, deg):
    a = math.radians(deg)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def mul(a, s):
    return (a[0] * s, a[1] * s)


def tint_of(t):
    if not t: return None
    return "#" + "".join("%02x" % round(c * 255) for c in t) + "ff"

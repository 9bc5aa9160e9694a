"""The list of pictures the generator writes, and the catalogue made from it."""
import os
import re

from .svg import document


class Picture:
    def __init__(self, stem, width, height, section, purpose, body, defs):
        self.stem = stem
        self.width = width
        self.height = height
        self.section = section
        self.purpose = purpose
        self.body = body
        self.defs = defs


class Registry:
    """Collects every picture so names stay unique and the catalogue is complete."""

    STEM = re.compile(r"^[a-z0-9_]+$")

    def __init__(self):
        self.pictures = []
        self.sections = []  # (title, note) in order of first use
        self._names = set()

    def section(self, title, note=""):
        self.sections.append((title, note))
        self._current = title

    def add(self, stem, width, height, purpose, body, defs=()):
        if not self.STEM.match(stem):
            raise ValueError(f"picture name {stem!r}: use lower case, digits and _")
        if stem in self._names:
            raise ValueError(f"picture name {stem!r} used twice")
        self._names.add(stem)
        if isinstance(body, str):
            body = [body]
        self.pictures.append(Picture(stem, int(round(width)), int(round(height)),
                                     self._current, purpose, list(body), list(defs)))

    def write(self, folder):
        os.makedirs(folder, exist_ok=True)
        # The folder holds generated pictures only: drop those no longer made.
        wanted = {p.stem + ".svg" for p in self.pictures}
        for name in os.listdir(folder):
            if name.endswith(".svg") and name not in wanted:
                os.remove(os.path.join(folder, name))
        for p in self.pictures:
            text = document(p.width, p.height, p.body, p.defs)
            with open(os.path.join(folder, p.stem + ".svg"), "w", newline="\n") as f:
                f.write(text)

    def catalogue(self, intro, appendix=""):
        lines = [intro.rstrip(), ""]
        for title, note in self.sections:
            items = [p for p in self.pictures if p.section == title]
            if not items:
                continue
            lines += [f"## {title}", ""]
            if note:
                lines += [note.strip(), ""]
            lines += ["| picture | size (px) | use |", "|---|---|---|"]
            for p in items:
                lines.append(f"| `{p.stem}` | {p.width} x {p.height} | {p.purpose} |")
            lines.append("")
        if appendix:
            lines += [appendix.rstrip(), ""]
        return "\n".join(lines)

    def get(self, stem):
        for p in self.pictures:
            if p.stem == stem:
                return p
        raise KeyError(f"no picture {stem!r} yet: build its section first")

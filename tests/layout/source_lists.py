#!/usr/bin/env python3
"""Sources are listed, never globbed, so that a new file is a visible change.

Fails on a C++ file of the tree that no CMake list names (it would silently
not be built) and on a folder of tests/ or bench/ with a CMakeLists.txt that
the list of folders above it leaves out (its tests would silently not run).
A file counts as named when a CMake file of its folder or one above names it
by its path from there, or any CMake file names its path from the source
root; a fuzz target by its name in tests/fuzz's fuzz_targets.
"""
import re
import sys
from pathlib import Path

TREES = ("app", "engine", "game", "tests", "bench")


def words(text):
    return set(re.split(r'[\s()"]+', text)) | {w.split("/", 1)[-1] for w in re.findall(r"\$\{[A-Z_]+\}/[^\s()\"]+", text)}


def main(root):
    lists = {}
    for path in root.rglob("*"):
        if path.name == "CMakeLists.txt" or path.suffix == ".cmake":
            rel = path.relative_to(root)
            if rel.parts[0].startswith("build"):
                continue
            lists.setdefault(rel.parent, set()).update(words(path.read_text()))
    everywhere = set().union(*lists.values())
    fuzz = re.search(r"^set\(fuzz_targets (.*)\)$", (root / "tests/fuzz/CMakeLists.txt").read_text(), re.M)
    fuzz_targets = set(fuzz.group(1).split()) if fuzz else set()
    faults = []
    for tree in TREES:
        for source in sorted((root / tree).rglob("*.cpp")):
            rel = source.relative_to(root)
            if rel.as_posix() in everywhere:
                continue
            if rel.parent.as_posix() == "tests/fuzz" and rel.stem.removesuffix("_fuzz") in fuzz_targets:
                continue
            folder, name = rel.parent, rel.name
            while folder != Path(".") and name not in lists.get(folder, ()):
                name = f"{folder.name}/{name}"
                folder = folder.parent
            if folder == Path("."):
                faults.append(f"{rel}: no CMake list names it (add it to its folder's list)")
    for top in ("tests", "bench"):
        listed = {line.strip() for line in (root / top / "CMakeLists.txt").read_text().splitlines()}
        for sub in sorted((root / top).rglob("CMakeLists.txt")):
            folder = sub.parent.relative_to(root / top).as_posix()
            if folder != "." and folder not in listed:
                faults.append(f"{top}/{folder}/CMakeLists.txt: its folder is not in {top}/CMakeLists.txt's list of folders")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else ".")))

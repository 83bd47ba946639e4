#!/usr/bin/env python3
"""Includes run one way: downward through the layers of src/.

Every folder of src/ that holds a target has a layer; a file may include a
header of its own folder or of a folder on a lower layer, never one of a
higher layer, nor one of another folder on its own layer. Headers are
included by bare name ("Unit1.h"), so each is found by its name in src/.

Usage: check_include_layers.py SRC_DIR
"""
import pathlib
import re
import sys

# Lowest first. Folders on one line share a layer and may not include
# each other.
LAYERS = [
    ["platform/core"],
    ["platform/imageio", "platform/text", "platform/scene3d"],
    ["platform/modelreader", "assets"],
    ["elements"],
    ["circuit"],
    ["meter"],
    ["form"],
    ["resources", "aids"],
    ["scenario"],
    ["instructor/core"],
    ["classroom/core"],
    ["platform/qt"],
    ["platform/qt3d", "classroom/qt", "instructor/files"],
    ["views3d"],
    ["app"],
    ["instructor/qt", "classroom/console"],
    ["classroom/trainee"],
    ["desktop"],
    ["programs/karvelin-sim", "programs/karvelin", "programs/karvelin-station", "programs/karvelin-console",
     "programs/karvelin-seal"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = {".h", ".hpp", ".cpp", ".cc"}


def folder_of(path, src):
    rel = path.relative_to(src).parent.as_posix()
    best = None
    for layer in LAYERS:
        for folder in layer:
            if rel == folder or rel.startswith(folder + "/"):
                if best is None or len(folder) > len(best):
                    best = folder
    return best


def main():
    src = pathlib.Path(sys.argv[1]).resolve()
    rank = {folder: i for i, layer in enumerate(LAYERS) for folder in layer}
    files = [p for p in src.rglob("*") if p.suffix in SOURCES and p.is_file()]
    where = {}
    problems = []
    for p in files:
        folder = folder_of(p, src)
        if folder is None:
            problems.append(f"{p.relative_to(src)}: its folder has no layer")
            continue
        where.setdefault(p.name, set()).add(folder)
    for p in files:
        folder = folder_of(p, src)
        if folder is None:
            continue
        text = p.read_text(encoding="utf-8", errors="replace")
        for m in INCLUDE.finditer(text):
            name = pathlib.Path(m.group(1)).name
            owners = where.get(name)
            if not owners or folder in owners:
                continue  # a generated or outside header, or one of its own folder
            for owner in sorted(owners):
                if rank[owner] >= rank[folder]:
                    line = text.count("\n", 0, m.start()) + 1
                    problems.append(
                        f"{p.relative_to(src)}:{line}: includes {m.group(1)} of "
                        f"src/{owner}, which is not below src/{folder}")
    for problem in problems:
        print(problem)
    print(f"{len(files)} files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

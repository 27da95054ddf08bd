#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher layer.

Layers from the bottom: what a folder may include is its own layer and every layer below it. The
top-level wiring in src/app may include everything.
"""
import pathlib
import re
import sys

# (folder prefix, layer); the longest matching prefix decides. A header's layer is found the same way.
LAYERS = [
    ("base/", 0),
    ("catalogue/", 1),
    ("codec/", 1),
    ("outfit_code/", 1),
    ("localisation/", 1),
    ("platform/", 2),
    ("engine/", 3),
    ("harness/", 4),
    ("shell/", 5),
    ("popups/", 6),
    ("editor/", 7),
    ("storage/", 7),
    ("capture/", 7),
    ("app/", 8),
]
# Backends sit beside each other: one never includes another (the in-memory store is shared by all).
BACKENDS = ("platform/headless/", "platform/sdl/", "platform/sqlite/", "platform/web/")


def layer_of(path):
    best = None
    for prefix, layer in LAYERS:
        if path.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, layer)
    return best


def backend_of(path):
    return next((b for b in BACKENDS if path.startswith(b)), None)


def main(src):
    root = pathlib.Path(src)
    faults = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        rel = file.relative_to(root).as_posix()
        own = layer_of(rel)
        if own is None or rel.startswith("app/"):
            continue
        for n, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not m:
                continue
            header = m.group(1)
            theirs = layer_of(header)
            if theirs is None:
                continue
            if theirs[1] > own[1]:
                faults.append(f"{rel}:{n}: includes {header}, a higher layer ({theirs[0]} over {own[0]})")
            mine, other = backend_of(rel), backend_of(header)
            if mine and other and other != mine:
                faults.append(f"{rel}:{n}: includes {header}, another backend")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

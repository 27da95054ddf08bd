#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher layer, a device library outside the folders
that wrap it, or when folders of one layer include each other in a circle.

Layers from the bottom: what a folder may include is its own layer and every layer below it. The
top-level wiring in src/app may include every layer.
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
    ("deflate/", 1),
    ("picture_tag/", 1),
    ("backup/", 1),
    ("platform/", 2),
    ("engine/", 3),
    ("qr/", 3),
    ("harness/", 4),
    ("shell/", 5),
    ("popups/", 6),
    ("storage/", 7),
    ("capture/", 7),
    ("editor/", 8),
    ("app/", 9),
]
# Backends sit beside each other: one never includes another (the in-memory store is shared by all).
BACKENDS = ("platform/headless/", "platform/sdl/", "platform/sqlite/", "platform/web/")
# Outside src/app, a backend's headers are its own, but for the harness, which drives the headless one.
BACKEND_USERS = {"platform/headless/": ("harness/",)}

# The device libraries and the only folders that include them: (library, header pattern, folders).
LIBRARIES = [
    ("SDL", re.compile(r"SDL"), ("platform/sdl/",)),
    ("SQLite", re.compile(r"sqlite3\.h$"), ("platform/sqlite/",)),
    ("FriBidi", re.compile(r"fribidi"), ("platform/sdl/",)),
    ("libthai", re.compile(r"thai/"), ("platform/common/",)),
    ("libunibreak", re.compile(r"(linebreak|wordbreak|graphemebreak|unibreak)\w*\.h$"), ("platform/common/",)),
    ("qrcodegen", re.compile(r"qrcodegen"), ("qr/",)),
    ("ZXing", re.compile(r"^ZXing/"), ("qr/",)),
    ("zlib", re.compile(r"^zlib\.h$"), ("deflate/",)),
    ("Emscripten", re.compile(r"emscripten"), ("platform/web/", "app/")),
]

# Folder cycles that are being broken up right now. Each must still exist: once it is gone, its entry
# goes too, so nothing new can hide behind it.
CYCLES_BEING_BROKEN_UP = []

INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)[>"]')


def layer_of(path):
    best = None
    for prefix, layer in LAYERS:
        if path.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, layer)
    return best


def backend_of(path):
    return next((b for b in BACKENDS if path.startswith(b)), None)


def folder_of(path):
    return path.rsplit("/", 1)[0] if "/" in path else ""


def library_fault(rel, header):
    for name, pattern, folders in LIBRARIES:
        if pattern.search(header) and not rel.startswith(folders):
            return f"includes {header}, {name}, which only {' and '.join(folders)} may include"
    return None


def scan(root):
    """The faults of single includes, and the folder graph: {folder: {folder: first include}}."""
    faults, graph = [], {}
    for file in sorted(root.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        rel = file.relative_to(root).as_posix()
        own = layer_of(rel)
        if own is None:
            faults.append(f"{rel}: lies in no layer")
            continue
        for n, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            header = m.group(1)
            theirs = layer_of(header)
            if theirs is None:
                if fault := library_fault(rel, header):
                    faults.append(f"{rel}:{n}: {fault}")
                continue
            if rel.startswith("app/"):
                continue
            if theirs[1] > own[1]:
                faults.append(f"{rel}:{n}: includes {header}, a higher layer ({theirs[0]} over {own[0]})")
            mine, other = backend_of(rel), backend_of(header)
            if other and other != mine and not rel.startswith(BACKEND_USERS.get(other, ())):
                faults.append(f"{rel}:{n}: includes {header}, a header of another backend")
            if theirs[1] == own[1] and folder_of(header) != folder_of(rel):
                graph.setdefault(folder_of(rel), {}).setdefault(folder_of(header), f"{rel}:{n}")
    return faults, graph


def cycles(graph):
    """Every simple cycle of the graph, each once, starting from its smallest folder."""
    found = []

    def walk(start, path):
        for nxt in sorted(graph.get(path[-1], {})):
            if nxt == start:
                found.append(tuple(path))
            elif nxt > start and nxt not in path:
                walk(start, path + [nxt])

    for start in sorted(graph):
        walk(start, [start])
    return found


def canonical(cycle):
    at = cycle.index(min(cycle))
    return tuple(cycle[at:] + cycle[:at])


def check(root, allowed_cycles):
    faults, graph = scan(pathlib.Path(root))
    allowed = {canonical(tuple(c)) for c in allowed_cycles}
    present = set()
    for cycle in cycles(graph):
        present.add(cycle)
        if cycle in allowed:
            continue
        ring = cycle + (cycle[0],)
        steps = "; ".join(f"{graph[a][b]} includes {b}/" for a, b in zip(ring, ring[1:]))
        faults.append(f"folder cycle {' -> '.join(ring)} ({steps})")
    for gone in sorted(allowed - present):
        faults.append(f"the folder cycle {' -> '.join(gone + (gone[0],))} is gone: remove it from CYCLES_BEING_BROKEN_UP")
    return faults


def main(src):
    faults = check(src, CYCLES_BEING_BROKEN_UP)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

#!/usr/bin/env python3
"""Writes the SVG sources and manifests of the accessories (N to R) and the backgrounds (X) into content/.
The SVGs are committed as sources, so the build never runs this; run it again after changing a design:
    python3 tools/content_build/accessory_art/generate.py [AREA ...]"""

import importlib
import json
import pathlib
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

CONTENT = pathlib.Path(__file__).resolve().parents[3] / "content"
DOLL_BOARD = [640, 960]

AREAS = {
    # area: (folder, board, module whose items() lists the area's items)
    "N": ("N_necklaces", DOLL_BOARD, "necklaces"),
    "O": ("O_earrings", DOLL_BOARD, "earrings"),
    "P": ("P_bags", DOLL_BOARD, "bags"),
    "Q": ("Q_hairbands", DOLL_BOARD, "headwear"),
    "R": ("R_glasses", DOLL_BOARD, "glasses"),
    # Backgrounds are not on the doll's board: full pictures fill the 720 x 1280 canvas, tiles are smaller.
    "X": ("X_backgrounds", None, "backgrounds"),
}


def later_items(area):
    """The designs added after an area's first ones, from modules of their own."""
    if area in "NO":
        return importlib.import_module("jewellery_range").items(area)
    if area in "PQR":
        return importlib.import_module("wear_range").items(area)
    return []


def visible_box(svg_files):
    """The union of the pictures' visible boxes (x, y, w, h), as the content build will trim them."""
    boxes = []
    with tempfile.TemporaryDirectory() as tmp:
        for i, svg in enumerate(svg_files):
            png = pathlib.Path(tmp) / f"{i}.png"
            subprocess.run(["rsvg-convert", str(svg), "-o", str(png)], check=True)
            out = subprocess.run(["convert", str(png), "-alpha", "extract", "-format", "%@", "info:"],
                                 check=True, capture_output=True, text=True).stdout
            w, h, x, y = map(int, re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", out).groups())
            boxes.append((x, y, x + w, y + h))
    x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
    x1, y1 = max(b[2] for b in boxes), max(b[3] for b in boxes)
    w, h = x1 - x0 + (x1 - x0) % 2, y1 - y0 + (y1 - y0) % 2
    return x0, y0, w, h


def touch_box(folder, item):
    """An authored grab area (board box x0, y0, x1, y1) turned into the catalogue's touch box: size and
    offset from the trimmed picture's centre, y up."""
    x, y, w, h = visible_box([folder / f"{name}.svg" for name in item["svgs"]])
    gx0, gy0, gx1, gy1 = item.pop("grab")
    cx, cy = x + w / 2, y + h / 2
    return [gx1 - gx0, gy1 - gy0, round((gx0 + gx1) / 2 - cx), round(cy - (gy0 + gy1) / 2)]


def manifest_item(item):
    return {k: item[k] for k in ("code", "colour", "frames", "fps", "touch") if k in item}


def write_area(area, folder_name, board, module):
    folder = CONTENT / folder_name
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.svg"):
        old.unlink()
    items = importlib.import_module(module).items() + later_items(area)
    for item in items:
        for name, svg in item.get("svgs", {}).items():
            (folder / f"{name}.svg").write_text(svg)
        if "grab" in item:
            item["touch"] = touch_box(folder, item)
    lines = ",\n    ".join(json.dumps(manifest_item(i)) for i in items)
    # Only the backgrounds have an entry shown from the start; the accessories start off.
    board_line = f'  "board": {json.dumps(board)},\n' if board else ""
    default = f'  "default": "{items[0]["code"]}",\n' if area == "X" else ""
    (folder / "manifest.json").write_text(
        f'{{\n  "area": "{area}",\n{board_line}{default}'
        f'  "fps": 8,\n  "items": [\n    {lines}\n  ]\n}}\n')
    (folder / "CMakeLists.txt").write_text("velnora_content_area()\n")


def main(names):
    for area in names or AREAS:
        write_area(area, *AREAS[area])


if __name__ == "__main__":
    main(sys.argv[1:])

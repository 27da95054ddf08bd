#!/usr/bin/env python3
"""Writes the garments' SVG sources and manifests into content/ (tops, bottoms, coats, socks, shoes).
The SVGs are committed as sources, so the build never runs this; run it again after changing a design:
    python3 tools/content_build/garment_art/generate.py [LETTERS]
It needs rsvg-convert and ImageMagick, to measure pictures for the authored touch boxes."""

import itertools
import json
import math
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))

import bottoms  # noqa: E402
import cloth  # noqa: E402
import coats  # noqa: E402
import legwear  # noqa: E402
import tops  # noqa: E402
import wardrobe_range as more  # noqa: E402
from svg import document  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[3] / "content"

# folder, letter, still designs, animated designs, later still designs (drawn after the first two lists,
# so that adding designs leaves the earlier pictures' sources as they were)
AREAS = [
    ("H_tops", "H", tops.STILL, tops.ANIMATED, more.LATER["H"]),
    ("I_bottoms", "I", bottoms.SKIRTS, bottoms.SKIRTS_ANIMATED, more.LATER["I"]),
    ("J_bottoms", "J", bottoms.TROUSERS, bottoms.TROUSERS_ANIMATED, more.LATER["J"]),
    ("K_coats", "K", coats.STILL, coats.ANIMATED, more.LATER["K"]),
    ("L_socks", "L", legwear.SOCKS, legwear.SOCKS_ANIMATED, more.LATER["L"]),
    ("M_shoes", "M", legwear.SHOES, legwear.SHOES_ANIMATED, more.LATER["M"]),
]

# A picture box taller or wider than this would make the garment grab touches meant for the doll's other
# clothes, so such items get a touch box on the part a finger naturally reaches for.
TOUCH_LIMIT = 330
LATER_KEYS = itertools.count(100000)
GRAB_ZONES = {  # x0, y0, x1, y1 on the board
    "H": (250, 300, 390, 480),
    "I": (246, 458, 394, 640),
    "J": (246, 458, 394, 640),
    "K": (236, 300, 404, 540),
    "L": (258, 620, 382, 860),
    "M": (262, 720, 378, 930),
}


def layer_name(code, layer, digit=None):
    """A picture's name: the code (or its line layer "C"), with the frame digit at character 4."""
    name = code if not layer else code[:5] + layer
    return name if digit is None else name[:4] + str(digit) + name[5:]


def as_layers(result):
    return result if isinstance(result, dict) else {"": result}


def pictures(code, make, frames=0):
    """Every picture of one item: its still (phase 0) and, if animated, one per frame over a cycle."""
    out = {layer_name(code, layer): document(svg) for layer, svg in as_layers(make(0.0) if frames else make()).items()}
    for i in range(frames):
        phase = 2 * math.pi * i / frames
        for layer, svg in as_layers(make(phase)).items():
            out[layer_name(code, layer, i + 2)] = document(svg)
    return out


def measure(svg_texts):
    """The union of the pictures' visible boxes on the board: x0, y0, x1, y1."""
    x0 = y0 = 10 ** 6
    x1 = y1 = -1
    with tempfile.TemporaryDirectory() as tmp:
        for n, text in enumerate(svg_texts):
            src = pathlib.Path(tmp) / f"{n}.svg"
            src.write_text(text)
            png = subprocess.run(["rsvg-convert", str(src)], check=True, capture_output=True).stdout
            box = subprocess.run(["convert", "png:-", "-format", "%@", "info:"], input=png, check=True,
                                 capture_output=True).stdout.decode()
            size, x, y = box.split("+")
            w, h = (int(v) for v in size.split("x"))
            x0, y0, x1, y1 = min(x0, int(x)), min(y0, int(y)), max(x1, int(x) + w), max(y1, int(y) + h)
    return x0, y0, x1, y1


def touch_box(letter, box):
    """[width, height, offset x, offset y] of the grab zone within the picture's box (offsets from the box
    centre, y up as the catalogue positions), or None where the picture's own box is small enough."""
    x0, y0, x1, y1 = box
    if x1 - x0 <= TOUCH_LIMIT and y1 - y0 <= TOUCH_LIMIT:
        return None
    zx0, zy0, zx1, zy1 = GRAB_ZONES[letter]
    zx0, zy0, zx1, zy1 = max(zx0, x0), max(zy0, y0), min(zx1, x1), min(zy1, y1)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return [zx1 - zx0, zy1 - zy0, round((zx0 + zx1) / 2 - cx), round(cy - (zy0 + zy1) / 2)]


def items(letter, still, animated, later):
    out = []
    for code, make in still:
        out.append({"code": code, "svgs": pictures(code, make)})
    for code, make, frames, fps in animated:
        out.append({"code": code, "svgs": pictures(code, make, frames), "frames": frames, "fps": fps})
    # The later designs take their ids from a count of their own, so the earlier designs' ids (and with them
    # their sources) stay as they were whatever is added.
    first_keys, cloth._keys = cloth._keys, LATER_KEYS
    for code, make in later:
        out.append({"code": code, "svgs": pictures(code, make)})
    cloth._keys = first_keys
    for item in out:
        touch = touch_box(letter, measure(item["svgs"].values()))
        if touch:
            item["touch"] = touch
    return sorted(out, key=lambda i: i["code"])


def write_area(folder, letter, still, animated, later):
    path = CONTENT / folder
    path.mkdir(parents=True, exist_ok=True)
    for old in path.glob("*.svg"):
        old.unlink()
    area_items = items(letter, still, animated, later)
    for item in area_items:
        for name, svg in item["svgs"].items():
            (path / f"{name}.svg").write_text(svg)
    entries = [{k: i[k] for k in ("code", "frames", "fps", "touch") if k in i} for i in area_items]
    lines = ",\n    ".join(json.dumps(e) for e in entries)
    (path / "manifest.json").write_text(
        f'{{\n  "area": "{letter}",\n  "board": [640, 960],\n  "fps": 8,\n  "items": [\n    {lines}\n  ]\n}}\n')
    (path / "CMakeLists.txt").write_text("velnora_content_area()\n")
    print(f"{folder}: {len(area_items)} items")


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else "".join(a[1] for a in AREAS)
    for area in AREAS:
        if area[1] in wanted:
            write_area(*area)


if __name__ == "__main__":
    main()

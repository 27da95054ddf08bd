#!/usr/bin/env python3
"""Writes the SVG sources and manifests of the stickers (S to W), the UI sheet, the screens and the sibling games' placeholder pictures into content/.
The SVGs are committed as sources, so the build never runs this; run it again after changing a design:
    python3 tools/content_build/ui_art/generate.py [area folder ...]
It needs rsvg-convert and ImageMagick's convert (letterings are laid out once and kept as paths; bubble text
boxes are measured on the rendered picture)."""

import importlib
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))

CONTENT = pathlib.Path(__file__).resolve().parents[3] / "content"
BOARD = {"board": [640, 960]}

AREAS = [
    # folder, area, manifest fields, items
    ("S_decorations", "S", {**BOARD, "sheet": "Images/S/S"}, "decorations.items"),
    ("T_wings", "T", {**BOARD, "sheet": "Images/T/T"}, "wings.items"),
    ("U_pets", "U", {**BOARD, "sheet": "Images/U/U"}, "pets.items"),
    ("V_speech_bubbles", "V", BOARD, "words.bubble_items"),
    ("W_labels", "W", {**BOARD, "sheet": "Images/W/W"}, "words.label_items"),
    ("ui", "UI", {"sheet": "UI/UI", "paths": "UI/"}, "ui_sheet.items"),
    ("screens", "Screens", {"paths": "Screens/"}, "screens.items"),
    ("games", "Games", {"paths": "Games/"}, "games.items"),
]


def manifest_item(item):
    return {k: item[k] for k in ("code", "frames", "fps", "loop", "touch", "textbox") if k in item}


def write_area(folder, area, extra, maker):
    module, function = maker.split(".")
    make_items = getattr(importlib.import_module(module), function)
    path = CONTENT / folder
    path.mkdir(parents=True, exist_ok=True)
    for old in path.glob("*.svg"):
        old.unlink()
    items = make_items()
    for item in items:
        for name, svg in item["svgs"].items():
            (path / f"{name}.svg").write_text(svg, encoding="utf-8")
    manifest = {"area": area, **extra, "fps": 8}
    fields = "".join(f'  "{k}": {json.dumps(v)},\n' for k, v in manifest.items())
    lines = ",\n    ".join(json.dumps(manifest_item(i), ensure_ascii=False) for i in items)
    (path / "manifest.json").write_text(f'{{\n{fields}  "items": [\n    {lines}\n  ]\n}}\n', encoding="utf-8")
    (path / "CMakeLists.txt").write_text("velnora_content_area()\n")
    print(f"{folder}: {len(items)} items")


def main():
    wanted = set(sys.argv[1:])
    for area in AREAS:
        if not wanted or area[0] in wanted:
            write_area(*area)


if __name__ == "__main__":
    main()

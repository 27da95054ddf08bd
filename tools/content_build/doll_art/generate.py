#!/usr/bin/env python3
"""Writes the doll's SVG sources and manifests into content/. The SVGs are committed as sources, so the
build never runs this; run it again after changing a design:  python3 tools/content_build/doll_art/generate.py"""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))

import body  # noqa: E402
import decorations  # noqa: E402
import face  # noqa: E402
import hair  # noqa: E402
import hair_back  # noqa: E402
import hair_extensions  # noqa: E402
import hair_front  # noqa: E402
import palette  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[3] / "content"

AREAS = [
    # folder, area, extra manifest fields, items
    ("doll", "Body", {"catalogue": "Data/Body"}, lambda: [{"code": n, "svgs": {n: s}} for n, s in body.pictures().items()]),
    ("A_eyebrows", "A", {"default": "A0000"}, face.brow_items),
    ("B_eyes", "B", {"default": "B0000"}, face.eye_items),
    ("C_mouths", "C", {"default": "C0000"}, face.mouth_items),
    ("D_face_decorations", "D", {}, decorations.items),
    ("E_front_hair", "E", {"default": "E0000O"}, lambda: hair.items(hair_front.FRONT)),
    ("F_back_hair", "F", {}, lambda: hair.items(hair_back.BACK)),
    ("G_hair_extensions", "G", {}, lambda: hair.items(hair_extensions.EXTENSIONS)),
    ("Y_skin_colours", "Y", {}, palette.skin_items),
    ("Z_hair_colours", "Z", {}, palette.hair_items),
]


def manifest_item(item):
    entry = {k: item[k] for k in ("code", "colour", "frames", "fps", "touch") if k in item}
    return entry


def write_area(folder, area, extra, make_items):
    path = CONTENT / folder
    path.mkdir(parents=True, exist_ok=True)
    for old in path.glob("*.svg"):
        old.unlink()
    items = make_items()
    pictures = "svgs" in items[0] if items else False
    for item in items:
        for name, svg in item.get("svgs", {}).items():
            (path / f"{name}.svg").write_text(svg)
    manifest = {"area": area}
    if pictures:
        manifest["board"] = [640, 960]
    manifest.update(extra)
    manifest["fps"] = 8
    manifest["items"] = [manifest_item(i) for i in items]
    fields = "".join(f'  "{k}": {json.dumps(v)},\n' for k, v in manifest.items() if k != "items")
    lines = ",\n    ".join(json.dumps(i) for i in manifest["items"])
    (path / "manifest.json").write_text(f'{{\n{fields}  "items": [\n    {lines}\n  ]\n}}\n')
    (path / "CMakeLists.txt").write_text("velnora_content_area()\n")


def main():
    for area in AREAS:
        write_area(*area)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Renders a generator's pictures into one labelled PNG for a quick look while designing (not used by the build):
    python3 preview.py decorations out.png [scale] [trim]"""

import importlib
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))


def with_text_box(svg, box):
    """Draws the bubble's text box, so a look shows whether it sits inside the bubble."""
    import words
    x, y, w, h = words.measure(svg)
    cx, cy = x + w / 2 + box["x"], y + h / 2 - box["y"]
    rect = (f'<rect x="{cx - box["width"] / 2}" y="{cy - box["height"] / 2}" width="{box["width"]}" '
            f'height="{box["height"]}" fill="none" stroke="{box["colour"]}" stroke-dasharray="6 4"/>'
            f'<text x="{cx}" y="{cy + 8}" text-anchor="middle" font-family="Noto Sans" font-size="24" '
            f'fill="{box["colour"]}">Hello!</text>')
    return svg.replace("</svg>", rect + "</svg>")


def main():
    module = importlib.import_module(sys.argv[1])
    out = sys.argv[2]
    scale = sys.argv[3] if len(sys.argv) > 3 else "0.4"
    trim = len(sys.argv) > 4 and sys.argv[4] == "trim"
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for item in module.items():
            for name, svg in item["svgs"].items():
                if "textbox" in item:
                    svg = with_text_box(svg, item["textbox"])
                src = pathlib.Path(tmp) / f"{name}.svg"
                src.write_text(svg)
                png = src.with_suffix(".png")
                subprocess.run(["rsvg-convert", "-z", scale, str(src), "-o", str(png)], check=True)
                if trim:
                    subprocess.run(["convert", str(png), "-trim", "+repage", "-background", "#f4eef2", "-flatten",
                                    str(png)], check=True)
                pngs.append(str(png))
        subprocess.run(["montage", *pngs, "-label", "%t", "-tile", "8x", "-geometry", "+4+4", out], check=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the dresses' SVG sources and manifest into content/1_dresses, as generate.py does for the other
garments (the same needs: rsvg-convert and ImageMagick):
    python3 tools/content_build/garment_art/generate_dresses.py"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))

import generate  # noqa: E402  (before the doll art's folder joins the path: it has a generate.py too)
import dresses  # noqa: E402

# A dress is grabbed by its bodice and waist, where a finger reaches for a top or a skirt.
generate.GRAB_ZONES["1"] = (250, 300, 390, 560)

if __name__ == "__main__":
    generate.write_area("1_dresses", "1", dresses.STILL, dresses.ANIMATED)

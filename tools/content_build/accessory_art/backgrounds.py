"""Backgrounds (X). The game fills the whole 720 x 1280 canvas behind the doll with one entry: a plain
colour, or a picture repeated (tiled) at its natural size from a corner of the canvas. Every picture here
is sized so that a whole number of copies fills the canvas exactly (widths divide 720, heights divide
1280), so it makes no difference which corner the tiling starts from:
  - full pictures are 720 x 1280 and are shown once;
  - patterns are small seamless tiles (80 x 80 or 240 x 256);
  - animated scenes are seamless strips of the full width (720 x 640), shown twice one above the other;
    their frames loop without a seam, which keeps each animation to a third of a full picture's pixels.
With the clothes menu open the doll's feet stand at about y 930 of the canvas, with it closed at
y 1050, so every full picture puts its floor or ground line near y 780."""

import math
import random

from common import circle, ellipse, heart, path, poly, rounded_star, sparkle, star
from svg import line_of, mix, shade

W, H = 720, 1280


def doc(body, w=W, h=H):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


def rect(x, y, w, h, fill, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"{extra}/>'


def gradient(key, stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{key}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def filled(shapes, fill, line=None, width=3.0):
    line = line or line_of(fill)
    return (f'<g fill="none" stroke="{line}" stroke-width="{width * 2}" stroke-linejoin="round" '
            f'stroke-linecap="round">{shapes}</g><g fill="{fill}">{shapes}</g>')


def wrapped(draw, x, y, w, h):
    """Draws a motif at (x, y) and again wherever it crosses the tile's edge, so the tile has no seam."""
    return "".join(draw(x + dx, y + dy) for dx in (-w, 0, w) for dy in (-h, 0, h)
                   if -60 < x + dx < w + 60 and -60 < y + dy < h + 60)


def cloud_shape(x, y, s):
    return "".join(circle(x + dx * s, y + dy * s, r * s) for dx, dy, r in
                   ((-30, 4, 20), (-8, -10, 26), (18, -4, 22), (36, 8, 16), (0, 12, 20)))


def cloud(x, y, s, fill="#ffffff"):
    return filled(cloud_shape(x, y, s), fill, mix(fill, "#8fa8d8", 0.45), 2.5)


# ---------------------------------------------------------------- tiles

def dots_tile():
    body = rect(0, 0, 80, 80, "#fff4f0")
    for x, y in ((20, 20), (60, 60)):
        body += f'<circle cx="{x}" cy="{y}" r="10" fill="#f9b3c8"/><circle cx="{x - 3}" cy="{y - 3}" r="3" fill="#ffe2ea"/>'
    return doc(body, 80, 80)


def stripes_tile():
    body = rect(0, 0, 80, 80, "#e6f8ef")
    body += rect(0, 0, 20, 80, "#b9ead3") + rect(40, 0, 20, 80, "#b9ead3")
    body += rect(28, 0, 3, 80, "#ffffff") + rect(68, 0, 3, 80, "#ffffff")
    return doc(body, 80, 80)


def gingham_tile():
    body = rect(0, 0, 80, 80, "#ffffff")
    body += rect(0, 0, 40, 80, "#9cc8f0", ' opacity="0.5"') + rect(0, 0, 80, 40, "#9cc8f0", ' opacity="0.5"')
    return doc(body, 80, 80)


def hearts_tile():
    body = rect(0, 0, 80, 80, "#ffe3ea")
    body += f'<g transform="rotate(-12 20 22)">{filled(heart(20, 22, 9), "#f6789c", None, 1.5)}</g>'
    body += f'<g transform="rotate(14 60 62)">{filled(heart(60, 62, 7), "#ffffff", "#f6a0b8", 1.5)}</g>'
    body += '<circle cx="62" cy="18" r="2.5" fill="#f9b3c8"/><circle cx="18" cy="60" r="2.5" fill="#f9b3c8"/>'
    return doc(body, 80, 80)


def stars_tile():
    body = rect(0, 0, 80, 80, "#2e3a6e")
    body += filled(rounded_star(22, 24, 11), "#ffe07a", "#c79a2a", 1.2)
    body += filled(rounded_star(61, 63, 7), "#fff3c4", "#c79a2a", 1.0)
    body += "".join(f'<circle cx="{x}" cy="{y}" r="1.8" fill="#cfd8ff"/>' for x, y in ((58, 16), (14, 58), (40, 44)))
    return doc(body, 80, 80)


def diagonal_tile():
    body = rect(0, 0, 80, 80, "#fff6d8")
    lines = "".join(f'<path d="M {c - 80} 80 L {c + 80} -80"/>' for c in range(-80, 240, 40))
    body += f'<g stroke="#ffe08a" stroke-width="14">{lines}</g>'
    body += f'<g stroke="#ffffff" stroke-width="3" transform="translate(14 0)">{lines}</g>'
    return doc(body, 80, 80)


def daisy_motif(x, y, r, petal, centre):
    petals = "".join(ellipse(x + math.cos(math.radians(a)) * r * 0.6, y + math.sin(math.radians(a)) * r * 0.6,
                             r * 0.42, r * 0.24, a) for a in range(0, 360, 45))
    return filled(petals, petal, mix(petal, "#7a5a8a", 0.4), 1.2) + filled(circle(x, y, r * 0.32), centre, None, 1.0)


def floral_tile():
    w, h = 240, 256
    body = rect(0, 0, w, h, "#efe6ff")
    rng = random.Random(7)
    spots = [(40, 40), (150, 30), (210, 120), (90, 130), (30, 200), (170, 210), (120, 240)]
    colours = [("#ffffff", "#ffd45c"), ("#ffc4d6", "#ffe08a"), ("#cfe0ff", "#ffd45c"), ("#fff0b8", "#f29a5a")]
    for i, (x, y) in enumerate(spots):
        petal, centre = colours[i % len(colours)]
        r = rng.choice((16, 20, 24))
        leaf = lambda lx, ly: filled(ellipse(lx + r * 0.9, ly + r * 0.5, r * 0.45, r * 0.2, 35), "#a8dca0", None, 1.0)
        body += wrapped(leaf, x, y, w, h)
        body += wrapped(lambda dx, dy: daisy_motif(dx, dy, r, petal, centre), x, y, w, h)
    for x, y in ((100, 70), (200, 60), (60, 110), (220, 180), (80, 240)):
        body += f'<circle cx="{x}" cy="{y}" r="3" fill="#cdb8f2"/>'
    return doc(body, w, h)


def clouds_tile():
    w, h = 240, 256
    body = rect(0, 0, w, h, "#cfe6ff")
    for x, y, s in ((60, 60, 0.8), (180, 150, 0.65), (70, 220, 0.55)):
        body += wrapped(lambda dx, dy: cloud(dx, dy, s), x, y, w, h)
    body += "".join(sparkle(x, y, 5, "#ffffff", 1, "#9fc2ec") for x, y in ((170, 40), (30, 140), (140, 230)))
    return doc(body, w, h)


def strawberry_motif(x, y, s):
    berry = path(f"M {x} {y + s} C {x - s * 1.1} {y + s * 0.4} {x - s * 0.9} {y - s * 0.7} {x} {y - s * 0.6} "
                 f"C {x + s * 0.9} {y - s * 0.7} {x + s * 1.1} {y + s * 0.4} {x} {y + s} Z")
    seeds = "".join(f'<ellipse cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" rx="1" ry="1.5" fill="#ffe7a0"/>'
                    for dx, dy in ((-0.4, -0.1), (0.35, -0.15), (0, 0.3), (-0.3, 0.45), (0.35, 0.4)))
    return filled(berry, "#f0506a", None, 1.5) + seeds + filled(star(x, y - s * 0.6, s * 0.5, 5, 0.45), "#7ccf6f", None, 1.0)


def strawberries_tile():
    body = rect(0, 0, 80, 80, "#fff7ec")
    body += strawberry_motif(22, 22, 11) + strawberry_motif(62, 60, 9)
    body += '<circle cx="60" cy="18" r="3" fill="#ffd0d8"/><circle cx="20" cy="62" r="3" fill="#ffd0d8"/>'
    return doc(body, 80, 80)


# ---------------------------------------------------------------- full pictures

def sky(key, stops, bottom=780):
    return gradient(key, stops) + f'<rect width="{W}" height="{bottom}" fill="url(#{key})"/>'


def dreamy():
    body = gradient("dr", [(0, "#ffe3ef"), (0.55, "#efe2fb"), (1, "#dcebff")])
    body += f'<rect width="{W}" height="{H}" fill="url(#dr)"/>'
    rng = random.Random(3)
    for _ in range(26):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(18, 70)
        body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="#ffffff" opacity="{rng.uniform(0.15, 0.4):.2f}"/>'
    body += f'<ellipse cx="360" cy="1010" rx="420" ry="190" fill="#ffffff" opacity="0.35"/>'
    body += "".join(sparkle(rng.uniform(20, 700), rng.uniform(20, 1260), rng.uniform(6, 14), "#ffffff", 0.95, "#f0b8d0")
                    for _ in range(18))
    return doc(body)


def window(x, y, w, h):
    glass = gradient("win", [(0, "#a9d8ff"), (1, "#e4f4ff")])
    pane = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="url(#win)"/>'
    bars = (f'<path d="M {x + w / 2} {y} L {x + w / 2} {y + h} M {x} {y + h / 2} L {x + w} {y + h / 2}" '
            f'stroke="#ffffff" stroke-width="10"/>')
    frame = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="none" stroke="#ffffff" stroke-width="14"/>'
    frame_line = f'<rect x="{x - 8}" y="{y - 8}" width="{w + 16}" height="{h + 16}" rx="10" fill="none" stroke="#c9a0b0" stroke-width="3"/>'
    sill = filled(f'<rect x="{x - 20}" y="{y + h + 4}" width="{w + 40}" height="18" rx="5"/>', "#ffffff", "#c9a0b0", 1.5)
    return glass + pane + cloud(x + w * 0.3, y + h * 0.3, 0.9) + bars + frame + frame_line + sill


def curtain(x, y, w, h, side, fill="#f7a6c1"):
    o = side
    d = (f"M {x} {y} L {x + w * o} {y} C {x + w * 0.9 * o} {y + h * 0.35} {x + w * 0.35 * o} {y + h * 0.55} "
         f"{x + w * 0.45 * o} {y + h} L {x} {y + h} Z")
    folds = "".join(f'<path d="M {x + f * w * o:.0f} {y + 10} Q {x + f * w * 0.8 * o:.0f} {y + h * 0.5} '
                    f'{x + f * w * 0.5 * o:.0f} {y + h - 10}" stroke="{shade(fill)}" stroke-width="4" fill="none"/>'
                    for f in (0.3, 0.6))
    tie = filled(ellipse(x + w * 0.42 * o, y + h * 0.55, 18, 9), "#ffe08a", None, 1.5)
    return filled(path(d), fill, None, 2.5) + folds + tie


def bedroom():
    body = rect(0, 0, W, 780, "#fde6ec")
    body += "".join(rect(x, 0, 26, 780, "#fbd8e2") for x in range(20, W, 70))
    body += window(60, 150, 190, 250) + curtain(40, 130, 90, 330, 1) + curtain(270, 130, 90, 330, -1)
    body += filled('<rect x="20" y="120" width="270" height="16" rx="8"/>', "#ffffff", "#c9a0b0", 1.5)
    frame = '<rect x="540" y="170" width="120" height="150" rx="8"/>'
    body += filled(frame, "#fff7e8", "#c99a70", 3) + filled(heart(600, 245, 30), "#f6789c", None, 2)
    body += filled('<rect x="500" y="430" width="190" height="14" rx="5"/>', "#d9a77a", None, 2)
    for i, (bx, bh, c) in enumerate(((515, 70, "#9cc8f0"), (540, 84, "#f7a6c1"), (566, 64, "#b9ead3"), (590, 78, "#ffe08a"))):
        body += filled(f'<rect x="{bx}" y="{430 - bh}" width="22" height="{bh}" rx="3"/>', c, None, 1.5)
    body += filled(path("M 630 430 L 624 396 L 672 396 L 666 430 Z"), "#f2b49a", None, 2)
    body += filled(ellipse(636, 376, 14, 24, -20) + ellipse(660, 378, 14, 24, 20), "#8fd38a", None, 2)
    floor = gradient("fl", [(0, "#e9c49c"), (1, "#d9ab7e")])
    body += floor + f'<rect y="780" width="{W}" height="{H - 780}" fill="url(#fl)"/>'
    body += "".join(f'<path d="M 0 {y} L {W} {y}" stroke="#c9946a" stroke-width="3"/>' for y in (850, 940, 1050, 1180))
    body += filled(f'<rect x="-10" y="760" width="{W + 20}" height="26"/>', "#ffffff", "#c9a0b0", 1.5)
    body += filled(ellipse(360, 1020, 310, 100), "#e8dcff", "#b49ad8", 3)
    body += f'<ellipse cx="360" cy="1020" rx="260" ry="78" fill="none" stroke="#ffffff" stroke-width="5" stroke-dasharray="14 10"/>'
    bed = ('<path d="M -20 640 L 150 640 Q 170 640 170 660 L 170 900 L -20 900 Z"/>')
    body += filled(bed, "#ffffff", "#c9a0b0", 3)
    body += filled(path("M -20 720 L 180 720 L 186 880 Q 90 900 -20 880 Z"), "#b9ead3", None, 3)
    body += "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffffff"/>' for x in (30, 80, 130) for y in (760, 820))
    body += filled(ellipse(70, 690, 70, 30), "#fff7fb", "#c9a0b0", 2.5)
    body += filled('<rect x="560" y="640" width="140" height="170" rx="10"/>', "#f4d9b8", "#b98a5a", 3)
    body += filled('<rect x="575" y="690" width="110" height="40" rx="6"/>', "#fbe7d0", "#b98a5a", 1.5)
    body += filled('<rect x="575" y="745" width="110" height="40" rx="6"/>', "#fbe7d0", "#b98a5a", 1.5)
    body += filled(path("M 600 560 L 660 560 L 676 620 L 584 620 Z"), "#fff3b8", "#c9a040", 2.5)
    body += filled('<rect x="622" y="620" width="16" height="20"/>', "#d9a77a", None, 1.5)
    body += '<ellipse cx="630" cy="600" rx="80" ry="60" fill="#fff6c8" opacity="0.35"/>'
    return doc(body)


def fence(y, colour="#ffffff"):
    posts = "".join(path(f"M {x} {y + 130} L {x} {y + 14} L {x + 14} {y} L {x + 28} {y + 14} L {x + 28} {y + 130} Z")
                    for x in range(-10, W, 48))
    rails = f'<rect x="-10" y="{y + 40}" width="{W + 20}" height="14"/><rect x="-10" y="{y + 92}" width="{W + 20}" height="14"/>'
    return filled(rails, colour, "#a8b8c8", 2) + filled(posts, colour, "#a8b8c8", 2)


def flower_bed(x, y, rng, count=7):
    out = ""
    for _ in range(count):
        fx, fy = x + rng.uniform(-70, 70), y + rng.uniform(-30, 30)
        out += f'<path d="M {fx:.0f} {fy:.0f} L {fx:.0f} {fy + 40:.0f}" stroke="#5faa5a" stroke-width="4"/>'
        out += daisy_motif(fx, fy, rng.uniform(18, 26), rng.choice(["#ffffff", "#ffc4d6", "#fff0b8", "#d9c6ff"]),
                           "#ffcf4a")
    return out


def garden():
    rng = random.Random(11)
    body = sky("gs", [(0, "#a9d8ff"), (1, "#eaf7ff")])
    body += cloud(150, 140, 1.6) + cloud(560, 230, 1.2) + cloud(380, 90, 0.9)
    body += filled(ellipse(160, 720, 320, 110) + ellipse(600, 700, 300, 120), "#bfe8b0", "#8cc47e", 2)
    body += filled(f'<rect y="760" width="{W}" height="{H - 760}"/>', "#9fd88a", "#74b060", 2)
    body += fence(620)
    trunk = path("M 40 830 C 50 700 44 560 60 430 L 100 430 C 104 560 100 700 116 830 Z")
    body += filled(trunk, "#b98a5a", None, 3)
    body += filled("".join(circle(x, y, r) for x, y, r in ((20, 330, 90), (110, 300, 80), (70, 220, 80),
                                                          (150, 390, 60), (0, 430, 70))), "#7ccf7a", None, 3)
    body += "".join(filled(circle(x, y, 9), "#ff8fa3", None, 1.5) for x, y in ((40, 300), (120, 260), (90, 380), (10, 400)))
    for y in range(820, H, 60):
        body += "".join(f'<path d="M {x} {y} q 6 -14 12 0" stroke="#7cc468" stroke-width="3" fill="none"/>'
                        for x in range((y * 7) % 50, W, 90))
    body += flower_bed(90, 1120, rng) + flower_bed(630, 1100, rng) + flower_bed(640, 790, rng, 5)
    body += "".join(filled(ellipse(360 + dx, y, rx, ry), "#e7e1d6", "#b8ad98", 2)
                    for dx, y, rx, ry in ((-10, 1240, 90, 30), (20, 1160, 70, 22), (-5, 1090, 52, 16)))
    for x, y, c in ((560, 480, "#ffb3cc"), (230, 560, "#ffe07a")):
        wings = ellipse(x - 12, y, 14, 10, -20) + ellipse(x + 12, y, 14, 10, 20)
        body += filled(wings, c, None, 1.5) + f'<path d="M {x} {y - 8} L {x} {y + 8}" stroke="#6a5060" stroke-width="3"/>'
    return doc(body)


def palm(x, y):
    trunk = path(f"M {x} {y} C {x - 20} {y - 200} {x - 60} {y - 380} {x - 110} {y - 560} L {x - 86} {y - 566} "
                 f"C {x - 30} {y - 390} {x + 8} {y - 210} {x + 36} {y} Z")
    rings = "".join(f'<path d="M {x - 4 - t * 100:.0f} {y - t * 560:.0f} l 34 -4" stroke="#a8743c" stroke-width="3"/>'
                    for t in (0.15, 0.3, 0.45, 0.6, 0.75))
    cx, cy = x - 98, y - 566
    leaves = "".join(path(f"M {cx} {cy} Q {cx + math.cos(math.radians(a)) * 90:.0f} {cy + math.sin(math.radians(a)) * 90 - 40:.0f} "
                          f"{cx + math.cos(math.radians(a)) * 180:.0f} {cy + math.sin(math.radians(a)) * 180:.0f} "
                          f"Q {cx + math.cos(math.radians(a)) * 90:.0f} {cy + math.sin(math.radians(a)) * 90 + 10:.0f} {cx} {cy} Z")
                     for a in (200, 240, 290, 330, 20, 60))
    return filled(trunk, "#d9a77a", None, 3) + rings + filled(leaves, "#6cc47a", None, 3) + \
        filled(circle(cx - 10, cy + 14, 13) + circle(cx + 12, cy + 16, 13), "#8a5a3a", None, 2)


def beach():
    body = sky("bs", [(0, "#8fd0ff"), (1, "#e6f6ff")], 600)
    body += f'<circle cx="580" cy="170" r="110" fill="#fff6c8" opacity="0.5"/>' + filled(circle(580, 170, 62), "#ffe07a", "#f0b040", 3)
    body += cloud(160, 200, 1.3) + cloud(330, 320, 0.8)
    sea = gradient("sea", [(0, "#4cb8e0"), (1, "#9be2f2")])
    body += sea + '<rect y="560" width="720" height="260" fill="url(#sea)"/>'
    body += filled(ellipse(120, 566, 110, 22), "#7cc6a0", None, 2)
    body += "".join(f'<path d="M {x} {y} q 18 -10 36 0 q 18 10 36 0" stroke="#ffffff" stroke-width="4" fill="none" opacity="0.8"/>'
                    for x, y in ((60, 620), (320, 650), (520, 610), (200, 720), (470, 760), (40, 780)))
    body += filled(f'<rect y="800" width="{W}" height="{H - 800}"/>', "#f7e2b0", "#d8b878", 2)
    body += path("M 0 800 Q 90 780 180 804 T 360 800 T 540 806 T 720 798 L 720 830 Q 630 846 540 828 T 360 834 "
                 "T 180 830 T 0 832 Z").replace("<path", '<path fill="#ffffff" opacity="0.85"')
    body += palm(690, 980)
    body += f'<path d="M 110 520 L 130 1000" stroke="#b98a5a" stroke-width="8"/>'
    canopy = path("M -10 580 Q 110 440 250 540 Z")
    body += filled(canopy, "#ff8fa3", None, 3)
    body += f'<g clip-path="url(#um)">' + "".join(rect(x, 440, 30, 160, "#ffffff") for x in (20, 90, 160)) + '</g>'
    body += f'<clipPath id="um">{canopy}</clipPath>'
    body += filled(star(600, 1150, 30, 5, 0.45), "#ff9a6a", None, 2.5) + filled(ellipse(140, 1180, 34, 24), "#ffe0cc", None, 2.5)
    body += filled(circle(90, 1060, 44), "#ffffff", "#d06070", 3)
    body += f'<path d="M 90 1016 Q 60 1060 90 1104 M 90 1016 Q 120 1060 90 1104" stroke="#ff7a8a" stroke-width="10" fill="none"/>'
    return doc(body)


def building(x, y, w, h, fill, rng, lit=0.5):
    out = filled(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4"/>', fill, mix(fill, "#150f2a", 0.5), 2)
    for wy in range(y + 20, y + h - 30, 34):
        for wx in range(x + 14, x + w - 20, 28):
            on = rng.random() < lit
            out += rect(wx, wy, 14, 18, "#ffe49a" if on else mix(fill, "#000000", 0.25), ' rx="2"')
    return out


def lamp(x):
    glow = f'<circle cx="{x}" cy="420" r="70" fill="#ffe9a8" opacity="0.3"/><circle cx="{x}" cy="420" r="38" fill="#fff3c8" opacity="0.5"/>'
    post = filled(f'<rect x="{x - 6}" y="430" width="12" height="400"/>', "#3a3456", None, 2)
    head = filled(path(f"M {x - 22} 432 L {x + 22} 432 L {x + 14} 400 L {x - 14} 400 Z"), "#3a3456", None, 2)
    return post + glow + filled(circle(x, 420, 13), "#fff3c8", "#e0b040", 2) + head


def city_dusk():
    rng = random.Random(5)
    body = sky("cs", [(0, "#2b2d5e"), (0.45, "#7a4f96"), (0.8, "#f29a7a"), (1, "#ffd29a")], 800)
    body += "".join(f'<circle cx="{rng.uniform(0, W):.0f}" cy="{rng.uniform(10, 260):.0f}" r="{rng.uniform(1.2, 2.6):.1f}" '
                    f'fill="#ffffff" opacity="0.8"/>' for _ in range(40))
    body += filled(circle(520, 150, 34), "#fff3c4", "#e8c870", 2)
    body += filled(circle(534, 140, 30), "#39346a", "#39346a", 0.1)
    for x, w, h in ((-20, 140, 380), (110, 110, 300), (210, 150, 420), (350, 120, 330), (460, 140, 460), (590, 150, 360)):
        body += building(x, 800 - h, w, h, "#5e4f8c", rng, 0.35)
    for x, w, h in ((-30, 170, 260), (520, 230, 300)):
        body += building(x, 800 - h, w, h, "#3f3668", rng, 0.55)
    body += filled(f'<rect y="790" width="{W}" height="320"/>', "#9a90b8", "#6a6090", 2)
    body += "".join(f'<path d="M {x} 790 L {x - 40} 1110" stroke="#847aa6" stroke-width="3"/>' for x in range(60, 800, 110))
    body += "".join(f'<path d="M 0 {y} L {W} {y}" stroke="#847aa6" stroke-width="3"/>' for y in (880, 990))
    body += filled(f'<rect y="1100" width="{W}" height="24"/>', "#c8c0dc", "#6a6090", 2)
    body += rect(0, 1124, W, 160, "#4a4470")
    body += "".join(rect(x, 1196, 70, 12, "#f3e6a8", ' rx="4"') for x in range(20, W, 140))
    body += lamp(90) + lamp(630)
    return doc(body)


def curtain_side(side):
    x0 = 0 if side < 0 else W
    d = (f"M {x0} 0 L {x0 - side * 170} 0 C {x0 - side * 150} 300 {x0 - side * 90} 600 {x0 - side * 150} 1000 "
         f"L {x0} 1000 Z")
    folds = "".join(f'<path d="M {x0 - side * f} 40 C {x0 - side * (f - 10)} 400 {x0 - side * (f * 0.6)} 700 '
                    f'{x0 - side * (f * 0.85)} 990" stroke="#a8283e" stroke-width="7" fill="none"/>'
                    for f in (40, 90, 135))
    return filled(path(d), "#d8455e", "#7a1a2e", 3) + folds


def stage():
    rng = random.Random(9)
    back = gradient("sb", [(0, "#2a1a48"), (1, "#5a3a7e")])
    body = back + f'<rect width="{W}" height="820" fill="url(#sb)"/>'
    body += "".join(sparkle(rng.uniform(40, 680), rng.uniform(160, 760), rng.uniform(5, 12), "#fff3c4", 0.9, "#c9a040")
                    for _ in range(22))
    body += ('<path d="M 300 -20 L 420 -20 L 620 900 L 100 900 Z" fill="#fff6d8" opacity="0.16"/>'
             '<ellipse cx="360" cy="960" rx="270" ry="70" fill="#fff6d8" opacity="0.28"/>')
    floor = gradient("sf", [(0, "#c98a5a"), (1, "#a86a40")])
    body += floor + f'<rect y="820" width="{W}" height="380" fill="url(#sf)"/>'
    body += "".join(f'<path d="M {360 + (x - 360) * 0.55:.0f} 820 L {x} 1200" stroke="#9a5e38" stroke-width="3"/>'
                    for x in range(-240, 1000, 120))
    body += '<ellipse cx="360" cy="980" rx="280" ry="80" fill="#fff6d8" opacity="0.22"/>'
    body += filled(f'<rect y="1190" width="{W}" height="90"/>', "#5a2a3a", "#2a1020", 2)
    body += "".join(filled(path(f"M {x - 26} 1196 A 26 22 0 0 1 {x + 26} 1196 Z"), "#ffe07a", "#c99a2a", 2) +
                    f'<ellipse cx="{x}" cy="1180" rx="50" ry="26" fill="#fff3c4" opacity="0.35"/>'
                    for x in range(60, W, 120))
    body += curtain_side(-1) + curtain_side(1)
    swag = "".join(path(f"M {x} 0 L {x + 144} 0 L {x + 144} 70 Q {x + 72} 150 {x} 70 Z") for x in range(0, W, 144))
    body += filled(swag, "#e4566e", "#7a1a2e", 3)
    body += "".join(filled(circle(x, 72, 9), "#ffe07a", "#c99a2a", 1.5) for x in range(0, W + 1, 144))
    return doc(body)


def cake(x, y, fill, top="#ffffff"):
    body = filled(f'<rect x="{x - 34}" y="{y - 40}" width="68" height="44" rx="6"/>', fill, None, 2.5)
    icing = filled(path(f"M {x - 36} {y - 36} Q {x - 24} {y - 22} {x - 12} {y - 36} Q {x} {y - 22} {x + 12} {y - 36} "
                        f"Q {x + 24} {y - 22} {x + 36} {y - 36} L {x + 36} {y - 44} L {x - 36} {y - 44} Z"), top, None, 2)
    return body + icing + filled(circle(x, y - 52, 8), "#f0506a", None, 2)


def sweets_cafe():
    body = rect(0, 0, W, 780, "#dff5ea")
    body += "".join(rect(x, 0, 36, 540, "#cfeedf") for x in range(0, W, 72))
    body += filled(f'<rect x="-10" y="540" width="{W + 20}" height="240"/>', "#f7c6d4", "#c98a9a", 2)
    body += "".join(f'<path d="M {x} 560 L {x} 770" stroke="#f0b0c2" stroke-width="4"/>' for x in range(40, W, 80))
    scallops = "".join(path(f"M {x} 0 L {x + 80} 0 L {x + 80} 60 A 40 30 0 0 1 {x} 60 Z") for x in range(0, W, 80))
    body += filled(scallops, "#f7a6c1", None, 2.5)
    body += "".join(rect(x + 26, 0, 28, 70, "#ffffff", ' opacity="0.9"') for x in range(0, W, 160))
    for x in (150, 360, 570):
        body += f'<path d="M {x} 60 L {x} 170" stroke="#8a6a7a" stroke-width="3"/>'
        body += filled(path(f"M {x - 40} 210 Q {x} 150 {x + 40} 210 Z"), "#ffe08a", None, 2.5)
        body += f'<ellipse cx="{x}" cy="230" rx="70" ry="40" fill="#fff6c8" opacity="0.4"/>'
    board = filled('<rect x="40" y="260" width="170" height="220" rx="12"/>', "#4a5a52", "#b98a5a", 6)
    lines = "".join(f'<path d="M 64 {y} L {150 + (y % 3) * 20} {y}" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
                    for y in range(330, 470, 34))
    body += board + filled(heart(125, 296, 13), "#f7a6c1", None, 1.5) + lines
    body += filled('<rect x="500" y="300" width="190" height="14" rx="5"/>', "#d9a77a", None, 2)
    body += filled('<rect x="500" y="420" width="190" height="14" rx="5"/>', "#d9a77a", None, 2)
    for i, x in enumerate(range(516, 690, 44)):
        for shelf in (300, 420):
            c = ["#ffb3cc", "#ffe08a", "#b9ead3", "#c8b6f0"][(i + shelf // 100) % 4]
            body += filled(f'<rect x="{x}" y="{shelf - 50}" width="30" height="50" rx="8"/>', "#ffffff", "#a8b8c8", 2)
            body += f'<rect x="{x + 4}" y="{shelf - 34}" width="22" height="30" rx="5" fill="{c}"/>'
            body += filled(f'<rect x="{x - 2}" y="{shelf - 58}" width="34" height="10" rx="4"/>', c, None, 1.5)
    body += filled('<rect x="-10" y="600" width="740" height="30" rx="6"/>', "#ffffff", "#c98a9a", 2)
    body += cake(70, 600, "#fbe3c4") + cake(650, 600, "#f6c2d2", "#fff3f7")
    body += checked_floor()
    return doc(body)


def checked_floor():
    """Pink and white tiles, a little flattened so the floor lies back."""
    out = rect(0, 780, W, H - 780, "#ffffff")
    for r, y in enumerate(range(780, H, 40)):
        out += "".join(rect(x, y, 60, 40, "#f9d2dd") for x in range((r % 2) * 60, W, 120))
    return out + f'<path d="M 0 780 L {W} 780" stroke="#c98a9a" stroke-width="3"/>'


def pine(x, y, s):
    layers = "".join(poly([(x, y - 150 * s + i * 50 * s), (x + (50 + i * 22) * s, y - 60 * s + i * 50 * s),
                           (x - (50 + i * 22) * s, y - 60 * s + i * 50 * s)]) for i in range(3))
    snow = "".join(path(f"M {x} {y - 150 * s + i * 50 * s:.0f} L {x + 24 * s:.0f} {y - 118 * s + i * 50 * s:.0f} "
                        f"Q {x} {y - 108 * s + i * 50 * s:.0f} {x - 24 * s:.0f} {y - 118 * s + i * 50 * s:.0f} Z")
                   for i in range(3))
    return (filled(f'<rect x="{x - 10 * s:.0f}" y="{y + 30 * s:.0f}" width="{20 * s:.0f}" height="{40 * s:.0f}"/>',
                   "#9a6a44", None, 2) + filled(layers, "#5fae8a", None, 2.5) + filled(snow, "#ffffff", "#a8c0dc", 1.5))


def snowy_park():
    rng = random.Random(17)
    body = sky("ws", [(0, "#b8c8f0"), (1, "#eef2ff")], 780)
    body += filled(ellipse(150, 760, 340, 120) + ellipse(620, 740, 300, 140), "#f4f7ff", "#b8c8e8", 2)
    body += pine(70, 640, 1.3) + pine(640, 600, 1.5) + pine(560, 690, 0.9) + pine(180, 700, 0.8)
    body += filled(f'<rect y="770" width="{W}" height="{H - 770}"/>', "#f7f9ff", "#b8c8e8", 2)
    body += "".join(f'<ellipse cx="{rng.uniform(0, W):.0f}" cy="{rng.uniform(820, 1260):.0f}" rx="{rng.uniform(40, 90):.0f}" '
                    f'ry="10" fill="#dde6fa"/>' for _ in range(10))
    snowman = circle(110, 1090, 70) + circle(110, 980, 50)
    body += filled(snowman, "#ffffff", "#a8b8d8", 3)
    body += "".join(filled(circle(x, y, 5), "#3a3456", None, 1) for x, y in ((94, 970), (126, 970), (110, 1060), (110, 1090), (110, 1120)))
    body += filled(path("M 110 984 L 146 992 L 110 994 Z"), "#ff9a4a", None, 1.5)
    body += filled(path("M 62 1010 Q 110 1030 158 1010 L 158 1024 Q 110 1044 62 1024 Z") +
                   path("M 140 1018 L 150 1070 L 132 1068 L 128 1022 Z"), "#e8445e", None, 2)
    body += filled('<rect x="78" y="900" width="64" height="38" rx="4"/><rect x="64" y="934" width="92" height="10" rx="4"/>',
                   "#3a3456", None, 2)
    body += "".join(f'<circle cx="{rng.uniform(0, W):.0f}" cy="{rng.uniform(0, 780):.0f}" r="{rng.uniform(2, 5):.1f}" '
                    f'fill="#ffffff" opacity="0.9"/>' for _ in range(70))
    return doc(body)


# ---------------------------------------------------------------- animated scenes

def petal(x, y, s, angle, fill):
    shape = path(f"M {x} {y - s} C {x + s * 0.9} {y - s * 0.6} {x + s * 0.7} {y + s * 0.7} {x} {y + s} "
                 f"C {x - s * 0.7} {y + s * 0.7} {x - s * 0.9} {y - s * 0.6} {x} {y - s} Z")
    notch = f'<path d="M {x - s * 0.25} {y - s * 0.85} L {x} {y - s * 0.55} L {x + s * 0.25} {y - s * 0.85}" ' \
            f'stroke="{shade(fill)}" stroke-width="1.6" fill="none"/>'
    return f'<g transform="rotate({angle:.1f} {x:.1f} {y:.1f})">{filled(shape, fill, None, 1.4)}{notch}</g>'


def falling(frame, frames, layers, draw, w=720, h=640, seed=21):
    """Things falling through a seamless w x h strip. Each layer is (count, fall, sway): every thing falls
    `fall` units per loop and is drawn h / fall times down the strip. Copy j must become copy j + 1 after
    one loop, so each copy sways and turns a step further along, and the copies do not look alike."""
    t = frame / frames
    rng = random.Random(seed)
    out = ""
    for layer, (count, fall, sway) in enumerate(layers):
        copies = h // fall
        for i in range(count):
            x0, y0, phase = rng.uniform(0, w), rng.uniform(0, fall), rng.uniform(0, 2 * math.pi)
            spin = rng.choice((-1, 1)) * 360 / copies
            for j in range(copies):
                turn = (t + j) / copies  # sway and spin have a period of `copies` loops
                x = x0 + sway * math.sin(phase + 2 * math.pi * turn)
                y = (y0 + fall * (t + j)) % h
                angle = math.degrees(phase) + spin * (t + j)
                out += wrapped(lambda dx, dy: draw(dx, dy, angle, layer, i), x, y, w, h)
    return out


def falling_petals(frame, frames=8):
    """Near petals fall half the strip per loop, far ones a quarter; frame 0 is also the still."""
    body = rect(0, 0, 720, 640, "#ffeef4")
    rng = random.Random(21)
    for _ in range(10):
        body += wrapped(lambda dx, dy: f'<circle cx="{dx:.0f}" cy="{dy:.0f}" r="46" fill="#ffe0ea"/>',
                        rng.uniform(0, 720), rng.uniform(0, 640), 720, 640)

    def draw(x, y, angle, layer, i):
        size = (10, 16)[layer]
        colour = (("#fbd0dc", "#ffe0ea"), ("#f7a6c1", "#ffc4d6"))[layer][i % 2]
        return petal(x, y, size, angle, colour)
    return doc(body + falling(frame, frames, ((10, 160, 18), (11, 320, 30)), draw), 720, 640)


def twinkling_stars(frame, frames=4):
    w, h = 720, 640
    body = rect(0, 0, w, h, "#232a5c")
    rng = random.Random(33)
    for _ in range(5):
        body += wrapped(lambda dx, dy: f'<ellipse cx="{dx:.0f}" cy="{dy:.0f}" rx="170" ry="90" fill="#2f3772" opacity="0.5"/>',
                        rng.uniform(0, w), rng.uniform(0, h), w, h)
    for i in range(70):
        x, y, phase = rng.uniform(0, w), rng.uniform(0, h), rng.randrange(frames)
        bright = 0.5 + 0.5 * math.cos(2 * math.pi * (frame - phase) / frames)
        if i % 5 == 0:
            body += wrapped(lambda dx, dy: sparkle(dx, dy, 5 + 9 * bright, "#fff6c8", 0.5 + 0.5 * bright, "#e8c860"),
                            x, y, w, h)
        else:
            body += wrapped(lambda dx, dy: f'<circle cx="{dx:.1f}" cy="{dy:.1f}" r="{1.2 + 1.6 * bright:.1f}" '
                                           f'fill="#e8ecff" opacity="{0.4 + 0.6 * bright:.2f}"/>', x, y, w, h)
    return doc(body, w, h)


def drifting_clouds(frame, frames=8):
    """Clouds that drift to one side and back, each at its own pace, in a 720 x 640 strip."""
    w, h = 720, 640
    body = rect(0, 0, w, h, "#bfe2ff")
    rng = random.Random(44)
    spots = [(120, 90, 1.5), (520, 200, 1.1), (300, 330, 1.8), (640, 470, 1.3), (110, 560, 1.0), (420, 600, 0.8)]
    for x, y, s in spots:
        phase = rng.uniform(0, 2 * math.pi)
        dx = 22 * s * math.sin(phase + 2 * math.pi * frame / frames)
        body += wrapped(lambda cx, cy: cloud(cx, cy, s), x + dx, y, w, h)
    return doc(body, w, h)


def falling_snow(frame, frames=8):
    """Snow: small far flakes fall a quarter of the strip per loop, big near ones half of it."""
    def draw(x, y, angle, layer, i):
        r = (2.2 + (i % 3) * 0.8, 4.5 + (i % 3) * 1.5)[layer]
        return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#ffffff" opacity="{0.65 + 0.35 * layer}"/>'
    body = rect(0, 0, 720, 640, "#5a6aa8")
    return doc(body + falling(frame, frames, ((26, 160, 12), (16, 320, 24)), draw, seed=55), 720, 640)


def animated(code, frames, fps):
    svgs = {code: frames[0]}
    for i, frame in enumerate(frames):
        svgs[code[:4] + str(i + 2) + code[5:]] = frame
    return {"code": code, "svgs": svgs, "frames": len(frames), "fps": fps}


COLOURS = ["#ffe4ec", "#fff3d6", "#dff5ea", "#dcecff", "#ece3ff", "#2e2a4f"]


def items():
    pictures = [dreamy, dots_tile, stripes_tile, gingham_tile, hearts_tile, stars_tile, diagonal_tile, floral_tile,
                clouds_tile, strawberries_tile, bedroom, garden, beach, city_dusk, stage, sweets_cafe, snowy_park]
    out = [{"code": "X0000", "svgs": {"X0000": dreamy()}}]
    out += [{"colour": c} for c in COLOURS]
    out += [{"code": f"X{i:03d}0", "svgs": {f"X{i:03d}0": p()}} for i, p in enumerate(pictures) if i > 0]
    n = len(pictures)
    out.append(animated(f"X{n:03d}1", [falling_petals(f) for f in range(8)], 8))
    out.append(animated(f"X{n + 1:03d}1", [twinkling_stars(f) for f in range(4)], 4))
    out.append(animated(f"X{n + 2:03d}1", [drifting_clouds(f) for f in range(8)], 6))
    out.append(animated(f"X{n + 3:03d}1", [falling_snow(f) for f in range(8)], 8))
    return out

"""Face parts: eyebrows (A), eyes (B) and mouths (C), drawn on the board where the doll's face is."""

import math

from svg import clip, document, mix, smooth_closed, smooth_open, stroke

EYE_Y = 188
EYE_X = (286, 354)  # viewer's left and right eye
LASH = "#3a2633"
BROW_Y = 150
MOUTH = (320, 234)
LIP_LINE = "#6a2a38"
MOUTH_INSIDE = "#a8485a"
TONGUE = "#ef8a9a"


# ---------------------------------------------------------------- eyes

class Eye:
    """One eye design; drawn for the left eye and mirrored for the right one."""

    def __init__(self, iris, width=21, up=20, low=15, tilt=0, iris_r=(12.5, 15), pupil="round",
                 lashes="flick", lid=0.0, lower_lash=True):
        self.iris, self.width, self.up, self.low, self.tilt = iris, width, up, low, tilt
        self.iris_r, self.pupil, self.lashes, self.lid, self.lower_lash = iris_r, pupil, lashes, lid, lower_lash


def _eye_outline(e, cx, cy, openness):
    outer = (cx - e.width, cy - e.tilt)
    inner = (cx + e.width - 2, cy + 1)
    up = e.up * openness
    top = [outer, (cx - e.width * 0.55, cy - up * 0.85 - e.tilt * 0.5), (cx + 2, cy - up),
           (cx + e.width * 0.6, cy - up * 0.7), inner]
    bottom = [inner, (cx + e.width * 0.45, cy + e.low * 0.85), (cx - 2, cy + e.low),
              (cx - e.width * 0.6, cy + e.low * 0.75 - e.tilt * 0.3), outer]
    return top, bottom


def _pupil(e, cx, cy):
    px, py = cx + 1, cy + 2
    if e.pupil == "star":
        pts = []
        for i in range(10):
            r = 7.5 if i % 2 == 0 else 3.2
            a = -math.pi / 2 + i * math.pi / 5
            pts.append(f"{px + r * math.cos(a):.1f},{py + r * math.sin(a):.1f}")
        return f'<polygon points="{" ".join(pts)}" fill="#fff6c8"/>'
    if e.pupil == "heart":
        return (f'<path d="M {px} {py + 7} C {px - 11} {py - 1} {px - 7} {py - 10} {px} {py - 4} '
                f'C {px + 7} {py - 10} {px + 11} {py - 1} {px} {py + 7} Z" fill="#ff5c8a"/>')
    if e.pupil == "slit":
        return f'<ellipse cx="{px}" cy="{py}" rx="3" ry="10" fill="{mix(e.iris, "#10060c", 0.75)}"/>'
    return f'<ellipse cx="{px}" cy="{py}" rx="6.5" ry="8.5" fill="{mix(e.iris, "#10060c", 0.75)}"/>'


def _open_eye(e, cx, cy, openness, cid, glint=1.0):
    top, bottom = _eye_outline(e, cx, cy, openness)
    sclera = smooth_open(top) + " " + smooth_open(bottom)[smooth_open(bottom).index("C"):] + " Z"
    rx, ry = e.iris_r
    iris_dark = mix(e.iris, "#1d0f24", 0.45)
    iris_light = mix(e.iris, "#ffffff", 0.45)
    parts = [
        clip(cid, f'<path d="{sclera}"/>'),
        f'<path d="{sclera}" fill="#ffffff" stroke="{mix(LASH, "#ffffff", 0.35)}" stroke-width="1.6"/>',
        f'<g clip-path="url(#{cid})">',
        f'<ellipse cx="{cx + 1}" cy="{cy + 2}" rx="{rx + 1.4}" ry="{ry + 1.4}" fill="{iris_dark}"/>',
        f'<ellipse cx="{cx + 1}" cy="{cy + 2}" rx="{rx}" ry="{ry}" fill="{e.iris}"/>',
        f'<ellipse cx="{cx + 1}" cy="{cy + 7}" rx="{rx * 0.72}" ry="{ry * 0.45}" fill="{iris_light}"/>',
        _pupil(e, cx, cy),
        f'<path d="{smooth_open(top)} L {cx + 30} {cy - 40} L {cx - 30} {cy - 40} Z" fill="{iris_dark}" '
        f'opacity="0.35" transform="translate(0 6)"/>',
    ]
    if glint > 0:
        parts += [f'<circle cx="{cx - 4}" cy="{cy - 5}" r="{4.6 * glint}" fill="#ffffff"/>',
                  f'<circle cx="{cx + 6}" cy="{cy + 8}" r="{2.1 * glint}" fill="#ffffff"/>']
    if e.lid > 0:
        lid_y = cy - e.up * openness + e.up * 2 * e.lid
        parts.append(f'<rect x="{cx - 30}" y="{cy - 40}" width="60" height="{lid_y - cy + 40:.1f}" '
                     f'fill="#f2dcd6"/>')
        parts.append("</g>")
        parts.append(stroke(f"M {cx - e.width} {lid_y:.1f} Q {cx} {lid_y + 3:.1f} {cx + e.width - 2} {lid_y:.1f}",
                            LASH, 3.2))
    else:
        parts.append("</g>")
    parts.append(stroke(smooth_open(top), LASH, 5.2))
    parts += _lashes(e, cx, cy, top)
    if e.lower_lash:
        parts.append(stroke(smooth_open(bottom[1:4]), mix(LASH, "#ffffff", 0.3), 1.8))
    return "".join(parts)


def _lashes(e, cx, cy, top):
    ox, oy = top[0]
    if e.lashes == "none":
        return []
    flicks = [stroke(f"M {ox + 3} {oy - 1} Q {ox - 4} {oy - 2} {ox - 7} {oy - 7}", LASH, 4.2)]
    if e.lashes == "long":
        for i, (x, y) in enumerate(top[1:3]):
            flicks.append(stroke(f"M {x} {y} Q {x - 4} {y - 7} {x - 6 + i * 3} {y - 12}", LASH, 2.4))
    return flicks


def _closed_eye(e, cx, cy, happy=False):
    if happy:  # a smiling arch
        d = f"M {cx - e.width + 2} {cy + 4} Q {cx} {cy - 16} {cx + e.width - 3} {cy + 4}"
        return stroke(d, LASH, 4.6)
    d = f"M {cx - e.width + 1} {cy} Q {cx} {cy + 12} {cx + e.width - 3} {cy + 1}"
    lash = stroke(f"M {cx - e.width + 2} {cy + 1} L {cx - e.width - 5} {cy - 4}", LASH, 3.2)
    return stroke(d, LASH, 4.6) + lash


def _mirror(svg_group):
    return f'<g transform="translate(640 0) scale(-1 1)">{svg_group}</g>'


def eyes_svg(e, openness=(1.0, 1.0), glint=1.0, happy=False):
    parts = []
    for index, cx in enumerate((EYE_X[0], 640 - EYE_X[1])):
        o = openness[index]
        if happy or o <= 0.05:
            group = _closed_eye(e, cx, EYE_Y, happy)
        else:
            group = _open_eye(e, cx, EYE_Y, o, f"eye{index}", glint)
        group = f'<g transform="translate({cx} {EYE_Y}) scale(1.22) translate({-cx} {-EYE_Y})">{group}</g>'
        parts.append(group if index == 0 else _mirror(group))
    return document(*parts)


EYES = [
    ("B0000", Eye("#8a5a3c")),
    ("B0010", Eye("#4f8fd6", width=22, up=16, low=12, tilt=3, iris_r=(11, 13))),
    ("B0020", Eye("#5fae73", lid=0.35)),
    ("B0030", Eye("#8a5a3c"), "happy"),
    ("B0040", Eye("#d99a2b", width=22, up=17, low=12, tilt=7, iris_r=(11, 13), pupil="slit")),
    ("B0050", Eye("#9a6cd8", pupil="star")),
    ("B0060", Eye("#7d8594", width=21, up=17, low=14, tilt=-5, lashes="none")),
    ("B0070", Eye("#a07a48", up=22, low=17, iris_r=(8.5, 10.5), lower_lash=True)),
    ("B0080", Eye("#2fa6a0", lashes="long")),
    ("B0090", Eye("#e05f8c", pupil="heart")),
    ("B0100", Eye("#6a4a3a", width=22, up=14, low=14, tilt=2, iris_r=(11, 13))),
    ("B0110", Eye("#3f6fb8", lashes="long", iris_r=(13.5, 16.5))),
]


def eye_items():
    items = []
    for code, e, *mode in EYES:
        items.append({"code": code, "svgs": {code: eyes_svg(e, happy=bool(mode))}})
    blink = Eye("#8a5a3c", lashes="long")
    items.append(_animated("B0121", [(1, 1), (0.5, 0.5), (0, 0), (0.5, 0.5), (1, 1), (1, 1)],
                           lambda o: eyes_svg(blink, o), fps=10))
    wink = Eye("#5a8fd0")
    items.append(_animated("B0131", [(1, 1), (1, 0.4), (1, 0), (1, 0), (1, 0.4), (1, 1)],
                           lambda o: eyes_svg(wink, o), fps=10))
    sparkle = Eye("#b06ad0", pupil="star", lashes="long")
    items.append(_animated("B0141", [1.0, 1.25, 0.8], lambda g: eyes_svg(sparkle, glint=g), fps=6))
    return items


def _animated(code, frames, draw, fps=8):
    """An animated item: its still picture (the first pose) and frames named with digits 2, 3, ..."""
    svgs = {code: draw(frames[0])}
    for i, pose in enumerate(frames):
        name = code[:4] + str(i + 2) + code[5:]
        svgs[name] = draw(pose)
    return {"code": code, "svgs": svgs, "frames": len(frames), "fps": fps}


# ---------------------------------------------------------------- eyebrows

BROWS = [
    # code, colour, inner (x, y), peak (x, y), outer (x, y), thickness
    ("A0000", "#5b3526", (304, 150), (286, 141), (266, 150), 5),
    ("A0010", "#5b3526", (304, 147), (286, 146), (266, 148), 5),
    ("A0020", "#3e241c", (305, 150), (286, 140), (265, 149), 8.5),
    ("A0030", "#7a5240", (303, 148), (287, 134), (268, 146), 3.2),
    ("A0040", "#5b3526", (304, 140), (288, 146), (266, 152), 5),
    ("A0050", "#3e241c", (304, 154), (288, 145), (266, 141), 6),
    ("A0070", "#8a5a3c", (304, 150), (285, 143), (266, 149), 4, "wavy"),
    ("A0080", "#b98a5a", (304, 149), (286, 140), (266, 148), 4.5),
    ("A0090", "#3d2a2f", (305, 148), (286, 143), (263, 150), 7, "taper"),
    ("A0100", "#c26a8a", (304, 150), (286, 141), (266, 150), 5),
    ("A0110", "#5b3526", (304, 144), (286, 138), (266, 148), 5, "quirk"),
]


def _brow_path(inner, peak, outer, style):
    if style == "wavy":
        return f"M {inner[0]} {inner[1]} Q {inner[0] - 6} {peak[1] - 4} {peak[0]} {peak[1]} T {outer[0]} {outer[1]}"
    return smooth_open([inner, peak, outer])


def brows_svg(colour, inner, peak, outer, width, style="", lift=0):
    parts = []
    for index in (0, 1):
        dy = -lift
        if style == "quirk":  # one brow raised, the other lowered
            dy = -9 if index == 0 else 4
        pts = [(x, y + dy) for x, y in (inner, peak, outer)]
        if style == "taper":
            d = smooth_closed([pts[0], (pts[1][0], pts[1][1] - width / 2), pts[2], (pts[1][0], pts[1][1] + width / 2)])
            group = f'<path d="{d}" fill="{colour}" stroke="{colour}" stroke-width="2" stroke-linejoin="round"/>'
        else:
            group = stroke(_brow_path(*pts, style), colour, width)
            group += stroke(_brow_path(*pts, style), mix(colour, "#ffffff", 0.25), width * 0.35,
                            ' transform="translate(1 -1)" opacity="0.6"')
        parts.append(group if index == 0 else _mirror(group))
    return document(*parts)


def _dot_brows():
    dots = '<ellipse cx="290" cy="146" rx="9" ry="5.5" fill="#5b3526"/>'
    return document(dots, _mirror(dots))


def brow_items():
    items = [{"code": b[0], "svgs": {b[0]: brows_svg(*b[1:])}} for b in BROWS]
    items.insert(6, {"code": "A0060", "svgs": {"A0060": _dot_brows()}})
    base = BROWS[0][1:]
    items.append(_animated("A0121", [0, 4, 7, 4], lambda lift: brows_svg(*base, lift=lift), fps=8))
    return items


# ---------------------------------------------------------------- mouths

def _mouth(d_outline, inside=None, teeth=None, tongue=None, fill=MOUTH_INSIDE, line=LIP_LINE, width=3.2):
    x, y = MOUTH
    parts = [f'<g transform="translate({x} {y})">']
    if inside:
        parts.append(clip("mouth", f'<path d="{inside}"/>'))
        parts.append(f'<path d="{inside}" fill="{fill}"/>')
        parts.append('<g clip-path="url(#mouth)">')
        if teeth:
            parts.append(f'<path d="{teeth}" fill="#ffffff"/>')
        if tongue:
            parts.append(f'<path d="{tongue}" fill="{TONGUE}"/>')
        parts.append("</g>")
        parts.append(f'<path d="{inside}" fill="none" stroke="{line}" stroke-width="{width}" stroke-linejoin="round"/>')
    if d_outline:
        parts.append(stroke(d_outline, line, width))
    parts.append("</g>")
    return document(*parts)


def _talk(open_amount):
    h = 3 + 13 * open_amount
    inside = f"M -12 -2 Q 0 {-2 - h * 0.2:.1f} 12 -2 Q 8 {h:.1f} 0 {h + 1:.1f} Q -8 {h:.1f} -12 -2 Z"
    if open_amount < 0.15:
        return _mouth("M -11 -1 Q 0 7 11 -1")
    return _mouth(None, inside, tongue=f"M -8 {h:.1f} Q 0 {h * 0.45:.1f} 8 {h:.1f} Z")


def mouth_items():
    designs = [
        ("C0000", _mouth("M -11 -2 Q 0 8 11 -2")),
        ("C0010", _mouth(None, "M -16 -4 Q 0 -1 16 -4 Q 12 16 0 17 Q -12 16 -16 -4 Z", teeth="M -16 -6 L 16 -6 L 14 2 L -14 2 Z")),
        ("C0020", _mouth(None, "M 0 -8 C 9 -8 9 10 0 10 C -9 10 -9 -8 0 -8 Z")),
        ("C0030", _mouth("M -14 -3 Q -7 6 0 -1 Q 7 6 14 -3")),
        ("C0040", _mouth(None, "M -22 -6 Q 0 2 22 -6 Q 16 14 0 15 Q -16 14 -22 -6 Z", teeth="M -22 -8 L 22 -8 L 20 3 L -20 3 Z")),
        ("C0050", _mouth("M -12 -2 Q 0 6 12 -2", "M -2 3 Q 8 2 8 9 Q 7 17 1 16 Q -5 15 -4 8 Z", fill=TONGUE)),
        ("C0060", _mouth("M -7 -1 Q -3 -6 0 -2 Q 3 -6 7 -1 Q 3 5 0 4 Q -3 5 -7 -1 Z", fill="#e98a98")),
        ("C0070", _mouth("M -10 1 L 10 1")),
        ("C0080", _mouth("M -10 2 Q 2 6 12 -5")),
        ("C0090", _mouth("M -10 5 Q 0 -3 10 5")),
        ("C0100", _mouth(None, "M -15 0 Q -7 -8 0 -4 Q 7 -8 15 0 Q 7 11 0 11 Q -7 11 -15 0 Z", fill="#d8364f", line="#8e1f34")),
        ("C0110", _mouth(None, "M -15 -5 Q 0 -3 15 -5 Q 14 18 0 19 Q -14 18 -15 -5 Z", tongue="M -10 17 Q 0 8 10 17 Z")),
    ]
    items = [{"code": code, "svgs": {code: svg}} for code, svg in designs]
    items.append(_animated("C0121", [0, 0.6, 1, 0.4, 0.8, 0.1], _talk, fps=10))
    items.append(_animated("C0131", [0.5, 0.9, 0.5, 0.2], _talk, fps=6))
    return items

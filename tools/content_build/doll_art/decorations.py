"""Face decorations and make-up (D). Variant 'D' sits just above the body, under the eyes and hair
(blush, freckles, make-up); variant 'S' sits just below the socks, over the hair (stickers, plasters,
sparkles)."""

import math

from svg import document, line_of, shade, stroke

CHEEK = (268, 224)


def _pair(svg):
    """Drawn on the viewer's left cheek and mirrored onto the right one."""
    return svg + f'<g transform="translate(640 0) scale(-1 1)">{svg}</g>'


def _heart(cx, cy, s, fill, outline=True):
    d = (f"M {cx} {cy + 8 * s} C {cx - 12 * s} {cy} {cx - 9 * s} {cy - 10 * s} {cx} {cy - 4 * s} "
         f"C {cx + 9 * s} {cy - 10 * s} {cx + 12 * s} {cy} {cx} {cy + 8 * s} Z")
    line = f' stroke="{line_of(fill)}" stroke-width="2.6" stroke-linejoin="round"' if outline else ""
    return f'<path d="{d}" fill="{fill}"{line}/>'


def _star(cx, cy, r, fill, inner=0.45, outline=True, points=5, angle=0.0):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(angle - 90 + i * 180 / points)
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    line = f' stroke="{line_of(fill)}" stroke-width="2.4" stroke-linejoin="round"' if outline else ""
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"{line}/>'


def _twinkle(cx, cy, r, fill="#fff6b0"):
    return _star(cx, cy, r, fill, inner=0.28, points=4)


def blush(strength=0.45):
    x, y = CHEEK
    return document(_pair(f'<ellipse cx="{x}" cy="{y}" rx="21" ry="11" fill="#ff8fa8" opacity="{strength:.2f}"/>'))


def freckles():
    dots = [(258, 216), (268, 222), (276, 214), (264, 230), (280, 226), (252, 226)]
    return document(_pair("".join(f'<circle cx="{x}" cy="{y}" r="2.3" fill="#b0704c" opacity="0.75"/>' for x, y in dots)))


def heart_blush():
    return document(_pair(_heart(266, 222, 1.1, "#ff9db8", outline=False)))


def eyeshadow(colour="#b79ae6"):
    lid = f'<path d="M 252 188 Q 258 160 288 156 Q 316 158 322 180 Q 288 166 252 188 Z" fill="{colour}" opacity="0.6"/>'
    return document(_pair(lid))


def anime_blush():
    x, y = CHEEK
    lines = "".join(stroke(f"M {x - 12 + i * 8} {y + 5} L {x - 6 + i * 8} {y - 5}", "#e0607e", 2.2) for i in range(3))
    return document(_pair(f'<ellipse cx="{x}" cy="{y}" rx="20" ry="10" fill="#ff9fb4" opacity="0.4"/>' + lines))


def beauty_mark():
    return document('<circle cx="270" cy="214" r="3" fill="#5a3a30"/>')


def star_paint():
    return document(_star(262, 222, 12, "#7ab8f5") + _star(282, 238, 5, "#ffd84d", outline=False) +
                    _star(248, 206, 4, "#ffd84d", outline=False))


def eyeliner():
    wing = ('<path d="M 264 188 L 246 168 L 260 176 Z" fill="#2a1a28" stroke="#2a1a28" stroke-width="3.4" '
            'stroke-linejoin="round"/>')
    return document(_pair(wing))


def rainbow_paint():
    colours = ["#ff8a80", "#ffd180", "#fff59d", "#a5d6a7", "#90caf9", "#ce93d8"]
    arcs = "".join(stroke(f"M {244 + i * 3} {232 - i * 0} Q 264 {210 - i * 4} {290 - i * 3} 232",
                          c, 3) for i, c in enumerate(colours))
    return document(arcs)


def plaster():
    body = ('<g transform="rotate(-24 372 226)"><rect x="346" y="216" width="52" height="20" rx="10" fill="#f4d3b0" '
            f'stroke="{line_of("#f4d3b0")}" stroke-width="2.6"/><rect x="362" y="218" width="20" height="16" rx="3" '
            'fill="#e8bf96"/>'
            + "".join(f'<circle cx="{366 + (i % 2) * 6 + (i // 2) * 6}" cy="{222 + (i % 2) * 8}" r="1.4" fill="#c99a6e"/>'
                      for i in range(4)) + "</g>")
    return document(body)


def heart_sticker():
    return document(_heart(370, 222, 1.3, "#ff5c7a") + '<ellipse cx="365" cy="216" rx="3" ry="2" fill="#fff" opacity="0.7"/>')


def tears():
    drop = ('<path d="M 270 208 C 262 222 262 232 270 234 C 278 232 278 222 270 208 Z" fill="#9fd6ff" '
            f'stroke="{line_of("#9fd6ff")}" stroke-width="2.2"/>'
            '<ellipse cx="268" cy="226" rx="2" ry="3" fill="#fff"/>')
    return document(_pair(drop))


def sparkles(phase=0.0):
    spots = [(236, 150, 9), (404, 162, 11), (250, 250, 7), (398, 246, 8), (420, 120, 6)]
    out = []
    for i, (x, y, r) in enumerate(spots):
        grow = 0.6 + 0.4 * (1 + math.sin(phase + i * 1.3)) / 2
        out.append(_twinkle(x, y, r * grow * 1.9))
    return document(*out)


def whiskers():
    lines = "".join(stroke(f"M 286 {218 + i * 7} Q 266 {214 + i * 9} 244 {212 + i * 12}", "#5a3a44", 2.4)
                    for i in range(3))
    return document(_pair(lines), '<ellipse cx="320" cy="212" rx="5" ry="3.6" fill="#ff8fa8"/>')


def face_gems():
    gems = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="{line_of(c)}" stroke-width="1.8"/>'
                   f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.3:.1f}" fill="#fff"/>'
                   for x, y, r, c in [(262, 206, 4.5, "#9be7ff"), (254, 214, 3.4, "#d1a8ff"), (268, 216, 3, "#ffb3d9")])
    return document(_pair(gems))


def floating_hearts(phase=0.0):
    out = []
    for i, (x, colour) in enumerate([(232, "#ff7aa2"), (408, "#ff9ec0"), (420, "#ff5c8a")]):
        t = (phase / (2 * math.pi) + i / 3) % 1
        out.append(f'<g opacity="{1 - t * 0.7:.2f}">{_heart(x + 6 * math.sin(t * 6), 190 - t * 70 + i * 14, 0.9 + t * 0.3, colour)}</g>')
    return document(*out)


def sweat_drop():
    return document('<path d="M 412 112 C 400 132 400 146 412 148 C 424 146 424 132 412 112 Z" fill="#bfe6ff" '
                    f'stroke="{line_of("#9fd6ff")}" stroke-width="2.6"/><ellipse cx="409" cy="138" rx="2.5" ry="4" fill="#fff"/>')


def _animated(code, draw, frames=6, fps=8):
    svgs = {code: draw(0.0)}
    for i in range(frames):
        svgs[code[:4] + str(i + 2) + code[5:]] = draw(2 * math.pi * i / frames)
    return {"code": code, "svgs": svgs, "frames": frames, "fps": fps}


def items():
    still = [
        ("D0000D", blush()), ("D0010D", freckles()), ("D0020D", heart_blush()), ("D0030D", eyeshadow()),
        ("D0040D", anime_blush()), ("D0050D", beauty_mark()), ("D0060D", star_paint()), ("D0080D", eyeliner()),
        ("D0090D", rainbow_paint()), ("D0100S", plaster()), ("D0110S", heart_sticker()), ("D0120S", tears()),
        ("D0140S", whiskers()), ("D0150S", face_gems()), ("D0170S", sweat_drop()),
    ]
    out = [{"code": code, "svgs": {code: svg}} for code, svg in still]
    out.insert(7, _animated("D0071D", lambda p: blush(0.3 + 0.25 * (1 + math.sin(p)) / 2), frames=4, fps=6))
    out.insert(13, _animated("D0131S", sparkles))
    out.append(_animated("D0161S", floating_hearts))
    return out

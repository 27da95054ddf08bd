"""Small helpers for writing the doll's SVG sources on the shared 640 x 960 art board."""

import math

BOARD_W, BOARD_H = 640, 960
OUTLINE = 3.5  # visible outline width outside a silhouette


def document(*parts):
    body = "\n".join(p for p in parts if p)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BOARD_W}" height="{BOARD_H}" '
            f'viewBox="0 0 {BOARD_W} {BOARD_H}">\n{body}\n</svg>\n')


def mix(a, b, t):
    """Blend two #rrggbb colours; t = 0 gives a."""
    ca, cb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def multiply(a, b):
    ca, cb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(round(x * y / 255) for x, y in zip(ca, cb))


def _rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def shade(c):
    """The shadow tone of a fill: darker and a little more saturated."""
    r, g, b = _rgb(c)
    m = max(r, g, b)
    sat = tuple(round(x - (m - x) * 0.25) for x in (r, g, b))
    return mix("#%02x%02x%02x" % tuple(max(0, min(255, v)) for v in sat), "#000000", 0.18)


def line_of(c):
    """The outline tone of a fill: a dark tone of the same hue, never black."""
    return mix(shade(c), "#1a0f1f", 0.55)


def light(c):
    return mix(c, "#ffffff", 0.55)


def silhouette(shapes, fill, outline, width=OUTLINE * 2, extra=""):
    """Shapes merged into one outlined silhouette: strokes first, fills over them, so only the outer
    half of the stroke shows and overlapping shapes show no seam."""
    return (f'<g fill="none" stroke="{outline}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round">{shapes}</g>\n<g fill="{fill}" stroke="none"{extra}>{shapes}</g>')


def clip(clip_id, shapes):
    return f'<clipPath id="{clip_id}">{shapes}</clipPath>'


def rim_shadow(clip_id, shapes, dx, dy, colour, opacity):
    """A cel-shadow crescent: the part of the silhouette that the silhouette moved by (dx, dy) leaves."""
    mask_id = clip_id + "-rim"
    return (f'<mask id="{mask_id}" maskUnits="userSpaceOnUse" x="0" y="0" width="{BOARD_W}" height="{BOARD_H}">'
            f'<rect width="{BOARD_W}" height="{BOARD_H}" fill="#fff"/>'
            f'<g transform="translate({dx} {dy})" fill="#000">{shapes}</g></mask>'
            f'<g clip-path="url(#{clip_id})"><g mask="url(#{mask_id})">'
            f'<g fill="{colour}" opacity="{opacity}">{shapes}</g></g></g>')


def limb(points, radii):
    """A smooth tapered limb through centre points with a radius at each; rounded ends."""
    n = len(points)
    left, right = [], []
    for i, (p, r) in enumerate(zip(points, radii)):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length, dx / length
        left.append((p[0] + nx * r, p[1] + ny * r))
        right.append((p[0] - nx * r, p[1] - ny * r))
    outline = left + right[::-1]
    d = smooth_closed(outline)
    caps = "".join(f'<circle cx="{p[0]:.1f}" cy="{p[1]:.1f}" r="{r:.1f}"/>' for p, r in
                   ((points[0], radii[0]), (points[-1], radii[-1])))
    return f'<path d="{d}"/>' + caps


def smooth_closed(pts, tension=1 / 6):
    """Closed Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(pts)
    d = f"M {pts[0][0]:.1f} {pts[0][1]:.1f} "
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension, p1[1] + (p2[1] - p0[1]) * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension, p2[1] - (p3[1] - p1[1]) * tension)
        d += f"C {c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f} "
    return d + "Z"


def smooth_open(pts, tension=1 / 6):
    n = len(pts)
    d = f"M {pts[0][0]:.1f} {pts[0][1]:.1f} "
    for i in range(n - 1):
        p0, p1, p2 = pts[max(i - 1, 0)], pts[i], pts[i + 1]
        p3 = pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension, p1[1] + (p2[1] - p0[1]) * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension, p2[1] - (p3[1] - p1[1]) * tension)
        d += f"C {c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f} "
    return d


def mirror_x(pts, axis=320):
    return [(2 * axis - x, y) for x, y in pts]


def stroke(d, colour, width, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{extra}/>')

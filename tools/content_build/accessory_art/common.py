"""Drawing helpers shared by the accessory generators. Accessories are drawn on the doll's 640 x 960 board
with the doll's own outline and shading rules (svg.py of the doll), so they sit on her by construction."""

import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "doll_art"))

from svg import document, light, line_of, shade, smooth_closed  # noqa: E402,F401

# Where the doll is, read off her body and face: the accessories hang from these points.
EAR_LOBE = (224, 199)        # viewer's left ear; the right one is its mirror image about x = 320
EYES = (286, 354)
EYE_Y = 188
LEFT_HAND = (196, 562)       # centre of the viewer's left fist
RIGHT_HAND = (444, 562)
NECK_SIDES = (302, 338)
SHOULDER_Y = 300

GOLD = "#f3c85a"
SILVER = "#dfe4ee"
PEARL = "#fbf5ee"


def mirror(x):
    return 640 - x


def outlined(shapes, fill, width=3.0, line=None, extra=""):
    """One shape group with an outline of `width` visible units outside it, in a dark tone of its fill."""
    line = line or line_of(fill)
    return (f'<g fill="none" stroke="{line}" stroke-width="{width * 2}" stroke-linejoin="round" '
            f'stroke-linecap="round">{shapes}</g><g fill="{fill}"{extra}>{shapes}</g>')


def shaded(key, shapes, fill, dx=-5, dy=-5, width=3.0, line=None, shine=None):
    """An outlined shape with a cel shadow on the side away from the light (top left) and an optional
    highlight path, all kept inside the silhouette."""
    shadow = shade(fill)
    parts = [f'<clipPath id="c{key}">{shapes}</clipPath>',
             f'<mask id="m{key}" maskUnits="userSpaceOnUse" x="0" y="0" width="2000" height="2000">'
             f'<rect width="2000" height="2000" fill="#fff"/><g transform="translate({dx} {dy})">{shapes}</g></mask>',
             outlined(shapes, fill, width, line),
             f'<g clip-path="url(#c{key})"><g mask="url(#m{key})"><g fill="{shadow}">{shapes}</g></g></g>']
    if shine:
        parts.append(f'<g clip-path="url(#c{key})"><path d="{shine}" fill="none" stroke="{light(fill)}" '
                     f'stroke-width="3" stroke-linecap="round" opacity="0.9"/></g>')
    return "".join(parts)


def cord(d, colour, width=3.0, line=None):
    """A chain or cord: a dark edge under a lighter core, so it reads over any garment colour."""
    line = line or line_of(colour)
    return (f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{width + 2.6}" stroke-linecap="round" '
            f'stroke-linejoin="round"/><path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def circle(x, y, r):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"/>'


def ellipse(x, y, rx, ry, angle=0):
    rot = f' transform="rotate({angle} {x:.1f} {y:.1f})"' if angle else ""
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"{rot}/>'


def path(d):
    return f'<path d="{d}"/>'


def poly(points):
    return path("M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z")


def heart(x, y, s):
    """A heart of width about 2s centred on (x, y)."""
    return path(f"M {x:.1f} {y + s * 0.9:.1f} C {x - s * 1.5:.1f} {y - s * 0.1:.1f} {x - s * 0.9:.1f} "
                f"{y - s * 1.2:.1f} {x:.1f} {y - s * 0.45:.1f} C {x + s * 0.9:.1f} {y - s * 1.2:.1f} "
                f"{x + s * 1.5:.1f} {y - s * 0.1:.1f} {x:.1f} {y + s * 0.9:.1f} Z")


def star_points(x, y, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((x + r * math.cos(a), y + r * math.sin(a)))
    return pts


def star(x, y, r, n=5, inner=0.48, turn=-90):
    return poly(star_points(x, y, r, r * inner, n, turn))


def rounded_star(x, y, r, n=5, inner=0.5):
    return path(smooth_closed(star_points(x, y, r, r * inner, n), 0.08))


def sparkle(x, y, r, colour="#ffffff", opacity=1.0, edge="#e9b94a"):
    """A four-pointed glint: the sparkle used by every animated accessory."""
    d = (f"M {x:.1f} {y - r:.1f} Q {x + r * 0.16:.1f} {y - r * 0.16:.1f} {x + r:.1f} {y:.1f} "
         f"Q {x + r * 0.16:.1f} {y + r * 0.16:.1f} {x:.1f} {y + r:.1f} Q {x - r * 0.16:.1f} {y + r * 0.16:.1f} "
         f"{x - r:.1f} {y:.1f} Q {x - r * 0.16:.1f} {y - r * 0.16:.1f} {x:.1f} {y - r:.1f} Z")
    # The thin warm edge keeps a white glint visible on light fabrics.
    return (f'<path d="{d}" fill="{colour}" stroke="{edge}" stroke-width="0.9" stroke-linejoin="round" '
            f'opacity="{opacity:.2f}"/>')


def both_sides(shapes):
    """The shapes as drawn for the viewer's left side plus their mirror image for the right side."""
    return shapes + f'<g transform="matrix(-1 0 0 1 640 0)">{shapes}</g>'


def turned(shapes, angle, cx, cy):
    return f'<g transform="rotate({angle:.2f} {cx:.1f} {cy:.1f})">{shapes}</g>'


def cubic_points(p0, p1, p2, p3, n):
    """n + 1 points along a cubic Bezier, evenly in its parameter."""
    out = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def even_points(points, count):
    """`count` points spaced evenly by length along a polyline."""
    lengths = [0.0]
    for a, b in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    out, j = [], 0
    for i in range(count):
        target = lengths[-1] * i / max(count - 1, 1)
        while j < len(points) - 2 and lengths[j + 1] < target:
            j += 1
        seg = lengths[j + 1] - lengths[j] or 1
        t = (target - lengths[j]) / seg
        out.append((points[j][0] + (points[j + 1][0] - points[j][0]) * t,
                    points[j][1] + (points[j + 1][1] - points[j][1]) * t))
    return out


def crescent(x, y, r, cut=0.55, inner=0.85, angle=0):
    """A crescent moon: the disc of radius r at (x, y) less a disc of radius inner * r moved towards
    `angle` (degrees, 0 = right) by cut * r."""
    r2, d = r * inner, r * cut
    a = (d * d + r * r - r2 * r2) / (2 * d)
    h = math.sqrt(max(r * r - a * a, 0))
    ux, uy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    mx, my = x + ux * a, y + uy * a
    p1 = (mx - uy * h, my + ux * h)
    p2 = (mx + uy * h, my - ux * h)
    return path(f"M {p1[0]:.2f} {p1[1]:.2f} A {r:.2f} {r:.2f} 0 1 1 {p2[0]:.2f} {p2[1]:.2f} "
                f"A {r2:.2f} {r2:.2f} 0 0 0 {p1[0]:.2f} {p1[1]:.2f} Z")

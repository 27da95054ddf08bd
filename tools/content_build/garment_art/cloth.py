"""Drawing garments in the doll's style: one outlined silhouette per piece of cloth (the outline a dark
tone of the fill), a cel-shadow crescent on the side away from the light, fold lines, and an optional
print clipped to the cloth. Also the small trims every category shares: buttons, bows, frills, glints."""

import itertools
import math

from geo import mirrored
from svg import BOARD_H, BOARD_W, line_of, mix, shade, silhouette, smooth_closed, smooth_open, stroke

# Warm pastels with a few deep accents.
ROSE, PEACH, BUTTER, MINT, SKY, LAVENDER = "#f7b6c8", "#fbcdb0", "#fbe6a2", "#b9e6cf", "#b7d6f2", "#d4c3f0"
CREAM, WHITE, CORAL, LILAC, SAGE, CARAMEL = "#fdf4e6", "#fbfaf8", "#f59f8f", "#e7c6e6", "#cfe0b4", "#e0b283"
BERRY, NAVY, FOREST, DENIM, CHOCOLATE, PLUM = "#b03a68", "#34427e", "#32715a", "#7f9fcf", "#7d5441", "#6e4b8e"
RED, GOLD, GREY, CHARCOAL = "#e0575f", "#f2c450", "#d8d6dc", "#5a5666"

SHADOW_OFFSET = (-7, -7)  # light from the upper left, as on the body: shadows fall right and down
SHADOW_OPACITY = 0.75

_keys = itertools.count()


def key():
    """A fresh id for clip paths and masks; unique across every picture written in one run."""
    return f"g{next(_keys)}"


def _mask(mask_id, content):
    return (f'<mask id="{mask_id}" maskUnits="userSpaceOnUse" x="0" y="0" width="{BOARD_W}" height="{BOARD_H}">'
            f'{content}</mask>')


def piece(shapes, fill, pattern="", details="", shadow=SHADOW_OFFSET, line=None, after=""):
    """One piece of cloth. The print and the details are kept inside the cloth by a mask rather than a clip
    path: a clip path joins its shapes into one path, where overlapping shapes of opposite winding would
    cancel out and leave holes. `after` is drawn on top, unmasked."""
    k = key()
    parts = [silhouette(shapes, fill, line or line_of(fill))]
    inside = _mask(k, f'<g fill="#fff">{shapes}</g>')
    if pattern or details:
        parts.append(inside)
    if pattern:
        parts.append(f'<g mask="url(#{k})">{pattern}</g>')
    if shadow:
        dx, dy = shadow
        parts.append(_mask(k + "r", f'<g fill="#fff">{shapes}</g><g fill="#000" transform="translate({dx} {dy})">'
                                    f'{shapes}</g>'))
        parts.append(f'<g mask="url(#{k}r)"><g fill="{shade(fill)}" opacity="{SHADOW_OPACITY}">{shapes}</g></g>')
    if details:
        parts.append(f'<g mask="url(#{k})">{details}</g>')
    parts.append(after)
    return "\n".join(p for p in parts if p)


def fold(d, fill, width=2.6):
    """A fold or seam line in the cloth's shadow tone."""
    return stroke(d, shade(fill), width)


def seam(d, fill, width=2.4):
    """A seam drawn in the outline tone, for edges inside one silhouette (cuffs, waistbands)."""
    return stroke(d, line_of(fill), width)


def poly(points):
    return f'<path d="{smooth_closed(points)}"/>'


def sharp(points):
    return '<path d="M ' + " L ".join(f"{x:.1f} {y:.1f}" for x, y in points) + ' Z"/>'


# Prints. Each fills a region (x0, y0, x1, y1) of the board; the piece clips it to the cloth.

def stripes(colour, gap, width, region, vertical=False, opacity=1.0):
    x0, y0, x1, y1 = region
    if vertical:
        lines = "".join(f'<rect x="{x:.1f}" y="{y0}" width="{width}" height="{y1 - y0}"/>'
                        for x in _steps(x0, x1, gap))
    else:
        lines = "".join(f'<rect x="{x0}" y="{y:.1f}" width="{x1 - x0}" height="{width}"/>'
                        for y in _steps(y0, y1, gap))
    return f'<g fill="{colour}" opacity="{opacity}">{lines}</g>'


def checks(colour, gap, width, region, opacity=0.45):
    """Gingham: two crossing sets of translucent stripes, darker where they cross."""
    return stripes(colour, gap, width, region, False, opacity) + stripes(colour, gap, width, region, True, opacity)


def _steps(a, b, gap):
    v = a
    while v < b:
        yield v
        v += gap


def _grid(region, gap, offset_rows=True):
    x0, y0, x1, y1 = region
    for row, y in enumerate(_steps(y0, y1 + gap, gap)):
        shift = gap / 2 if offset_rows and row % 2 else 0
        for x in _steps(x0 - gap + shift, x1 + gap, gap):
            yield x, y, row


def dots(colour, gap, r, region):
    return f'<g fill="{colour}">' + "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}"/>'
                                            for x, y, _ in _grid(region, gap)) + "</g>"


def heart_path(cx, cy, s):
    return (f"M {cx:.1f} {cy + 8 * s:.1f} C {cx - 12 * s:.1f} {cy:.1f} {cx - 9 * s:.1f} {cy - 10 * s:.1f} "
            f"{cx:.1f} {cy - 4 * s:.1f} C {cx + 9 * s:.1f} {cy - 10 * s:.1f} {cx + 12 * s:.1f} {cy:.1f} "
            f"{cx:.1f} {cy + 8 * s:.1f} Z")


def hearts(colour, gap, s, region):
    return f'<g fill="{colour}">' + "".join(f'<path d="{heart_path(x, y, s)}"/>'
                                            for x, y, _ in _grid(region, gap)) + "</g>"


def star_points(cx, cy, r, inner=0.45, points=5, angle=0.0):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(angle - 90 + i * 180 / points)
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return " ".join(pts)


def stars(colour, gap, r, region):
    return f'<g fill="{colour}">' + "".join(
        f'<polygon points="{star_points(x, y, r, angle=12 * (row % 3))}"/>' for x, y, row in _grid(region, gap)) + "</g>"


def florals(petal, centre, gap, r, region):
    """Small five-petal flowers with a centre dot, on an offset grid."""
    out = []
    for x, y, row in _grid(region, gap):
        turn = 36 * (row % 2)
        for i in range(5):
            out.append(f'<ellipse cx="{x:.1f}" cy="{y - r * 0.62:.1f}" rx="{r * 0.45:.1f}" ry="{r * 0.6:.1f}" '
                       f'fill="{petal}" transform="rotate({i * 72 + turn} {x:.1f} {y:.1f})"/>')
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 0.3:.1f}" fill="{centre}"/>')
    return "".join(out)


def knit(colour, region, gap=14):
    """Vertical rib lines of a knitted garment."""
    x0, y0, x1, y1 = region
    return "".join(stroke(f"M {x:.1f} {y0} L {x:.1f} {y1}", colour, 2.2) for x in _steps(x0, x1, gap))


# Trims, drawn over the cloth.

def button(cx, cy, r=5.5, colour=WHITE):
    return (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r}" fill="{colour}" stroke="{line_of(colour)}" stroke-width="2.2"/>'
            f'<circle cx="{cx - r * 0.3:.1f}" cy="{cy - r * 0.3:.1f}" r="{r * 0.28:.1f}" fill="#ffffff" opacity="0.8"/>')


def buttons(x, ys, r=5.5, colour=WHITE):
    return "".join(button(x, y, r, colour) for y in ys)


def bow(cx, cy, size, colour, sway=0.0, tails=True):
    """A ribbon bow; `sway` (degrees) swings its tails, so an animated item can let them move."""
    s = size
    wing_l = (f"M {cx} {cy} C {cx - 14 * s} {cy - 20 * s} {cx - 32 * s} {cy - 15 * s} {cx - 30 * s} {cy} "
              f"C {cx - 32 * s} {cy + 15 * s} {cx - 14 * s} {cy + 20 * s} {cx} {cy} Z")
    wing_r = (f"M {cx} {cy} C {cx + 14 * s} {cy - 20 * s} {cx + 32 * s} {cy - 15 * s} {cx + 30 * s} {cy} "
              f"C {cx + 32 * s} {cy + 15 * s} {cx + 14 * s} {cy + 20 * s} {cx} {cy} Z")
    dark, line = shade(colour), line_of(colour)
    out = []
    if tails:
        for side in (-1, 1):
            tail = (f"M {cx + side * 3 * s} {cy + 3 * s} L {cx + side * 15 * s} {cy + 36 * s} "
                    f"L {cx + side * 6 * s} {cy + 32 * s} L {cx + side * 1 * s} {cy + 40 * s} L {cx - side * 4 * s} {cy + 4 * s} Z")
            out.append(f'<path d="{tail}" fill="{dark}" stroke="{line}" stroke-width="2.8" stroke-linejoin="round" '
                       f'transform="rotate({sway:.2f} {cx} {cy})"/>')  # both tails swing the same way
    for wing in (wing_l, wing_r):
        out.append(f'<path d="{wing}" fill="{colour}" stroke="{line}" stroke-width="2.8" stroke-linejoin="round"/>')
    out.append(stroke(f"M {cx - 7 * s} {cy - 3 * s} Q {cx - 18 * s} {cy - 8 * s} {cx - 22 * s} {cy}", dark, 2.2))
    out.append(stroke(f"M {cx + 7 * s} {cy - 3 * s} Q {cx + 18 * s} {cy - 8 * s} {cx + 22 * s} {cy}", dark, 2.2))
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{6 * s:.1f}" ry="{7 * s:.1f}" fill="{colour}" stroke="{line}" '
               f'stroke-width="2.6"/>')
    return "".join(out)


def frill(points, colour, r=7.0, step=9.0):
    """A ruffled edge along an open line: overlapping scallops merged into one outlined strip."""
    bumps = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
        for i in range(n):
            u = i / n
            bumps.append(f'<circle cx="{x0 + (x1 - x0) * u:.1f}" cy="{y0 + (y1 - y0) * u:.1f}" r="{r}"/>')
    bumps.append(f'<circle cx="{points[-1][0]:.1f}" cy="{points[-1][1]:.1f}" r="{r}"/>')
    shapes = "".join(bumps)
    return silhouette(shapes, colour, line_of(colour), width=5.5) + \
        f'<g fill="none" stroke="{shade(colour)}" stroke-width="1.6">{shapes}</g>'


def glint(cx, cy, r, colour="#fffbe0"):
    """A four-pointed sparkle with a pale outline, for sequins and shine."""
    pts = star_points(cx, cy, r, inner=0.3, points=4)
    return (f'<polygon points="{pts}" fill="{colour}" stroke="{mix(colour, "#b08a30", 0.6)}" stroke-width="1.6" '
            f'stroke-linejoin="round"/>')


def sparkle_field(spots, phase, colour="#fffbe0", size=9.0):
    """Glints at fixed spots, each swelling and fading on its own beat, so frames of a cycle twinkle."""
    out = []
    for i, (x, y) in enumerate(spots):
        beat = (1 + math.sin(phase + i * 2.1)) / 2
        if beat < 0.18:
            continue
        out.append(glint(x, y, size * (0.35 + 0.65 * beat), colour))
    return "".join(out)


def sequins(colour, region, gap, phase=None):
    """Rows of little sequin discs; with a phase, every third one catches the light in turn."""
    out = []
    light_on = mix(colour, "#ffffff", 0.7)
    for n, (x, y, row) in enumerate(_grid(region, gap)):
        lit = phase is not None and (1 + math.sin(phase + n * 1.7)) / 2 > 0.8
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{gap * 0.36:.1f}" fill="{light_on if lit else colour}" '
                   f'stroke="{shade(colour)}" stroke-width="1.2"/>')
    return "".join(out)


def curve(points):
    return smooth_open(points)


__all__ = ["mirrored"]


def outline(points, tension=1 / 6):
    """A closed path through points; a point given as (x, y, True) is a sharp corner (no tangent), the
    others are passed smoothly, so one list draws both a curved hem and a crisp collar tip."""
    n = len(points)
    xy = [(p[0], p[1]) for p in points]
    corner = [len(p) > 2 and p[2] for p in points]

    def tangent(i):
        if corner[i]:
            return 0.0, 0.0
        (ax, ay), (bx, by) = xy[i - 1], xy[(i + 1) % n]
        return (bx - ax) * tension, (by - ay) * tension

    d = f"M {xy[0][0]:.1f} {xy[0][1]:.1f} "
    for i in range(n):
        j = (i + 1) % n
        t1, t2 = tangent(i), tangent(j)
        d += (f"C {xy[i][0] + t1[0]:.1f} {xy[i][1] + t1[1]:.1f} {xy[j][0] - t2[0]:.1f} {xy[j][1] - t2[1]:.1f} "
              f"{xy[j][0]:.1f} {xy[j][1]:.1f} ")
    return f'<path d="{d}Z"/>'


def symmetric(left_half):
    """Points for the viewer's left from the centre line round to the centre line, completed by their mirror
    image (the centre points are not repeated)."""
    right = [(640 - p[0], p[1]) + tuple(p[2:]) for p in reversed(left_half[1:-1])]
    return left_half + right


def flip(svg):
    """A drawn piece mirrored onto the doll's other side as one group: its masks are defined in the board's
    user space, so the mirrored copy reuses them in its own mirrored space."""
    return f'<g transform="translate(640 0) scale(-1 1)">{svg}</g>'

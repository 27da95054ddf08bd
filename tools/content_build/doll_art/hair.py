"""Hair: front hair (E), back hair (F) and extensions (G). Every design is drawn once as shapes and
written as four pictures: the base layer in light greys (the game multiplies it by the base colour),
the line layer in white (multiplied by the line colour: outline, strands and shadow), the optional
accessory layer in its own colours, and the untinted picture, which is the same hair in its own pair
of colours with the accessory on top."""

import math
import re

from svg import BOARD_H, BOARD_W, clip, document, limb, mirror_x, multiply, smooth_closed, smooth_open

BASE_GREY = "#e8e8e8"
SHINE = "#ffffff"
SHADOW_OPACITY = 0.42
STRAND_WIDTH = 2.6


def lock(root, tip, width, bend=0.0):
    """A tapered lock of hair from a root of the given width to a pointed tip, bowed sideways by bend."""
    (rx, ry), (tx, ty) = root, tip
    dx, dy = tx - rx, ty - ry
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length, dx / length
    half = width / 2
    mx, my = rx + dx * 0.55 + nx * bend, ry + dy * 0.55 + ny * bend
    a = (rx + nx * half, ry + ny * half)
    b = (rx - nx * half, ry - ny * half)
    return (f'<path d="M {a[0]:.1f} {a[1]:.1f} Q {mx + nx * half:.1f} {my + ny * half:.1f} {tx:.1f} {ty:.1f} '
            f'Q {mx - nx * half:.1f} {my - ny * half:.1f} {b[0]:.1f} {b[1]:.1f} Z"/>')


def blob(points):
    return f'<path d="{smooth_closed(points)}"/>'


def tail(points, radii):
    return limb(points, radii)


def _transform(shapes, transform):
    """Applies a transform to every element, before any it already has: clip paths take no groups."""
    def apply(match):
        tag, attributes = match.group(1), match.group(2)
        existing = re.search(r'\stransform="([^"]*)"', attributes)
        if existing:
            attributes = attributes.replace(existing.group(0), "")
            transform_all = f"{transform} {existing.group(1)}"
        else:
            transform_all = transform
        return f'<{tag} transform="{transform_all}"{attributes}>'
    return re.sub(r"<(path|circle|ellipse|rect)(\s[^>]*)>", apply, shapes)


def turned(shapes, angle, cx, cy):
    return _transform(shapes, f"rotate({angle:.2f} {cx} {cy})")


def skewed(shapes, angle, cx, cy):
    return _transform(shapes, f"translate({cx} {cy}) skewX({angle:.2f}) translate({-cx} {-cy})")


def mirrored(shapes):
    return _transform(shapes, "translate(640 0) scale(-1 1)")


def circles(points, r):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y in points)


class Hair:
    def __init__(self, shapes, strands=(), shine=None, shadow=(-8, -10), accessory="", pair=("#9a6640", "#583620"),
                 strand_transform=""):
        self.shapes, self.strands, self.shine = shapes, list(strands), shine
        self.shadow, self.accessory, self.pair = shadow, accessory, pair
        self.strand_transform = strand_transform


def _outline(shapes, colour, key):
    mask = (f'<mask id="out-{key}" maskUnits="userSpaceOnUse" x="0" y="0" width="{BOARD_W}" height="{BOARD_H}">'
            f'<rect width="{BOARD_W}" height="{BOARD_H}" fill="#fff"/><g fill="#000">{shapes}</g></mask>')
    return (mask + f'<g mask="url(#out-{key})"><g fill="none" stroke="{colour}" stroke-width="7.5" '
            f'stroke-linejoin="round" stroke-linecap="round">{shapes}</g></g>')


def _inside(key, content):
    return f'<g clip-path="url(#sil-{key})">{content}</g>'


def _base(h, key, fill, shine):
    parts = [clip(f"sil-{key}", h.shapes), f'<g fill="{fill}">{h.shapes}</g>']
    if h.shine:
        parts.append(_inside(key, f'<path d="{h.shine}" fill="none" stroke="{shine}" stroke-width="11" '
                                  f'stroke-linecap="round" stroke-dasharray="30 9"/>'))
    return "".join(parts)


def _line(h, key, colour):
    dx, dy = h.shadow
    shadow_mask = (f'<mask id="sh-{key}" maskUnits="userSpaceOnUse" x="0" y="0" width="{BOARD_W}" height="{BOARD_H}">'
                   f'<rect width="{BOARD_W}" height="{BOARD_H}" fill="#fff"/>'
                   f'<g transform="translate({dx} {dy})" fill="#000">{h.shapes}</g></mask>')
    strands = "".join(f'<path d="{d}"/>' for d in h.strands)
    return "".join([
        clip(f"sil-{key}", h.shapes), shadow_mask,
        _inside(key, f'<g mask="url(#sh-{key})"><g fill="{colour}" opacity="{SHADOW_OPACITY}">{h.shapes}</g></g>'),
        _inside(key, f'<g fill="none" stroke="{colour}" stroke-width="{STRAND_WIDTH}" stroke-linecap="round"'
                     f' transform="{h.strand_transform}">{strands}</g>'),
        _outline(h.shapes, colour, key),
    ])


def pictures(code, h):
    """The untinted picture under `code` and the B, L and (if any) A layers under its prefix."""
    prefix = code[:5]
    base, line = h.pair
    out = {
        prefix + "B": document(_base(h, "b", BASE_GREY, SHINE)),
        prefix + "L": document(_line(h, "l", "#ffffff")),
        code: document(_base(h, "b", multiply(BASE_GREY, base), base), _line(h, "l", line), h.accessory),
    }
    if h.accessory:
        out[prefix + "A"] = document(h.accessory)
    return out




ANIMATION_FRAMES = 6


def items(designs, fps=8):
    """Still designs are drawn once; animated ones ('1' at character 4) take a phase and are drawn once
    as their still picture and once per frame over a whole cycle."""
    out = []
    for code, make in designs:
        if code[4] != "1":
            out.append({"code": code, "svgs": pictures(code, make())})
            continue
        svgs = pictures(code, make(0.0))
        for i in range(ANIMATION_FRAMES):
            svgs.update(pictures(code[:4] + str(i + 2) + code[5:], make(2 * math.pi * i / ANIMATION_FRAMES)))
        out.append({"code": code, "svgs": svgs, "frames": ANIMATION_FRAMES, "fps": fps})
    return out

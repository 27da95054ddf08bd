"""More prints for the wider wardrobe: chevrons, diagonal bands, scales, leaves, snowflakes, plaids of two
colours and colour blocks. Like the prints in cloth.py, each fills a region (x0, y0, x1, y1) of the board
and the piece clips it to the cloth."""

import math

from svg import stroke


def chevrons(colour, gap, width, region):
    x0, y0, x1, y1 = region
    out = []
    for y in range(int(y0), int(y1) + gap, gap):
        pts = []
        for i, x in enumerate(range(int(x0), int(x1) + gap, gap)):
            pts.append(f"{x} {y + (gap // 2 if i % 2 else 0)}")
        out.append(stroke("M " + " L ".join(pts), colour, width))
    return "".join(out)


def diagonals(colour, gap, width, region, opacity=1.0):
    x0, y0, x1, y1 = region
    h = y1 - y0
    lines = "".join(f"M {x} {y0} L {x + h} {y1} " for x in range(int(x0 - h), int(x1), gap))
    return f'<path d="{lines}" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" fill="none"/>'


def scales(colour, gap, region, width=2.2):
    x0, y0, x1, y1 = region
    r = gap / 2
    arcs = []
    for row, y in enumerate(range(int(y0), int(y1) + gap, int(gap * 0.6))):
        shift = r if row % 2 else 0
        for x in range(int(x0 - gap), int(x1) + gap, gap):
            cx = x + shift
            arcs.append(f"M {cx - r:.1f} {y} A {r:.1f} {r:.1f} 0 0 0 {cx + r:.1f} {y}")
    return f'<path d="{" ".join(arcs)}" stroke="{colour}" stroke-width="{width}" fill="none"/>'


def leaves(colour, gap, size, region):
    x0, y0, x1, y1 = region
    out = []
    for row, y in enumerate(range(int(y0), int(y1), gap)):
        for col, x in enumerate(range(int(x0) + (gap // 2 if row % 2 else 0), int(x1), gap)):
            a = 35 if (row + col) % 2 else -35
            out.append(f'<ellipse cx="{x}" cy="{y}" rx="{size * 0.45:.1f}" ry="{size:.1f}" '
                       f'transform="rotate({a} {x} {y})"/>')
    return f'<g fill="{colour}">{"".join(out)}</g>'


def snowflakes(colour, gap, r, region):
    x0, y0, x1, y1 = region
    d = []
    for row, y in enumerate(range(int(y0), int(y1), gap)):
        for x in range(int(x0) + (gap // 2 if row % 2 else 0), int(x1), gap):
            for k in range(3):
                a = math.pi * k / 3
                dx, dy = r * math.cos(a), r * math.sin(a)
                d.append(f"M {x - dx:.1f} {y - dy:.1f} L {x + dx:.1f} {y + dy:.1f}")
    return f'<path d="{" ".join(d)}" stroke="{colour}" stroke-width="2" stroke-linecap="round" fill="none"/>'


def tartan(a, b, gap, region):
    """Two crossing sets of bands: wide ones in `a`, thin ones in `b`."""
    x0, y0, x1, y1 = region
    out = [f'<g fill="{a}" opacity="0.45">']
    out += [f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="{gap // 3}"/>' for y in range(int(y0), int(y1), gap)]
    out += [f'<rect x="{x}" y="{y0}" width="{gap // 3}" height="{y1 - y0}"/>' for x in range(int(x0), int(x1), gap)]
    out.append('</g>')
    thin = "".join(f"M {x0} {y + gap // 2} L {x1} {y + gap // 2} " for y in range(int(y0), int(y1), gap))
    thin += "".join(f"M {x + gap // 2} {y0} L {x + gap // 2} {y1} " for x in range(int(x0), int(x1), gap))
    out.append(f'<path d="{thin}" stroke="{b}" stroke-width="2" fill="none"/>')
    return "".join(out)


def bands(colours, top, height, region):
    """Horizontal bands from `top` down, one of each colour in turn."""
    x0, _, x1, y1 = region
    return "".join(f'<rect x="{x0}" y="{top + i * height}" width="{x1 - x0}" height="{height}" '
                   f'fill="{colours[i % len(colours)]}"/>' for i in range(int((y1 - top) / height) + 1))


def block(colour, x0, y0, x1, y1):
    return f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{colour}"/>'

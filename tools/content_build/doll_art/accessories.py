"""Hair accessories in their own colours (the accessory layer is never tinted)."""

from svg import line_of, shade, smooth_closed


def _outlined(d, fill, width=3.2):
    return (f'<path d="{d}" fill="{fill}" stroke="{line_of(fill)}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def bow(cx, cy, size=1.0, colour="#f07aa0", angle=0):
    s = size
    wing = (f"M {cx} {cy} C {cx - 14 * s} {cy - 22 * s} {cx - 34 * s} {cy - 16 * s} {cx - 32 * s} {cy} "
            f"C {cx - 34 * s} {cy + 16 * s} {cx - 14 * s} {cy + 22 * s} {cx} {cy} Z")
    other = (f"M {cx} {cy} C {cx + 14 * s} {cy - 22 * s} {cx + 34 * s} {cy - 16 * s} {cx + 32 * s} {cy} "
             f"C {cx + 34 * s} {cy + 16 * s} {cx + 14 * s} {cy + 22 * s} {cx} {cy} Z")
    tails = (f"M {cx - 4 * s} {cy + 4 * s} L {cx - 14 * s} {cy + 30 * s} L {cx - 4 * s} {cy + 26 * s} "
             f"L {cx + 4 * s} {cy + 30 * s} L {cx + 6 * s} {cy + 4 * s} Z")
    dark = shade(colour)
    knot = f'<ellipse cx="{cx}" cy="{cy}" rx="{7 * s}" ry="{8 * s}" fill="{colour}" stroke="{line_of(colour)}" stroke-width="3"/>'
    folds = (f'<path d="M {cx - 8 * s} {cy - 3 * s} Q {cx - 20 * s} {cy - 8 * s} {cx - 24 * s} {cy}" fill="none" '
             f'stroke="{dark}" stroke-width="2.5" stroke-linecap="round"/>'
             f'<path d="M {cx + 8 * s} {cy - 3 * s} Q {cx + 20 * s} {cy - 8 * s} {cx + 24 * s} {cy}" fill="none" '
             f'stroke="{dark}" stroke-width="2.5" stroke-linecap="round"/>')
    body = _outlined(tails, dark) + _outlined(wing, colour) + _outlined(other, colour) + folds + knot
    return f'<g transform="rotate({angle} {cx} {cy})">{body}</g>'


def hair_tie(cx, cy, r=10, colour="#7ec8e3", angle=0):
    band = f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 1.4}" ry="{r * 0.7}" transform="rotate({angle} {cx} {cy})"/>'
    return (band.replace("/>", f' fill="{colour}" stroke="{line_of(colour)}" stroke-width="3"/>') +
            f'<ellipse cx="{cx - r * 0.4}" cy="{cy - r * 0.2}" rx="{r * 0.5}" ry="{r * 0.22}" fill="#ffffff" '
            f'opacity="0.6" transform="rotate({angle} {cx} {cy})"/>')


def bobble(cx, cy, r=9, colour="#ffd166"):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}" stroke="{line_of(colour)}" stroke-width="3"/>'
            f'<circle cx="{cx - r * 0.35}" cy="{cy - r * 0.35}" r="{r * 0.3}" fill="#ffffff" opacity="0.7"/>')


def flower(cx, cy, r=11, colour="#ffb3c7", centre="#ffd166"):
    petals = []
    for i in range(5):
        petals.append(f'<ellipse cx="{cx}" cy="{cy - r * 0.75}" rx="{r * 0.52}" ry="{r * 0.7}" '
                      f'transform="rotate({i * 72} {cx} {cy})"/>')
    p = "".join(petals)
    return (f'<g fill="none" stroke="{line_of(colour)}" stroke-width="5.5">{p}</g><g fill="{colour}">{p}</g>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.36}" fill="{centre}" stroke="{line_of(centre)}" stroke-width="2"/>')


def star(cx, cy, r=12, colour="#ffd84d", angle=0):
    import math
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.47
        a = math.radians(angle - 90 + i * 36)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    return _outlined(d, colour, 3)


def headband(colour="#f48fb1", y=96):
    d = f"M 226 {y + 70} C 232 {y - 18} 408 {y - 18} 414 {y + 70}"
    return (f'<path d="{d}" fill="none" stroke="{line_of(colour)}" stroke-width="17" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="M 262 {y + 8} C 290 {y - 10} 350 {y - 10} 378 {y + 8}" fill="none" stroke="#ffffff" '
            f'stroke-width="3" opacity="0.55" stroke-linecap="round"/>')


def clip_bar(x, y, angle=-20, colour="#b39ddb"):
    d = smooth_closed([(x - 16, y - 4), (x + 16, y - 4), (x + 18, y + 2), (x - 18, y + 4)])
    return f'<g transform="rotate({angle} {x} {y})">{_outlined(d, colour, 3)}</g>'


def scrunchie(cx, cy, rx=26, ry=12, colour="#c5e1a5"):
    bumps = "".join(f'<circle cx="{cx + (i - 3) * rx / 3.2:.1f}" cy="{cy + (2 if i % 2 else -1)}" r="{ry * 0.9:.1f}"/>'
                    for i in range(7))
    return (f'<g fill="none" stroke="{line_of(colour)}" stroke-width="6">{bumps}</g><g fill="{colour}">{bumps}</g>'
            f'<g fill="none" stroke="{shade(colour)}" stroke-width="2">{bumps}</g>')

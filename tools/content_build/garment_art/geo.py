"""Where the doll's body is on the 640 x 960 board, so every garment is built around her and fits by
construction. The numbers mirror the body's own generator (doll_art/body.py); garments are drawn for
the viewer's left side and mirrored, because she stands symmetrically."""

import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "doll_art"))

import body  # noqa: E402
from hair import mirrored  # noqa: E402
from svg import mirror_x, smooth_closed  # noqa: E402

ARM = body.LEFT_ARM          # shoulder to wrist, centre line
ARM_R = body.LEFT_ARM_R
LEG = body.LEFT_LEG          # hip to ankle
LEG_R = body.LEFT_LEG_R
WAIST_Y = 458                # top edge of every bottom: above the base shorts (470)
SHORTS_HEM_Y = 586           # the base shorts end here: bottoms must reach below it
VEST_HEM_Y = 488             # the base vest ends here: tops must reach below it

# The torso's left edge, sampled from the body's outline (two cubic Beziers from the hip up to the shoulder).
_TORSO_LEFT = [((258, 548), (260, 504), (270, 470), (267, 436)), ((267, 436), (260, 384), (248, 330), (262, 300))]


def _bezier(p, t):
    a, b, c, d = p
    u = 1 - t
    return tuple(u ** 3 * a[i] + 3 * u * u * t * b[i] + 3 * u * t * t * c[i] + t ** 3 * d[i] for i in (0, 1))


_TORSO_SAMPLES = sorted((_bezier(seg, i / 40) for seg in _TORSO_LEFT for i in range(41)), key=lambda p: p[1])


def torso_x(y):
    """x of the torso's left edge at height y (clamped to the torso's span)."""
    pts = _TORSO_SAMPLES
    if y <= pts[0][1]:
        return pts[0][0]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if y0 <= y <= y1:
            return x0 + (x1 - x0) * ((y - y0) / ((y1 - y0) or 1))
    return pts[-1][0]


def along(points, radii, t):
    """Point and radius at fraction t of a centre line (by segment count: the body's points are even)."""
    t = max(0.0, min(1.0, t))
    f = t * (len(points) - 1)
    i = min(int(f), len(points) - 2)
    u = f - i
    (x0, y0), (x1, y1) = points[i], points[i + 1]
    return (x0 + (x1 - x0) * u, y0 + (y1 - y0) * u), radii[i] + (radii[i + 1] - radii[i]) * u


def leg_at_y(y):
    """Centre x and radius of the left leg at height y."""
    for (p0, r0), (p1, r1) in zip(zip(LEG, LEG_R), list(zip(LEG, LEG_R))[1:]):
        if p0[1] <= y <= p1[1]:
            u = (y - p0[1]) / (p1[1] - p0[1])
            return p0[0] + (p1[0] - p0[0]) * u, r0 + (r1 - r0) * u
    return (LEG[0][0], LEG_R[0]) if y < LEG[0][1] else (LEG[-1][0], LEG_R[-1])


def tube(points, radii, start, end, extra, steps=8, flare_end=0.0, puff=0.0):
    """Outline of a sleeve or leg from fraction start to end of a limb's centre line: the limb widened by
    `extra`, optionally flared towards the end or puffed in the middle. Returns (left edge, right edge)."""
    left, right = [], []
    for k in range(steps + 1):
        s = k / steps
        t = start + (end - start) * s
        (x, y), r = along(points, radii, t)
        (xa, ya), _ = along(points, radii, max(0.0, t - 0.02))
        (xb, yb), _ = along(points, radii, min(1.0, t + 0.02))
        dx, dy = xb - xa, yb - ya
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n, dx / n
        rr = r + extra + flare_end * s ** 2 + puff * math.sin(math.pi * min(1.0, s * 1.15))
        left.append((x + nx * rr, y + ny * rr))
        right.append((x - nx * rr, y - ny * rr))
    return left, right


def tube_path(points, radii, start, end, extra, **kw):
    left, right = tube(points, radii, start, end, extra, **kw)
    return f'<path d="{smooth_closed(left + right[::-1])}"/>', left, right


def both(shape_left):
    """A shape drawn on the viewer's left, plus its mirror image on the right. Each element carries its own
    transform, because clip paths take no groups."""
    return shape_left + mirrored(shape_left)


def mirrored_points(points):
    return mirror_x(points)


# The left foot's outline, as the body draws it.
FOOT = [(283, 862), (304, 862), (308, 882), (313, 900), (311, 916), (297, 924), (278, 924), (266, 917),
        (267, 900), (276, 882)]
FOOT_CENTRE = (290, 893)


def foot(side=-1, grow=0.0):
    """The foot's outline points, grown outwards by `grow` units around its centre."""
    cx, cy = FOOT_CENTRE
    out = []
    for x, y in FOOT:
        dx, dy = x - cx, y - cy
        n = math.hypot(dx, dy) or 1
        out.append((x + dx / n * grow, y + dy / n * grow))
    return out if side < 0 else mirror_x(out)

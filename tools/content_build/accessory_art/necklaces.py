"""Necklaces (N). The game draws a necklace either over or under a coat, so each one is drawn to read in
both orders: the chain lies close around the base of the neck (where an open collar leaves it visible
and where it reads as resting on the collar when drawn over), and the pendant hangs at the centre of the
chest, in the gap an open coat leaves. Nothing hangs lower than the top of the vest's chest."""

import math

from common import (GOLD, PEARL, SILVER, circle, cord, cubic_points, document, ellipse, even_points, heart,
                    mirror, outlined, path, poly, rounded_star, shaded, sparkle, star, turned)
from svg import light, line_of

TOP = (303, 287)   # where the chain leaves the neck's side and goes behind it


def chain_points(drop, spread=18, n=24):
    """The visible front of a chain, neck side to neck side, lowest at (320, drop)."""
    left = cubic_points(TOP, (TOP[0] - spread, 304), (302, drop + 1), (320, drop), n)
    right = [(mirror(x), y) for x, y in reversed(left[:-1])]
    return left + right


def chain_d(drop, spread=18):
    pts = chain_points(drop, spread)
    return "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in pts)


def chain(drop, colour=GOLD, width=2.6, spread=18):
    return cord(chain_d(drop, spread), colour, width)


def beads(drop, r, colours, spread=18, count=None):
    pts = chain_points(drop, spread, 60)
    count = count or max(3, int(sum(math.dist(a, b) for a, b in zip(pts, pts[1:])) / (r * 2.05)))
    out = []
    for i, (x, y) in enumerate(even_points(pts, count)):
        fill = colours[i % len(colours)]
        out.append(shaded(f"bead{i}", circle(x, y, r), fill, -r * 0.35, -r * 0.35, 1.6,
                          shine=f"M {x - r * 0.45:.1f} {y - r * 0.1:.1f} Q {x - r * 0.4:.1f} {y - r * 0.45:.1f} "
                                f"{x - r * 0.05:.1f} {y - r * 0.5:.1f}"))
    return "".join(out)


def bail(y, colour=GOLD):
    return outlined(circle(320, y, 3.2), "none", 1.4, line_of(colour)) + \
        f'<circle cx="320" cy="{y}" r="3.2" fill="none" stroke="{colour}" stroke-width="1.8"/>'


def gem_shine(x, y, r):
    return f"M {x - r * 0.5:.1f} {y - r * 0.15:.1f} Q {x - r * 0.45:.1f} {y - r * 0.5:.1f} {x - r * 0.1:.1f} {y - r * 0.6:.1f}"


def heart_pendant():
    return chain(318) + bail(321) + shaded("h", heart(320, 336, 12.5), "#f06a8a", -4, -4, 2.2,
                                           shine="M 311 330 Q 312 324 318 324")


def pearls():
    return beads(312, 4.6, [PEARL])


def choker(band, gem, ribbon=True):
    shapes = path("M 300 262 Q 320 273 340 262 L 340 275 Q 320 286 300 275 Z")
    out = shaded("band", shapes, band, 0, -3, 2.0)
    if ribbon:
        out += shaded("gem", ellipse(320, 283, 7, 8.5), gem, -3, -3, 1.8, shine=gem_shine(320, 283, 7))
    return out


def velvet_choker():
    return choker("#4a2a48", "#f48fb1")


def bow_choker():
    bow = (path("M 320 279 C 310 268 300 270 301 280 C 302 290 312 289 320 282 Z") +
           path("M 320 279 C 330 268 340 270 339 280 C 338 290 328 289 320 282 Z"))
    tails = path("M 317 282 L 311 298 L 316 296 L 319 284 Z") + path("M 323 282 L 329 298 L 324 296 L 321 284 Z")
    return (choker("#f7a8c4", "#ffffff", ribbon=False) + shaded("bt", tails, "#f48fb1", 0, -2, 1.8) +
            shaded("bow", bow, "#f48fb1", -3, -3, 2.0) + shaded("knot", ellipse(320, 280, 4.2, 4.8), "#f7b8cf", 0, -2, 1.6))


def star_pendant():
    return (chain(322, SILVER, 2.2) + bail(325, SILVER) +
            shaded("s", rounded_star(320, 339, 12.5), "#ffe28a", -4, -4, 2.2, shine="M 313 335 Q 315 330 319 329"))


def layered():
    coin = shaded("coin", circle(320, 352, 9.5), GOLD, -3, -3, 2.0) + \
        outlined(star(320, 352, 5), light(GOLD), 0.8, "#c08d28")
    return chain(312, GOLD, 2.0, 14) + chain(338, GOLD, 2.4, 22) + bail(340) + coin


def candy_beads():
    return beads(316, 5.2, ["#ff9eb8", "#ffe08a", "#9fe0c8", "#a9c8f6", "#d7b6f4"])


def daisy(x, y, r, petal="#ffffff", centre="#ffd45c", key="d"):
    petals = "".join(ellipse(x + math.cos(math.radians(a)) * r * 0.62, y + math.sin(math.radians(a)) * r * 0.62,
                             r * 0.42, r * 0.26, a) for a in range(0, 360, 45))
    return outlined(petals, petal, 1.3) + shaded(key, circle(x, y, r * 0.34), centre, -1, -1, 1.2)


def daisy_chain():
    pts = even_points(chain_points(314, 18, 60), 9)
    stem = cord(chain_d(314), "#7cc68d", 2.0)
    flowers = "".join(daisy(x, y, 10, ["#ffffff", "#ffd1e0"][i % 2], key=f"dc{i}") for i, (x, y) in enumerate(pts))
    return stem + flowers


def locket():
    body = ellipse(320, 347, 11, 13.5)
    return (chain(327, GOLD, 2.2) + bail(330) + shaded("l", body, GOLD, -4, -4, 2.2) +
            outlined(ellipse(320, 347, 6.5, 8.5), "#e8b440", 0.9, "#b07d22") +
            outlined(heart(320, 347, 3.6), "#f06a8a", 0.7, "#9c2f4a"))


def moon_pendant():
    moon = path("M 326 326 A 13 13 0 1 0 329 351 A 10 10 0 1 1 326 326 Z")
    return (chain(320, SILVER, 2.2) + bail(323, SILVER) + shaded("mo", moon, "#fff1a8", -3, -3, 2.0) +
            sparkle(333, 333, 4.5, "#ffffff"))


def gem_collar():
    pts = even_points(chain_points(310, 18, 60), 11)
    out = cord(chain_d(310), SILVER, 2.6)
    for i, (x, y) in enumerate(pts[1:-1]):
        r = 4.2 + 2.6 * math.sin(math.pi * (i + 1) / (len(pts) - 1))
        drop = poly([(x, y - r * 0.6), (x + r * 0.8, y + r * 0.2), (x, y + r * 1.4), (x - r * 0.8, y + r * 0.2)])
        out += shaded(f"g{i}", drop, ["#8fc4ff", "#c9a6ff"][i % 2], -2, -2, 1.5)
    return out


def shell_cord():
    out = cord(chain_d(318), "#c79a6a", 2.2)
    for i, (x, y) in enumerate(even_points(chain_points(318, 18, 60), 7)[1:-1]):
        angle = math.degrees(math.atan2(y - 300, x - 320)) - 90
        shell = ellipse(x, y + 3, 4.5, 6.5)
        out += turned(shaded(f"sh{i}", shell, "#fff3e4", -1.5, -1.5, 1.4) +
                      f'<path d="M {x:.1f} {y - 2:.1f} L {x:.1f} {y + 8:.1f}" stroke="#b08a6a" stroke-width="1.3"/>',
                      angle * 0.3, x, y)
    return out + shaded("big", path("M 320 324 C 308 330 309 344 320 348 C 331 344 332 330 320 324 Z"),
                        "#ffd9c4", -2, -2, 1.8) + '<path d="M 320 328 L 320 345 M 314 334 L 320 346 M 326 334 L 320 346" stroke="#c98a72" stroke-width="1.2" fill="none"/>'


def glowing_crystal(glow):
    """The crystal pendant; `glow` from 0 to 1 sets how strongly its halo shines."""
    crystal = poly([(320, 326), (329, 338), (320, 358), (311, 338)])
    halo = (f'<circle cx="320" cy="342" r="{15 + 8 * glow:.1f}" fill="#bdf4ff" opacity="{0.18 + 0.32 * glow:.2f}"/>'
            f'<circle cx="320" cy="342" r="{9 + 4 * glow:.1f}" fill="#e8fdff" opacity="{0.25 + 0.4 * glow:.2f}"/>')
    facets = '<path d="M 311 338 L 320 342 L 329 338 M 320 326 L 320 358" stroke="#5fb7d0" stroke-width="1.2" fill="none"/>'
    return (chain(320, SILVER, 2.2) + bail(323, SILVER) + halo + shaded("cr", crystal, "#8fe3f2", -3, -3, 2.0) +
            facets + sparkle(326, 334, 3 + 3 * glow))


def sparkling_heart(phase):
    """A gem heart with glints that travel round it; `phase` 0 to 3 picks the frame."""
    spots = [(309, 330), (332, 328), (328, 346), (312, 345)]
    glints = "".join(sparkle(x, y, 6.5 if i == phase else 3.2, "#ffffff", 1 if i == phase else 0.7)
                     for i, (x, y) in enumerate(spots))
    return (chain(318, GOLD, 2.4) + bail(321) + shaded("gh", heart(320, 336, 12), "#ff7aa6", -4, -4, 2.2,
                                                       shine="M 310 331 Q 311 325 318 325") +
            outlined(heart(320, 335, 6), "#ffb3cc", 0.6, "#e0507e") + glints)


def animated(code, frames):
    """An animated item: the still picture (its own code) and frames 2, 3, ... named by the frame digit."""
    svgs = {code: document(frames[0])}
    for i, frame in enumerate(frames):
        svgs[code[:4] + str(i + 2) + code[5:]] = document(frame)
    return {"code": code, "svgs": svgs, "frames": len(frames)}


def still(code, art):
    return {"code": code, "svgs": {code: document(art)}}


def items():
    return [
        still("N0000", heart_pendant()),
        still("N0010", pearls()),
        still("N0020", velvet_choker()),
        still("N0030", star_pendant()),
        still("N0040", layered()),
        still("N0050", bow_choker()),
        still("N0060", candy_beads()),
        still("N0070", daisy_chain()),
        still("N0080", locket()),
        still("N0090", moon_pendant()),
        still("N0100", gem_collar()),
        still("N0110", shell_cord()),
        dict(animated("N0121", [glowing_crystal(g) for g in (0.0, 0.45, 1.0, 0.45)]), fps=6),
        dict(animated("N0131", [sparkling_heart(p) for p in range(4)]), fps=8),
    ]

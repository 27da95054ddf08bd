"""More necklaces (N) and earrings (O): charms of many shapes on chains, cords and ribbons, bead strings
in several palettes, and drops, hoops and studs after several traditions, the seasons and stories."""

import math

import earrings as e
import necklaces as n
from common import (GOLD, PEARL, SILVER, circle, cord, crescent, ellipse, even_points, heart, outlined, path, poly,
                    rounded_star, shaded, sparkle, star)
from svg import light, line_of

X, Y = e.X, e.Y


# Charms, each drawn round its centre (x, y) at about `r` across.

def leaf(x, y, r, fill="#7cc68d", key="lf"):
    return shaded(key, path(f"M {x} {y - r} C {x + r * 0.9} {y - r * 0.4} {x + r * 0.7} {y + r * 0.6} {x} {y + r} "
                            f"C {x - r * 0.7} {y + r * 0.6} {x - r * 0.9} {y - r * 0.4} {x} {y - r} Z"), fill,
                  -r * 0.2, -r * 0.2, 1.6) + f'<path d="M {x} {y - r * 0.8} L {x} {y + r * 0.9}" stroke="{line_of(fill)}" stroke-width="1.2"/>'


def clover(x, y, r, fill="#6cc48a", key="cl"):
    lobes = "".join(circle(x + math.cos(a) * r * 0.42, y + math.sin(a) * r * 0.42, r * 0.42)
                    for a in (math.pi / 4, 3 * math.pi / 4, 5 * math.pi / 4, 7 * math.pi / 4))
    return shaded(key, lobes, fill, -1.5, -1.5, 1.5)


def butterfly(x, y, r, fill="#9cc8f6", key="bf"):
    wings = (ellipse(x - r * 0.5, y - r * 0.3, r * 0.5, r * 0.42, -20) + ellipse(x + r * 0.5, y - r * 0.3, r * 0.5, r * 0.42, 20) +
             ellipse(x - r * 0.4, y + r * 0.35, r * 0.34, r * 0.3, 20) + ellipse(x + r * 0.4, y + r * 0.35, r * 0.34, r * 0.3, -20))
    return shaded(key, wings, fill, -1.5, -1.5, 1.5) + outlined(ellipse(x, y, r * 0.12, r * 0.55), "#5a4a6a", 0.8)


def drop(x, y, r, fill="#8fe3f2", key="dr"):
    return shaded(key, path(f"M {x} {y - r} C {x + r * 0.3} {y - r * 0.4} {x + r * 0.75} {y + r * 0.1} {x + r * 0.7} {y + r * 0.45} "
                            f"C {x + r * 0.6} {y + r * 1.0} {x - r * 0.6} {y + r * 1.0} {x - r * 0.7} {y + r * 0.45} "
                            f"C {x - r * 0.75} {y + r * 0.1} {x - r * 0.3} {y - r * 0.4} {x} {y - r} Z"), fill,
                  -r * 0.25, -r * 0.25, 1.6, shine=f"M {x - r * 0.35} {y + r * 0.3} Q {x - r * 0.35} {y} {x - r * 0.1} {y - r * 0.2}")


def coin(x, y, r, fill=GOLD, key="co"):
    return shaded(key, circle(x, y, r), fill, -r * 0.25, -r * 0.25, 1.8) + \
        f'<circle cx="{x}" cy="{y}" r="{r * 0.68:.1f}" fill="none" stroke="{line_of(fill)}" stroke-width="1.1"/>'


def bell(x, y, r, fill=GOLD, key="be"):
    body = path(f"M {x - r * 0.8} {y + r * 0.6} C {x - r * 0.7} {y - r * 0.2} {x - r * 0.5} {y - r * 0.9} {x} {y - r * 0.9} "
                f"C {x + r * 0.5} {y - r * 0.9} {x + r * 0.7} {y - r * 0.2} {x + r * 0.8} {y + r * 0.6} Z")
    return shaded(key, body, fill, -2, -2, 1.6) + outlined(circle(x, y + r * 0.7, r * 0.22), line_of(fill), 0.6)


def snowflake(x, y, r, fill="#eaf6ff"):
    arms = " ".join(f"M {x} {y} L {x + math.cos(a) * r:.1f} {y + math.sin(a) * r:.1f}" for a in
                    [math.pi * k / 3 for k in range(6)])
    return cord(arms, fill, 2.2, "#6a9be8")


def key_charm(x, y, r, fill=GOLD):
    return (cord(f"M {x} {y - r * 0.2} L {x} {y + r}", fill, 2.6) + cord(f"M {x} {y + r * 0.7} L {x + r * 0.35} {y + r * 0.7}", fill, 2.2) +
            outlined(f'<circle cx="{x}" cy="{y - r * 0.55}" r="{r * 0.38:.1f}" fill="none" stroke="{fill}" stroke-width="2.6"/>', "none", 0.8, line_of(fill)))


def pumpkin(x, y, r, key="pk"):
    body = ellipse(x - r * 0.35, y, r * 0.5, r * 0.7) + ellipse(x + r * 0.35, y, r * 0.5, r * 0.7) + ellipse(x, y, r * 0.5, r * 0.75)
    return shaded(key, body, "#f2994a", -2, -2, 1.6) + cord(f"M {x} {y - r * 0.7} L {x + 2} {y - r}", "#5c8a4a", 2)


def fan(x, y, r, fill="#f48fb1", key="fa"):
    """A folding fan, open, after a traditional charm."""
    d = f"M {x} {y + r * 0.6} L {x - r} {y - r * 0.3} A {r * 1.1} {r * 1.1} 0 0 1 {x + r} {y - r * 0.3} Z"
    ribs = "".join(f'<path d="M {x} {y + r * 0.6} L {x + math.sin(a) * r:.1f} {y + r * 0.6 - math.cos(a) * r * 1.05:.1f}" '
                   f'stroke="{line_of(fill)}" stroke-width="1"/>' for a in [k * 0.3 - 0.9 for k in range(7)])
    return shaded(key, path(d), fill, -1.5, -1.5, 1.6) + ribs


def note(x, y, r, fill="#4a3a52"):
    return (outlined(ellipse(x - r * 0.3, y + r * 0.6, r * 0.36, r * 0.26, -20), fill, 1) +
            cord(f"M {x} {y + r * 0.55} L {x} {y - r * 0.8} Q {x + r * 0.5} {y - r * 0.5} {x + r * 0.6} {y - r * 0.1}", fill, 2))


def pendant_on(chain_kind, drop_y, charm):
    """A charm hanging below the front of a chain, cord or ribbon."""
    colour, width = {"gold": (GOLD, 2.4), "silver": (SILVER, 2.2), "cord": ("#6e4b3a", 2.6),
                     "ribbon": ("#e8547a", 5.0), "velvet": ("#3a2a48", 6.0), "leather": ("#b07a48", 3.4)}[chain_kind]
    return n.chain(drop_y, colour, width) + n.bail(drop_y + 3, colour if chain_kind in ("gold", "silver") else GOLD) + charm


def necklaces():
    d = []
    d.append(pendant_on("gold", 318, leaf(320, 340, 13)))
    d.append(pendant_on("silver", 320, clover(320, 340, 15)))
    d.append(pendant_on("gold", 316, butterfly(320, 336, 15)))
    d.append(pendant_on("silver", 322, drop(320, 344, 11, "#8fc4ff")))
    d.append(pendant_on("cord", 322, coin(320, 342, 11, "#d8b04a")))
    d.append(pendant_on("ribbon", 304, bell(320, 322, 11)))
    d.append(pendant_on("silver", 318, snowflake(320, 338, 12)))
    d.append(pendant_on("gold", 320, key_charm(320, 336, 16)))
    d.append(pendant_on("cord", 318, pumpkin(320, 338, 13)))
    d.append(pendant_on("velvet", 300, fan(320, 324, 14)))
    d.append(pendant_on("leather", 320, note(320, 340, 16)))
    d.append(pendant_on("gold", 324, drop(320, 346, 12, "#e8547a", "dr2")))
    d.append(n.beads(316, 5.0, ["#3a2a48", "#f3c85a"]))
    d.append(n.beads(320, 6.0, ["#e8547a", "#ffffff", "#6a9be8"]))
    d.append(n.beads(310, 3.8, ["#8fd6b8", "#f6e6a8"]))
    d.append(n.beads(322, 7.0, ["#c98a5a"]) + pendant_on("cord", 322, ""))
    d.append(n.choker("#ffffff", "#6a9be8"))
    d.append(n.choker("#2a2a36", "#e8445e") + f'<g>{sparkle(332, 276, 5)}</g>')
    d.append(n.choker("#9fd4c8", "#ffffff", ribbon=False) + clover(320, 286, 10, "#ffffff", "ck"))
    d.append(n.chain(312, GOLD, 2.0, 14) + n.chain(326, SILVER, 2.0, 18) + n.chain(340, GOLD, 2.0, 22) +
             n.bail(343) + shaded("tri", star(320, 356, 9), "#ffe28a", -2, -2, 1.6))
    d.append(n.chain(318, "#f7a6c1", 3.0) + "".join(heart_bead(x, y, i) for i, (x, y) in enumerate(even_points(n.chain_points(318, 18, 60), 7)[1:-1])))
    d.append(n.chain(316, GOLD, 2.4) + "".join(shaded(f"t{i}", poly([(x - 4, y), (x + 4, y), (x, y + 9)]), "#e8445e", -1, -1, 1.2)
                                                 for i, (x, y) in enumerate(even_points(n.chain_points(316, 18, 60), 9)[1:-1])))
    d.append(pendant_on("silver", 318, shaded("moonc", crescent(320, 340, 13), "#c9a6ff", -2, -2, 1.6) +
                        shaded("mst", star(330, 330, 5), "#ffe28a", -1, -1, 1)))
    d.append(pendant_on("gold", 318, shaded("sun", circle(320, 340, 9), "#ffd45c", -2, -2, 1.6) +
                        "".join(cord(f"M {320 + math.cos(a) * 12:.1f} {340 + math.sin(a) * 12:.1f} L {320 + math.cos(a) * 17:.1f} {340 + math.sin(a) * 17:.1f}", "#ffd45c", 2)
                                for a in [k * math.pi / 4 for k in range(8)])))
    d.append(pendant_on("leather", 314, outlined(path("M 312 330 L 320 348 L 328 330 Q 320 326 312 330 Z"), "#fff3e4", 1.2) +
                        outlined(path("M 308 326 Q 320 322 332 326"), "none", 1.4, "#b07a48")))
    d.append(pendant_on("ribbon", 306, shaded("ca", path("M 320 316 L 332 332 L 320 348 L 308 332 Z"), "#8fe3f2", -2, -2, 1.6) +
                        sparkle(326, 326, 4)))
    return d


def heart_bead(x, y, i):
    return shaded(f"hb{i}", heart(x, y + 2, 5), "#ffffff", -1, -1, 1.2)


def ear_drop(charm, length=10, colour=GOLD):
    return lambda side: e.hook(length, colour) + charm(side)


def earrings():
    designs = [
        ear_drop(lambda s: leaf(X, Y + 22, 9, key=f"l{s}")),
        ear_drop(lambda s: clover(X, Y + 20, 11, key=f"c{s}"), 8),
        ear_drop(lambda s: butterfly(X, Y + 18, 11, key=f"b{s}"), 6, SILVER),
        ear_drop(lambda s: drop(X, Y + 24, 9, key=f"d{s}"), 12, SILVER),
        ear_drop(lambda s: coin(X, Y + 20, 8, key=f"o{s}"), 10),
        ear_drop(lambda s: bell(X, Y + 20, 8, key=f"e{s}"), 8),
        lambda s: e.hook(8, SILVER) + snowflake(X, Y + 20, 9),
        ear_drop(lambda s: pumpkin(X, Y + 20, 9, key=f"p{s}"), 8),
        ear_drop(lambda s: fan(X, Y + 18, 10, key=f"f{s}"), 6),
        lambda s: e.hook(6) + note(X, Y + 18, 12),
        lambda s: "".join(shaded(f"r{s}{i}", circle(X, Y + 8 + i * 11, 4.4), c, -1.2, -1.2, 1.2)
                          for i, c in enumerate(["#e8547a", "#f6e6a8", "#6a9be8"])) + e.hook(4),
        lambda s: (f'<g fill="none" stroke="#9a6e1c" stroke-width="4.6"><circle cx="{X}" cy="{Y + 9}" r="8"/><circle cx="{X}" cy="{Y + 16}" r="15"/></g>'
                   f'<g fill="none" stroke="{GOLD}" stroke-width="2.4"><circle cx="{X}" cy="{Y + 9}" r="8"/><circle cx="{X}" cy="{Y + 16}" r="15"/></g>'),
        lambda s: (f'<g fill="none" stroke="#8a92a8" stroke-width="4.6"><circle cx="{X}" cy="{Y + 10}" r="10"/></g>'
                   f'<g fill="none" stroke="{SILVER}" stroke-width="2.4"><circle cx="{X}" cy="{Y + 10}" r="10"/></g>' +
                   shaded(f"hc{s}", heart(X, Y + 22, 5), "#e8547a", -1, -1, 1.2)),
        lambda s: shaded(f"sq{s}", f'<rect x="{X - 5}" y="{Y - 5}" width="10" height="10" rx="2"/>', "#6a9be8", -1.5, -1.5, 1.4),
        lambda s: shaded(f"fs{s}", "".join(circle(X + math.cos(a) * 4.5, Y + math.sin(a) * 4.5, 3.6) for a in [k * math.pi * 2 / 5 for k in range(5)]),
                         "#ffc4d6", -1, -1, 1.2) + outlined(circle(X, Y, 2.4), "#ffd45c", 0.8),
        lambda s: e.hook(6) + cord(f"M {X} {Y + 6} L {X} {Y + 40}", GOLD, 2) + shaded(f"cr{s}", poly([(X, Y + 40), (X + 5, Y + 48), (X, Y + 60), (X - 5, Y + 48)]), "#bfe9ff", -1.5, -1.5, 1.3),
        lambda s: e.hook(4) + shaded(f"bo{s}", poly([(X - 3, Y + 4), (X + 6, Y + 4), (X + 1, Y + 16), (X + 8, Y + 16), (X - 4, Y + 34), (X, Y + 20), (X - 7, Y + 20)]), "#ffe07a", -1, -1, 1.2),
        lambda s: e.hook(6) + shaded(f"ic{s}", poly([(X - 6, Y + 16), (X + 6, Y + 16), (X, Y + 34)]), "#e1b377", -1, -1, 1.2) +
        shaded(f"is{s}", circle(X, Y + 13, 6.5), "#ffc4d6", -1.5, -1.5, 1.2),
        lambda s: e.hook(6) + shaded(f"sh{s}", path(f"M {X} {Y + 8} C {X - 10} {Y + 14} {X - 9} {Y + 28} {X} {Y + 30} C {X + 9} {Y + 28} {X + 10} {Y + 14} {X} {Y + 8} Z"),
                                      "#fff3e4", -1.5, -1.5, 1.4) + f'<path d="M {X} {Y + 10} L {X} {Y + 28} M {X - 5} {Y + 16} L {X} {Y + 28} M {X + 5} {Y + 16} L {X} {Y + 28}" stroke="#c98a72" stroke-width="1" fill="none"/>',
        lambda s: shaded(f"pc{s}", "".join(circle(X + dx, Y + dy, 3.8) for dx, dy in ((0, 0), (-5, 6), (5, 6), (0, 12))), PEARL, -1, -1, 1.2),
        lambda s: e.hook(10) + shaded(f"ln{s}", circle(X, Y + 22, 9), "#fff07a", -2, -2, 1.4) +
        "".join(f'<path d="M {X} {Y + 22} L {X + math.cos(a) * 8:.1f} {Y + 22 + math.sin(a) * 8:.1f}" stroke="#e6c84a" stroke-width="1.2"/>' for a in [k * math.pi / 3 for k in range(6)]),
        lambda s: e.hook(8) + shaded(f"fi{s}", path(f"M {X - 8} {Y + 20} Q {X} {Y + 12} {X + 6} {Y + 20} L {X + 11} {Y + 15} L {X + 11} {Y + 25} L {X + 6} {Y + 20} Q {X} {Y + 28} {X - 8} {Y + 20} Z"), "#ff9e6a", -1, -1, 1.2),
        lambda s: e.hook(8) + shaded(f"ch{s}", path(f"M {X} {Y + 10} L {X + 9} {Y + 20} L {X + 5} {Y + 34} L {X - 5} {Y + 34} L {X - 9} {Y + 20} Z"), "#3a6a4a", -1.5, -1.5, 1.3),
        lambda s: shaded(f"hx{s}", poly([(X + 5 * math.cos(a), Y + 5 * math.sin(a)) for a in [k * math.pi / 3 for k in range(6)]]), "#c9a6ff", -1, -1, 1.2) +
        e.hook(0) + cord(f"M {X} {Y + 5} L {X} {Y + 20}", SILVER, 1.4) + shaded(f"hy{s}", circle(X, Y + 24, 4.6), "#c9a6ff", -1, -1, 1.2),
        lambda s: e.hook(6) + shaded(f"gh{s}", path(f"M {X - 8} {Y + 34} L {X - 8} {Y + 18} C {X - 8} {Y + 8} {X + 8} {Y + 8} {X + 8} {Y + 18} L {X + 8} {Y + 34} L {X + 4} {Y + 30} L {X} {Y + 34} L {X - 4} {Y + 30} Z"), "#fdfbff", -1.5, -1.5, 1.3) +
        outlined(circle(X - 3, Y + 19, 1.4), "#3a2a3e", 0.4) + outlined(circle(X + 3, Y + 19, 1.4), "#3a2a3e", 0.4),
    ]
    return [e.pair(d) for d in designs]


def items(area):
    if area == "N":
        return [n.still(f"N{140 + i * 10:04d}", art) for i, art in enumerate(necklaces())]
    return [n.still(f"O{150 + i * 10:04d}", art) for i, art in enumerate(earrings())]

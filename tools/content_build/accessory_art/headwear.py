"""Hairbands, bows and hats (Q). They are drawn over the front hair, so bands follow the curve of the
top of her head a little inside the hair's outline (they read as sitting on the hair whatever its
colour), and hats cover the crown down to the top of the fringe, never her eyebrows."""


from common import (GOLD, PEARL, circle, cord, cubic_points, ellipse, even_points, heart, outlined, path, poly,
                    rounded_star, shaded, sparkle, star, turned)
from necklaces import animated, daisy, still
from svg import light, line_of, shade

LEFT_HALF = ((224, 172), (222, 110), (262, 64), (320, 62))


def band_points(n=40):
    left = cubic_points(*LEFT_HALF, n)
    return left + [(640 - x, y) for x, y in reversed(left[:-1])]


def band_d():
    return "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in band_points())


def band(colour, width=12):
    """A hairband across the head: outlined, with a highlight along its upper edge."""
    d = band_d()
    shine = f'<path d="{d}" fill="none" stroke="{light(colour)}" stroke-width="{width * 0.25:.1f}" ' \
            f'stroke-linecap="round" transform="translate(0 -{width * 0.22:.1f})" opacity="0.9"/>'
    return cord(d, colour, width) + shine


def bow(x, y, s, fill, key, tails=True):
    """A ribbon bow centred on its knot (x, y), about 2.2 s wide."""
    loops = (path(f"M {x} {y} C {x - s * 0.7} {y - s * 0.9} {x - s * 1.25} {y - s * 0.6} {x - s * 1.1} {y} "
                  f"C {x - s * 1.0} {y + s * 0.6} {x - s * 0.5} {y + s * 0.55} {x} {y} Z") +
             path(f"M {x} {y} C {x + s * 0.7} {y - s * 0.9} {x + s * 1.25} {y - s * 0.6} {x + s * 1.1} {y} "
                  f"C {x + s * 1.0} {y + s * 0.6} {x + s * 0.5} {y + s * 0.55} {x} {y} Z"))
    out = ""
    if tails:
        tail_shapes = (poly([(x - s * 0.1, y), (x - s * 0.55, y + s * 1.05), (x - s * 0.3, y + s * 0.95),
                             (x - s * 0.2, y + s * 1.15), (x + s * 0.08, y + s * 0.1)]) +
                       poly([(x + s * 0.1, y), (x + s * 0.55, y + s * 1.05), (x + s * 0.3, y + s * 0.95),
                             (x + s * 0.2, y + s * 1.15), (x - s * 0.08, y + s * 0.1)]))
        out += shaded(key + "t", tail_shapes, shade(fill), 0, -2, 2.2)
    folds = (f'<g stroke="{shade(fill)}" stroke-width="{s * 0.07:.1f}" fill="none" stroke-linecap="round">'
             f'<path d="M {x - s * 0.3} {y - s * 0.12} Q {x - s * 0.6} {y - s * 0.2} {x - s * 0.8} {y - s * 0.05}"/>'
             f'<path d="M {x + s * 0.3} {y - s * 0.12} Q {x + s * 0.6} {y - s * 0.2} {x + s * 0.8} {y - s * 0.05}"/></g>')
    return (out + shaded(key, loops, fill, -s * 0.12, -s * 0.12, 2.8) + folds +
            shaded(key + "k", ellipse(x, y, s * 0.24, s * 0.28), light(fill), 0, -1.5, 2.2))


def plain_band():
    return band("#f59ab5")


def big_bow():
    return bow(372, 78, 40, "#e8445e", "bb")


def dotted_band():
    dots = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2.2" fill="#ffffff"/>'
                   for x, y in even_points(band_points(), 22)[1:-1])
    return band("#6aa8e8", 13) + dots + bow(262, 84, 20, "#6aa8e8", "db", tails=False)


def cat_ears():
    ear = poly([(244, 104), (238, 40), (290, 70)])
    inner = poly([(250, 94), (246, 56), (278, 74)])
    ears = shaded("e1", ear, "#4a3a52", -3, -3, 3) + outlined(inner, "#f4a5c0", 1.0)
    return band("#4a3a52", 10) + ears + f'<g transform="matrix(-1 0 0 1 640 0)">{ears}</g>'


def bunny_ears(flop=0.0, fill="#fdfbff", inner="#f7b8cf"):
    """A band with bunny ears; `flop` (degrees) tips the right ear outwards, for the twitching ear."""
    one = (shaded("b1", ellipse(284, 46, 16, 36, -14), fill, -4, -4, 3) +
           outlined(ellipse(285, 49, 7.5, 25, -14), inner, 0.8))
    other = (shaded("b2", ellipse(356, 46, 16, 36, 14), fill, -4, -4, 3) +
             outlined(ellipse(355, 49, 7.5, 25, 14), inner, 0.8))
    return one + turned(other, flop, 352, 80) + band(fill, 11)


def flower_crown():
    pts = even_points(band_points(), 11)
    leaves = "".join(outlined(ellipse(x + 6, y + 4, 6, 3, 30), "#8ed08a", 1.0) for x, y in pts[::2])
    flowers = "".join(daisy(x, y, 12 if i % 2 else 10, ["#ffc4d6", "#ffffff", "#ffe39a", "#d9c6ff"][i % 4],
                            "#f5b342" if i % 2 else "#ff8fb0", f"fc{i}") for i, (x, y) in enumerate(pts))
    return cord(band_d(), "#7cc68d", 4) + leaves + flowers


def crown_shapes():
    return path("M 282 74 L 276 30 L 300 50 L 320 20 L 340 50 L 364 30 L 358 74 Q 320 82 282 74 Z")


def crown():
    gems = (shaded("g1", circle(320, 58, 6), "#e8547a", -2, -2, 1.5) +
            shaded("g2", circle(298, 64, 4), "#6a9be8", -1.5, -1.5, 1.3) +
            shaded("g3", circle(342, 64, 4), "#6a9be8", -1.5, -1.5, 1.3))
    tips = "".join(outlined(circle(x, y, 3.5), PEARL, 1.2) for x, y in ((276, 30), (320, 20), (364, 30)))
    return shaded("cr", crown_shapes(), GOLD, -5, -5, 3) + gems + tips


def beret():
    body = path("M 230 112 C 214 70 268 38 330 40 C 392 42 428 72 412 104 C 396 120 250 126 230 112 Z")
    return (shaded("br", body, "#d8485c", -7, -7, 3, shine="M 262 70 Q 300 50 346 50") +
            outlined(path("M 322 40 Q 322 30 330 28"), "none", 1.5, "#8a2436") +
            cord("M 322 42 Q 320 32 330 28", "#d8485c", 3))


def sun_hat():
    brim = ellipse(320, 108, 158, 34)
    dome = path("M 246 110 C 244 56 280 34 320 34 C 360 34 396 56 394 110 Z")
    ribbon = path("M 246 98 C 290 106 350 106 394 98 L 395 112 C 350 120 290 120 245 112 Z")
    return (shaded("sb", brim, "#f5dea0", 0, -6, 3) + shaded("sd", dome, "#f5dea0", -7, -7, 3) +
            shaded("sr", ribbon, "#9fd4c8", 0, -3, 2) + daisy(378, 104, 13, "#ffffff", "#ffd45c", "sf"))


def beanie():
    dome = path("M 226 118 C 222 60 266 34 320 34 C 374 34 418 60 414 118 Z")
    cuff = path("M 222 104 C 280 92 360 92 418 104 L 420 132 C 360 120 280 120 220 132 Z")
    ribs = "".join(f'<path d="M {x} {100 - abs(x - 320) * 0.02:.1f} L {x} {124 - abs(x - 320) * 0.02:.1f}"/>'
                   for x in range(234, 410, 12))
    return (shaded("bd", dome, "#9fb8f0", -7, -7, 3) +
            shaded("bc", cuff, "#86a2e6", 0, -4, 3) +
            f'<g clip-path="url(#cbc)" stroke="#6a86cc" stroke-width="2">{ribs}</g>' +
            shaded("bp", circle(320, 30, 18), "#fdfbff", -4, -4, 3))


def cap():
    dome = path("M 228 118 C 224 62 266 38 320 38 C 374 38 416 62 412 118 Z")
    visor = path("M 240 112 C 290 104 350 104 400 112 C 404 124 396 134 320 136 C 244 134 236 124 240 112 Z")
    seams = '<path d="M 320 38 L 320 110 M 320 38 Q 270 60 262 112 M 320 38 Q 370 60 378 112" fill="none" ' \
            f'stroke="{line_of("#f7a6c1")}" stroke-width="1.8"/>'
    return (shaded("cd", dome, "#f7a6c1", -7, -7, 3) + seams + shaded("cv", visor, "#ee8aad", 0, -3, 3) +
            outlined(circle(320, 40, 5), "#ee8aad", 1.5) + outlined(heart(290, 82, 9), "#ffffff", 1.2, "#d4608a"))


def witch_hat():
    cone = path("M 252 100 C 270 70 282 34 300 14 C 312 8 332 6 352 16 C 340 20 332 26 336 38 "
                "C 348 60 370 84 390 100 Z")
    brim = ellipse(320, 102, 138, 24)
    band_shape = path("M 262 88 C 300 96 344 96 380 88 L 386 98 C 344 108 298 108 256 98 Z")
    return (shaded("wb", brim, "#6e4a9e", 0, -5, 3) + shaded("wc", cone, "#7d56b0", -7, -5, 3) +
            shaded("wr", band_shape, "#f3a9c7", 0, -2, 2) + shaded("ws", star(322, 96, 9), "#ffe07a", -2, -2, 1.5))


def star_clips():
    stars = [(246, 106, 13, 0), (268, 86, 10, 14), (396, 110, 11, -10)]
    return "".join(shaded(f"sc{i}", rounded_star(x, y, r), ["#ffe07a", "#9fd4ff", "#ffb3cc"][i], -2, -2, 2.2)
                   for i, (x, y, r, a) in enumerate(stars))


def pearl_band():
    out = cord(band_d(), "#e8dcc8", 3)
    for i, (x, y) in enumerate(even_points(band_points(), 30)):
        r = 5.2 if i % 2 == 0 else 4
        out += shaded(f"p{i}", circle(x, y, r), PEARL, -1.5, -1.5, 1.4)
    return out


def swaying_bow(angle):
    return turned(bow(372, 78, 40, "#f57aa6", "sw"), angle, 372, 78)


def sparkling_tiara(phase):
    pts = [(320, 34), (292, 50), (348, 50), (268, 70), (372, 70)]
    shape = path("M 252 90 Q 256 70 276 62 Q 292 40 304 46 Q 312 22 320 18 Q 328 22 336 46 Q 348 40 364 62 "
                 "Q 384 70 388 90 Q 320 74 252 90 Z")
    gems = "".join(shaded(f"t{i}", poly([(x, y - 6), (x + 5, y), (x, y + 6), (x - 5, y)]),
                          ["#bfe9ff", "#ffc4e0"][i % 2], -1.5, -1.5, 1.4) for i, (x, y) in enumerate(pts))
    glints = "".join(sparkle(x + 4, y - 6, 9 if i % 4 == phase else 3.5, "#ffffff", 1 if i % 4 == phase else 0.6)
                     for i, (x, y) in enumerate(pts))
    return shaded("ti", shape, "#e6ebf5", -4, -4, 2.6) + gems + glints


def items():
    designs = [plain_band, big_bow, dotted_band, cat_ears, lambda: bunny_ears(), flower_crown, crown, beret, sun_hat,
               beanie, cap, witch_hat, star_clips, pearl_band]
    out = [still(f"Q{i:03d}0", d()) for i, d in enumerate(designs)]
    out.append(dict(animated("Q0141", [swaying_bow(a) for a in (-6, -2, 3, 6, 2, -3)]), fps=8))
    out.append(dict(animated("Q0151", [sparkling_tiara(p) for p in range(4)]), fps=6))
    twitch = [0, 0, 0, 14, 26, 14]  # rests, then the ear tips over and back
    out.append(dict(animated("Q0161", [bunny_ears(a, "#f3e4d0", "#f7b8cf") for a in twitch]), fps=8))
    return out

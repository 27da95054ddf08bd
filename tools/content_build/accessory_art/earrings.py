"""Earrings (O): a pair, hung from both ear lobes. The game draws them over the hair, so each one has a
full outline and reads over dark and light hair alike. Each design is drawn for the viewer's left ear at
the lobe and mirrored onto the right one."""


from common import (EAR_LOBE, GOLD, PEARL, SILVER, circle, cord, ellipse, heart, outlined, path, poly,
                    crescent, rounded_star, shaded, sparkle, star, turned)
from necklaces import animated, daisy, still
from svg import line_of

X, Y = EAR_LOBE


def pair(draw):
    """`draw(side)` gives one earring; side -1 is the viewer's left. The right one is drawn as the mirror
    image, with the side flag so that a swing keeps one direction on both ears."""
    grown = f"translate({X} {Y}) scale(1.25) translate({-X} {-Y})"  # drawn small, shown a size larger
    return (f'<g transform="{grown}">{draw(-1)}</g>'
            f'<g transform="matrix(-1 0 0 1 640 0)"><g transform="{grown}">{draw(1)}</g></g>')


def hook(length, colour=GOLD):
    return cord(f"M {X} {Y - 2} L {X} {Y + length}", colour, 1.6)


def studs(side):
    return shaded(f"st{side}", circle(X, Y, 4.6), GOLD, -1.5, -1.5, 1.6)


def pearl_drops(side):
    return hook(8) + shaded(f"pd{side}", circle(X, Y + 13, 6.2), PEARL, -2, -2, 1.6,
                            shine=f"M {X - 3} {Y + 12} Q {X - 3} {Y + 9} {X} {Y + 8.5}")


def hoops(side):
    ring = f'<circle cx="{X}" cy="{Y + 12}" r="12"/>'
    return (f'<g fill="none" stroke="#9a6e1c" stroke-width="5.6">{ring}</g>'
            f'<g fill="none" stroke="{GOLD}" stroke-width="3">{ring}</g>')


def dangle(shape_key, shape, colour, length=10):
    return hook(length) + shaded(shape_key, shape, colour, -2, -2, 1.6)


def hearts(side):
    return dangle(f"h{side}", heart(X, Y + 19, 7), "#f5739a")


def stars(side):
    return dangle(f"s{side}", rounded_star(X, Y + 20, 9), "#ffe07a")


def cherries(side):
    stems = (cord(f"M {X} {Y} Q {X - 2} {Y + 10} {X - 7} {Y + 20}", "#6fb36a", 1.4) +
             cord(f"M {X} {Y} Q {X + 3} {Y + 10} {X + 6} {Y + 22}", "#6fb36a", 1.4))
    leaf = outlined(ellipse(X + 5, Y + 2, 5, 2.6, -25), "#8fd37e", 1.0)
    fruit = (shaded(f"c1{side}", circle(X - 7, Y + 24, 5.5), "#ec4a5e", -2, -2, 1.5) +
             shaded(f"c2{side}", circle(X + 6, Y + 26, 5.5), "#ec4a5e", -2, -2, 1.5))
    return stems + leaf + fruit


def tassels(side, colour="#ef7aa8", swing=0.0):
    """A tassel; `swing` (units) moves the fringe's ends sideways, the same way on both ears."""
    s = swing if side < 0 else -swing
    fringe = "".join(f'<path d="M {X + dx:.1f} {Y + 10} Q {X + dx * 1.1 + s * 0.3:.1f} {Y + 22} '
                     f'{X + dx * 1.3 + s:.1f} {Y + 34}"/>' for dx in (-4, -2, 0, 2, 4))
    cap = shaded(f"tc{side}", ellipse(X, Y + 8, 4.5, 4), GOLD, -1, -1, 1.4)
    return (hook(5) + f'<g stroke="{line_of(colour)}" stroke-width="4.4" stroke-linecap="round" fill="none">{fringe}</g>'
            f'<g stroke="{colour}" stroke-width="2.2" stroke-linecap="round" fill="none">{fringe}</g>' + cap)


def moons(side):
    moon = crescent(X, Y + 17, 9, 0.5, 0.8, -20)
    return hook(6, SILVER) + shaded(f"m{side}", moon, "#fff0a0", -2, -2, 1.5)


def flowers(side):
    return daisy(X, Y, 9.5, "#ffffff", "#ffcf4a", key=f"f{side}")


def strawberries(side):
    berry = path(f"M {X} {Y + 31} C {X - 11} {Y + 24} {X - 9} {Y + 11} {X} {Y + 12} "
                 f"C {X + 9} {Y + 11} {X + 11} {Y + 24} {X} {Y + 31} Z")
    seeds = "".join(f'<ellipse cx="{X + dx}" cy="{Y + dy}" rx="0.9" ry="1.4" fill="#ffe7a0"/>'
                    for dx, dy in ((-4, 17), (3, 16), (-1, 22), (5, 23), (-5, 24), (1, 27)))
    top = outlined(star(X, Y + 12, 6, 5, 0.45), "#7ccf6f", 1.0)
    return hook(8) + shaded(f"sb{side}", berry, "#f0506a", -2, -2, 1.6) + seeds + top


def feathers(side):
    vane = path(f"M {X} {Y + 8} C {X - 9} {Y + 18} {X - 7} {Y + 36} {X + 1} {Y + 44} "
                f"C {X + 7} {Y + 34} {X + 8} {Y + 18} {X} {Y + 8} Z")
    barbs = "".join(f'<path d="M {X} {Y + y} L {X + s * 5} {Y + y + 4}"/>' for y in (16, 22, 28, 34) for s in (-1, 1))
    return (hook(8) + shaded(f"fe{side}", vane, "#b9d9f6", -2, -2, 1.5) +
            f'<g stroke="#6f98c6" stroke-width="1.1" fill="none">{barbs}<path d="M {X} {Y + 9} L {X + 1} {Y + 44}"/></g>')


def triangles(side):
    tri = poly([(X, Y + 8), (X + 9, Y + 26), (X - 9, Y + 26)])
    inner = poly([(X, Y + 15), (X + 4.5, Y + 23), (X - 4.5, Y + 23)])
    return hook(8) + shaded(f"tr{side}", tri, "#7fd1c2", -2, -2, 1.6) + outlined(inner, "#ffffff", 0.8, "#4a9d8e")


def diamond_stud(phase):
    def draw(side):
        gem = poly([(X, Y - 6), (X + 6, Y), (X, Y + 7), (X - 6, Y)])
        glint = sparkle(X + 5, Y - 5, [3, 6.5, 9, 5][phase], "#ffffff", [0.5, 1, 1, 0.8][phase])
        return shaded(f"ds{side}", gem, "#bfe9ff", -2, -2, 1.5) + glint
    return draw


def swinging_heart(angle):
    def draw(side):
        # Drawn mirrored on the right ear, so the angle flips there and both hearts swing the same way.
        a = angle if side < 0 else -angle
        return turned(hook(11) + shaded(f"sw{side}", heart(X, Y + 21, 7.5), "#f56d95", -2, -2, 1.6) +
                      sparkle(X + 4, Y + 17, 2.6), a, X, Y)
    return draw


def items():
    designs = [studs, pearl_drops, hoops, hearts, stars, cherries, tassels, moons, flowers, strawberries,
               feathers, triangles]
    out = [still(f"O{i:03d}0", pair(d)) for i, d in enumerate(designs)]
    out.append(dict(animated("O0121", [pair(diamond_stud(p)) for p in range(4)]), fps=8))
    out.append(dict(animated("O0131", [pair(swinging_heart(a)) for a in (-14, -5, 8, 14, 5, -8)]), fps=8))
    out.append(dict(animated("O0141", [pair(lambda side, w=w: tassels(side, "#8fc8f0", w)) for w in (-5, -2, 2, 5, 2, -2)]),
                    fps=8))
    return out

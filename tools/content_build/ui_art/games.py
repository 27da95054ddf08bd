"""The three sibling games' pictures ("Games/..."): a square icon for the more-games list and a wide banner
for the main menu's cross-promotion slot. These are placeholders in the house style, to be replaced by the
real games' art before release (docs/store-settings.md). They carry no text, so they suit every language."""

from kit import (BUTTER, CREAM, LAVENDER, MINT, NAVY, PEACH, ROSE, SKY, WHITE, circle, ellipse, flower,
                 line_of, mix, outlined, path, rrect, sparkle, star, stroke)
from ui_sheet import canvas

ICON = 176
BW, BH = 600, 170


def cupcake(cx, cy, s):
    """A cupcake with a star on top (the bakery)."""
    wrap = path(f"M {cx - 34 * s} {cy} L {cx + 34 * s} {cy} L {cx + 24 * s} {cy + 44 * s} "
                f"L {cx - 24 * s} {cy + 44 * s} Z")
    cream = path(f"M {cx - 40 * s} {cy + 2 * s} Q {cx - 44 * s} {cy - 26 * s} {cx - 16 * s} {cy - 28 * s} "
                 f"Q {cx} {cy - 50 * s} {cx + 16 * s} {cy - 28 * s} Q {cx + 44 * s} {cy - 26 * s} "
                 f"{cx + 40 * s} {cy + 2 * s} Z")
    ribs = "".join(stroke(f"M {cx + x * s} {cy + 4 * s} L {cx + x * 0.72 * s} {cy + 40 * s}", line_of(PEACH), 3 * s)
                   for x in (-18, -6, 6, 18))
    top = star(cx, cy - 46 * s, 15 * s, 7 * s)
    return (outlined(wrap, PEACH) + ribs + outlined(cream, ROSE)
            + stroke(f"M {cx - 22 * s} {cy - 14 * s} Q {cx - 12 * s} {cy - 24 * s} {cx} {cy - 22 * s}", WHITE,
                     5 * s, ' opacity="0.7"')
            + outlined(top, BUTTER))


def blossom(cx, cy, s):
    """A flower with two leaves (the garden)."""
    leaves = (path(f"M {cx} {cy + 20 * s} Q {cx - 40 * s} {cy + 20 * s} {cx - 46 * s} {cy + 52 * s} "
                   f"Q {cx - 10 * s} {cy + 50 * s} {cx} {cy + 20 * s} Z")
              + path(f"M {cx} {cy + 20 * s} Q {cx + 40 * s} {cy + 20 * s} {cx + 46 * s} {cy + 52 * s} "
                     f"Q {cx + 10 * s} {cy + 50 * s} {cx} {cy + 20 * s} Z"))
    petals = flower(cx, cy - 6 * s, 40 * s, 5, 20 * s)
    return (outlined(leaves, mix(MINT, "#2f6b4f", 0.35)) + outlined(petals, ROSE)
            + outlined(circle(cx, cy - 6 * s, 13 * s), BUTTER))


def moon(cx, cy, s):
    """A crescent moon and a hand mirror (the salon)."""
    crescent = path(f"M {cx + 6 * s} {cy - 44 * s} A {44 * s} {44 * s} 0 1 0 {cx + 40 * s} {cy + 22 * s} "
                    f"A {34 * s} {34 * s} 0 1 1 {cx + 6 * s} {cy - 44 * s} Z")
    glass = ellipse(cx + 30 * s, cy + 6 * s, 16 * s, 20 * s)
    handle = rrect(cx + 26 * s, cy + 24 * s, 8 * s, 26 * s, 4 * s)
    return (outlined(crescent, BUTTER) + outlined(handle, LAVENDER) + outlined(glass, SKY)
            + stroke(f"M {cx + 24 * s} {cy - 2 * s} Q {cx + 26 * s} {cy - 8 * s} {cx + 32 * s} {cy - 10 * s}",
                     WHITE, 4 * s, ' opacity="0.8"'))


# background, motif, twinkle colour
GAMES = [(BUTTER, cupcake, WHITE), (MINT, blossom, WHITE), (mix(LAVENDER, NAVY, 0.35), moon, BUTTER)]


def twinkles(points, colour):
    return "".join(path(sparkle(x, y, r), f' fill="{colour}" opacity="0.85"') for x, y, r in points)


def icon(index):
    back, motif, tw = GAMES[index]
    body = (rrect(0, 0, ICON, ICON, 36, f' fill="{back}" stroke="{line_of(back)}" stroke-width="4"')
            + rrect(8, 8, ICON - 16, ICON - 16, 30, f' fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.55"')
            + circle(ICON / 2, ICON / 2 + 6, 58, f' fill="{WHITE}" opacity="0.35"')
            + motif(ICON / 2, ICON / 2 + 6, 1.25)
            + twinkles([(34, 36, 10), (146, 48, 8), (140, 140, 7)], tw))
    return canvas(ICON, ICON, body, pad=12)


def banner(index):
    back, motif, tw = GAMES[index]
    stripes = "".join(stroke(f"M {x} 0 L {x - 60} {BH}", WHITE, 16, ' opacity="0.22"') for x in range(200, BW + 80, 48))
    # A download arrow into a tray: "get this game", unlike the menu's own Play button.
    ink = mix(MINT, NAVY, 0.55)
    cx, cy = BW - 92, BH / 2
    get = (circle(cx, cy, 46, f' fill="{WHITE}" stroke="{line_of(MINT)}" stroke-width="4"')
           + stroke(f"M {cx} {cy - 24} L {cx} {cy + 6}", ink, 8)
           + stroke(f"M {cx - 13} {cy - 6} L {cx} {cy + 8} L {cx + 13} {cy - 6}", ink, 8)
           + stroke(f"M {cx - 20} {cy + 14} L {cx - 20} {cy + 22} L {cx + 20} {cy + 22} L {cx + 20} {cy + 14}", ink, 6))
    rating = "".join(path(star(x, BH / 2, 17, 8), f' fill="{BUTTER}" stroke="{line_of(BUTTER)}" stroke-width="3" '
                                                 f'stroke-linejoin="round"') for x in (262, 312, 362))
    body = (f'<clipPath id="b"><rect width="{BW}" height="{BH}" rx="30"/></clipPath>'
            + f'<g clip-path="url(#b)">' + rrect(0, 0, BW, BH, 30, f' fill="{back}"') + stripes
            + circle(110, BH / 2, 120, f' fill="{CREAM}" opacity="0.55"') + "</g>"
            + rrect(0, 0, BW, BH, 30, f' fill="none" stroke="{line_of(back)}" stroke-width="4"')
            + motif(110, BH / 2 + 6, 1.25)
            + twinkles([(230, 46, 12), (300, 120, 9), (380, 56, 10), (440, 128, 8)], tw)
            + rating + get)
    return canvas(BW, BH, body, pad=12)


def items():
    out = []
    for i in range(3):
        out.append({"code": f"Game{i + 1}Icon", "svgs": {f"Game{i + 1}Icon": icon(i)}})
        out.append({"code": f"Game{i + 1}Banner", "svgs": {f"Game{i + 1}Banner": banner(i)}})
    return out

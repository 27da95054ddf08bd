"""Icons for the category tabs and the round buttons, each drawn in a 64 x 64 box centred on (0, 0);
`place` puts one anywhere at any size."""

from kit import (BERRY, BUTTER, LAVENDER, MINT, NAVY, PEACH, ROSE, SKY, WHITE, circle, ellipse, fmt, heart,
                 light, mix, outlined, path, place_lettering, rrect, shade, sparkle, star, stroke)

OUT = "#5b4060"  # outline of the icons: the UI's plum, a touch lighter than its text
SKIN = "#fde3d2"
HAIR = "#a06a44"
W_ICON = 3.5


def o(shapes, fill, outline=OUT, width=W_ICON * 2):
    return outlined(shapes, fill, outline, width)


def place(icon, cx, cy, size):
    """The icon scaled from its 64-unit box to `size` units, centred on (cx, cy)."""
    return f'<g transform="translate({fmt(cx)} {fmt(cy)}) scale({size / 64:.4f})">{icon}</g>'


def brow():
    return (stroke("M -25 8 Q -6 -18 26 -6", OUT, 15) + stroke("M -25 8 Q -6 -18 26 -6", "#7a4b2c", 9)
            + stroke("M -14 -3 Q -4 -10 8 -9", "#b07a52", 3))


def eye():
    shape = path("M -28 2 Q 0 -26 28 2 Q 0 24 -28 2 Z")
    return (o(shape, WHITE) + circle(0, 1, 12, f' fill="{SKY}" stroke="{NAVY}" stroke-width="3"') + circle(0, 1, 6, f' fill="{NAVY}"')
            + circle(4, -3, 3.5, f' fill="{WHITE}"') + stroke("M -24 -6 L -30 -13 M -14 -13 L -17 -21 M 0 -15 L 0 -24 M 14 -13 L 17 -21 M 24 -6 L 30 -13", OUT, 3.5))


def lips():
    upper = path("M -28 0 Q -18 -16 -8 -12 Q 0 -9 0 -6 Q 0 -9 8 -12 Q 18 -16 28 0 Q 0 4 -28 0 Z")
    lower = path("M -28 0 Q 0 6 28 0 Q 16 20 0 20 Q -16 20 -28 0 Z")
    return o(lower, ROSE) + o(upper, mix(ROSE, BERRY, 0.35)) + stroke("M -10 10 Q 0 14 10 10", WHITE, 3.5, ' opacity="0.8"')


def blush():
    return (o(ellipse(0, 2, 28, 18), light(ROSE)) + ellipse(0, 2, 20, 12, f' fill="{ROSE}"')
            + stroke("M -12 8 L -4 -4 M -2 8 L 6 -4 M 8 8 L 16 -4", mix(ROSE, BERRY, 0.45), 3.5))


def head(extra_back="", bangs="M -24 -2 Q -26 -26 0 -26 Q 26 -26 24 -2 Q 14 -14 4 -8 Q -6 -16 -24 -2 Z"):
    face = circle(0, 2, 22)
    return extra_back + o(face, SKIN) + o(path(bangs), HAIR) + circle(-8, 6, 2.5, f' fill="{OUT}"') + circle(8, 6, 2.5, f' fill="{OUT}"') + ellipse(-13, 12, 4, 2.5, f' fill="{ROSE}"') + ellipse(13, 12, 4, 2.5, f' fill="{ROSE}"')


def front_hair():
    return head(bangs="M -25 4 Q -28 -27 0 -27 Q 28 -27 25 4 Q 20 -6 14 -8 L 10 2 L 4 -10 L -4 2 L -8 -10 L -14 0 Q -18 -8 -25 4 Z")


def back_hair():
    back = o(path("M -26 -2 Q -30 -30 0 -30 Q 30 -30 26 -2 L 30 30 Q 0 36 -30 30 Z"), HAIR)
    return head(back)


def ponytail():
    tail = (o(path("M 16 -18 Q 40 -22 36 6 Q 34 24 24 30 Q 28 10 18 -4 Z"), HAIR)
            + o(circle(19, -17, 6), ROSE))
    return head(tail)


def top():
    return (o(path("M -12 -24 Q 0 -16 12 -24 L 28 -14 L 22 -2 L 16 -6 L 16 26 L -16 26 L -16 -6 L -22 -2 L -28 -14 Z"), light(SKY))
            + stroke("M -12 -24 Q 0 -12 12 -24", OUT, 3) + path(heart(0, 6, 7), f' fill="{ROSE}"'))


def skirt():
    return (o(path("M -16 -20 L 16 -20 L 28 22 L -28 22 Z"), ROSE) + o(rrect(-17, -26, 34, 8, 3), mix(ROSE, BERRY, 0.3))
            + stroke("M -6 -18 L -10 22 M 6 -18 L 10 22", shade(ROSE), 3))


def trousers():
    return (o(path("M -18 -26 L 18 -26 L 22 28 L 6 28 L 0 -6 L -6 28 L -22 28 Z"), SKY)
            + stroke("M -18 -18 L 18 -18", shade(SKY), 3) + stroke("M -10 -10 L -9 0", shade(SKY), 2.5))


def coat():
    return (o(path("M -12 -26 L 12 -26 L 26 -14 L 24 28 L -24 28 L -26 -14 Z"), PEACH)
            + o(path("M -12 -26 L 0 -4 L 12 -26 L 6 -26 L 0 -14 L -6 -26 Z"), light(PEACH))
            + stroke("M 0 -4 L 0 28", OUT, 3) + circle(-5, 4, 2.6, f' fill="{OUT}"') + circle(-5, 14, 2.6, f' fill="{OUT}"'))


def sock():
    return (o(path("M -10 -28 L 10 -28 L 10 8 Q 24 10 24 20 Q 24 28 12 28 L -4 28 Q -12 28 -10 16 Z"), WHITE)
            + stroke("M -10 -20 L 10 -20 M -10 -12 L 10 -12", ROSE, 4) + stroke("M 10 18 L 24 19", MINT, 4))


def shoe():
    return (o(path("M -26 6 Q -26 -6 -14 -6 L 0 -6 Q 10 -6 16 2 Q 28 6 28 14 L 28 18 L -26 18 Z"), mix(ROSE, BERRY, 0.3))
            + stroke("M -8 -6 Q 0 -14 10 -4", OUT, 4) + rrect(-28, 16, 58, 6, 3, f' fill="{OUT}"')
            + circle(-12, 4, 3, f' fill="{WHITE}" opacity="0.8"'))


def necklace():
    chain = "".join(circle(x, y, 3.2, f' fill="{BUTTER}" stroke="{OUT}" stroke-width="1.6"')
                    for x, y in ((-24, -22), (-22, -12), (-18, -3), (-12, 5), (-6, 10), (6, 10), (12, 5), (18, -3), (22, -12), (24, -22)))
    return chain + o(path(heart(0, 18, 10)), ROSE)


def earring():
    return (stroke("M 0 -28 L 0 -20", OUT, 4) + circle(0, -10, 11, f' fill="none" stroke="{OUT}" stroke-width="8"')
            + circle(0, -10, 11, f' fill="none" stroke="{BUTTER}" stroke-width="4"')
            + o(path("M 0 6 L 9 16 L 0 28 L -9 16 Z"), SKY) + path("M -3 12 L 0 9 L 3 12", f' fill="none" stroke="{WHITE}" stroke-width="2"'))


def bag():
    return (stroke("M -12 -6 Q -12 -26 0 -26 Q 12 -26 12 -6", OUT, 8) + stroke("M -12 -6 Q -12 -26 0 -26 Q 12 -26 12 -6", LAVENDER, 4)
            + o(rrect(-26, -8, 52, 34, 8), LAVENDER) + o(rrect(-26, -8, 52, 12, 6), mix(LAVENDER, BERRY, 0.25))
            + o(circle(0, 4, 4), BUTTER))


def bow_icon():
    loops = (path("M 0 0 C -8 -14 -26 -18 -28 -4 C -30 10 -12 12 0 0 Z") + path("M 0 0 C 8 -14 26 -18 28 -4 C 30 10 12 12 0 0 Z"))
    tails = path("M -2 2 L -14 24 L -6 22 L -2 28 L 4 4 Z M 2 2 L 14 24 L 6 22 L 2 28 L -4 4 Z")
    return o(tails, shade(ROSE)) + o(loops, ROSE) + o(ellipse(0, 0, 6, 7), shade(ROSE))


def glasses():
    return (stroke("M -8 -2 Q 0 -8 8 -2", OUT, 4) + circle(-17, 0, 12, f' fill="{light(SKY)}" stroke="{OUT}" stroke-width="5"')
            + circle(17, 0, 12, f' fill="{light(SKY)}" stroke="{OUT}" stroke-width="5"')
            + stroke("M -22 -4 L -16 -8 M 12 -4 L 18 -8", WHITE, 3) + stroke("M -29 -2 L -32 -8 M 29 -2 L 32 -8", OUT, 4))


def star_icon():
    return o(path(star(0, 2, 29, 14)), BUTTER) + stroke("M -10 -2 L -5 -9", WHITE, 3.5)


def wings_icon():
    wing = path("M 2 4 C 6 -14 20 -26 30 -24 C 30 -16 28 -10 24 -6 C 28 -2 26 4 20 6 C 22 12 16 18 8 16 C 6 18 2 14 2 4 Z")
    left = f'<g transform="scale(-1 1)">{wing}</g>'
    return o(left + wing, WHITE) + stroke("M 8 -6 Q 16 -16 26 -20 M -8 -6 Q -16 -16 -26 -20", light(SKY), 3)


def paw():
    return (o(ellipse(0, 10, 15, 13), PEACH) + o(ellipse(-19, -6, 7, 9), PEACH) + o(ellipse(-7, -17, 7, 9), PEACH)
            + o(ellipse(7, -17, 7, 9), PEACH) + o(ellipse(19, -6, 7, 9), PEACH))


def bubble_icon():
    return (o(path("M -26 -20 Q -26 -26 -20 -26 L 20 -26 Q 26 -26 26 -20 L 26 6 Q 26 12 20 12 L -4 12 L -16 26 L -14 12 L -20 12 Q -26 12 -26 6 Z"), WHITE)
            + circle(-10, -7, 3.5, f' fill="{OUT}"') + circle(0, -7, 3.5, f' fill="{OUT}"') + circle(10, -7, 3.5, f' fill="{OUT}"'))


def letter_a():
    glyph, _ = place_lettering("A", 0, 0, height=50, family="Noto Sans Display", weight="bold")
    return (f'<g fill="{OUT}" stroke="{OUT}" stroke-width="9" stroke-linejoin="round">{glyph}</g>'
            f'<g fill="{MINT}">{glyph}</g>')


def picture_frame():
    return (o(rrect(-28, -24, 56, 48, 6), BUTTER) + rrect(-20, -16, 40, 32, 3, f' fill="{light(SKY)}"')
            + path("M -20 16 L -6 0 L 2 8 L 10 -2 L 20 10 L 20 16 Z", f' fill="{MINT}"') + circle(-10, -7, 4, f' fill="{WHITE}"'))


CATEGORY_ICONS = [brow, eye, lips, blush, front_hair, back_hair, ponytail, top, skirt, trousers, coat, sock, shoe,
                  necklace, earring, bag, bow_icon, glasses, star_icon, wings_icon, paw, bubble_icon, letter_a,
                  picture_frame]
CATEGORY_NAMES = ["Eyebrows", "Eyes", "Mouth", "FaceDecoration", "FrontHair", "BackHair", "HairExtension", "Tops",
                  "Bottoms", "Trousers", "Coats", "Socks", "Shoes", "Necklaces", "Earrings", "Bags", "Hairbands",
                  "Glasses", "Decorations", "Wings", "Pets", "SpeechBubbles", "TextLabels", "Backgrounds"]


# Button glyphs: drawn in one colour (`c`) so a button can show them light on dark or dark on light.

def menu(c):
    return "".join(stroke(f"M -18 {y} L 18 {y}", c, 7) for y in (-12, 0, 12))


def trash(c):
    return (stroke("M -20 -14 L 20 -14", c, 6) + stroke("M -7 -20 L 7 -20", c, 6)
            + path("M -15 -8 L 15 -8 L 12 22 Q 11 25 8 25 L -8 25 Q -11 25 -12 22 Z", f' fill="{c}"')
            + stroke("M -5 -2 L -4 18 M 5 -2 L 4 18", WHITE, 3, ' opacity="0.6"'))


def palette(c):
    return (path("M 0 -24 C 16 -24 26 -12 26 0 C 26 10 18 12 12 10 C 6 8 2 12 6 18 C 9 23 4 26 0 26 C -16 26 -26 14 -26 0 C -26 -14 -14 -24 0 -24 Z", f' fill="{c}"')
            + circle(-12, -6, 5, f' fill="{ROSE}"') + circle(-2, -14, 5, f' fill="{BUTTER}"') + circle(10, -10, 5, f' fill="{MINT}"')
            + circle(-12, 8, 5, f' fill="{SKY}"'))


def camera(c):
    return (rrect(-26, -14, 52, 36, 8, f' fill="{c}"') + rrect(-10, -22, 20, 10, 3, f' fill="{c}"')
            + circle(0, 4, 11, f' fill="{WHITE}" opacity="0.9"') + circle(0, 4, 6, f' fill="{c}"') + circle(17, -7, 3, f' fill="{WHITE}"'))


def movie(c):
    return (rrect(-26, -14, 34, 30, 7, f' fill="{c}"') + path("M 10 -4 L 26 -14 L 26 16 L 10 6 Z", f' fill="{c}"')
            + circle(-9, 1, 5, f' fill="{ROSE}"'))


def shrink(c):
    arrows = ""
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        arrows += stroke(f"M {sx * 24} {sy * 24} L {sx * 8} {sy * 8}", c, 6)
        arrows += stroke(f"M {sx * 8} {sy * 20} L {sx * 8} {sy * 8} L {sx * 20} {sy * 8}", c, 6)
    return arrows


def cross(c):
    return stroke("M -14 -14 L 14 14 M 14 -14 L -14 14", c, 8)


def chevron(c, down=True):
    d = "M -16 -7 L 0 9 L 16 -7" if down else "M -16 7 L 0 -9 L 16 7"
    return stroke(d, c, 8)


def arrow(c, right=True):
    d = "M -6 -16 L 10 0 L -6 16" if right else "M 6 -16 L -10 0 L 6 16"
    return stroke(d, c, 8)


def layers(c, front):
    """Two stacked cards; the highlighted one says where the garment goes."""
    back = rrect(-20, -22, 30, 30, 6)
    fore = rrect(-8, -6, 30, 30, 6)
    hi, lo = (fore, back) if front else (back, fore)
    out = f'<g fill="{c}" opacity="0.45">{lo}</g>' if not front else f'<g fill="{c}" opacity="0.45">{back}</g>'
    if front:
        out += f'<g fill="{c}">{hi}</g>'
    else:
        out = f'<g fill="{c}">{hi}</g>' + f'<g fill="none" stroke="{c}" stroke-width="4">{fore}</g>'
    return out


def mirror_glyph(c, on):
    left = path("M -6 -20 L -6 20 L -26 20 Z", f' fill="{c}"')
    right = path("M 6 -20 L 6 20 L 26 20 Z", f' fill="{c}"' if on else f' fill="none" stroke="{c}" stroke-width="4" stroke-linejoin="round"')
    return left + right + stroke("M 0 -26 L 0 26", c, 3, ' stroke-dasharray="5 5"')


def undo(c):
    return (stroke("M -14 -6 L 8 -6 Q 22 -6 22 8 Q 22 22 8 22 L -4 22", c, 7)
            + path("M -24 -6 L -10 -20 L -10 8 Z", f' fill="{c}" stroke="{c}" stroke-width="3" stroke-linejoin="round"'))


def redo(c):
    return f'<g transform="scale(-1 1)">{undo(c)}</g>'


def check(c):
    return stroke("M -16 0 L -4 12 L 18 -12", c, 8)


def music(c):
    return (path("M -8 14 m -9 0 a 9 7 -20 1 0 18 0 a 9 7 -20 1 0 -18 0 Z", f' fill="{c}"') + rrect(-1, -20, 5, 34, 2, f' fill="{c}"')
            + path("M -1 -20 L 18 -14 L 18 -6 L -1 -12 Z", f' fill="{c}"'))


def speaker(c):
    return (path("M -22 -8 L -12 -8 L 0 -20 L 0 20 L -12 8 L -22 8 Z", f' fill="{c}" stroke="{c}" stroke-width="3" stroke-linejoin="round"')
            + stroke("M 8 -10 Q 14 0 8 10 M 14 -17 Q 24 0 14 17", c, 4.5))


def share(c):
    return (circle(-14, 0, 7, f' fill="{c}"') + circle(14, -14, 7, f' fill="{c}"') + circle(14, 14, 7, f' fill="{c}"')
            + stroke("M -14 0 L 14 -14 M -14 0 L 14 14", c, 4))


def plus(c):
    return stroke("M 0 -16 L 0 16 M -16 0 L 16 0", c, 8)


def minus(c):
    return stroke("M -16 0 L 16 0", c, 8)


def pointing(c, degrees):
    """The right arrow turned clockwise by that many degrees (SVG's y goes down)."""
    return f'<g transform="rotate({degrees})">{arrow(c)}</g>'


def turn(c, clockwise):
    """Three quarters of a circle with an arrowhead at its end: a turn one way."""
    glyph = (stroke("M 0 -18 A 18 18 0 1 1 -18 0", c, 7)
             + path("M -27 -4 L -18 8 L -9 -4 Z", f' fill="{c}" stroke="{c}" stroke-width="3" stroke-linejoin="round"'))
    return glyph if clockwise else f'<g transform="scale(-1 1)">{glyph}</g>'


def handle(c):
    """Two arrowheads round a corner: drag to size and turn."""
    return (stroke("M -14 14 L 14 -14", c, 6) + path("M 16 -16 L 2 -14 L 14 -2 Z", f' fill="{c}"')
            + path("M -16 16 L -2 14 L -14 2 Z", f' fill="{c}"'))


def gear(c):
    teeth = "".join(f'<rect x="-5" y="-26" width="10" height="12" rx="2" transform="rotate({a})"/>' for a in range(0, 360, 45))
    return f'<g fill="{c}">{teeth}{circle(0, 0, 17)}</g>' + circle(0, 0, 7, f' fill="{WHITE}"')


def sparkle_glyph(c):
    return path(sparkle(0, 0, 24), f' fill="{c}"') + path(sparkle(18, -16, 8), f' fill="{c}"')


def doll_cutout(c):
    """The doll alone on a see-through ground: a small paper doll over a checkerboard corner."""
    squares = "".join(rrect(-26 + 10 * i, -26 + 10 * j, 10, 10, 0, f' fill="{WHITE}" opacity="0.75"')
                      for i in range(5) for j in range(5) if (i + j) % 2 == 0)
    board = (f'<clipPath id="board"><rect x="-26" y="-26" width="50" height="50" rx="8"/></clipPath>'
             f'<g clip-path="url(#board)">{squares}</g>'
             + rrect(-26, -26, 50, 50, 8, f' fill="none" stroke="{c}" stroke-width="2.5" stroke-dasharray="5 4" opacity="0.7"'))
    doll = (circle(-7, -19, 5, f' fill="{c}"') + circle(11, -19, 5, f' fill="{c}"') + circle(2, -11, 9.5, f' fill="{c}"')
            + path("M -5 -1 L 9 -1 L 18 24 L -14 24 Z", f' fill="{c}"') + stroke("M -5 3 L -13 13 M 9 3 L 17 13", c, 5))
    return board + doll


def sticker_switch(c, on=True):
    """A star sticker with a peeled corner; ticked when stickers are taken along, struck through when not."""
    sticker = o(path(star(-2, 0, 24, 11)), BUTTER if on else WHITE) + path("M 10 14 L 20 12 L 14 22 Z", f' fill="{WHITE}" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"')
    if on:
        badge = circle(15, -15, 11, f' fill="{WHITE}" stroke="{c}" stroke-width="3"') + stroke("M 9 -15 L 13 -11 L 21 -19", c, 4.5)
        return sticker + badge
    return f'<g opacity="0.55">{sticker}</g>' + stroke("M -22 -22 L 22 22", "#e5484d", 7)


def qr_switch(c, on=True):
    """A small QR code (three finder squares and a few modules); ticked when pictures carry one, struck through when not."""
    finders = "".join(rrect(x, y, 14, 14, 2, f' fill="{OUT}"') + rrect(x + 4, y + 4, 6, 6, 1, f' fill="{WHITE}"')
                      for x, y in ((-20, -20), (6, -20), (-20, 6)))
    modules = "".join(rrect(x, y, 5, 5, 1, f' fill="{OUT}"') for x, y in ((8, 8), (15, 15), (8, 15), (15, 8)))
    code = rrect(-24, -24, 48, 48, 5, f' fill="{WHITE}" stroke="{OUT}" stroke-width="2.5"') + finders + modules
    if on:
        badge = circle(15, -15, 11, f' fill="{WHITE}" stroke="{c}" stroke-width="3"') + stroke("M 9 -15 L 13 -11 L 21 -19", c, 4.5)
        return code + badge
    return f'<g opacity="0.55">{code}</g>' + stroke("M -22 -22 L 22 22", "#e5484d", 7)


def die(c):
    """A die tipped on its corner with a sparkle beside it: the surprise outfit."""
    face = rrect(-20, -20, 40, 40, 10, f' fill="{c}"')
    pips = "".join(circle(x, y, 4.2, f' fill="{WHITE}"') for x, y in ((-9, -9), (0, 0), (9, 9), (9, -9), (-9, 9)))
    body = f'<g transform="translate(-3 3) rotate(-14)">{face}{pips}</g>'
    return body + path(sparkle(20, -19, 9), f' fill="{c}"')


def padlock(c, closed=True):
    """A padlock: shut while the tab is locked, its shackle lifted open while it is not."""
    shackle = "M -11 -4 L -11 -14 Q -11 -26 0 -26 Q 11 -26 11 -14 L 11 -4" if closed else \
        "M -11 -4 L -11 -14 Q -11 -26 0 -26 Q 11 -26 11 -14 L 11 -10"
    lifted = "" if closed else ' transform="translate(0 -7)"'
    out = f'<g{lifted}>' + stroke(shackle, c, 6) + "</g>"
    out += rrect(-19, -6, 38, 30, 7, f' fill="{c}"')
    out += circle(0, 6, 4.5, f' fill="{WHITE}"') + rrect(-1.8, 7, 3.6, 9, 1.5, f' fill="{WHITE}"')
    return out

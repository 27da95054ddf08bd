"""Coats (K), worn over tops and bottoms. 'O' coats are pictures in their own colours. The others have a
skin-coloured part: the coat's picture itself (the base) holds only that part, drawn in the body's light
greys so the game's skin tint gives the skin's shades, and its line layer "C" holds the coat in its own
colours, with a hole wherever skin lies on top. Those coats are capes that cover the arms and show the
hands holding them; the original hands are hidden under the cloth, so only two hands ever show.
'H' coats follow later skin-colour changes; 'S' is tinted once, when worn."""

import math

import body
import cloth as c
from cloth import mirrored, outline, piece, symmetric
from geo import ARM, ARM_R, torso_x, tube
from svg import BOARD_H, BOARD_W, line_of, mix, silhouette, smooth_closed, stroke

REGION = (150, 260, 490, 900)


def panel_points(hem, gap_top=14.0, gap_bottom=26.0, ease=9.0, flare=0.0, neck_x=300):
    """The left front panel of an open coat, from the collar point round the side to the front edge."""
    pts = [(neck_x, 289, True), (272, 290), (254, 297), (246, 316), (torso_x(352) - ease, 352)]
    for y in range(390, int(hem) - 10, 40):
        extra = 0 if y < 440 else flare * ((y - 440) / max(1, hem - 440)) ** 1.5
        pts.append((torso_x(min(y, 548)) - ease - extra, y))
    pts += [(torso_x(min(hem, 548)) - ease - flare, hem, True), (320 - gap_bottom, hem + 3, True),
            (320 - (gap_top + gap_bottom) / 2, (hem + 320) / 2), (320 - gap_top, 322, True)]
    return pts


def coat_sleeves(end=0.95, extra=9.0, puff=0.0):
    left, right = tube(ARM, ARM_R, 0.0, end, extra, puff=puff)
    shape = f'<path d="{smooth_closed(left + right[::-1])}"/>'
    cap = f'<circle cx="{ARM[0][0]}" cy="{ARM[0][1] + 2}" r="{ARM_R[0] + extra - 2 + puff * 0.6:.1f}"/>'
    return shape + cap + mirrored(shape + cap), (left[-1], right[-1])


def cuff(corners, fill, inset=12.0, width=2.6):
    (ax, ay), (bx, by) = corners
    sx, sy = ARM[0]
    mx, my = (ax + bx) / 2, (ay + by) / 2
    n = math.hypot(mx - sx, my - sy) or 1
    ux, uy = (sx - mx) / n * inset, (sy - my) / n * inset
    s = c.seam(f"M {ax + ux:.1f} {ay + uy:.1f} L {bx + ux:.1f} {by + uy:.1f}", fill, width)
    return s + mirrored(s)


def lapels(fill, bottom=400, width=26):
    left = outline([(300, 290, True), (320 - 14, bottom, True), (300 - width, 338, True), (284, 296, True)])
    return piece(left + mirrored(left), mix(fill, "#000000", 0.08), shadow=(-3, -3))


class Coat:
    def __init__(self, fill, hem, gap_top=14.0, gap_bottom=26.0, flare=0.0, sleeve=0.95, puff=0.0, ease=9.0,
                 pattern="", sleeve_fill=None, closed=False):
        self.fill, self.pattern, self.hem = fill, pattern, hem
        left = outline(panel_points(hem, 0 if closed else gap_top, 0 if closed else gap_bottom, ease, flare))
        self.panels = left + mirrored(left)
        self.sleeves, self.corners = coat_sleeves(sleeve, ease, puff)
        self.sleeve_fill = sleeve_fill
        self.details, self.after = [], []

    def draw(self):
        details = "".join(self.details) + cuff(self.corners, self.sleeve_fill or self.fill)
        if self.sleeve_fill:
            return (piece(self.sleeves, self.sleeve_fill, details=cuff(self.corners, self.sleeve_fill)) +
                    piece(self.panels, self.fill, self.pattern, "".join(self.details)) + "".join(self.after))
        return piece(self.panels + self.sleeves, self.fill, self.pattern, details) + "".join(self.after)


def cardigan():
    fill = c.CREAM
    k = Coat(fill, 548, 18, 30, pattern=c.knit(mix(fill, c.CARAMEL, 0.35), REGION, 12))
    k.details += [c.seam("M 234 532 L 296 532", fill), mirrored(c.seam("M 234 532 L 296 532", fill))]
    k.after += [c.buttons(300, [360, 410, 460, 510], 4.5, c.ROSE)]
    return k.draw()


def denim_jacket():
    fill = c.DENIM
    k = Coat(fill, 492, 12, 20, ease=8)
    stitch = ' stroke-dasharray="5 4"'
    pocket = outline([(262, 350, True), (296, 350, True), (294, 384, True), (264, 384, True)])
    k.details += [stroke("M 250 470 L 300 470", mix(c.GOLD, fill, 0.3), 2, stitch),
                  mirrored(stroke("M 250 470 L 300 470", mix(c.GOLD, fill, 0.3), 2, stitch))]
    collar = outline([(300, 288, True), (270, 292), (262, 318, True), (296, 330, True)])
    k.after += [piece(pocket + mirrored(pocket), fill, details=c.seam("M 262 362 L 296 362", fill), shadow=(-2, -2)),
                piece(collar + mirrored(collar), mix(fill, "#ffffff", 0.15), shadow=(-3, -3)),
                c.button(279, 370, 3.8, c.GOLD), c.button(361, 370, 3.8, c.GOLD)]
    return k.draw()


def blazer():
    fill = c.NAVY
    k = Coat(fill, 566, 8, 34, ease=8)
    flap = outline([(256, 490, True), (292, 490, True), (292, 502, True), (258, 502, True)])
    k.after += [lapels(fill, 430), piece(flap + mirrored(flap), fill, shadow=(-2, -2)),
                c.button(302, 450, 5, c.GOLD), c.button(302, 480, 5, c.GOLD)]
    return k.draw()


def trench_coat():
    fill = c.CARAMEL
    k = Coat(fill, 724, 10, 44, flare=26, ease=10)
    belt_y = 458
    xl = torso_x(belt_y) - 11
    belt = outline([(xl, belt_y, True), (306, belt_y, True), (306, belt_y + 14, True), (xl, belt_y + 14, True)])
    k.details += [c.fold("M 262 520 Q 250 620 236 716", fill), mirrored(c.fold("M 262 520 Q 250 620 236 716", fill))]
    k.after += [lapels(fill, 400, 32), piece(belt + mirrored(belt), mix(fill, c.CHOCOLATE, 0.4), shadow=(-2, -2)),
                c.buttons(288, [372, 420, 500], 4.5, c.CHOCOLATE), c.buttons(352, [372, 420, 500], 4.5, c.CHOCOLATE)]
    return k.draw()


def puffer():
    fill = c.ROSE
    k = Coat(fill, 546, ease=12, puff=5, closed=True)
    rows = "".join(c.seam(f"M 150 {y} L 490 {y}", fill, 2.4) for y in range(356, 546, 38))
    arm_rows = "".join(c.fold(f"M {x - 20} {y} L {x + 20} {y + 6}", fill) for (x, y) in ((236, 396), (222, 456), (208, 510)))
    k.details += [rows, arm_rows, mirrored(arm_rows), stroke("M 320 300 L 320 546", line_of(fill), 2.6)]
    collar = outline([(292, 262, True), (348, 262, True), (354, 300), (320, 308), (286, 300)])
    k.after += [piece(collar, fill, shadow=(-3, -3)), c.button(320, 300, 3.5, c.GREY)]
    return k.draw()


def raincoat():
    fill = c.BUTTER
    k = Coat(fill, 700, flare=18, ease=10, closed=True)
    toggles = "".join(f'<rect x="306" y="{y}" width="28" height="7" rx="3.5" fill="{c.CHOCOLATE}" '
                      f'stroke="{line_of(c.CHOCOLATE)}" stroke-width="2"/>' for y in (350, 410, 470, 530))
    hood = outline([(320, 312), (286, 302), (262, 290), (268, 272), (296, 284), (320, 290), (344, 284), (372, 272),
                    (378, 290), (354, 302)])
    k.details += [stroke("M 320 304 L 320 700", line_of(fill), 2.4)]
    k.after += [piece(hood, mix(fill, "#ffffff", 0.15), shadow=(-3, -4)), toggles]
    return k.draw()


def fur_collar_coat():
    fill = c.FOREST
    k = Coat(fill, 820, 12, 40, flare=30, ease=10)
    fluff = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="11"/>' for x, y in
                    [(300, 292), (286, 298), (274, 308), (290, 316), (304, 330), (310, 348), (296, 304)])
    k.details += [c.fold("M 258 560 Q 244 700 226 816", fill), mirrored(c.fold("M 258 560 Q 244 700 226 816", fill))]
    k.after += [piece(fluff + mirrored(fluff), c.CREAM, shadow=(-3, -3)),
                c.buttons(296, [420, 480, 540], 5.5, c.GOLD)]
    return k.draw()


def bolero():
    fill = c.ROSE
    left = outline([(304, 289, True), (272, 290), (254, 297), (246, 316), (torso_x(352) - 8, 352), (262, 388),
                    (290, 396), (306, 370), (310, 330)])
    sleeves, corners = coat_sleeves(0.45, 8, puff=6)
    return piece(left + mirrored(left) + sleeves, fill, c.dots(c.WHITE, 18, 2.4, REGION), cuff(corners, fill, 6))


def ribbon_bolero(phase=0.0):
    """A short knitted shrug tied at the front with a ribbon whose tails sway."""
    fill = c.LAVENDER
    left = outline([(304, 289, True), (272, 290), (254, 297), (246, 316), (torso_x(352) - 8, 352), (266, 404),
                    (296, 414), (312, 392), (314, 340)])
    sleeves, corners = coat_sleeves(0.9, 8)
    knit = c.knit(mix(fill, c.PLUM, 0.3), REGION, 10)
    return (piece(left + mirrored(left) + sleeves, fill, knit, cuff(corners, fill, 10)) +
            c.bow(320, 396, 0.8, c.ROSE, 12 * math.sin(phase)))


def varsity_jacket():
    fill = c.NAVY
    k = Coat(fill, 538, 16, 18, ease=9, sleeve_fill=c.CREAM)
    rib = c.stripes(c.CREAM, 8, 3, (200, 518, 440, 538))
    k.pattern = rib
    # drawn as a shape, not text, so the picture does not depend on the fonts installed
    letter = piece(c.sharp([(264, 372), (275, 372), (282, 394), (289, 372), (300, 372), (287, 406), (277, 406)]),
                   c.CREAM, shadow=None)
    k.after += [letter, c.buttons(298, [360, 410, 460, 505], 4, c.CREAM)]
    return k.draw()


def check_coat():
    fill = c.RED
    k = Coat(fill, 646, 6, 30, flare=14, ease=10, pattern=c.checks(c.NAVY, 34, 6, REGION, 0.5))
    k.after += [lapels(fill, 360, 30), c.buttons(300, [400, 460, 520], 6, c.CREAM), c.buttons(340, [400, 460, 520], 6, c.CREAM)]
    return k.draw()


def sequin_jacket(phase=0.0):
    fill = c.LILAC
    k = Coat(fill, 520, 14, 24, ease=9, pattern=c.sequins(mix(fill, c.SKY, 0.35), REGION, 11, phase))
    k.after += [lapels(c.PLUM, 410, 24)]
    spots = [(270, 360), (360, 400), (230, 450), (410, 470), (280, 490), (350, 330)]
    return k.draw() + c.sparkle_field(spots, phase, size=10)


# Capes with hands: the skin part.

def hand(cx, cy, angle=0.0, s=1.25):
    """A relaxed fist seen from the front, in the body's skin greys (the game tints it); about the size of
    the body's own hands."""
    pts = [(-12, -7), (-4, -12), (7, -12), (13, -4), (12, 7), (4, 12), (-8, 11), (-13, 3)]
    fist = smooth_closed([(cx + x * s, cy + y * s) for x, y in pts])
    thumb = smooth_closed([(cx - 6 * s, cy - 9 * s), (cx + 4 * s, cy - 13 * s), (cx + 8 * s, cy - 6 * s),
                           (cx - 2 * s, cy - 3 * s)])
    shapes = f'<path d="{fist}"/><path d="{thumb}"/>'
    creases = "".join(stroke(f"M {cx + dx * s:.1f} {cy + 2 * s:.1f} L {cx + dx * s:.1f} {cy + 9 * s:.1f}", body.SKIN_LINE, 1.8)
                      for dx in (-4, 2, 8))
    return f'<g transform="rotate({angle:.1f} {cx} {cy})">{silhouette(shapes, body.SKIN, body.SKIN_LINE)}{creases}</g>', \
        f'<path transform="rotate({angle:.1f} {cx} {cy})" d="{fist}"/><path transform="rotate({angle:.1f} {cx} {cy})" d="{thumb}"/>'


def with_holes(svg, holes):
    """The line layer with the hands' silhouettes (and their outline) cut out, so the base shows there."""
    k = c.key()
    return (f'<mask id="{k}" maskUnits="userSpaceOnUse" x="0" y="0" width="{BOARD_W}" height="{BOARD_H}">'
            f'<rect width="{BOARD_W}" height="{BOARD_H}" fill="#fff"/>'
            f'<g fill="#000" stroke="#000" stroke-width="7" stroke-linejoin="round">{holes}</g></mask>'
            f'<g mask="url(#{k})">{svg}</g>')


def cape_points(hem, side_x=166, front_x=300, slit_y=424, hem_front=276):
    """Left half of a cape that falls over the arm to hide the doll's own hand; the fronts meet at the
    hands and part below them."""
    return [(316, 300, True), (296, 289), (268, 290), (240, 306), (212, 360), (190, 430), (176, 500),
            (side_x, 570), (side_x + 2, hem - 16), (side_x + 10, hem, True), (230, hem + 10), (hem_front, hem + 6, True),
            (front_x - 4, slit_y + 40), (front_x + 6, slit_y, True), (314, 360)]


def skin_coat(cape, hands, after=""):
    base = "".join(h[0] for h in hands)
    holes = "".join(h[1] for h in hands)
    return {"": base, "C": with_holes(cape + after, holes)}


def hands_at_front(y=424):
    return [hand(301, y, 10), hand(339, y, -10)]


def cape(phase=None, fill=c.ROSE, hem=664, trim=c.WHITE):
    left = outline(cape_points(hem))
    folds = (c.fold("M 236 360 Q 214 480 206 650", fill) + c.fold("M 276 470 Q 262 560 256 660", fill))
    cloth = piece(left + mirrored(left), fill, c.dots(mix(fill, "#ffffff", 0.45), 22, 2.4, REGION), folds + mirrored(folds))
    collar = outline([(292, 288, True), (348, 288, True), (352, 304), (320, 314), (288, 304)])
    sway = 0.0 if phase is None else 10 * math.sin(phase)
    trims = piece(collar, trim, shadow=(-2, -3)) + c.bow(320, 316, 0.75, c.BERRY, sway)
    return skin_coat(cloth, hands_at_front(), trims)


def poncho():
    fill = c.PEACH
    pts = [(320, 300), (296, 290, True), (264, 292), (222, 330), (184, 420), (164, 520), (160, 604, True),
           (240, 630), (320, 662, True)]
    shape = outline(symmetric(pts))
    stripes = c.stripes(c.CORAL, 40, 10, (140, 300, 500, 680)) + c.stripes(c.BUTTER, 40, 4, (140, 316, 500, 680))
    fringe = "".join(stroke(f"M {x:.1f} {_poncho_hem(x):.1f} L {x:.1f} {_poncho_hem(x) + 14:.1f}", line_of(fill), 2.4)
                     for x in range(168, 474, 9))
    neck = outline([(296, 286, True), (344, 286, True), (350, 304), (320, 312), (290, 304)])
    cloth = fringe + piece(shape, fill, stripes) + piece(neck, c.CORAL, shadow=(-2, -3))
    return skin_coat(cloth, [hand(276, 646, 0), hand(364, 646, 0)])


def _poncho_hem(x):
    u = abs(x - 320) / 160
    return 662 - 58 * u + 4


def hooded_cloak():
    fill = c.BERRY
    left = outline(cape_points(842, side_x=164, slit_y=410, hem_front=266))
    folds = c.fold("M 226 380 Q 206 600 198 830", fill) + c.fold("M 270 480 Q 256 680 250 836", fill)
    cloth = piece(left + mirrored(left), fill, details=folds + mirrored(folds))
    hood = outline([(320, 318), (286, 304), (258, 290), (262, 266), (292, 282), (320, 288), (348, 282), (378, 266),
                    (382, 290), (354, 304)])
    clasp = f'<circle cx="320" cy="318" r="7" fill="{c.GOLD}" stroke="{line_of(c.GOLD)}" stroke-width="2.4"/>'
    return skin_coat(cloth, hands_at_front(410), piece(hood, mix(fill, "#000000", 0.12), shadow=(-3, -4)) + clasp)


STILL = [
    ("K0000O", cardigan), ("K0010O", denim_jacket), ("K0020O", blazer), ("K0030O", trench_coat),
    ("K0040O", puffer), ("K0050O", raincoat), ("K0060O", fur_collar_coat), ("K0070O", bolero),
    ("K0080O", varsity_jacket), ("K0090O", check_coat),
    ("K0110H", lambda: cape()), ("K0120H", poncho), ("K0130S", hooded_cloak),
]
ANIMATED = [
    ("K0101O", sequin_jacket, 4, 8),
    ("K0141H", lambda p: cape(p, c.SKY, 616, c.WHITE), 6, 8),
    ("K0151O", ribbon_bolero, 6, 8),
]

"""More socks and tights (L) and shoes (M): sport, school, party and winter wear, shoes after traditional
dress and a few from stories. They keep legwear.py's rules: socks hug leg and foot, shoes sit a little
wider than socks."""

import cloth as c
import prints as p
from cloth import mirrored, outline, piece
from legwear import REGION, leg_tube, pair, shoe_shape, sock_shape, socks, sole, tights, toe_shine, top_band
from svg import line_of, mix, shade, stroke

PUMPKIN, HOLLY, TEAL, BURGUNDY, KHAKI = "#f2994a", "#3f8f4e", "#4fa9a6", "#8c2f45", "#b9ae7e"

ANKLE, CREW, MID, KNEE, OVER = 848, 796, 750, 684, 632


def toe_and_heel(colour):
    return (f'<ellipse cx="290" cy="922" rx="22" ry="12" fill="{colour}"/>'
            f'<ellipse cx="302" cy="880" rx="9" ry="12" fill="{colour}"/>')


def turned_cuff(top, fill, height=18):
    shape, _, _ = leg_tube(top, 4.5, top + height)
    return piece(shape, fill, shadow=(-2, -2))


def pompom(x, y, colour):
    return f'<circle cx="{x}" cy="{y}" r="8" fill="{colour}" stroke="{line_of(colour)}" stroke-width="2.4"/>'


# Socks and tights.

def sport_socks():
    return socks(c.WHITE, MID, c.stripes(c.RED, 8, 4, (240, 762, 400, 782)))


def toe_heel_socks():
    return socks(c.GREY, CREW, toe_and_heel(c.RED))


def striped_over_knee():
    return socks(c.CHARCOAL, OVER, c.stripes(c.LAVENDER, 28, 12, REGION))


def heart_knee_socks():
    return socks(c.WHITE, KNEE, c.hearts(c.RED, 26, 0.7, REGION))


def pompom_ankle():
    out = socks(c.ROSE, ANKLE, band=True)
    return out + pompom(300, 852, c.WHITE) + pompom(340, 852, c.WHITE)


def cuffed_socks():
    shape, a, b = sock_shape(CREW)
    left = piece(shape, c.BUTTER, c.dots(c.CORAL, 12, 2, REGION)) + turned_cuff(CREW - 6, c.BUTTER)
    return left + c.flip(left)


def fishnet_tights():
    fill = mix(c.CHARCOAL, c.ROSE, 0.2)
    net = p.diagonals(c.CHARCOAL, 12, 1.6, REGION) + \
        "".join(f'<path d="M {x} 560 L {x - 380} 940" stroke="{c.CHARCOAL}" stroke-width="1.6"/>' for x in range(240, 800, 12))
    return tights(mix(fill, "#ffffff", 0.6), net, opacity=0.85)


def cable_tights():
    fill = c.CREAM
    cables = "".join(f'<path d="M {x} 590 ' + " ".join(f"Q {x + 6} {y + 8} {x} {y + 16} Q {x - 6} {y + 24} {x} {y + 32}" for y in range(590, 930, 32)) + f'" stroke="{shade(fill)}" stroke-width="2.4" fill="none"/>'
                     for x in (284, 300, 340, 356))
    return tights(fill, cables)


def dotted_tights():
    return tights(c.NAVY, c.dots(c.WHITE, 16, 2.6, REGION))


def striped_tights():
    return tights(c.RED, c.stripes(c.WHITE, 22, 9, REGION))


def floral_tights():
    return tights(c.MINT, c.florals(c.WHITE, c.BUTTER, 24, 6, REGION))


def star_tights():
    return tights(c.PLUM, c.stars(c.GOLD, 28, 6, REGION))


def footless_tights():
    """Footless tights ending above the ankle, with a scalloped edge."""
    fill = c.BERRY
    top = 589
    shape, left, _ = leg_tube(top, 2.0, 862)
    a = left[0]
    seat = outline([(a[0] + 6, top, True), (640 - a[0] - 6, top, True), (336, 640), (320, 648), (304, 640)])
    seat += outline([(311, top, True), (320, 552, True), (329, top, True)])
    return piece(shape + mirrored(shape) + seat, fill, c.hearts(mix(fill, c.ROSE, 0.5), 24, 0.5, REGION)) + \
        c.frill([(270, 862), (306, 866)], fill, 5, 6) + mirrored(c.frill([(270, 862), (306, 866)], fill, 5, 6))


def snowflake_socks():
    return socks(c.RED, KNEE, p.snowflakes(c.WHITE, 24, 6, REGION) + c.stripes(c.WHITE, 8, 3, (240, 692, 400, 708)))


def pumpkin_socks():
    return socks(PUMPKIN, MID, c.stripes(c.CHARCOAL, 20, 8, REGION))


def lace_top_stockings():
    fill = c.WHITE
    shape, a, b = sock_shape(OVER)
    lace = c.frill([(a[0] - 2, a[1]), (b[0] + 2, b[1])], c.WHITE, 6, 6)
    left = piece(shape, fill, p.diagonals(mix(fill, c.LAVENDER, 0.6), 10, 1.4, REGION)) + lace + c.bow(288, 640, 0.45, c.SKY, tails=False)
    return left + c.flip(left)


def split_toe_socks():
    """White socks with a split toe, worn with sandals of traditional dress."""
    shape, a, b = sock_shape(MID, 3)
    split = stroke("M 282 910 L 284 932", line_of(c.WHITE), 2.6)
    left = piece(shape, c.WHITE, details=split + top_band(a, b, c.WHITE))
    return left + c.flip(left)


def rainbow_knee_socks():
    colours = [c.RED, PUMPKIN, c.BUTTER, c.MINT, c.SKY, c.PLUM]
    return socks(c.WHITE, KNEE, p.bands(colours, KNEE, 18, REGION))


def argyle_knee():
    fill = c.NAVY
    diamonds = "".join(f'<path d="M 292 {y - 20} L 306 {y} L 292 {y + 20} L 278 {y} Z" fill="{c.RED}"/>'
                       for y in range(716, 880, 40))
    return socks(fill, KNEE, diamonds + p.diagonals(c.WHITE, 28, 1.4, REGION))


def ribbed_crew():
    return socks(c.SAGE, CREW, c.stripes(mix(c.SAGE, HOLLY, 0.4), 6, 2.4, REGION, vertical=True))


def scale_stockings():
    fill = TEAL
    return socks(fill, OVER, p.scales(mix(fill, c.SKY, 0.6), 16, REGION)) + \
        c.sparkle_field([(290, 700), (350, 760)], 0.0, size=7)


def chevron_mid():
    return socks(c.BUTTER, MID, p.chevrons(c.CORAL, 16, 3.4, REGION))


def check_knee():
    return socks(c.CREAM, KNEE, p.tartan(c.RED, c.NAVY, 20, REGION))


def ruffle_crew():
    shape, a, b = sock_shape(CREW)
    left = piece(shape, c.LAVENDER) + c.frill([(a[0] - 3, a[1]), (b[0] + 3, b[1])], c.LILAC, 7, 6) + \
        c.frill([(a[0] - 3, a[1] + 16), (b[0] + 3, b[1] + 16)], c.WHITE, 6, 6)
    return left + c.flip(left)


def bat_socks():
    fill = c.PLUM
    bats = "".join(f'<path d="M {x - 9} {y} Q {x - 4} {y - 6} {x} {y - 1} Q {x + 4} {y - 6} {x + 9} {y} Q {x} {y + 2} {x - 9} {y} Z"/>'
                   for y in range(700, 880, 30) for x in (280, 300))
    return socks(fill, KNEE, f'<g fill="{c.CHARCOAL}">{bats}</g>' + c.stripes(PUMPKIN, 8, 3, (240, 692, 400, 708)))


def leaf_leg_wraps():
    """Leaf wraps spiralling up the leg over green stockings, for a forest spirit."""
    fill = mix(HOLLY, c.SAGE, 0.5)
    shape, _, _ = sock_shape(OVER)
    wraps = "".join(f'<ellipse cx="{290 + (i % 2) * 12}" cy="{650 + i * 30}" rx="16" ry="7" '
                    f'transform="rotate({20 if i % 2 else -20} {290 + (i % 2) * 12} {650 + i * 30})"/>' for i in range(9))
    left = piece(shape, fill, f'<g fill="{HOLLY}">{wraps}</g>')
    return left + c.flip(left)


def sheer_dot_socks():
    shape, a, b = sock_shape(MID)
    left = f'<g opacity="0.75">{piece(shape, c.GREY, c.dots(c.CHARCOAL, 10, 1.8, REGION))}</g>' + \
        c.frill([(a[0] - 2, a[1]), (b[0] + 2, b[1])], c.CHARCOAL, 4.5, 5)
    return left + c.flip(left)


def bunny_ankle_socks():
    out = socks(c.WHITE, ANKLE, c.dots(c.ROSE, 12, 1.6, REGION))
    ears = (f'<ellipse cx="282" cy="840" rx="4" ry="11" fill="{c.WHITE}" stroke="{line_of(c.WHITE)}" stroke-width="2.4"/>'
            f'<ellipse cx="294" cy="838" rx="4" ry="11" fill="{c.WHITE}" stroke="{line_of(c.WHITE)}" stroke-width="2.4"/>')
    return out + ears + mirrored(ears)


SOCKS = [
    ("L0120", sport_socks), ("L0130", toe_heel_socks), ("L0140", striped_over_knee), ("L0150", heart_knee_socks),
    ("L0160", pompom_ankle), ("L0170", cuffed_socks), ("L0180", fishnet_tights), ("L0190", cable_tights),
    ("L0200", dotted_tights), ("L0210", striped_tights), ("L0220", floral_tights), ("L0230", star_tights),
    ("L0240", footless_tights), ("L0250", snowflake_socks), ("L0260", pumpkin_socks), ("L0270", lace_top_stockings),
    ("L0280", split_toe_socks), ("L0290", rainbow_knee_socks), ("L0300", argyle_knee), ("L0310", ribbed_crew),
    ("L0320", scale_stockings), ("L0330", chevron_mid), ("L0340", check_knee), ("L0350", ruffle_crew),
    ("L0360", bat_socks), ("L0370", leaf_leg_wraps), ("L0380", sheer_dot_socks), ("L0390", bunny_ankle_socks),
]


# Shoes.

def boot(fill, top, pattern="", details="", grow=6.0, extra=5.0):
    shaft, left, right = leg_tube(top, extra, 900)
    return piece(shaft + shoe_shape(880, grow), fill, pattern, toe_shine() + details), left, right


def laces(ys, colour, x0=282, x1=302):
    return "".join(stroke(f"M {x0} {y} L {x1} {y + 6}", colour, 2.4) + stroke(f"M {x1} {y} L {x0} {y + 6}", colour, 2.4)
                   for y in ys)


def cowboy_boots():
    fill = c.CARAMEL
    body, _, _ = boot(fill, 760, details=stroke("M 280 780 Q 292 800 284 830 Q 296 846 290 870", c.CREAM, 2.4))
    return pair(sole(c.CHOCOLATE, 9) + body + piece('<path d="M 300 922 L 312 922 L 310 936 L 302 936 Z"/>', c.CHOCOLATE, shadow=None))


def saddle_shoes():
    fill = c.WHITE
    saddle = outline([(270, 884, True), (312, 884, True), (314, 906, True), (268, 906, True)])
    body = piece(shoe_shape(884), fill, details=toe_shine())
    return pair(sole(c.CHARCOAL, 7) + body + piece(saddle, c.NAVY, shadow=None) + laces((888,), c.WHITE))


def brogues():
    fill = c.CARAMEL
    holes = "".join(f'<circle cx="{x}" cy="{906 - abs(x - 290) * 0.2:.1f}" r="1.4" fill="{c.CHOCOLATE}"/>' for x in range(270, 312, 5))
    body = piece(shoe_shape(884), fill, details=toe_shine() + holes)
    return pair(sole(c.CHOCOLATE, 7) + body + laces((888,), c.CHOCOLATE))


def check_slip_ons():
    fill = c.WHITE
    body = piece(shoe_shape(888), fill, p.tartan(c.CHARCOAL, c.CHARCOAL, 8, (250, 880, 330, 935)), toe_shine())
    return pair(sole(c.WHITE, 9) + body)


def clogs():
    fill = c.BUTTER
    body = piece(shoe_shape(880, 8), fill, c.florals(c.RED, c.WHITE, 16, 4, (250, 880, 330, 935)), toe_shine())
    return pair(sole(c.CARAMEL, 16, 918) + body)


def wooden_sandals():
    """Raised wooden sandals on two teeth with a thong strap, worn with split-toe socks."""
    wood = c.CARAMEL
    base = outline([(262, 916, True), (316, 916, True), (316, 926, True), (262, 926, True)])
    teeth = outline([(268, 926, True), (280, 926, True), (280, 940, True), (268, 940, True)]) + \
        outline([(298, 926, True), (310, 926, True), (310, 940, True), (298, 940, True)])
    strap = stroke("M 270 908 Q 282 888 286 904", c.RED, 4) + stroke("M 306 908 Q 292 888 286 904", c.RED, 4)
    return pair(piece(teeth, shade(wood), shadow=None) + piece(base, wood, shadow=None) + strap)


def espadrilles():
    fill = c.NAVY
    rope = c.stripes(mix(c.CARAMEL, "#ffffff", 0.3), 4, 1.6, (250, 920, 330, 940), vertical=True)
    body = piece(shoe_shape(890), fill, c.stripes(c.WHITE, 8, 3, (250, 880, 330, 935)), toe_shine())
    return pair(piece(outline([(263, 920, True), (315, 920, True), (315, 930), (302, 934), (277, 934), (263, 930)]),
                      c.CARAMEL, rope, shadow=None) + body)


def flip_flops():
    fill = TEAL
    strap = stroke("M 272 908 Q 284 894 290 902", fill, 4.5) + stroke("M 308 908 Q 296 894 290 902", fill, 4.5)
    return pair(sole(c.BUTTER, 6) + strap + f'<circle cx="290" cy="903" r="4" fill="{c.ROSE}"/>')


def mules():
    fill = c.ROSE
    body = piece(shoe_shape(900, 6), fill, c.dots(c.WHITE, 8, 1.4, (250, 880, 330, 935)), toe_shine())
    return pair(sole(c.BERRY, 12, 918) + body + c.frill([(268, 900), (312, 900)], c.WHITE, 5, 6))


def moccasins():
    fill = c.CARAMEL
    beads = "".join(f'<circle cx="{x}" cy="898" r="2.2" fill="{(c.RED, c.SKY, c.WHITE)[i % 3]}"/>' for i, x in enumerate(range(274, 310, 6)))
    body = piece(shoe_shape(878, 6), fill, details=toe_shine() + beads + c.seam("M 270 888 Q 290 880 312 888", fill))
    fringe = "".join(stroke(f"M {x} 878 L {x} 892", c.CHOCOLATE, 2) for x in range(268, 290, 5))
    return pair(sole(c.CHOCOLATE, 5) + body + fringe)


def football_boots():
    fill = c.CHARCOAL
    studs = "".join(f'<rect x="{x}" y="928" width="6" height="7" fill="{c.GREY}"/>' for x in (268, 284, 300))
    body = piece(shoe_shape(872), fill, details=toe_shine() + stroke("M 268 900 Q 290 890 312 900", c.GOLD, 4))
    return pair(studs + sole(c.GOLD, 7) + body + laces((876, 888), c.WHITE))


def pointe_shoes():
    fill = mix(c.ROSE, "#ffffff", 0.3)
    ribbons = stroke("M 276 880 L 308 830", c.ROSE, 4) + stroke("M 306 880 L 274 824", c.ROSE, 4) + \
        stroke("M 278 826 L 306 790", c.ROSE, 4)
    return pair(sole(shade(fill), 4) + piece(shoe_shape(896), fill, details=toe_shine()) + ribbons)


def hiking_boots():
    fill = KHAKI
    body, _, _ = boot(fill, 836, details=stroke("M 268 900 L 314 900", c.CHOCOLATE, 5))
    hooks = "".join(c.button(x, y, 2.4, c.GOLD) for y in (846, 862, 878) for x in (282, 304))
    return pair(sole(c.CHOCOLATE, 12) + body + laces((846, 862, 878), c.RED) + hooks)


def sheepskin_boots():
    fill = "#d9c2a0"
    body, left, right = boot(fill, 800, extra=7, grow=8)
    (ax, ay), (bx, by) = left[0], right[0]
    fur = outline([(ax - 2, ay - 4, True), (bx + 2, by - 4, True), (bx + 2, by + 12, True), (ax - 2, ay + 12, True)])
    return pair(sole(c.CHOCOLATE, 9) + body + piece(fur, c.CREAM, shadow=None))


def combat_boots():
    fill = c.CHARCOAL
    body, _, _ = boot(fill, 804)
    return pair(sole(c.CHARCOAL, 14) + body + laces(range(812, 880, 14), c.GREY) + stroke("M 266 922 L 316 922", c.GREY, 2))


def chelsea_boots():
    fill = "#c9a06a"
    panel = f'<path d="M 268 830 L 280 830 L 282 880 L 270 884 Z" fill="{c.CHARCOAL}"/>'
    body, _, _ = boot(fill, 824, pattern=panel)
    tab = outline([(296, 818, True), (306, 818, True), (306, 832, True), (296, 832, True)])
    return pair(sole(c.CHARCOAL, 9) + body + piece(tab, c.CHARCOAL, shadow=None))


def gladiator_sandals():
    fill = c.GOLD
    straps = "".join(outline([(270, y, True), (312, y, True), (312, y + 5, True), (270, y + 5, True)]) for y in range(780, 910, 22))
    spine = outline([(287, 776, True), (295, 776, True), (295, 910, True), (287, 910, True)])
    return pair(sole(c.CARAMEL, 7) + piece(straps + spine, fill, shadow=None))


def fairy_slippers():
    """Slippers with a curled pointed toe and a bell, for an elf."""
    fill = HOLLY
    curl = outline([(262, 912), (244, 904), (238, 890, True), (250, 900), (266, 900)])
    body = piece(shoe_shape(888) + curl, fill, p.leaves(mix(fill, c.SAGE, 0.5), 12, 4, (230, 880, 330, 935)), toe_shine())
    return pair(sole(shade(fill), 5) + body + c.button(240, 890, 4, c.GOLD))


def jelly_sandals():
    fill = mix(c.SKY, "#ffffff", 0.2)
    grid = "".join(outline([(268 + i * 10, 890, True), (274 + i * 10, 890, True), (274 + i * 10, 918, True), (268 + i * 10, 918, True)])
                   for i in range(5))
    cross = outline([(266, 904, True), (314, 904, True), (314, 910, True), (266, 910, True)])
    return pair(sole(fill, 7) + f'<g opacity="0.85">{piece(grid + cross, fill, shadow=None)}</g>')


def t_bar_shoes():
    fill = c.RED
    body = piece(shoe_shape(892), fill, details=toe_shine())
    bar = outline([(287, 876, True), (295, 876, True), (295, 898, True), (287, 898, True)]) + \
        outline([(271, 874, True), (311, 874, True), (311, 881, True), (271, 881, True)])
    return pair(sole(c.BERRY, 6) + body + piece(bar, fill, shadow=None) + c.button(306, 878, 3, c.GOLD))


def monk_straps():
    fill = c.CHARCOAL
    body = piece(shoe_shape(882), fill, details=toe_shine())
    straps = outline([(270, 888, True), (312, 884, True), (312, 891, True), (270, 895, True)])
    return pair(sole(c.CHARCOAL, 7) + body + piece(straps, mix(fill, "#000000", 0.2), shadow=None) +
                f'<rect x="300" y="884" width="7" height="8" fill="none" stroke="{c.GREY}" stroke-width="2"/>')


def knit_slippers():
    fill = c.LAVENDER
    body = piece(shoe_shape(880, 9), fill, c.knit(mix(fill, c.PLUM, 0.4), (240, 870, 340, 935), 6), toe_shine())
    return pair(sole(c.PLUM, 5) + body + pompom(290, 878, c.WHITE))


def garden_clogs():
    fill = c.MINT
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="2.4" fill="{shade(fill)}"/>' for x in (276, 288, 300) for y in (900, 912))
    body = piece(shoe_shape(882, 9), fill, details=holes + toe_shine())
    strap = stroke("M 264 900 Q 262 880 280 876", fill, 5)
    return pair(sole(mix(fill, HOLLY, 0.3), 8) + body + strap)


def winter_pom_boots():
    fill = c.RED
    body, _, _ = boot(fill, 792, p.snowflakes(c.WHITE, 18, 4, REGION), grow=7, extra=6)
    return pair(sole(c.CHARCOAL, 10) + body + pompom(282, 798, c.WHITE) + pompom(302, 802, c.WHITE))


def wedge_sandals():
    fill = c.CORAL
    wedge = outline([(263, 906, True), (315, 916, True), (315, 934, True), (263, 934, True)])
    straps = outline([(268, 890, True), (312, 894, True), (312, 902, True), (268, 898, True)]) + \
        outline([(274, 866, True), (308, 866, True), (308, 873, True), (274, 873, True)])
    return pair(piece(wedge, c.CARAMEL, c.stripes(c.CREAM, 6, 2, (250, 900, 330, 940)), shadow=None) +
                piece(straps, fill, shadow=None) + c.bow(292, 892, 0.35, c.WHITE, tails=False))


SHOES = [
    ("M0150", cowboy_boots), ("M0160", saddle_shoes), ("M0170", brogues), ("M0180", check_slip_ons), ("M0190", clogs),
    ("M0200", wooden_sandals), ("M0210", espadrilles), ("M0220", flip_flops), ("M0230", mules), ("M0240", moccasins),
    ("M0250", football_boots), ("M0260", pointe_shoes), ("M0270", hiking_boots), ("M0280", sheepskin_boots),
    ("M0290", combat_boots), ("M0300", chelsea_boots), ("M0310", gladiator_sandals), ("M0320", fairy_slippers),
    ("M0330", jelly_sandals), ("M0340", t_bar_shoes), ("M0350", monk_straps), ("M0360", knit_slippers),
    ("M0370", garden_clogs), ("M0380", winter_pom_boots),
    ("M0390", wedge_sandals),
]

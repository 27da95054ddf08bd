"""Misc. decorations (S): stickers in front of the doll, drawn on the doll's board at a default spot
around her (head about y 80 to 270, arms at x 190 and 450, feet on y 920)."""

import math

from kit import (BERRY, BUTTER, FOREST, LAVENDER, MINT, PEACH, ROSE, SKY, WHITE, circle, cloud, document,
                 ellipse, flower, heart, highlight, light, line_of, mix, outlined, path, rotate, rrect,
                 scale_about, shade, sparkle, star, stroke)

W, H = 640, 960


def board(*parts):
    return document(W, H, *parts)


def big_star(cx, cy, r, fill=BUTTER):
    d = star(cx, cy, r)
    return (outlined(path(d), fill) + path(star(cx + r * 0.06, cy + r * 0.1, r * 0.62), f' fill="{shade(fill)}" opacity="0.35"')
            + path(star(cx, cy, r), f' fill="none"') + highlight(f"M {cx - r * 0.42} {cy - r * 0.05} L {cx - r * 0.18} {cy - r * 0.32}"))


def heart_sticker(cx, cy, s, fill=ROSE):
    return (outlined(path(heart(cx, cy, s)), fill)
            + path(heart(cx + s * 0.12, cy + s * 0.16, s * 0.7), f' fill="{shade(fill)}" opacity="0.3"')
            + highlight(f"M {cx - s * 0.72} {cy - s * 0.25} Q {cx - s * 0.62} {cy - s * 0.6} {cx - s * 0.3} {cy - s * 0.62}"))


def flower_sticker(cx, cy, r, fill=PEACH, centre=BUTTER, petals=5):
    return (outlined(flower(cx, cy, r, petals), fill) + outlined(circle(cx, cy, r * 0.3), centre)
            + circle(cx - r * 0.1, cy - r * 0.1, r * 0.09, f' fill="{WHITE}" opacity="0.8"'))


def rainbow(cx, cy, r):
    bands = [ROSE, PEACH, BUTTER, MINT, SKY, LAVENDER]
    width = r * 0.12
    arcs = ""
    for i, colour in enumerate(bands):
        rr = r - i * width
        arcs += stroke(f"M {cx - rr} {cy} A {rr} {rr} 0 0 1 {cx + rr} {cy}", colour, width + 0.6, cap="butt")
    outer = f"M {cx - r - width / 2} {cy} A {r + width / 2} {r + width / 2} 0 0 1 {cx + r + width / 2} {cy}"
    inner_r = r - 5.5 * width
    rim = (stroke(outer, line_of(LAVENDER), 7, cap="butt")
           + stroke(f"M {cx - inner_r} {cy} A {inner_r} {inner_r} 0 0 1 {cx + inner_r} {cy}", line_of(LAVENDER), 7, cap="butt"))
    clouds = outlined(cloud(cx - r * 0.95, cy + r * 0.02, r * 0.75, r * 0.5) + cloud(cx + r * 0.95, cy + r * 0.02, r * 0.75, r * 0.5),
                      WHITE, line_of(SKY))
    return rim + arcs + clouds


def cloud_sticker(cx, cy, w, h):
    return (outlined(cloud(cx, cy, w, h), WHITE, line_of(SKY))
            + path(f"M {cx - w * 0.38} {cy + h * 0.34} L {cx + w * 0.4} {cy + h * 0.34}", f' stroke="{light(SKY)}" stroke-width="8" stroke-linecap="round"')
            + circle(cx - w * 0.12, cy + h * 0.05, 5, f' fill="{line_of(SKY)}"') + circle(cx + w * 0.12, cy + h * 0.05, 5, f' fill="{line_of(SKY)}"')
            + stroke(f"M {cx - 10} {cy + h * 0.17} Q {cx} {cy + h * 0.26} {cx + 10} {cy + h * 0.17}", line_of(SKY), 4)
            + ellipse(cx - w * 0.22, cy + h * 0.16, 9, 5, f' fill="{ROSE}" opacity="0.7"')
            + ellipse(cx + w * 0.22, cy + h * 0.16, 9, 5, f' fill="{ROSE}" opacity="0.7"'))


def moon(cx, cy, r):
    top, bottom = f"{cx + r * 0.35:.1f} {cy - r * 0.94:.1f}", f"{cx + r * 0.35:.1f} {cy + r * 0.94:.1f}"
    d = f"M {top} A {r} {r} 0 1 0 {bottom} A {r * 1.05:.1f} {r * 1.05:.1f} 0 0 1 {top} Z"
    return (outlined(path(d), BUTTER) + circle(cx - r * 0.45, cy + r * 0.2, r * 0.1, f' fill="{shade(BUTTER)}" opacity="0.5"')
            + circle(cx - r * 0.3, cy - r * 0.45, r * 0.07, f' fill="{shade(BUTTER)}" opacity="0.5"')
            + outlined(path(star(cx + r * 0.75, cy - r * 0.2, r * 0.28)), LAVENDER)
            + outlined(path(sparkle(cx + r * 0.55, cy + r * 0.7, r * 0.2)), WHITE, line_of(LAVENDER)))


def butterfly(cx, cy, s, fill=MINT, spot=BUTTER, open_=1.0):
    """Open wings at open_ = 1, folded towards the body as it falls."""
    def wings():
        upper = f"M {cx} {cy - s * 0.1} C {cx + s * 0.4} {cy - s * 1.1} {cx + s * 1.25} {cy - s * 0.9} {cx + s * 1.05} {cy - s * 0.15} C {cx + s * 0.95} {cy + s * 0.1} {cx + s * 0.4} {cy + s * 0.1} {cx} {cy} Z"
        lower = f"M {cx} {cy} C {cx + s * 0.5} {cy + s * 0.05} {cx + s * 0.95} {cy + s * 0.35} {cx + s * 0.7} {cy + s * 0.75} C {cx + s * 0.5} {cy + s * 0.95} {cx + s * 0.15} {cy + s * 0.6} {cx} {cy + s * 0.1} Z"
        return path(upper) + path(lower)
    right = scale_about(open_, 1, cx, cy, outlined(wings(), fill)
                        + circle(cx + s * 0.68, cy - s * 0.45, s * 0.16, f' fill="{spot}"')
                        + circle(cx + s * 0.5, cy + s * 0.45, s * 0.11, f' fill="{light(fill)}"'))
    left = f'<g transform="translate({2 * cx} 0) scale(-1 1)">{right}</g>'
    body = outlined(ellipse(cx, cy + s * 0.12, s * 0.1, s * 0.5), mix(BERRY, LAVENDER, 0.4))
    antennae = (stroke(f"M {cx - 3} {cy - s * 0.3} Q {cx - s * 0.15} {cy - s * 0.7} {cx - s * 0.3} {cy - s * 0.75}", line_of(fill), 4)
                + stroke(f"M {cx + 3} {cy - s * 0.3} Q {cx + s * 0.15} {cy - s * 0.7} {cx + s * 0.3} {cy - s * 0.75}", line_of(fill), 4)
                + circle(cx - s * 0.3, cy - s * 0.75, 5, f' fill="{line_of(fill)}"') + circle(cx + s * 0.3, cy - s * 0.75, 5, f' fill="{line_of(fill)}"'))
    return left + right + antennae + body


def balloons(cx, cy, s):
    out = ""
    strings = ""
    for dx, dy, colour in ((-s * 0.55, s * 0.15, SKY), (s * 0.55, s * 0.2, BUTTER), (0, -s * 0.2, ROSE)):
        bx, by = cx + dx, cy + dy
        strings += stroke(f"M {bx} {by + s * 0.55} Q {bx + dx * 0.1 + 8} {by + s * 1.1} {cx} {cy + s * 1.7}", line_of(LAVENDER), 3)
        out += (outlined(ellipse(bx, by, s * 0.42, s * 0.52) + path(f"M {bx - 8} {by + s * 0.6} L {bx + 8} {by + s * 0.6} L {bx} {by + s * 0.5} Z"), colour)
                + highlight(f"M {bx - s * 0.22} {by - s * 0.2} Q {bx - s * 0.2} {by - s * 0.38} {bx - s * 0.05} {by - s * 0.4}"))
    return strings + out


def music_notes(cx, cy, s):
    d1 = (f"M {cx - s * 0.5} {cy + s * 0.5} m -{s * 0.22} 0 a {s * 0.22} {s * 0.17} -20 1 0 {s * 0.44} 0 a {s * 0.22} {s * 0.17} -20 1 0 -{s * 0.44} 0 Z")
    notes = (path(d1) + rrect(cx - s * 0.32, cy - s * 0.5, s * 0.08, s * 1.02, 3)
             + path(f"M {cx + s * 0.28} {cy + s * 0.32} m -{s * 0.22} 0 a {s * 0.22} {s * 0.17} -20 1 0 {s * 0.44} 0 a {s * 0.22} {s * 0.17} -20 1 0 -{s * 0.44} 0 Z")
             + rrect(cx + s * 0.46, cy - s * 0.68, s * 0.08, s * 1.02, 3)
             + path(f"M {cx - s * 0.32} {cy - s * 0.5} L {cx + s * 0.54} {cy - s * 0.68} L {cx + s * 0.54} {cy - s * 0.45} L {cx - s * 0.32} {cy - s * 0.27} Z"))
    return outlined(notes, LAVENDER) + outlined(path(sparkle(cx + s * 0.85, cy + s * 0.55, s * 0.22)), BUTTER)


def bow(cx, cy, s, fill=ROSE):
    loops = (path(f"M {cx} {cy} C {cx - s * 0.5} {cy - s * 0.75} {cx - s * 1.15} {cy - s * 0.5} {cx - s * 1.0} {cy + s * 0.05} C {cx - s * 0.9} {cy + s * 0.5} {cx - s * 0.4} {cy + s * 0.35} {cx} {cy} Z")
             + path(f"M {cx} {cy} C {cx + s * 0.5} {cy - s * 0.75} {cx + s * 1.15} {cy - s * 0.5} {cx + s * 1.0} {cy + s * 0.05} C {cx + s * 0.9} {cy + s * 0.5} {cx + s * 0.4} {cy + s * 0.35} {cx} {cy} Z"))
    tails = (path(f"M {cx - 6} {cy + 6} L {cx - s * 0.55} {cy + s * 0.95} L {cx - s * 0.3} {cy + s * 0.85} L {cx - s * 0.2} {cy + s * 1.05} L {cx + 4} {cy + 10} Z")
             + path(f"M {cx + 6} {cy + 6} L {cx + s * 0.55} {cy + s * 0.95} L {cx + s * 0.3} {cy + s * 0.85} L {cx + s * 0.2} {cy + s * 1.05} L {cx - 4} {cy + 10} Z"))
    return (outlined(tails, shade(fill)) + outlined(loops, fill) + outlined(ellipse(cx, cy, s * 0.2, s * 0.24), shade(fill))
            + highlight(f"M {cx - s * 0.78} {cy - s * 0.15} Q {cx - s * 0.7} {cy - s * 0.4} {cx - s * 0.45} {cy - s * 0.35}"))


def lollipop(cx, cy, r):
    swirl = " ".join(f"{cx + math.cos(t) * r * t / 12:.1f} {cy + math.sin(t) * r * t / 12:.1f}"
                     for t in [i * 0.25 for i in range(1, 46)])
    return (outlined(rrect(cx - 7, cy + r * 0.8, 14, r * 1.6, 7), WHITE, line_of(PEACH)) + outlined(circle(cx, cy, r), ROSE)
            + f'<polyline points="{swirl}" fill="none" stroke="{WHITE}" stroke-width="{r * 0.16:.1f}" stroke-linecap="round"/>'
            + bow(cx, cy + r * 0.95, r * 0.35, SKY))


def cupcake(cx, cy, s):
    cup = path(f"M {cx - s * 0.6} {cy} L {cx + s * 0.6} {cy} L {cx + s * 0.45} {cy + s * 0.75} L {cx - s * 0.45} {cy + s * 0.75} Z")
    frosting = (circle(cx - s * 0.4, cy - s * 0.05, s * 0.3) + circle(cx + s * 0.4, cy - s * 0.05, s * 0.3)
                + circle(cx, cy - s * 0.2, s * 0.42) + circle(cx - s * 0.15, cy - s * 0.5, s * 0.28))
    stripes = "".join(stroke(f"M {cx + dx} {cy + 8} L {cx + dx * 0.78} {cy + s * 0.72}", shade(PEACH), 5)
                      for dx in (-s * 0.3, 0, s * 0.3))
    sprinkles = "".join(rotate(a, cx + x, cy + y, rrect(cx + x - 7, cy + y - 2.5, 14, 5, 2.5, f' fill="{c}"'))
                        for x, y, a, c in ((-s * 0.3, -s * 0.2, 30, SKY), (s * 0.1, -s * 0.35, -40, BUTTER),
                                           (s * 0.35, -s * 0.05, 70, MINT), (-s * 0.05, -s * 0.05, 10, LAVENDER)))
    cherry = outlined(circle(cx + s * 0.05, cy - s * 0.82, s * 0.14), BERRY) + stroke(
        f"M {cx + s * 0.08} {cy - s * 0.94} Q {cx + s * 0.15} {cy - s * 1.1} {cx + s * 0.3} {cy - s * 1.12}", line_of(BERRY), 4)
    return outlined(cup, PEACH) + stripes + outlined(frosting, ROSE) + sprinkles + cherry


def crown(cx, cy, s):
    d = (f"M {cx - s} {cy + s * 0.45} L {cx - s * 1.05} {cy - s * 0.45} L {cx - s * 0.5} {cy} L {cx} {cy - s * 0.7} "
         f"L {cx + s * 0.5} {cy} L {cx + s * 1.05} {cy - s * 0.45} L {cx + s} {cy + s * 0.45} Z")
    gems = (outlined(circle(cx, cy + s * 0.18, s * 0.14), ROSE) + outlined(circle(cx - s * 0.55, cy + s * 0.22, s * 0.1), SKY)
            + outlined(circle(cx + s * 0.55, cy + s * 0.22, s * 0.1), MINT))
    tips = "".join(outlined(circle(x, y, s * 0.1), WHITE, line_of(BUTTER))
                   for x, y in ((cx - s * 1.05, cy - s * 0.45), (cx, cy - s * 0.7), (cx + s * 1.05, cy - s * 0.45)))
    return outlined(path(d), BUTTER) + path(f"M {cx - s} {cy + s * 0.3} L {cx + s} {cy + s * 0.3} L {cx + s} {cy + s * 0.45} L {cx - s} {cy + s * 0.45} Z", f' fill="{shade(BUTTER)}" opacity="0.4"') + gems + tips


def gift(cx, cy, s):
    return (outlined(rrect(cx - s * 0.7, cy - s * 0.2, s * 1.4, s * 0.95, 8), MINT)
            + outlined(rrect(cx - s * 0.8, cy - s * 0.45, s * 1.6, s * 0.32, 8), light(MINT))
            + rrect(cx - s * 0.12, cy - s * 0.45, s * 0.24, s * 1.2, 0, f' fill="{ROSE}"')
            + bow(cx, cy - s * 0.5, s * 0.42, ROSE))


def clover(cx, cy, s):
    leaves = "".join(rotate(a, cx, cy, path(heart(cx, cy - s * 0.42, s * 0.36))) for a in (0, 90, 180, 270))
    return (stroke(f"M {cx + 4} {cy + 6} Q {cx + s * 0.3} {cy + s * 0.6} {cx + s * 0.15} {cy + s * 0.95}", line_of(FOREST), 9)
            + stroke(f"M {cx + 4} {cy + 6} Q {cx + s * 0.3} {cy + s * 0.6} {cx + s * 0.15} {cy + s * 0.95}", mix(MINT, FOREST, 0.4), 4)
            + outlined(leaves, mix(MINT, FOREST, 0.25)) + circle(cx, cy, s * 0.08, f' fill="{light(MINT)}"'))


def strawberry(cx, cy, s):
    d = (f"M {cx} {cy + s * 0.8} C {cx - s * 0.6} {cy + s * 0.45} {cx - s * 0.75} {cy - s * 0.15} {cx - s * 0.5} {cy - s * 0.38} "
         f"C {cx - s * 0.2} {cy - s * 0.55} {cx + s * 0.2} {cy - s * 0.55} {cx + s * 0.5} {cy - s * 0.38} "
         f"C {cx + s * 0.75} {cy - s * 0.15} {cx + s * 0.6} {cy + s * 0.45} {cx} {cy + s * 0.8} Z")
    seeds = "".join(ellipse(cx + x * s, cy + y * s, 3, 5, f' fill="{BUTTER}"')
                    for x, y in ((-0.3, -0.1), (0, -0.15), (0.3, -0.1), (-0.18, 0.18), (0.16, 0.2), (0, 0.45), (-0.38, 0.12), (0.38, 0.12)))
    leaves = "".join(rotate(a, cx, cy - s * 0.42, ellipse(cx, cy - s * 0.62, s * 0.1, s * 0.24)) for a in (-70, -35, 0, 35, 70))
    return outlined(path(d), mix(ROSE, BERRY, 0.35)) + seeds + outlined(leaves, mix(MINT, FOREST, 0.3)) + highlight(
        f"M {cx - s * 0.45} {cy - s * 0.15} Q {cx - s * 0.45} {cy + s * 0.1} {cx - s * 0.3} {cy + s * 0.3}")


def twinkles(cx, cy, s, phase):
    """Three stars of a cluster; each frame brightens a different one."""
    out = ""
    for i, (dx, dy, r, colour) in enumerate(((0, 0, 1.0, BUTTER), (-0.9, 0.7, 0.6, ROSE), (0.85, 0.85, 0.5, SKY))):
        k = 1.0 + (0.25 if (i + phase) % 3 == 0 else -0.08 * ((i + phase) % 3))
        x, y = cx + dx * s, cy + dy * s
        out += outlined(path(star(x, y, s * 0.55 * r * k)), colour)
        out += highlight(f"M {x - s * 0.2 * r} {y - s * 0.02} L {x - s * 0.08 * r} {y - s * 0.17 * r}", width=4)
    sp = [(-0.7, -0.55), (0.75, -0.45), (0.1, 1.35)][phase]
    out += outlined(path(sparkle(cx + sp[0] * s, cy + sp[1] * s, s * 0.3)), WHITE, line_of(BUTTER))
    return out


def floating_hearts(cx, cy, s, phase):
    offsets = [0, -8, -14, -8]
    out = ""
    for i, (dx, dy, k, colour) in enumerate(((0, 0, 1.0, ROSE), (-0.9, 0.9, 0.6, PEACH), (0.85, 0.75, 0.55, LAVENDER))):
        lift = offsets[(phase + i) % 4]
        out += heart_sticker(cx + dx * s, cy + dy * s + lift, s * 0.5 * k, colour)
    return out


def sparkle_burst(cx, cy, s, phase):
    out = ""
    rays = 8
    length = [0.7, 1.0, 0.85][phase]
    for i in range(rays):
        a = math.radians(i * 360 / rays + phase * 8)
        x1, y1 = cx + math.cos(a) * s * 0.45, cy + math.sin(a) * s * 0.45
        x2, y2 = cx + math.cos(a) * s * length, cy + math.sin(a) * s * length
        colour = [ROSE, BUTTER, SKY, MINT][i % 4]
        out += stroke(f"M {x1:.1f} {y1:.1f} L {x2:.1f} {y2:.1f}", line_of(colour), 13) + stroke(f"M {x1:.1f} {y1:.1f} L {x2:.1f} {y2:.1f}", colour, 6)
    r = s * [0.34, 0.42, 0.38][phase]
    return out + outlined(path(sparkle(cx, cy, r)), WHITE, line_of(BUTTER))


# code, default spot (board centre x, y), drawing
STILLS = [
    ("S0000", lambda: big_star(112, 150, 62)),
    ("S0010", lambda: heart_sticker(530, 160, 54)),
    ("S0020", lambda: flower_sticker(104, 430, 58)),
    ("S0030", lambda: rainbow(510, 150, 92)),
    ("S0040", lambda: cloud_sticker(120, 110, 170, 100)),
    ("S0050", lambda: moon(520, 130, 62)),
    ("S0060", lambda: butterfly(110, 330, 70)),
    ("S0070", lambda: balloons(540, 300, 70)),
    ("S0080", lambda: music_notes(530, 420, 70)),
    ("S0090", lambda: bow(110, 560, 64, LAVENDER)),
    ("S0100", lambda: lollipop(105, 650, 50)),
    ("S0110", lambda: cupcake(535, 690, 74)),
    ("S0120", lambda: crown(320, 64, 56)),
    ("S0130", lambda: gift(530, 820, 80)),
    ("S0140", lambda: clover(108, 800, 70)),
    ("S0150", lambda: strawberry(528, 560, 62)),
    ("S0160", lambda: flower_sticker(112, 215, 48, SKY, BUTTER, 6)),
    ("S0170", lambda: heart_sticker(110, 200, 48, LAVENDER)),
]

# code, frames (each a drawing for frame index), fps
ANIMATED = [
    ("S0181", [lambda p=p: twinkles(520, 150, 62, p) for p in range(3)], 6),
    ("S0191", [lambda p=p: floating_hearts(110, 170, 62, p) for p in range(4)], 8),
    ("S0201", [lambda k=k: butterfly(530, 360, 70, LAVENDER, ROSE, k) for k in (1.0, 0.55, 0.2, 0.55)], 10),
    ("S0211", [lambda p=p: sparkle_burst(520, 260, 70, p) for p in range(3)], 8),
]


def items():
    out = [{"code": code, "svgs": {code: board(draw())}} for code, draw in STILLS]
    for code, frames, fps in ANIMATED:
        svgs = {code: board(frames[0]())}
        for i, draw in enumerate(frames):
            svgs[code[:4] + str(i + 2) + code[5:]] = board(draw())
        out.append({"code": code, "frames": len(frames), "fps": fps, "svgs": svgs})
    return out

"""Speech bubbles (V, each with the text box the player types into) and text labels (W, decorative words
drawn as letter shapes). Both sit by default beside or above the doll's head."""

from kit import (BERRY, BUTTER, FOREST, LAVENDER, MINT, NAVY, PEACH, ROSE, SKY, WHITE, circle, document,
                 ellipse, fancy_text, heart, light, line_of, measure, outlined, path, place_lettering, rotate,
                 rrect, solid_shadow, sparkle, star)

W, H = 640, 960
CREAM = "#fffaf2"


def bubble(shape, fill, text_colour, text_rect, outline=None, extras="", shadow=True):
    """A bubble picture and its text box entry: size, centre relative to the bubble's trimmed centre (y up)."""
    svg = document(W, H, solid_shadow(shape) if shadow else "", outlined(shape, fill, outline), extras)
    x, y, w, h = measure(svg)
    tx, ty, tw, th = text_rect
    box = {"width": round(tw), "height": round(th), "x": round(tx - (x + w / 2)), "y": round((y + h / 2) - ty),
           "colour": text_colour}
    return svg, box


def tail(x0, y0, x1, y1, tip_x, tip_y):
    return path(f"M {x0} {y0} Q {(x0 + tip_x) / 2 + 6} {(y0 + tip_y) / 2} {tip_x} {tip_y} Q {(x1 + tip_x) / 2 + 14} {(y1 + tip_y) / 2 - 4} {x1} {y1} Z")


CX, CY = 500, 150  # default spot: up and to the right of the head


def oval():
    return bubble(ellipse(CX, CY, 118, 76) + tail(440, 200, 480, 215, 410, 262), WHITE, "#4a3550", (CX, CY, 170, 96),
                  line_of(SKY))


def rounded_box():
    return bubble(rrect(CX - 120, CY - 70, 240, 140, 36) + tail(430, 200, 470, 205, 405, 260), light(ROSE), "#8c2f5a",
                  (CX, CY, 200, 104))


def thought():
    puffs = "".join(circle(CX + x, CY + y, r) for x, y, r in
                    ((-70, -20, 48), (-20, -45, 52), (45, -38, 50), (88, 0, 42), (50, 38, 46), (-15, 42, 48), (-75, 25, 40)))
    trail = circle(418, 222, 14) + circle(398, 250, 9)
    return bubble(puffs + ellipse(CX, CY, 100, 55) + trail, light(SKY), "#2f3f75", (CX + 3, CY, 170, 88))


def shout():
    import math
    points = []
    for i in range(22):
        r = (128 if i % 2 == 0 else 98, 86 if i % 2 == 0 else 62)
        a = math.radians(i * 360 / 22)
        points.append(f"{CX + r[0] * math.cos(a):.1f} {CY + r[1] * math.sin(a):.1f}")
    d = "M " + " L ".join(points) + " Z"
    return bubble(path(d) + tail(432, 196, 462, 206, 398, 262), BUTTER, "#8a3b12", (CX, CY, 160, 78), line_of(PEACH))


def heart_bubble():
    return bubble(path(heart(CX, CY + 8, 112)) + tail(410, 190, 440, 220, 392, 262), ROSE, "#7a2450", (CX, CY - 8, 150, 88))


def ticket():
    inner = rrect(CX - 106, CY - 58, 212, 116, 14, f' fill="none" stroke="{WHITE}" stroke-width="4" stroke-dasharray="10 8"')
    return bubble(rrect(CX - 120, CY - 72, 240, 144, 22) + tail(425, 205, 460, 205, 404, 258), MINT, "#2f6b4f",
                  (CX, CY, 190, 96), extras=inner)


def scalloped():
    import math
    bumps = "".join(circle(CX + 108 * math.cos(math.radians(a)), CY + 66 * math.sin(math.radians(a)), 24) for a in range(0, 360, 24))
    return bubble(bumps + ellipse(CX, CY, 110, 68) + tail(430, 200, 470, 212, 402, 262), LAVENDER, "#4b3a7a", (CX, CY, 170, 92))


def whisper():
    shape = ellipse(CX, CY, 120, 74) + tail(440, 200, 478, 214, 410, 262)
    svg_shape = (f'<g fill="{CREAM}" stroke="{line_of(LAVENDER)}" stroke-width="5" stroke-dasharray="14 10" '
                 f'stroke-linecap="round">{ellipse(CX, CY, 118, 72)}</g>'
                 + path(f"M 438 207 Q 420 238 410 262 Q 440 242 470 214", f' fill="{CREAM}" stroke="{line_of(LAVENDER)}" stroke-width="5" stroke-linecap="round" stroke-dasharray="10 8"'))
    svg = document(W, H, solid_shadow(shape, opacity=0.1), svg_shape)
    x, y, w, h = measure(svg)
    return svg, {"width": 170, "height": 96, "x": round(CX - (x + w / 2)), "y": round((y + h / 2) - CY), "colour": "#6b5a78"}


def pill():
    return bubble(rrect(CX - 125, CY - 52, 250, 104, 52) + tail(420, 190, 455, 196, 400, 250), PEACH, "#7a3f1e",
                  (CX, CY, 200, 70))


def night():
    stars = "".join(path(star(CX + x, CY + y, r), f' fill="{BUTTER}"') for x, y, r in ((-92, -40, 9), (90, -44, 7), (96, 36, 8), (-86, 40, 6)))
    return bubble(rrect(CX - 120, CY - 72, 240, 144, 40) + tail(428, 205, 465, 205, 404, 258), NAVY, "#ffffff",
                  (CX, CY, 180, 96), line_of(NAVY), stars)


def dotted():
    dots = "".join(circle(CX + x, CY + y, 7, f' fill="{WHITE}" opacity="0.7"') for x, y in
                   ((-100, -52), (-60, -58), (100, -52), (104, 50), (-104, 50), (60, 58), (-20, 60), (20, -60)))
    return bubble(rrect(CX - 118, CY - 72, 236, 144, 30) + tail(428, 205, 465, 205, 404, 258), SKY, "#2f3f75",
                  (CX, CY, 180, 96), extras=dots)


def comic():
    return bubble(path(f"M {CX - 118} {CY - 66} L {CX + 122} {CY - 74} L {CX + 114} {CY + 70} L {CX - 112} {CY + 64} Z")
                  + tail(430, 210, 466, 212, 398, 262), CREAM, "#3d2f5a", (CX, CY, 190, 104), line_of(LAVENDER))


BUBBLES = [oval, rounded_box, thought, shout, heart_bubble, ticket, scalloped, whisper, pill, night, dotted, comic]


def bubble_items():
    out = []
    for i, make in enumerate(BUBBLES):
        code = f"V{i:03d}0"
        svg, box = make()
        out.append({"code": code, "textbox": box, "svgs": {code: svg}})
    return out


# Text labels: the word, its font, fill and rim colours, default spot and tilt.
DISPLAY = {"family": "Noto Sans Display", "weight": "bold"}
DISPLAY_I = {"family": "Noto Sans Display", "weight": "bold", "style": "italic"}
SERIF_I = {"family": "Noto Serif Display", "weight": "bold", "style": "italic"}
SERIF = {"family": "Noto Serif Display", "weight": "bold"}

TOP, LEFT_UP, RIGHT_UP = (320, 60), (165, 300), (478, 300)  # above the head, beside the shoulders

# Deeper than the UI pastels: a lettering's fill has to stand off its white rim.
DEEP_PEACH, DEEP_MINT, DEEP_SKY, DEEP_LAVENDER, DEEP_BUTTER = "#ffb088", "#86d9b2", "#93c9f0", "#bca6ee", "#ffd45e"

LABELS = [
    ("Cute!", DISPLAY, ROSE, BERRY, TOP, -4, 80),
    ("Love", SERIF_I, "#f48fb1", BERRY, RIGHT_UP, 8, 84),
    ("Hello!", DISPLAY, SKY, NAVY, TOP, 0, 76),
    ("Wow!", DISPLAY_I, DEEP_BUTTER, "#a0522d", LEFT_UP, -10, 84),
    ("Sweet", SERIF_I, DEEP_PEACH, "#9a4a2a", RIGHT_UP, 6, 78),
    ("Happy Day", DISPLAY, DEEP_MINT, FOREST, TOP, -3, 66),
    ("Cool", DISPLAY, DEEP_SKY, NAVY, LEFT_UP, -8, 84),
    ("Yay!", DISPLAY, DEEP_LAVENDER, "#5a3f8a", RIGHT_UP, 10, 84),
    ("Best Friends", SERIF, "#f48fb1", BERRY, TOP, 0, 60),
    ("Dreamy", SERIF_I, DEEP_LAVENDER, NAVY, TOP, -4, 74),
    ("XOXO", DISPLAY, "#f48fb1", "#7a2450", LEFT_UP, -6, 76),
    ("Stylish", SERIF_I, DEEP_BUTTER, BERRY, TOP, -3, 76),
    ("So Pretty", DISPLAY_I, DEEP_PEACH, BERRY, TOP, 2, 66),
]


def label(text, font, fill, line, spot, tilt, height, extras=""):
    glyphs, _ = place_lettering(text, spot[0], spot[1], height=height, width=560 if spot == TOP else 280, **font)
    return document(W, H, rotate(tilt, spot[0], spot[1], fancy_text(glyphs, fill, line) + extras))


def sparkle_word(phase):
    twinkle = ""
    for i, (x, y, r) in enumerate(((140, 34, 20), (500, 44, 16), (470, 100, 12), (170, 102, 13))):
        k = 1.35 if (i + phase) % 3 == 0 else 0.8
        twinkle += outlined(path(sparkle(x, y + 4, r * k)), WHITE, line_of(BUTTER))
    glyphs, _ = place_lettering("Sparkle", 320, 68, height=72, **SERIF_I)
    return document(W, H, fancy_text(glyphs, DEEP_BUTTER, "#a0522d"), twinkle)


def love_you(phase):
    size = (24, 30, 26)[phase]
    glyphs, (w, _) = place_lettering("Love you", 300, 64, height=70, **DISPLAY)
    beat = outlined(path(heart(300 + w / 2 + 44, 64, size)), ROSE)
    return document(W, H, fancy_text(glyphs, "#f48fb1", BERRY), beat)


def label_items():
    out = [{"code": f"W{i:03d}0", "svgs": {f"W{i:03d}0": label(*design)}} for i, design in enumerate(LABELS)]
    for code, draw, frames, fps in (("W0131", sparkle_word, 3, 6), ("W0141", love_you, 3, 6)):
        svgs = {code: draw(0)}
        for i in range(frames):
            svgs[code[:4] + str(i + 2)] = draw(i)
        out.append({"code": code, "frames": frames, "fps": fps, "svgs": svgs})
    return out


def items():
    return bubble_items() + label_items()

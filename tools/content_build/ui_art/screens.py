"""The screens' own pictures ("Screens/..."): the intro's logo presentation, the main menu (background,
buttons, one title lettering per script) and the loading screen. Screens are laid out on a 720 x 1280
portrait canvas."""

import math

import icons
from kit import (BUTTER, CREAM, INK, LAVENDER, MINT, NAVY, PEACH, ROSE, SKY, WHITE, circle, cloud, document,
                 ellipse, fancy_text, gradient, heart, light, line_of, mix, outlined, path, place_lettering,
                 rrect, sparkle, star, stroke)
from ui_sheet import canvas, round_button

SW, SH = 720, 1280


# The title lettering: the name big in the script's own letters, a ribbon under it with a short line.
# family, weight, main text, ribbon text, ribbon family
TITLES = {
    "TitleE": ("Noto Serif Display", "bold", "italic", "Velnora", "Dress-Up Studio", "Noto Sans Display"),
    "TitleJ": ("Noto Sans CJK JP", "bold", "normal", "ヴェルノラ", "Velnora", "Noto Sans Display"),
    "TitleK": ("Noto Sans CJK KR", "bold", "normal", "벨노라", "Velnora", "Noto Sans Display"),
    "TitleCN": ("Noto Sans CJK SC", "bold", "normal", "薇尔诺拉", "Velnora", "Noto Sans Display"),
    "TitleTW": ("Noto Sans CJK TC", "bold", "normal", "薇爾諾拉", "Velnora", "Noto Sans Display"),
    "TitleS": ("Noto Serif Display", "bold", "italic", "Velnora", "Estudio de moda", "Noto Sans Display"),
    "TitleP": ("Noto Serif Display", "bold", "italic", "Velnora", "Estúdio de moda", "Noto Sans Display"),
    "TitleR": ("Noto Serif Display", "bold", "italic", "Вельнора", "Velnora", "Noto Sans Display"),
    "TitleT": ("Noto Looped Thai", "bold", "normal", "เวลโนรา", "Velnora", "Noto Sans Display"),
    "TitleV": ("Noto Serif Display", "bold", "italic", "Velnora", "Phòng thời trang", "Noto Sans Display"),
}
TW, TH = 640, 300


def ribbon(cx, cy, w, h, fill):
    """A banner with folded ends."""
    x0, x1 = cx - w / 2, cx + w / 2
    ends = (path(f"M {x0 + 10} {cy - h / 2 + 12} L {x0 - 40} {cy - h / 2 + 12} L {x0 - 22} {cy + 12} L {x0 - 40} {cy + h / 2 + 12} L {x0 + 10} {cy + h / 2 + 12} Z")
            + path(f"M {x1 - 10} {cy - h / 2 + 12} L {x1 + 40} {cy - h / 2 + 12} L {x1 + 22} {cy + 12} L {x1 + 40} {cy + h / 2 + 12} L {x1 - 10} {cy + h / 2 + 12} Z"))
    band = path(f"M {x0} {cy - h / 2} Q {cx} {cy - h / 2 - 14} {x1} {cy - h / 2} L {x1} {cy + h / 2} Q {cx} {cy + h / 2 - 14} {x0} {cy + h / 2} Z")
    return outlined(ends, mix(fill, "#2f6b4f", 0.35)) + outlined(band, fill)


def title(name):
    family, weight, style, main, line, line_family = TITLES[name]
    glyphs, (w, _) = place_lettering(main, TW / 2, 118, height=128 if style == "italic" else 118, width=560,
                                     family=family, weight=weight, style=style)
    shine = f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd6e4"/><stop offset="1" stop-color="#f27aa6"/></linearGradient>'
    lettering = fancy_text(glyphs, "url(#g)", "#7a2450", line_w=18, back_w=12)
    small, (sw, _) = place_lettering(line, TW / 2, 240, height=30, width=360, family=line_family, weight="bold")
    band = ribbon(TW / 2, 240, max(sw + 70, 260), 56, MINT)
    deco = (outlined(path(star(TW / 2 - w / 2 - 12, 44, 26)), BUTTER) + outlined(path(sparkle(TW / 2 + w / 2 + 8, 30, 22)), WHITE, line_of(BUTTER))
            + outlined(path(heart(TW / 2 + w / 2 + 14, 186, 16)), ROSE))
    return document(TW, TH, band, f'<g fill="{mix(MINT, NAVY, 0.6)}">{small}</g>', lettering, deco, defs=shine)


def sky_background(top, bottom, seed_colours):
    """A soft vertical gradient, light wallpaper stripes and scattered sparkles."""
    stripes = "".join(rrect(x, -10, 30, SH + 20, 0, f' fill="{WHITE}" opacity="0.22"') for x in range(0, SW, 72))
    marks = ""
    for i in range(26):
        x = (i * 263 + 47) % SW
        y = (i * 397 + 113) % SH
        colour = seed_colours[i % len(seed_colours)]
        r = 10 + (i * 7) % 12
        kind = i % 3
        d = sparkle(x, y, r) if kind == 0 else (star(x, y, r) if kind == 1 else heart(x, y, r * 0.7))
        marks += path(d, f' fill="{colour}" opacity="0.55"')
    return (f'<rect width="{SW}" height="{SH}" fill="url(#bg)"/>' + stripes + marks,
            gradient("bg", top, bottom))


def bunting(y, sag=40):
    """A string of pennants across the top of the screen."""
    string = stroke(f"M -10 {y} Q {SW / 2} {y + sag * 2} {SW + 10} {y}", line_of(LAVENDER), 4)
    flags = ""
    colours = [ROSE, BUTTER, MINT, SKY, LAVENDER, PEACH]
    for i in range(11):
        t = (i + 0.5) / 11
        x = -10 + (SW + 20) * t
        yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t ** 2 * y
        flags += outlined(path(f"M {x - 26:.1f} {yy:.1f} L {x + 26:.1f} {yy:.1f} L {x:.1f} {yy + 52:.1f} Z"), colours[i % 6])
    return string + flags


def main_background():
    base, defs = sky_background("#ffe1ec", "#ffeedd", [WHITE, ROSE, BUTTER, LAVENDER])
    floor = (ellipse(SW / 2, SH + 40, 520, 260, f' fill="{light(LAVENDER)}"')
             + ellipse(SW / 2, SH + 40, 440, 200, f' fill="{WHITE}" opacity="0.5"'))
    clouds = (outlined(cloud(120, 1060, 260, 150), WHITE, light(SKY)) + outlined(cloud(610, 1000, 240, 140), WHITE, light(SKY)))
    glow = circle(SW / 2, 330, 300, ' fill="url(#glow)"')
    glow_def = ('<radialGradient id="glow"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
                '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    return document(SW, SH, base, glow, bunting(40), clouds, floor, defs=defs + glow_def)


def loading_background():
    base, defs = sky_background("#e6defa", "#dff1fb", [WHITE, LAVENDER, SKY, MINT])
    hanger = (stroke("M 360 560 Q 360 536 378 530 Q 396 522 390 504 Q 384 488 366 492", INK, 10)
              + stroke("M 360 560 L 250 640 Q 236 652 254 652 L 466 652 Q 484 652 470 640 Z", INK, 10))
    return document(SW, SH, base, f'<g opacity="0.35">{hanger}</g>', defs=defs)


def intro_background():
    return document(SW, SH, f'<rect width="{SW}" height="{SH}" fill="{CREAM}"/>',
                    circle(SW / 2, SH / 2, 420, ' fill="url(#glow)"'),
                    defs='<radialGradient id="glow"><stop offset="0" stop-color="#ffe3ee"/>'
                         '<stop offset="1" stop-color="#fff8f0"/></radialGradient>')


def logo_mark(extra_sparkles=0):
    """The studio's mark: a round rose badge holding a ribbon-bow "V", the name lettered beneath."""
    cx, cy = 280, 230
    badge = (circle(cx, cy, 170, f' fill="{ROSE}" stroke="{line_of(ROSE)}" stroke-width="7"')
             + circle(cx, cy, 150, f' fill="none" stroke="{WHITE}" stroke-width="6" stroke-dasharray="2 14" stroke-linecap="round"')
             + circle(cx, cy, 128, f' fill="{light(ROSE)}"'))
    v = path(f"M {cx - 70} {cy - 60} Q {cx - 40} {cy - 70} {cx - 28} {cy - 40} L {cx} {cy + 40} L {cx + 28} {cy - 40} "
             f"Q {cx + 40} {cy - 70} {cx + 70} {cy - 60} L {cx + 20} {cy + 78} Q {cx} {cy + 96} {cx - 20} {cy + 78} Z")
    bow = (path(f"M {cx} {cy - 78} C {cx - 18} {cy - 110} {cx - 58} {cy - 108} {cx - 54} {cy - 82} C {cx - 52} {cy - 60} {cx - 20} {cy - 64} {cx} {cy - 78} Z")
           + path(f"M {cx} {cy - 78} C {cx + 18} {cy - 110} {cx + 58} {cy - 108} {cx + 54} {cy - 82} C {cx + 52} {cy - 60} {cx + 20} {cy - 64} {cx} {cy - 78} Z"))
    word, _ = place_lettering("Velnora", cx, 470, height=92, family="Noto Serif Display", weight="bold", style="italic")
    twinkles = ""
    for i, (x, y, r) in enumerate(((cx + 150, cy - 150, 26), (cx - 170, cy + 110, 20), (cx + 190, cy + 60, 16))):
        k = 1.3 if i == extra_sparkles % 3 else 0.9
        twinkles += outlined(path(sparkle(x, y, r * k)), WHITE, line_of(BUTTER))
    shine = '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd6e4"/><stop offset="1" stop-color="#f27aa6"/></linearGradient>'
    return document(560, 560, badge, outlined(v, WHITE, "#7a2450", 10), outlined(bow, BUTTER),
                    outlined(circle(cx, cy - 80, 11), mix(BUTTER, PEACH, 0.5)),
                    fancy_text(word, "url(#g)", "#7a2450", line_w=16, back_w=10), twinkles, defs=shine)


def play_glyph(c):
    return path("M -12 -20 L 20 0 L -12 20 Z", f' fill="{c}" stroke="{c}" stroke-width="6" stroke-linejoin="round"')


def play_button():
    w, h = 380, 130
    body = (rrect(0, 0, w, h, h / 2, f' fill="{MINT}" stroke="{line_of(MINT)}" stroke-width="4"')
            + rrect(8, 8, w - 16, h - 16, h / 2 - 8, f' fill="none" stroke="{WHITE}" stroke-width="4" opacity="0.6"')
            + stroke(f"M {h / 2} 22 L {w - h / 2} 22", WHITE, 8, ' opacity="0.6"')
            + circle(w / 2, h / 2, 44, f' fill="{WHITE}"') + icons.place(play_glyph(mix(MINT, NAVY, 0.55)), w / 2 + 4, h / 2, 64))
    return canvas(w, h, body, pad=14)


def exit_glyph(c):
    return (stroke("M -4 -22 L -20 -22 L -20 22 L -4 22", c, 6) + stroke("M -6 0 L 22 0", c, 6)
            + stroke("M 12 -10 L 22 0 L 12 10", c, 6))


def grid_glyph(c):
    return "".join(rrect(x, y, 18, 18, 5, f' fill="{c}"') for x in (-20, 2) for y in (-20, 2))


def shield_glyph(c):
    return (path("M 0 -24 L 20 -16 Q 20 12 0 24 Q -20 12 -20 -16 Z", f' fill="{c}"')
            + stroke("M -8 0 L -2 7 L 10 -7", WHITE, 5))


def privacy_button():
    w, h = 400, 88
    body = (rrect(0, 0, w, h, h / 2, f' fill="{WHITE}" stroke="{line_of(LAVENDER)}" stroke-width="3.5"')
            + circle(h / 2, h / 2, 30, f' fill="{LAVENDER}"') + icons.place(shield_glyph(INK), h / 2, h / 2, 40))
    return canvas(w, h, body)


def bar_frame():
    return canvas(520, 56, rrect(0, 0, 520, 56, 28, f' fill="{WHITE}" stroke="{line_of(LAVENDER)}" stroke-width="4"')
                  + rrect(8, 8, 504, 40, 20, f' fill="{light(LAVENDER)}" opacity="0.6"'))


def bar_fill():
    stripes = "".join(stroke(f"M {x} 40 L {x + 24} 0", WHITE, 8, ' opacity="0.35"') for x in range(-20, 520, 34))
    return document(504, 40, '<clipPath id="c"><rect width="504" height="40" rx="20"/></clipPath>',
                    f'<g clip-path="url(#c)"><rect width="504" height="40" fill="url(#f)"/>{stripes}</g>',
                    defs=gradient("f", "#ffb3cb", "#f27aa6"))


def spinner(step):
    """Four hearts in a ring, one brighter each frame."""
    out = ""
    for i in range(4):
        a = math.radians(i * 90 - 90)
        x, y = 60 + math.cos(a) * 36, 60 + math.sin(a) * 36
        colour = ROSE if i == step else light(LAVENDER)
        out += outlined(path(heart(x, y, 14 if i == step else 11)), colour)
    return document(120, 120, out)


def items():
    out = [{"code": "IntroBackground", "svgs": {"IntroBackground": intro_background()}}]
    logo = {"IntroLogo": logo_mark(0)}
    logo.update({f"IntroLogo_{i + 1}": logo_mark(i) for i in range(3)})
    out.append({"code": "IntroLogo", "frames": 3, "fps": 4, "svgs": logo})
    out.append({"code": "MainBackground", "svgs": {"MainBackground": main_background()}})
    buttons = {"ButtonPlay": play_button(), "ButtonExit": round_button(PEACH, exit_glyph, 110),
               "ButtonReview": round_button(BUTTER, lambda c: path(star(0, 2, 26, 12), f' fill="{c}"'), 110),
               "ButtonOtherGames": round_button(SKY, grid_glyph, 110), "ButtonPrivacy": privacy_button()}
    out += [{"code": name, "svgs": {name: svg}} for name, svg in buttons.items()]
    out += [{"code": name, "svgs": {name: title(name)}} for name in TITLES]
    out.append({"code": "LoadingBackground", "svgs": {"LoadingBackground": loading_background()}})
    out.append({"code": "LoadingBarFrame", "svgs": {"LoadingBarFrame": bar_frame()}})
    out.append({"code": "LoadingBarFill", "svgs": {"LoadingBarFill": bar_fill()}})
    spin = {"LoadingSpinner": spinner(0)}
    spin.update({f"LoadingSpinner_{i + 1}": spinner(i) for i in range(4)})
    out.append({"code": "LoadingSpinner", "frames": 4, "fps": 6, "svgs": spin})
    return out

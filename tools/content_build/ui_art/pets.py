"""Pets (U): small sitting animals placed by default at the doll's feet (left or right of her legs), and
birds beside her hand. One builder draws every four-legged pet from parts; species differ by ears, tail,
markings and colours."""

from kit import (BERRY, BUTTER, LAVENDER, MINT, PEACH, ROSE, SKY, WHITE, circle, document, ellipse, light,
                 line_of, outlined, path, rotate, shade, stroke)

W, H = 640, 960
LEFT, RIGHT = (132, 922), (510, 922)
PINK = "#f6a8bd"
EYE = "#3b2a40"


class Pet:
    """A sitting animal with its feet on (cx, base); units are board units at scale 1."""

    def __init__(self, cx, base, fill, ears="cat", tail="cat", marks=None, belly=None, collar=None, line=None,
                 eye=EYE, ear_inner=PINK, tail_turn=0, ear_turn=0, whiskers=False, tail_tip=None):
        self.cx, self.base = cx, base
        self.fill, self.line = fill, line or line_of(fill)
        self.ears, self.tail, self.marks = ears, tail, marks or []
        self.belly, self.collar, self.eye, self.ear_inner = belly, collar, eye, ear_inner
        self.tail_turn, self.ear_turn, self.whiskers, self.tail_tip = tail_turn, ear_turn, whiskers, tail_tip

    def p(self, x, y):
        return self.cx + x, self.base + y

    def svg(self):
        return document(W, H, self.shadow(), self.tail_part(), self.body(), self.ear_part(), self.head(), self.face())

    def shadow(self):
        x, y = self.p(0, 0)
        return ellipse(x, y - 2, 62, 9, ' fill="#5a3a5a" opacity="0.14"')

    def tail_part(self):
        x, y = self.p(38, -22)
        if self.tail == "cat":
            d = f"M {x} {y} C {x + 45} {y - 5} {x + 55} {y - 50} {x + 40} {y - 85} C {x + 35} {y - 100} {x + 52} {y - 112} {x + 60} {y - 104}"
            shape = (stroke(d, self.line, 27) + stroke(d, self.fill, 20))
            if self.tail_tip:
                shape += circle(x + 58, y - 104, 9, f' fill="{self.tail_tip}"')
        elif self.tail == "fox":
            d = f"M {x - 5} {y + 5} C {x + 50} {y + 10} {x + 85} {y - 40} {x + 70} {y - 95}"
            shape = (stroke(d, self.line, 47) + stroke(d, self.fill, 40) + circle(x + 70, y - 95, 18, f' fill="{WHITE}"'))
        elif self.tail == "puff":
            shape = outlined(circle(x + 14, y + 6, 20), self.tail_tip or WHITE, self.line)
        elif self.tail == "dog":
            d = f"M {x} {y} C {x + 30} {y - 10} {x + 42} {y - 40} {x + 34} {y - 62}"
            shape = stroke(d, self.line, 25) + stroke(d, self.fill, 18)
        else:
            return ""
        return rotate(self.tail_turn, x, y, shape)

    def body(self):
        bx, by = self.p(0, -54)
        shapes = ellipse(bx, by, 50, 55) + ellipse(*self.p(-22, -8), 18, 11) + ellipse(*self.p(22, -8), 18, 11)
        out = outlined(shapes, self.fill, self.line)
        if self.belly:
            out += ellipse(bx, by + 10, 28, 36, f' fill="{self.belly}"')
            out += ellipse(*self.p(-22, -8), 14, 8, f' fill="{self.belly}"') + ellipse(*self.p(22, -8), 14, 8, f' fill="{self.belly}"')
        out += (stroke(f"M {self.cx - 26} {self.base - 5} L {self.cx - 26} {self.base - 13}", self.line, 3)
                + stroke(f"M {self.cx + 26} {self.base - 5} L {self.cx + 26} {self.base - 13}", self.line, 3))
        out += "".join(m for m in self.marks if m.startswith("<body>")).replace("<body>", "")
        return out

    def ear_part(self):
        hx, hy = self.p(0, -130)
        kind, t = self.ears, self.ear_turn
        if kind in ("cat", "fox"):
            big = 1.35 if kind == "fox" else 1.0
            out = ""
            for side in (-1, 1):
                tip = (hx + side * 44 * big, hy - 56 * big)
                shape = path(f"M {hx + side * 12} {hy - 38} L {tip[0]} {tip[1]} L {hx + side * 50} {hy - 10} Z")
                inner = path(f"M {hx + side * 20} {hy - 34} L {hx + side * 41 * big} {hy - 47 * big} L {hx + side * 44} {hy - 16} Z",
                             f' fill="{self.ear_inner}"')
                out += rotate(side * t, hx + side * 30, hy - 25, outlined(shape, self.fill, self.line) + inner)
            return out
        if kind == "bunny":
            out = ""
            for side, extra in ((-1, 0), (1, t)):
                x = hx + side * 20
                out += rotate(side * 10 + extra, x, hy - 30, outlined(ellipse(x, hy - 78, 15, 48), self.fill, self.line)
                              + ellipse(x, hy - 76, 7, 36, f' fill="{self.ear_inner}"'))
            return out
        if kind == "hamster":
            return "".join(outlined(circle(hx + side * 36, hy - 38, 14), self.fill, self.line)
                           + circle(hx + side * 36, hy - 38, 7, f' fill="{self.ear_inner}"') for side in (-1, 1))
        return ""

    def head(self):
        hx, hy = self.p(0, -130)
        out = outlined(ellipse(hx, hy, 56, 47), self.fill, self.line)
        if self.ears in ("lop", "dog"):
            colour = self.ear_inner if self.ears == "dog" else self.fill
            for side in (-1, 1):
                x = hx + side * 54
                # the ear hangs from its top; turning it this way swings its tip out, off the face
                out += rotate(-side * (16 + self.ear_turn), x, hy - 32,
                              outlined(ellipse(x, hy + 2, 16, 38), colour, line_of(colour)))
        out += "".join(m for m in self.marks if not m.startswith("<body>"))
        return out

    def face(self):
        hx, hy = self.p(0, -126)
        eyes = ""
        for side in (-1, 1):
            ex = hx + side * 21
            eyes += ellipse(ex, hy, 7.5, 9.5, f' fill="{self.eye}"') + circle(ex + 2.5, hy - 3.5, 3, f' fill="{WHITE}"')
        nose = path(f"M {hx - 6} {hy + 10} L {hx + 6} {hy + 10} L {hx} {hy + 16} Z", f' fill="{PINK}" stroke="{self.line}" stroke-width="2" stroke-linejoin="round"')
        mouth = stroke(f"M {hx - 10} {hy + 20} Q {hx - 5} {hy + 26} {hx} {hy + 18} Q {hx + 5} {hy + 26} {hx + 10} {hy + 20}", self.line, 2.8)
        blush = ellipse(hx - 36, hy + 14, 10, 6, f' fill="{ROSE}" opacity="0.75"') + ellipse(hx + 36, hy + 14, 10, 6, f' fill="{ROSE}" opacity="0.75"')
        whiskers = ""
        if self.whiskers:
            for side in (-1, 1):
                whiskers += stroke(f"M {hx + side * 44} {hy + 10} L {hx + side * 66} {hy + 6}", self.line, 2.2)
                whiskers += stroke(f"M {hx + side * 44} {hy + 17} L {hx + side * 64} {hy + 20}", self.line, 2.2)
        collar = ""
        if self.collar:
            cx, cy = self.p(0, -88)
            collar = (stroke(f"M {cx - 34} {cy - 4} Q {cx} {cy + 10} {cx + 34} {cy - 4}", line_of(self.collar), 12)
                      + stroke(f"M {cx - 34} {cy - 4} Q {cx} {cy + 10} {cx + 34} {cy - 4}", self.collar, 7)
                      + outlined(circle(cx, cy + 11, 7), BUTTER))
        return eyes + nose + mouth + blush + whiskers + collar


def stripes(cx, base, colour):
    """Tabby markings: three stripes on the crown and two on each flank."""
    hx, hy = cx, base - 130
    crown = "".join(stroke(f"M {hx + dx} {hy - 44} L {hx + dx * 0.8} {hy - 30}", colour, 6) for dx in (-12, 0, 12))
    flanks = "".join(stroke(f"M {cx + s * 48} {base - y} Q {cx + s * 36} {base - y - 2} {cx + s * 30} {base - y + 6}", colour, 5)
                     for s in (-1, 1) for y in (60, 78))
    return [crown, "<body>" + flanks]


def patches(cx, base, spots):
    hx, hy = cx, base - 130
    clip = f'<clipPath id="head"><ellipse cx="{hx}" cy="{hy}" rx="56" ry="47"/></clipPath>'
    body = f'<clipPath id="body"><ellipse cx="{cx}" cy="{base - 54}" rx="50" ry="55"/></clipPath>'
    head_spots = "".join(ellipse(hx + x, hy + y, rx, ry, f' fill="{c}"') for x, y, rx, ry, c, part in spots if part == "head")
    body_spots = "".join(ellipse(cx + x, base + y, rx, ry, f' fill="{c}"') for x, y, rx, ry, c, part in spots if part == "body")
    return [clip + f'<g clip-path="url(#head)">{head_spots}</g>', "<body>" + body + f'<g clip-path="url(#body)">{body_spots}</g>']


def bird(cx, cy, fill, belly, wing_up=0.0, crest=False):
    """A round little bird facing the viewer, hovering at (cx, cy); wing_up 0 rests, 1 raises the wings."""
    line = line_of(fill)
    wings = ""
    for side in (-1, 1):
        turn = side * (-20 - 70 * wing_up)
        wings += rotate(turn, cx + side * 40, cy - 5, outlined(ellipse(cx + side * 58, cy + 2, 26, 15), shade(fill), line))
    tail = outlined(path(f"M {cx - 14} {cy + 38} L {cx} {cy + 62} L {cx + 14} {cy + 38} Z"), shade(fill), line)
    body = outlined(circle(cx, cy, 48), fill, line) + ellipse(cx, cy + 16, 30, 26, f' fill="{belly}"')
    top = ""
    if crest:
        top = outlined(path(f"M {cx - 6} {cy - 46} Q {cx - 2} {cy - 74} {cx + 16} {cy - 70} Q {cx + 4} {cy - 60} {cx + 8} {cy - 46} Z"), fill, line)
    eyes = "".join(ellipse(cx + s * 18, cy - 8, 6.5, 8, f' fill="{EYE}"') + circle(cx + s * 18 + 2, cy - 11, 2.5, f' fill="{WHITE}"')
                   for s in (-1, 1))
    beak = outlined(path(f"M {cx - 9} {cy + 2} L {cx + 9} {cy + 2} L {cx} {cy + 14} Z"), BUTTER, line_of(PEACH))
    blush = ellipse(cx - 30, cy + 6, 8, 5, f' fill="{ROSE}" opacity="0.8"') + ellipse(cx + 30, cy + 6, 8, 5, f' fill="{ROSE}" opacity="0.8"')
    feet = "".join(stroke(f"M {cx + s * 12} {cy + 46} L {cx + s * 12} {cy + 58} M {cx + s * 6} {cy + 60} L {cx + s * 18} {cy + 60}", line_of(PEACH), 4)
                   for s in (-1, 1))
    return document(W, H, tail, feet, wings, top, body, eyes, beak, blush)


ORANGE, ORANGE_LINE = "#ffc58f", "#e48a52"
GREY = "#cfd0dc"
BLACK = "#4d4660"
CREAMY = "#f6dcb6"
BROWN = "#c4916a"
FOX = "#f4a86c"


def pet_at(spot, **kw):
    return Pet(spot[0], spot[1], **kw)


STILLS = [
    ("U0000", lambda: pet_at(LEFT, fill=ORANGE, marks=stripes(*LEFT, ORANGE_LINE), belly=light(ORANGE), whiskers=True).svg()),
    ("U0010", lambda: pet_at(RIGHT, fill=GREY, marks=stripes(*RIGHT, "#a3a5ba"), collar=ROSE, whiskers=True).svg()),
    ("U0020", lambda: pet_at(LEFT, fill=BLACK, line="#2a2436", belly=WHITE, eye="#ffe27a", ear_inner=ROSE, whiskers=True,
                             collar=SKY).svg()),
    ("U0030", lambda: pet_at(RIGHT, fill=WHITE, line=line_of(PEACH), whiskers=True, tail_tip=BLACK,
                             marks=patches(*RIGHT, [(-30, -25, 30, 26, ORANGE, "head"), (34, -30, 26, 22, BLACK, "head"),
                                                    (-30, -70, 28, 30, BLACK, "body"), (30, -40, 26, 26, ORANGE, "body")])).svg()),
    ("U0040", lambda: pet_at(LEFT, fill=WHITE, line=line_of(LAVENDER), ears="bunny", tail="puff", belly=None).svg()),
    ("U0050", lambda: pet_at(RIGHT, fill="#d9b28e", ears="lop", tail="puff", belly=CREAMY).svg()),
    ("U0060", lambda: pet_at(LEFT, fill=light(ROSE), ears="bunny", tail="puff", collar=MINT).svg()),
    ("U0070", lambda: pet_at(RIGHT, fill=CREAMY, ears="dog", tail="dog", ear_inner=BROWN, belly=WHITE, collar=SKY,
                             marks=patches(*RIGHT, [(-24, -8, 22, 20, BROWN, "head")])).svg()),
    ("U0080", lambda: pet_at(LEFT, fill=WHITE, line=line_of(GREY), ears="dog", tail="dog", ear_inner="#55505e",
                             marks=patches(*LEFT, [(26, -20, 12, 10, "#55505e", "head"), (-20, -60, 12, 10, "#55505e", "body"),
                                                   (24, -30, 9, 8, "#55505e", "body"), (-34, 12, 8, 7, "#55505e", "head")]),
                             collar=BERRY).svg()),
    ("U0090", lambda: bird(505, 500, SKY, WHITE, 0, crest=True)),
    ("U0100", lambda: bird(135, 520, BUTTER, light(BUTTER), 0)),
    ("U0110", lambda: pet_at(RIGHT, fill=PEACH, ears="hamster", tail="none", belly=WHITE).svg()),
    ("U0120", lambda: pet_at(LEFT, fill=FOX, ears="fox", tail="fox", belly=WHITE, ear_inner="#5a4050",
                             marks=patches(*LEFT, [(-30, 22, 26, 20, WHITE, "head"), (30, 22, 26, 20, WHITE, "head")])).svg()),
    ("U0130", lambda: bird(500, 500, ROSE, WHITE, 0)),
]

ANIMATED = [
    ("U0141", [lambda t=t: pet_at(RIGHT, fill=LAVENDER, whiskers=True, collar=BUTTER, belly=WHITE, tail_turn=t).svg()
               for t in (0, -14, -26, -14)], 8),
    ("U0151", [lambda t=t: pet_at(LEFT, fill=BUTTER, line=line_of(PEACH), ears="dog", tail="dog", ear_inner=PEACH, belly=WHITE,
                                  collar=ROSE, tail_turn=t).svg() for t in (-20, 20, -20, 20)], 10),
    ("U0161", [lambda u=u: bird(505, 500 - u * 8, MINT, WHITE, u) for u in (0, 0.5, 1, 0.5)], 10),
    ("U0171", [lambda e=e: pet_at(RIGHT, fill=WHITE, line=line_of(SKY), ears="bunny", tail="puff", ear_turn=e, collar=ROSE).svg()
               for e in (0, 0, 22, 0)], 6),
]


def items():
    out = [{"code": code, "svgs": {code: draw()}} for code, draw in STILLS]
    for code, frames, fps in ANIMATED:
        svgs = {code: frames[0]()}
        for i, draw in enumerate(frames):
            svgs[code[:4] + str(i + 2) + code[5:]] = draw()
        out.append({"code": code, "frames": len(frames), "fps": fps, "svgs": svgs})
    return out

"""The UI sheet "UI/UI". The editor addresses its first 98 sprites by index (category tabs, slide, layer,
mirror, undo and redo buttons), so the order below is part of the game's contract; everything after index
97 is found by name. docs/ui-sheet.md lists them all."""

import dress_tab
import icons
from kit import (BERRY, BUTTER, CREAM, INK, LAVENDER, MINT, NAVY, PEACH, ROSE, SKY, WHITE, circle, document,
                 light, line_of, mix, path, place_lettering, rrect, soft_shadow_filter, sparkle, stroke)

PAD = 12  # room around a picture for its soft shadow
GREY, GREY_LINE = "#e4dfe6", "#b5abb9"
RED = "#e5484d"


def canvas(w, h, *parts, pad=PAD, shadow=True):
    """A picture of w x h plus padding, drawn with its origin at the padded corner."""
    defs = soft_shadow_filter("s") if shadow else ""
    body = "".join(parts)
    group = f'<g transform="translate({pad} {pad})"' + (' filter="url(#s)"' if shadow else "") + f">{body}</g>"
    return document(w + 2 * pad, h + 2 * pad, group, defs=defs)


def round_button(fill, glyph, size=96, glyph_colour=INK, dim=False):
    r = size / 2
    c = r
    ring = circle(c, c, r - 2, f' fill="{fill}" stroke="{line_of(fill)}" stroke-width="3.5"')
    inner = circle(c, c, r - 8, f' fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.6"')
    shine = stroke(f"M {c - r * 0.55} {c - r * 0.35} A {r * 0.7} {r * 0.7} 0 0 1 {c - r * 0.1} {c - r * 0.66}", WHITE, 5, ' opacity="0.75"')
    g = icons.place(glyph(glyph_colour), c, c + 1, size * 0.5)
    body = ring + inner + shine + (f'<g opacity="0.45">{g}</g>' if dim else g)
    return canvas(size, size, body)


def pill(fill, w=300, h=96, dim=False):
    r = h / 2
    colour = GREY if dim else fill
    body = (rrect(0, 0, w, h, r, f' fill="{colour}" stroke="{line_of(colour)}" stroke-width="3.5"')
            + rrect(6, 6, w - 12, h - 12, r - 6, f' fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.55"')
            + stroke(f"M {r} 16 L {w - r} 16", WHITE, 6, ' opacity="0.55"'))
    return canvas(w, h, body)


def panel(w, h, fill=CREAM, r=32, edge=None, title_band=None):
    edge = edge or mix(LAVENDER, INK, 0.25)
    body = rrect(0, 0, w, h, r, f' fill="{fill}" stroke="{edge}" stroke-width="4"')
    body += rrect(10, 10, w - 20, h - 20, r - 10, f' fill="none" stroke="{light(LAVENDER)}" stroke-width="3"')
    if title_band:
        band = rrect(-4, -4, w + 8, title_band + 4, 0, f' fill="{ROSE}"')
        body += (f'<clipPath id="band"><rect x="0" y="0" width="{w}" height="{h}" rx="{r}"/></clipPath>'
                 f'<g clip-path="url(#band)">{band}</g>'
                 + stroke(f"M 0 {title_band} L {w} {title_band}", line_of(ROSE), 3)
                 + rrect(0, 0, w, h, r, f' fill="none" stroke="{edge}" stroke-width="4"'))
    return canvas(w, h, body)


def flat(w, h, colour, opacity):
    """A flat colour meant to be stretched over the screen (backdrops, the flash)."""
    return document(w, h, f'<rect width="{w}" height="{h}" fill="{colour}" opacity="{opacity}"/>')


# Category tabs.

def tab(c, selected):
    return tab_picture(icons.CATEGORY_ICONS[c], selected)


def tab_picture(draw_icon, selected):
    size = 100
    if selected:
        body = (rrect(0, 0, size, size, 28, f' fill="{ROSE}" stroke="{line_of(ROSE)}" stroke-width="4"')
                + rrect(7, 7, size - 14, size - 14, 22, f' fill="none" stroke="{WHITE}" stroke-width="4"')
                + circle(size / 2, size / 2, 34, f' fill="{WHITE}" opacity="0.55"'))
        icon = icons.place(draw_icon(), size / 2, size / 2, 64)
    else:
        body = rrect(0, 0, size, size, 28, f' fill="{CREAM}" stroke="{mix(LAVENDER, INK, 0.2)}" stroke-width="3"')
        icon = icons.place(draw_icon(), size / 2, size / 2, 56)
    return canvas(size, size, body + icon)


def placeholder():
    """An unused index: a near-invisible dot, so the sprite exists and the indices after it hold."""
    return document(8, 8, '<rect width="8" height="8" fill="#ffffff" opacity="0.02"/>')


def slide(open_):
    """Shown while the clothes menu is open: the arrow points down (put it away); closed: up."""
    return round_button(BUTTER, lambda c: icons.chevron(c, down=open_))


def layer(value):
    return round_button(LAVENDER if value else SKY, lambda c: icons.layers(c, front=bool(value)))


def mirror(on):
    return round_button(MINT if on else GREY, lambda c: icons.mirror_glyph(c, on), glyph_colour=INK if on else GREY_LINE)


def history(glyph, available):
    return round_button(PEACH if available else GREY, glyph, glyph_colour=INK if available else GREY_LINE, dim=not available)


def indexed():
    """Index 0 to 97, in order, as (name, svg)."""
    out = []
    for c, name in enumerate(icons.CATEGORY_NAMES):
        out.append((f"Tab{c:02d}{name}", tab(c, False)))
        out.append((f"Tab{c:02d}{name}Selected", tab(c, True)))
    special = {84: ("SlideOpen", slide(True)), 85: ("SlideClosed", slide(False)),
               88: ("Layer0", layer(0)), 89: ("Layer1", layer(1)), 90: ("MirrorOn", mirror(True)),
               91: ("MirrorOff", mirror(False)), 94: ("UndoUnavailable", history(icons.undo, False)),
               95: ("UndoAvailable", history(icons.undo, True)), 96: ("RedoUnavailable", history(icons.redo, False)),
               97: ("RedoAvailable", history(icons.redo, True))}
    for i in range(48, 98):
        out.append(special.get(i, (f"Unused{i}", placeholder())))
    return out


# The pictures found by name.

def slider_track():
    return canvas(420, 32, rrect(0, 0, 420, 32, 16, f' fill="{GREY}" stroke="{GREY_LINE}" stroke-width="3"'), shadow=False, pad=4)


def slider_fill():
    return canvas(420, 32, rrect(0, 0, 420, 32, 16, f' fill="{ROSE}" stroke="{line_of(ROSE)}" stroke-width="3"')
                  + stroke("M 16 10 L 404 10", WHITE, 4, ' opacity="0.6"'), shadow=False, pad=4)


def slider_handle():
    return canvas(72, 72, circle(36, 36, 33, f' fill="{WHITE}" stroke="{line_of(ROSE)}" stroke-width="4"')
                  + circle(36, 36, 16, f' fill="{ROSE}"'))


def dropdown():
    body = (rrect(0, 0, 440, 88, 26, f' fill="{WHITE}" stroke="{mix(LAVENDER, INK, 0.3)}" stroke-width="3.5"')
            + circle(396, 44, 26, f' fill="{LAVENDER}"') + icons.place(icons.chevron(INK), 396, 46, 30))
    return canvas(440, 88, body)


def dropdown_list():
    return canvas(440, 400, rrect(0, 0, 440, 400, 26, f' fill="{WHITE}" stroke="{mix(LAVENDER, INK, 0.3)}" stroke-width="3.5"'))


def dropdown_item(selected):
    fill = light(LAVENDER) if selected else WHITE
    body = rrect(0, 0, 420, 72, 18, f' fill="{fill}"')
    if selected:
        body += icons.place(icons.check(INK), 384, 36, 32)
    return canvas(420, 72, body, shadow=False, pad=2)


def input_field():
    return canvas(480, 88, rrect(0, 0, 480, 88, 22, f' fill="{WHITE}" stroke="{mix(SKY, NAVY, 0.4)}" stroke-width="3.5"')
                  + rrect(8, 8, 464, 12, 6, f' fill="{light(SKY)}" opacity="0.6"'))


def toggle(on):
    fill = MINT if on else GREY
    knob_x = 88 if on else 32
    return canvas(120, 64, rrect(0, 0, 120, 64, 32, f' fill="{fill}" stroke="{line_of(fill)}" stroke-width="3.5"')
                  + circle(knob_x, 32, 24, f' fill="{WHITE}" stroke="{line_of(fill)}" stroke-width="3"'))


def trash_area(lid_lift=0, tilt=0):
    """Drawn in a mid grey with white marks: the game tints the whole area red (brighter while an item hovers),
    and the marks come out as the tint itself, well above the panel."""
    w, h = 700, 120
    can = (f'<g transform="translate({w / 2} {h / 2 + 6})">'
           f'<g transform="translate(0 {-lid_lift}) rotate({tilt} 20 -24)">'
           + stroke("M -26 -24 L 26 -24", WHITE, 8) + stroke("M -9 -32 L 9 -32", WHITE, 7) + "</g>"
           + path("M -20 -14 L 20 -14 L 16 30 Q 15 34 11 34 L -11 34 Q -15 34 -16 30 Z", f' fill="{WHITE}"')
           + stroke("M -7 -6 L -6 26 M 7 -6 L 6 26", "#8a8a8a", 4) + "</g>")
    body = (rrect(0, 0, w, h, 36, ' fill="#a4a4a4"') + rrect(10, 10, w - 20, h - 20, 28,
                                                              ' fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="16 12"')
            + can)
    return canvas(w, h, body, shadow=False, pad=0)


def colour_window():
    return canvas(660, 200, rrect(0, 0, 660, 200, 36, f' fill="{WHITE}" stroke="{mix(LAVENDER, INK, 0.25)}" stroke-width="4"')
                  + rrect(14, 14, 632, 172, 26, f' fill="{CREAM}"'))


def colour_swatch():
    """White, so the game's tint is the swatch colour."""
    return canvas(84, 84, circle(42, 42, 39, f' fill="{WHITE}" stroke="#d9d2dc" stroke-width="3"') +
                  stroke("M 22 30 A 24 24 0 0 1 36 18", "#f3eff5", 5), pad=6)


def colour_ring():
    return canvas(100, 100, circle(50, 50, 46, f' fill="none" stroke="{WHITE}" stroke-width="8"')
                  + circle(50, 50, 46, f' fill="none" stroke="{BERRY}" stroke-width="4"'), shadow=False, pad=2)


def animated_mark():
    """The corner badge of an animated item's button: a berry disc with a white sparkle."""
    body = (circle(22, 22, 20, f' fill="{BERRY}" stroke="{WHITE}" stroke-width="3"')
            + icons.place(icons.sparkle_glyph(WHITE), 21, 23, 26))
    return canvas(44, 44, body, pad=4)


def lock_badge():
    """The corner badge of a locked tab: a berry disc with a white padlock."""
    body = (circle(20, 20, 18, f' fill="{BERRY}" stroke="{WHITE}" stroke-width="3"')
            + icons.place(icons.padlock(WHITE), 20, 21, 24))
    return canvas(40, 40, body, pad=4)


def surprise_sparkle():
    """The flash over the doll as a surprise outfit goes on: four-pointed stars in the UI's pastels."""
    stars = [(280, 280, 120, WHITE, 0.9), (120, 150, 46, BUTTER, 0.95), (450, 130, 38, ROSE, 0.95),
             (470, 420, 52, SKY, 0.95), (110, 430, 40, MINT, 0.95), (290, 70, 26, LAVENDER, 0.95),
             (300, 500, 30, PEACH, 0.95), (520, 270, 22, BUTTER, 0.9), (50, 290, 24, ROSE, 0.9)]
    body = circle(280, 280, 150, f' fill="{WHITE}" opacity="0.35"')
    for x, y, r, colour, opacity in stars:
        body += path(sparkle(x, y, r), f' fill="{colour}" stroke="{WHITE}" stroke-width="3" opacity="{opacity}"')
    return canvas(560, 560, body, pad=0, shadow=False)


def save_slot(selected=False, empty=False):
    fill = light(BUTTER) if selected else WHITE
    edge = BERRY if selected else mix(LAVENDER, INK, 0.3)
    body = (rrect(0, 0, 200, 300, 26, f' fill="{fill}" stroke="{edge}" stroke-width="{5 if selected else 3.5}"')
            + rrect(12, 12, 176, 236, 18, f' fill="{light(SKY)}" opacity="0.5"')
            + rrect(40, 262, 120, 22, 11, f' fill="{light(LAVENDER)}"'))
    if empty:
        body += icons.place(icons.plus(mix(LAVENDER, INK, 0.3)), 100, 130, 60)
    return canvas(200, 300, body)


def recording_badge():
    return canvas(240, 80, rrect(0, 0, 240, 80, 40, f' fill="{WHITE}" stroke="{line_of(ROSE)}" stroke-width="3.5"')
                  + circle(44, 40, 18, f' fill="{RED}"') + circle(44, 40, 24, f' fill="none" stroke="{RED}" stroke-width="3" opacity="0.4"')
                  + place_lettering("REC", 140, 41, height=34, family="Noto Sans Display", weight="bold")[0].replace(
                      "<path", f'<path fill="{INK}"'))


def ad_placeholder(w, h, label):
    """Stands in for the advertising network's view in builds without one."""
    glyph, _ = place_lettering(label, w / 2, h / 2, height=min(h * 0.32, 80), width=w * 0.7, family="Noto Sans Display", weight="bold")
    stripes = "".join(stroke(f"M {x} 0 L {x - h} {h}", WHITE, 18, ' opacity="0.35"') for x in range(0, w + h, 60))
    return document(w, h, f'<clipPath id="c"><rect width="{w}" height="{h}"/></clipPath>',
                    f'<g clip-path="url(#c)"><rect width="{w}" height="{h}" fill="{GREY}"/>{stripes}</g>',
                    rrect(3, 3, w - 6, h - 6, 10, f' fill="none" stroke="{GREY_LINE}" stroke-width="6" stroke-dasharray="18 12"'),
                    f'<g fill="{GREY_LINE}">{glyph}</g>')


def side_panel():
    return canvas(380, 1000, rrect(0, 0, 380, 1000, 40, f' fill="{CREAM}" stroke="{mix(LAVENDER, INK, 0.25)}" stroke-width="4"')
                  + rrect(12, 12, 356, 976, 30, f' fill="none" stroke="{light(LAVENDER)}" stroke-width="3"'))


def popup_title():
    return canvas(440, 96, path("M 20 0 L 420 0 L 440 48 L 420 96 L 20 96 L 0 48 Z", f' fill="{ROSE}" stroke="{line_of(ROSE)}" stroke-width="4" stroke-linejoin="round"')
                  + stroke("M 30 14 L 410 14", WHITE, 5, ' opacity="0.6"'))


NAMED = [
    ("ButtonMenu", lambda: round_button(LAVENDER, icons.menu)),
    ("ButtonDelete", lambda: round_button(ROSE, icons.trash)),
    ("ButtonColor", lambda: round_button(BUTTER, icons.palette)),
    ("ButtonPicture", lambda: round_button(SKY, icons.camera)),
    ("ButtonMovie", lambda: round_button(MINT, icons.movie)),
    ("ButtonFullScreenCancel", lambda: round_button(LAVENDER, icons.shrink)),
    ("ButtonClose", lambda: round_button(ROSE, icons.cross, 88)),
    ("ButtonPrevious", lambda: round_button(PEACH, lambda c: icons.arrow(c, right=False))),
    ("ButtonNext", lambda: round_button(PEACH, icons.arrow)),
    ("ButtonShare", lambda: round_button(SKY, icons.share)),
    ("ButtonSettings", lambda: round_button(MINT, icons.gear)),
    ("ButtonOk", lambda: round_button(MINT, icons.check)),
    ("ButtonMusic", lambda: round_button(LAVENDER, icons.music)),
    ("ButtonSound", lambda: round_button(SKY, icons.speaker)),
    ("PillRose", lambda: pill(ROSE)),
    ("PillPeach", lambda: pill(PEACH)),
    ("PillButter", lambda: pill(BUTTER)),
    ("PillMint", lambda: pill(MINT)),
    ("PillSky", lambda: pill(SKY)),
    ("PillLavender", lambda: pill(LAVENDER)),
    ("PillDisabled", lambda: pill(GREY, dim=True)),
    ("PillSmallRose", lambda: pill(ROSE, 200, 88)),
    ("PillSmallMint", lambda: pill(MINT, 200, 88)),
    ("PanelCategory", lambda: panel(720, 136, WHITE, 36)),
    ("PanelClothes", lambda: panel(720, 320, CREAM, 36)),
    ("ItemSlot", lambda: canvas(112, 112, rrect(0, 0, 112, 112, 24, f' fill="{WHITE}" stroke="{mix(LAVENDER, INK, 0.2)}" stroke-width="3"'), pad=6)),
    ("ItemSlotSelected", lambda: canvas(112, 112, rrect(0, 0, 112, 112, 24, f' fill="{light(ROSE)}" stroke="{BERRY}" stroke-width="5"'), pad=6)),
    ("PopupWindow", lambda: panel(620, 760, WHITE, 40, title_band=110)),
    ("PopupWindowSmall", lambda: panel(620, 440, WHITE, 40, title_band=96)),
    ("PopupTitle", popup_title),
    ("PopupBackdrop", lambda: flat(64, 64, "#3a2340", 0.55)),
    ("SliderTrack", slider_track),
    ("SliderFill", slider_fill),
    ("SliderHandle", slider_handle),
    ("Dropdown", dropdown),
    ("DropdownList", dropdown_list),
    ("DropdownItem", lambda: dropdown_item(False)),
    ("DropdownItemSelected", lambda: dropdown_item(True)),
    ("InputField", input_field),
    ("ToggleOn", lambda: toggle(True)),
    ("ToggleOff", lambda: toggle(False)),
    ("TrashArea", trash_area),
    ("ColorWindow", colour_window),
    ("ColorSwatch", colour_swatch),
    ("ColorSwatchSelected", colour_ring),
    ("SideMenuBackdrop", lambda: flat(64, 64, "#3a2340", 0.45)),
    ("SideMenuPanel", side_panel),
    ("SideMenuButton", lambda: pill(WHITE, 320, 88)),
    ("SaveLoadWindow", lambda: panel(680, 1040, WHITE, 44, title_band=110)),
    ("SaveSlotFrame", save_slot),
    ("SaveSlotFrameSelected", lambda: save_slot(selected=True)),
    ("SaveSlotEmpty", lambda: save_slot(empty=True)),
    ("Flash", lambda: flat(64, 64, WHITE, 1)),
    ("RecordingBackground", lambda: flat(64, 64, "#2a1830", 0.35)),
    ("RecordingBadge", recording_badge),
    ("AnimatedMark", animated_mark),
    ("AdBanner", lambda: ad_placeholder(640, 100, "AD")),
    ("AdFullScreen", lambda: ad_placeholder(720, 1280, "ADVERT")),
    ("ButtonDollPicture", lambda: round_button(PEACH, icons.doll_cutout)),
    ("DollStickersOn", lambda: round_button(MINT, lambda c: icons.sticker_switch(c, True), 72)),
    ("DollStickersOff", lambda: round_button(GREY, lambda c: icons.sticker_switch(c, False), 72)),
]

TRASH_IDLE = [(0, 0), (4, -6), (7, -10), (4, -6)]  # lid lift and tilt per frame: a gentle bob

# Added after the trash animation, so the pictures before keep their places in the sheet.
SURPRISE = [
    ("ButtonSurprise", lambda: round_button(BUTTER, icons.die)),
    ("LockOn", lambda: round_button(ROSE, icons.padlock)),
    ("LockOff", lambda: round_button(GREY, lambda c: icons.padlock(c, closed=False), glyph_colour=GREY_LINE)),
    ("LockBadge", lock_badge),
    ("SurpriseSparkle", surprise_sparkle),
]

# The more-games list's card: drawn at its own size, since a stretched item slot smears its edges.
CARDS = [
    ("GameCard", lambda: panel(536, 196, WHITE, 30)),
]

# The full-screen view's QR switch, last so that every picture before keeps its place.
QR = [
    ("QrStampOn", lambda: round_button(MINT, lambda c: icons.qr_switch(c, True), 72)),
    ("QrStampOff", lambda: round_button(GREY, lambda c: icons.qr_switch(c, False), 72)),
]


# The tabs of categories added after the indexed ones, found by name like everything after index 97.
NAMED_TABS = [
    ("TabDresses", lambda: tab_picture(dress_tab.dress, False)),
    ("TabDressesSelected", lambda: tab_picture(dress_tab.dress, True)),
]

# The tool strip of a picked item or sticker, and the handle that sizes and turns a sticker.
TOOLS = [
    ("ToolLeft", lambda: round_button(PEACH, lambda c: icons.pointing(c, 180), 80)),
    ("ToolRight", lambda: round_button(PEACH, lambda c: icons.pointing(c, 0), 80)),
    ("ToolUp", lambda: round_button(PEACH, lambda c: icons.pointing(c, -90), 80)),
    ("ToolDown", lambda: round_button(PEACH, lambda c: icons.pointing(c, 90), 80)),
    ("ToolForward", lambda: round_button(LAVENDER, lambda c: icons.layers(c, True), 80)),
    ("ToolBackward", lambda: round_button(LAVENDER, lambda c: icons.layers(c, False), 80)),
    ("ToolBigger", lambda: round_button(MINT, icons.plus, 80)),
    ("ToolSmaller", lambda: round_button(MINT, icons.minus, 80)),
    ("ToolTurnLeft", lambda: round_button(SKY, lambda c: icons.turn(c, False), 80)),
    ("ToolTurnRight", lambda: round_button(SKY, lambda c: icons.turn(c, True), 80)),
    ("ToolTrash", lambda: round_button(ROSE, icons.trash, 80)),
    ("ToolClose", lambda: round_button(WHITE, icons.cross, 80)),
    ("StickerHandle", lambda: round_button(BUTTER, icons.handle, 56)),
]


def items():
    out = [{"code": name, "svgs": {name: svg}} for name, svg in indexed()]
    out += [{"code": name, "svgs": {name: make()}} for name, make in NAMED]
    frames = {f"TrashIdle_{i + 1}": trash_area(*f) for i, f in enumerate(TRASH_IDLE)}
    out.append({"code": "TrashIdle", "frames": len(TRASH_IDLE), "fps": 4, "svgs": {"TrashIdle": trash_area(), **frames}})
    out += [{"code": name, "svgs": {name: make()}} for name, make in SURPRISE + CARDS + QR + NAMED_TABS + TOOLS]
    return out

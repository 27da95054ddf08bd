"""Skin colours (Y) and hair colours (Z, pairs of base and line colour)."""

# Skin tones with their names and undertones. Slots store a tone by its place, so tones are only ever
# added at the end; the later ones fill the gaps of the first twelve with cool and olive undertones, and
# each differs from every other by at least 6 (CIE76 in Lab), from its neighbours in the panel too.
SKINS = [
    ("#fde3d2", "Porcelain", "neutral"), ("#ffeee4", "Ivory", "cool"), ("#f9dcc4", "Cream", "warm"),
    ("#f3cfb0", "Sand", "warm"), ("#ebbd98", "Honey", "warm"), ("#deaa80", "Almond", "warm"),
    ("#c99068", "Caramel", "warm"), ("#b47a52", "Cinnamon", "warm"), ("#9a6440", "Chestnut", "warm"),
    ("#7e4f32", "Cocoa", "neutral"), ("#6a4430", "Mahogany", "neutral"), ("#583a28", "Espresso", "neutral"),
    ("#f5d3cf", "Rose Quartz", "cool"), ("#e2b9a8", "Blush", "cool"), ("#dcbf96", "Olive Beige", "neutral"),
    ("#c9a57e", "Olive", "neutral"), ("#d49e86", "Rosy Tan", "cool"), ("#b98e6e", "Clay", "neutral"),
    ("#a88259", "Bronze Olive", "neutral"), ("#a46c5c", "Rosewood", "cool"), ("#8c6a4c", "Deep Olive", "neutral"),
    ("#7c4c42", "Mulberry", "cool"), ("#5c3f36", "Umber", "cool"), ("#4a3026", "Ebony", "neutral"),
    ("#3f2a2a", "Black Cherry", "cool"), ("#cf8a52", "Amber", "warm"),
]

HAIR = [
    ("#3f3a4a", "#1c1824"),  # black
    ("#6e4632", "#3a2219"),  # dark brown
    ("#a06a44", "#5a3520"),  # brown
    ("#c8925f", "#7a4b2c"),  # light brown
    ("#f4d68e", "#a9783c"),  # blonde
    ("#f6eee0", "#a8998a"),  # platinum
    ("#e88a4c", "#93401e"),  # ginger
    ("#c2443c", "#6c1c22"),  # red
    ("#cfcfd6", "#6c6c7a"),  # grey
    ("#f8b8cf", "#b6587f"),  # pink
    ("#cab6f0", "#7556aa"),  # lavender
    ("#a9e4cf", "#3d8a72"),  # mint
    ("#a9d0f4", "#4a79b0"),  # sky
    ("#4d5ca0", "#222b5c"),  # navy
    ("#fbfbfb", "#8f8fa8"),  # white
    ("#f2b24a", "#b05a2a"),  # honey
]


def skin_items():
    return [{"colour": c} for c, _name, _undertone in SKINS]


def hair_items():
    return [{"colour": c} for pair in HAIR for c in pair]

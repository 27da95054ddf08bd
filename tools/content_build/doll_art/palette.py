"""Skin colours (Y) and hair colours (Z, pairs of base and line colour)."""

SKINS = ["#fde3d2", "#ffeee4", "#f9dcc4", "#f3cfb0", "#ebbd98", "#deaa80", "#c99068", "#b47a52",
         "#9a6440", "#7e4f32", "#6a4430", "#583a28"]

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
    return [{"colour": c} for c in SKINS]


def hair_items():
    return [{"colour": c} for pair in HAIR for c in pair]

"""The dresses' tab icon, drawn like the other category icons in a 64 x 64 box centred on (0, 0)."""

from icons import OUT, o
from kit import BERRY, ROSE, WHITE, circle, light, path, stroke


def dress():
    body = path("M -10 -26 L 10 -26 L 12 -12 Q 8 -4 9 0 L 28 26 Q 0 32 -28 26 L -9 0 Q -8 -4 -12 -12 Z")
    return (o(body, light(ROSE)) + o(path("M -11 -2 L 11 -2 L 10 5 L -10 5 Z"), BERRY)
            + stroke("M -6 -26 L -7 -34 M 6 -26 L 7 -34", OUT, 3.5)
            + stroke("M -4 10 L -12 26 M 4 10 L 12 26", light(BERRY), 3)
            + circle(0, -15, 3, f' fill="{WHITE}"'))

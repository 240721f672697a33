"""The shade on the rotating rock, which stays in place while the drums turn beneath it."""

from drawkit import *
from shared import rotating_rock

MIDDLE = (25, 515)  # from the middle of the top row
SHADE = "#8f7488"


@picture("hatch_lines")
def hatching(c):
    """Chisel strokes on the side of the lowest drum that is turned from the light. The game multiplies by it."""
    row, chance = rotating_rock.BOTTOM, seeded("hatching")
    face = rotating_rock.outline(row)
    with c.at(c.width / 2 - MIDDLE[0], c.height / 2 - MIDDLE[1] + row.y), c.clip(face.grown(-6)):
        for y in range(-60, 170, 17):
            length = chance.uniform(16, 28) + max(0, y) * 0.3
            c.fill(taper(line((230, y - 8), (222 - length, y + length * 0.4)), 6, 0.5), SHADE, 0.35)

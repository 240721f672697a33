"""The masks of the beach's rotating rock and of the key in the padlock."""

from drawkit import *
from shared import rotating_rock

ROCK_MASK_SCALE = 2
ROCK_MASK_BORDER = 4
ROCK_MASKS = {"rock_mask_top.jpg": rotating_rock.TOP, "rock_mask_mid.jpg": rotating_rock.MIDDLE,
              "rock_mask_bot.jpg": rotating_rock.BOTTOM}
KEYHOLE_X = -60  # from the middle of the key's mask


def _rock_mask_size(row):
    """Multiples of four, so that the half-size mask has the same middle."""
    sides = rotating_rock.WIDTH, row.height
    return tuple((side // ROCK_MASK_SCALE + 2 * ROCK_MASK_BORDER) // 4 * 4 for side in sides)


@variants(ROCK_MASKS, _rock_mask_size)
def rock_mask(c, row):
    """White within the row's outline."""
    with c.at(*c.centre, scale=1 / ROCK_MASK_SCALE):
        c.fill(rotating_rock.outline(row), WHITE)


@picture("chestKey_mask.jpg", (256, 160))
def key_mask(c):
    """White to the right of the keyhole, so that the key's tip vanishes into it."""
    c.fill(c.box.grown(-4) & c.box.moved(c.width / 2 + KEYHOLE_X, 0), WHITE)

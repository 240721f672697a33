"""What the counters are made of: the common sheet and the fishing sheet both hold these frames."""

from drawkit import *
from drawkit.materials.wood import plank, rivet

from .items import bucket

DIGIT_WIDTH = 29  # the places of the bomb counter are only 30 apart
DIGIT_HEIGHT = 45
DIGITS = {str(number): str(number) for number in range(10)} | {"slash": "/"}
PLATES = {"rectangle": 11, "square": 13}  # the width of each one's frame


def digit(c, character):
    """White, for the game to tint."""
    glyph = text_shape(character, 56, weight=0.03)
    width = min(glyph.size[0] * 0.9, DIGIT_WIDTH if character.isdigit() else 20)
    c.fill(glyph.fitted((c.width - width) / 2, (c.height - DIGIT_HEIGHT) / 2, width, DIGIT_HEIGHT, stretch=True), WHITE)


def plate(c, border):
    """Parchment in a wooden frame, light enough for black digits."""
    frame = rect(3, 3, c.width - 6, c.height - 6, 24)
    plank(c, frame, scale=0.5, depth=7, rim=1)
    with c.inside(frame.grown(-border), PARCHMENT.light, outline=3, depth=0) as field:
        c.stroke(field.moved(2, 3), PARCHMENT.shade, 12, 0.55)
        c.fill(field, radial(c.centre, c.width * 0.7, with_alpha(PARCHMENT, 0), PARCHMENT), 0.8)
    for x in (15, c.width - 15):
        for y in (15, c.height - 15):
            rivet(c, x, y, 5, GOLD)


def bucket_of_fish(c):
    """The fishing level's catch."""
    with c.at(46, 50):
        bucket(c, 82, 53)
        with c.clip(rect(-50, -50, 100, 50) | ellipse(0, 0, 35, 6)):
            with c.at(15, 1, rotate=12):
                tail = path("M0 12H-11Q-11 -12 -4 -22Q-16 -30 -17 -43Q-5 -42 0 -35Z").symmetric()
                c.solid(tail, "#ff9a3c", outline=3.5, rim=0.7)
            with c.at(-14, 0, rotate=-14):
                with c.inside("M-17 14Q-22 -26 0 -43Q22 -26 17 14Z", "#4fb8f0", outline=3.5, rim=0.8):
                    c.stroke("M-18 -10Q0 0 18 -10", SEA.shade, 2.5)
                c.solid(circle(3, -22, 7), WHITE, outline=2.5, depth=0)
                c.fill(circle(3, -23, 3.4), INK)
                c.stroke("M-5 -37Q-4 -29 -10 -25", INK, 2.2)

"""The ship's flag."""

from drawkit import *
from drawkit.materials.faces import jolly_roger

CLOTH = tone("#323a5c", "#1f2440", "#5a679a")


def waving_flag(c, left, top, width, height, phase, slant=0, sway=9):
    """The flag flying to the right of a still hoist at `left`, whose foot lies `slant` further right."""
    def ripple(along):
        return along * 1.25 - phase

    def flown(x, y):
        along, down = x / width, y / height
        freedom = min(1, max(0, along) * 2.2)
        swing = wave(ripple(along) + down * 0.12)
        return (left + x + slant * down * (1 - along * 0.6) + freedom * along * 4 * wave(ripple(along) + 0.25),
                top + y * (1 - 0.1 * along) + freedom * sway * (1 + swing))

    tails = [(width, 0), (width * 0.93, height * 0.2), (width * 0.98, height * 0.3), (width * 0.86, height * 0.52),
             (width * 0.97, height * 0.72), (width * 0.93, height * 0.8), (width, height)]
    cloth = polygon([(0, 0), *tails, (0, height)]).warped(flown)
    with c.inside(cloth, CLOTH, outline=4, depth=0):
        for y in (height * 0.07, height * 0.93):
            c.fill(rect(0, y - height * 0.025, width, height * 0.05).warped(flown), GOLD)
        c.fill(jolly_roger(width * 0.46, height * 0.53, height * 1.02).warped(flown), CREAM)
        c.fill(rect(-2, -2, width * 0.05, height + 4).warped(flown), RED)
        folds = [(step / 24, with_alpha(BLACK if slope > 0 else WHITE, abs(slope) * (0.3 if slope > 0 else 0.14)))
                 for step in range(25) for slope in [wave(ripple(step / 24) + 0.3) * min(1, step / 6)]]
        c.fill(cloth.grown(2), linear((left, top + height / 2), (left + width, top + height * 0.7), *folds))

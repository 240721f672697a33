"""The mask that the fishing level and the beach slide down over their water, to make a swell run towards the eye."""

from drawkit import *

BAND_HEIGHT = 30
SLIDE = 138  # about how far either level slides it before it jumps back: the second band then takes the first's place


@picture("water_mask.jpg", (340, 170))
def water_mask(c):
    """Two equal, softly waving bands of white."""
    for top in (1, 1 + SLIDE):
        band = rect(-20, top + 8, c.width + 40, BAND_HEIGHT - 16)
        c.fill(band.warped(lambda x, y: (x, y + 2.5 * wave(x / 68) + wave(x / 34 + 0.2)), 2), WHITE, blur=2.2)

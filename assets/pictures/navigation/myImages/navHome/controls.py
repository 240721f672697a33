"""The home screen's logo and buttons."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.wood import rivet
from shared import logo


@picture("logo", logo.SIZE)
def title(c):
    logo.logo(c)


@picture("play_button", (236, 236))
def play_button(c):
    """A green jewel of a button in a brass porthole."""
    with c.at(*c.centre):
        c.solid(circle(0, 0, 113), WHITE, outline=6, depth=0)
        c.solid(circle(0, 0, 104), GOLD, outline=4, rim=1, depth=9)
        for angle in range(0, 360, 45):
            rivet(c, *polar(0, 0, 93, angle + 22), 4.5, tone(GOLD.shade, light=GOLD.light))
        c.solid(circle(0, 0, 82), EMERALD, depth=16, highlight=0.75)
        arrow = polygon([(-32, -56), (62, 0), (-32, 56)]).rounded(13)
        c.fill(arrow.moved(4, 8), EMERALD.shade)
        c.solid(arrow, CREAM, depth=8)


def _plate(c, left, top, width, height):
    """A parchment label, nailed at both ends."""
    shape = path(f"M0 0Q{width / 2} 7 {width} 0L{width - 9} {height / 2}L{width} {height}"
                 f"Q{width / 2} {height - 6} 0 {height}L9 {height / 2}Z").rounded(5).moved(left, top)
    c.fill(shape.moved(7, 7), INK, 0.3)
    c.solid(shape, PARCHMENT, rim=1, depth=9)
    for x in (left + 26, left + width - 26):
        rivet(c, x, top + height / 2, 6, GOLD)


@variants({"for_parents_blank": 424, "for_parents_blank_longer": 556}, lambda width: (width, 100))
def blank_plate(c, width):
    """The scene writes on it."""
    _plate(c, 4, 4, width - 28, 84)


@picture("for_parents", (480, 180))
def english_plate(c):
    """It hangs from the top of the screen."""
    for x in (90, 390):
        rope(c, line((x, -10), (x, 70)), 13)
    _plate(c, 26, 54, 428, 108)
    lettering(c, "For parents", (72, 76, 336, 66), tone(INK, light=INK), outline=0)

"""The pictures of the toolkit's widgets."""

from drawkit import *
from drawkit.materials.wood import plank


@picture("arrow", (160, 50))
def scroll_arrow(c):
    """A chevron pointing up, white for the game to tint."""
    c.solid(taper(line((14, 37), (80, 14), (146, 37)), 15, 21, 15), WHITE, outline=4)


@picture("balloon_blank", (1110, 190))
def toast_scroll(c):
    """An unrolled parchment for a message in black, 970 wide."""
    sheet = path("M40 16Q300 6 555 14T1070 14V172Q900 180 760 174L748 164L738 174Q380 166 40 174Z")
    c.fill(sheet.moved(2, 6), INK, 0.3, blur=3)
    with c.inside(sheet, PARCHMENT.light, PARCHMENT.base, depth=14):
        c.fill(sheet.stroked(30), PARCHMENT.shade, 0.5, blur=10)
    for x in (34, 1076):
        plank(c, rect(x - 10, 3, 20, 184, 10), DARK_WOOD, 90, outline=4)
        with c.inside(rect(x - 27, 14, 54, 162, 14), PARCHMENT, rim=1, depth=15):
            c.fill(taper(line((x - 10, 34), (x - 10, 150)), 2, 6, 2), WHITE, 0.7)

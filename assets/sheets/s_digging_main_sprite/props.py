"""What stands and lies about on the beach. Only the barrel can be touched, so only it has an outline; the anchor is
the ship's own, which the fishing level hangs from its chain, and keeps its outline."""

from drawkit import *
from drawkit.materials.foliage import grass
from drawkit.materials.rope import rope
from drawkit.materials.wood import barrel, grain, plank, rivet
from shared import holes, items, palm, ship_fittings
from shared.seashore import barnacles, seaweed, starfish

OLD_IRON = tone("#56648a", "#39425f", "#9fb0d0")
DRIFTWOOD = tone("#cf9a62", "#996538", "#eecb98")
FADED_PAINT = tone("#5fb5b0", "#3d8a90", "#a4dcd0")

picture("tree_body")(palm.trunk)
picture("tree_top")(palm.crown)
picture("xmark")(holes.cross)


@picture("shadow")
def shadow(c):
    """The game multiplies the sand by it."""
    c.fill(ellipse(*c.centre, c.width / 2 - 10, c.height / 2 - 10), "#bd9070", 0.5, blur=4.5)


@picture("barrel")
def big_barrel(c):
    """It fills the frame, which is also its body."""
    barrel(c, 4, 4, c.width - 8, c.height - 8, outline=6, seed=2)


@picture("bucket")
def bucket(c):
    """Full of sea water."""
    with c.at(c.width / 2, 25):
        items.bucket(c, 208, 158, outline=0)
        for across in (-64, -23, 23, 64):
            for top, bottom in ((24, 40), (66, 102), (130, 152)):
                c.stroke(line(*((across * (1 - y / 720), y - abs(across) / 12) for y in (top, bottom))), WOOD.shade, 3)
        with c.clip(ellipse(0, 0.5, 87, 13)):
            c.fill(ellipse(0, 8, 84, 12), SEA)
            c.fill(taper("M-44 5Q-20 1 6 3", 0.5, 3, 0.5), WHITE, 0.8)


@picture("bucket_handle")
def bucket_handle(c):
    """It hangs down over the bucket's front."""
    rope(c, "M16 16C30 82 204 82 218 16", 13, outline=2, ink=ROPE.shade)
    for x in (16, 218):
        rivet(c, x, 15, 10, OLD_IRON)


picture("anchor")(ship_fittings.anchor_frame)


def _broken_board(left, right, y, rise):
    """A hull's board from the bow at `left` to a splintered end."""
    return path(f"M{left} {y - rise}Q{left + 150} {y} {right} {y}l-22 11l34 9l-30 9l14 15"
                f"Q{left + 150} {y + 46} {left + 18} {y - rise + 46}Z")


@picture("old_wood")
def wreck(c):
    """What is left of a boat. Its open ribs are on the left, where a pouch lies behind them."""
    with c.at(c.width, flip=True):
        _wreck_facing_left(c)


def _wreck_facing_left(c):
    """The bow, the keel and a row of ribs."""
    for x, top in ((236, 44), (540, 84)):
        plank(c, taper([(x - 10, 236), (x + 44, 160), (x + 50, top)], 28, 24, 19), DARK_WOOD, 90, x, 0.6, outline=0)
    c.solid("M70 44Q180 84 270 84L250 104L284 118L270 230H130Z", DARK_WOOD.shade, outline=0, depth=0)
    plank(c, taper("M150 232Q420 244 676 226", 34, 34, 24), DRIFTWOOD.shade, outline=0)
    for x, top in ((310, 60), (452, 186), (556, 84), (632, 150)):
        rib = taper([(x + 20, 236), (x - 14, lerp(236, top, 0.45)), (x - 20, top)], 32, 29, 23)
        plank(c, rib - path("M-40 -20L-22 10L-16 -4L0 6V-20Z").moved(x, top), DRIFTWOOD, 90, x, 0.6, outline=0)
        rivet(c, x - 12, lerp(236, top, 0.5), 4.5, OLD_IRON)
    for left, right, y, rise, colour in ((112, 330, 204, 22, DRIFTWOOD), (84, 280, 163, 30, DRIFTWOOD),
                                         (62, 320, 122, 38, DRIFTWOOD), (46, 270, 82, 46, FADED_PAINT)):
        board = _broken_board(left, right, y, rise)
        with c.group(0.45, blend="atop"):
            c.fill(board.moved(3, 6), DARK_WOOD.shade)
        plank(c, board, colour, 5, y, outline=0, depth=7)
        rivet(c, right - 60, y + 22, 4.5, OLD_IRON)
    plank(c, taper("M34 22C40 120 80 210 150 234", 40, 34, 34), DRIFTWOOD.shade, 65, outline=0)
    seaweed(c, 538, 90, 84, 2)
    starfish(c, 205, 176, 30, 10)
    barnacles(c, 136, 152, 9)
    grass(c, 90, 250, 74, seed=3)
    grass(c, 590, 251, 54, seed=8)


@picture("shovel")
def shovel(c):
    """Upright, with its blade down."""
    with c.at(c.width / 2):
        c.solid(path("M0 110L-40 56V18H40V56Z").stroked(20), WOOD, rim=0.8)
        with c.inside(rect(-14, 100, 28, 360, 8), WOOD, rim=0.8) as shaft:
            grain(c, shaft, WOOD, 90, scale=0.6)
        c.solid(path("M0 400H18L22 460H60V550Q56 610 0 640Z").symmetric().rounded(5), STEEL, rim=1, highlight=0.7)
        c.fill(taper("M0 450V570", 16, 1), STEEL.shade)
        rivet(c, 0, 424, 6)

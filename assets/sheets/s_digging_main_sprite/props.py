"""What stands and lies about on the beach. Only the barrel can be touched, so only it has an outline."""

from drawkit import *
from drawkit.materials.foliage import grass
from drawkit.materials.rope import rope
from drawkit.materials.wood import barrel, grain, plank, rivet
from shared import holes, items, palm
from shared.seashore import barnacles, seaweed, starfish

OLD_IRON = tone("#56648a", "#39425f", "#9fb0d0")
RUST = "#c27a48"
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


@picture("anchor")
def anchor(c):
    """Rusty and hung with weed."""
    with c.at(c.width / 2):
        c.solid(circle(0, 38, 28).stroked(17), OLD_IRON, outline=0, rim=1)
        fluke = "M108 258Q150 226 178 176Q204 232 196 292Q160 258 108 258Z"
        arms = (taper("M0 352C70 350 132 316 160 240", 50, 40, 26) | fluke).symmetric()
        iron = union(arms, taper(line((0, 76), (0, 340)), 36, 36, 48), "M-34 360L0 381L34 360Z").rounded(3, 16)
        with c.inside(iron, OLD_IRON, outline=0, rim=1, depth=13):
            for seed, (x, y, radius) in enumerate(((8, 200, 15), (-6, 226, 8), (-96, 334, 19), (-66, 350, 9),
                                                   (176, 246, 15), (60, 356, 11))):
                c.fill(lumpy(x, y, radius, radius * 0.8, seed, roughness=0.3), RUST, 0.75)
            c.fill(rect(-30, 130, 60, 14), OLD_IRON.shade)
        plank(c, taper(line((-100, 112), (100, 112)), 30, 44, 30), DRIFTWOOD, outline=0, scale=0.7)
        for x in (-66, 66):
            c.solid(rect(x - 7, 92, 14, 40, 4), OLD_IRON, outline=0, rim=1)
        rivet(c, 0, 112, 8, OLD_IRON)
        for turn in ("M20 52C60 70 50 140 20 166Q0 182 -22 186", "M22 236Q0 256 -24 258",
                     "M26 290C60 300 70 340 110 366Q140 378 172 368"):
            rope(c, turn, 14, outline=2, ink=ROPE.shade)
        seaweed(c, -92, 98, 96)
        barnacles(c, -140, 286, 9)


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

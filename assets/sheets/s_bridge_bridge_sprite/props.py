"""What hangs from the bridge and lies about it: the pouch and its cord, the half-buried gem, the crew far away."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.treasure import coin, gem, gem_outline, sparkle
from drawkit.materials.wood import grain
from shared.crew import captain, dufus, girl, granny
from shared.gems import GEMS
from shared.pouch import POUCH
from shared.rope_bridge import BOARDS, CORD
from shared.volcano import STONE

# The crew across the chasm: their own colours, with the haze of the distance over them.
FAR_HAZE = "#fbe6d8"
FAR_INK = "#6a4034"


@picture("pouch_hang")
def pouch_hang(c):
    """A pouch of coins hanging by its neck, tied with gold cord."""
    bag = path("M26 18C18 30 2 44 2 66C2 88 18 97 35 97C52 97 68 88 68 66C68 44 52 30 44 18Z")
    with c.inside(bag, POUCH, highlight=0.45, outline=4):
        for crease in ("M30 30Q22 46 20 62", "M42 30Q50 44 52 58", "M35 34Q35 50 34 66"):
            c.fill(taper(crease, 3.5, 0.5), darker(POUCH.shade), 0.8)
        coin(c, 40, 70, 15, outline=2.5, ink=INK, angle=-10)
    c.solid("M24 2Q35 8 46 2L50 14Q35 22 20 14Z", POUCH, outline=4)
    rope(c, "M19 19Q35 25 51 19", 8, GOLD, 2.5)
    c.solid(circle(35, 21, 6), GOLD, outline=2.5, highlight=0.6)


@picture("pouch_rope")
def pouch_rope(c):
    """A length of cord with its knot at the top, where it is tied."""
    rope(c, [(13, 14), (14, 44), (13, 77)], 9, CORD, outline=2.5, twist=8)
    c.solid(ellipse(13, 12, 10.5, 9.5), CORD, outline=2.5, depth=3)
    c.stroke(arc(13, 12, 5, 200, 340), CORD.shade, 2.5)
    rope(c, [(6, 18), (2, 30), (4, 38)], 6, CORD, outline=2, twist=6)


def _far_figure(c, parts, eyes):
    """A pirate seen across the chasm, small and a little hazy but in its own colours, filling its picture: `parts`
    are (shape, tone) pairs from the back to the front, and `eyes` the two points where it looks out at us."""
    left, top, right, bottom = union(shape for shape, _ in parts).bounds
    margin = 1.5  # room for the outline
    scale = ((c.width - 2 * margin) / (right - left), (c.height - 2 * margin) / (bottom - top))
    with c.group(tint=(FAR_HAZE, 0.18)), c.at(margin, margin, scale=scale), c.at(-left, -top):
        with c.outlined(2.2, FAR_INK):
            for shape, colours in parts:
                c.solid(shape, colours, outline=0, depth=2.5)
        for x, y in eyes:
            c.fill(ellipse(x, y, 1.4, 1.8), "#2a1812")


@picture("captain_white")
def captain_white(c):
    """The captain: his navy hat with three corners, his ginger beard and his long red coat."""
    legs = rect(14, 56, 7, 16, 3) | rect(25, 56, 7, 16, 3)
    boots = rect(13, 68, 9, 8, 3) | rect(24, 68, 9, 8, 3)
    coat = rect(12, 28, 22, 34, 6)
    shirt = rect(19, 29, 8, 20, 3)
    sleeves = rect(8, 30, 7, 22, 3) | rect(31, 30, 7, 22, 3)
    head = circle(23, 21, 8.5)
    beard = ellipse(23, 31.5, 8.5, 7)
    hat = path("M0 16Q23 2 46 16Q38 8 23 6Q8 8 0 16Z").grown(2) | ellipse(23, 11, 11, 8)
    _far_figure(c, ((legs, NAVY), (boots, WOOD), (coat, captain.COAT), (shirt, CREAM), (sleeves, captain.COAT),
                    (head, SKIN), (beard, captain.BEARD), (hat, NAVY)), ((20, 22), (26, 22)))


@picture("dufus_white")
def dufus_white(c):
    """The dufus: round, in his green-striped shirt, with his knotted green bandana."""
    legs = rect(20, 58, 9, 18, 3) | rect(35, 58, 9, 18, 3)
    body = ellipse(32, 46, 26, 22)
    arms = union(capsule((8, 40), (3, 56), 5), capsule((56, 40), (61, 56), 5))
    head = circle(32, 17, 11)
    bandana = path("M20 14Q32 0 44 14Z").grown(1.5) | path("M44 12L52 8L50 18Z")
    _far_figure(c, ((legs, dufus.TROUSERS), (arms, dufus.COMPLEXION), (body, dufus.GREEN), (head, dufus.COMPLEXION),
                    (bandana, dufus.GREEN)), ((28, 18), (36, 18)))
    # The white stripes round his middle.
    with c.clip(ellipse(c.width / 2, c.height * 0.6, c.width * 0.36, c.height * 0.27)):
        for y in range(30, 60, 8):
            c.fill(rect(0, y * c.height / 76, c.width, 3), CREAM, 0.9)


@picture("girl_white")
def girl_white(c):
    """The girl: slim, in her yellow shirt and teal trousers, her dark braid and teal bandana flying."""
    legs = rect(11, 46, 6, 19, 3) | rect(19, 46, 6, 19, 3)
    boots = rect(10, 61, 8, 8, 3) | rect(18, 61, 8, 8, 3)
    arms = capsule((8, 27), (3, 44), 3) | capsule((26, 27), (31, 44), 3)
    shirt = rect(10, 25, 15, 24, 5)
    head = circle(17, 15, 8.5)
    braid = blob([(22, 12), (32, 8), (34, 22), (28, 30), (24, 20)])
    bandana = path("M8 13Q17 2 26 13Z").grown(1) | blob([(24, 6), (34, 2), (30, 12)])
    _far_figure(c, ((braid, girl.HAIR), (legs, girl.TEAL), (boots, WOOD), (arms, girl.COMPLEXION), (shirt, girl.YELLOW),
                    (head, girl.COMPLEXION), (bandana, girl.TEAL)), ((14, 16), (20, 16)))


@picture("granny_white")
def granny_white(c):
    """The granny: her white bun, her long lavender dress and her rolling pin, held up."""
    stick = union(capsule((36, 10), (46, 42), 3.5), capsule((34.5, 5), (36.5, 11), 1.6),
                  capsule((45.5, 41), (47.5, 47), 1.6))
    dress = path("M10 26Q20 20 30 26L36 64H4Z").rounded(3)
    arm = capsule((28, 30), (40, 26), 3.5)
    head = circle(20, 15, 9)
    hair = circle(20, 4, 5) | (circle(20, 13, 10) - rect(8, 14, 24, 12))
    _far_figure(c, ((stick, WOOD), (dress, granny.LAVENDER), (arm, granny.LAVENDER), (head, granny.COMPLEXION),
                    (hair, granny.HAIR)), ((17, 16), (23, 16)))


@picture("coins_2")
def coins_2(c):
    """Two doubloons lying on the boards."""
    coin(c, 36.5, 14.5, 18.5, 0.6, 8, outline=2, ink=INK)
    coin(c, 18.5, 12, 18.5, 0.6, -8, outline=2, ink=INK)


@picture("gem_half")
def gem_half(c):
    """The green gem half sunk in a cleft of the far rock: the level shows it whole when the crew has crossed."""
    colours, cut = GEMS["green"]
    with c.clip(rect(0, 0, 90, 179)):
        gem(c, 90, 84, 86, colours, cut, outline=5)
    c.fill(gem_outline(cut, 90, 84, 86) & rect(84, 0, 16, 179), STONE.shade)
    rubble = union(lumpy(24, 166, 26, 14, seed=1), lumpy(62, 170, 30, 12, seed=2), lumpy(90, 160, 14, 20, seed=3),
                   rect(0, 170, 100, 9))
    c.solid(rubble, STONE, outline=0, depth=5)
    sparkle(c, 52, 34, 14)


def _splinter(c, shape, seed):
    with c.inside(shape, BOARDS, outline=0, depth=6, rim=0.6) as area:
        grain(c, area, BOARDS, 80, seed, 0.8)


@picture("wood_piece1")
def wood_piece1(c):
    _splinter(c, polygon([(30, 0), (80, 6), (113, 60), (96, 177), (60, 150), (40, 170), (0, 120), (10, 40)]), 1)


@picture("wood_piece2")
def wood_piece2(c):
    _splinter(c, polygon([(0, 20), (50, 0), (86, 30), (70, 91), (20, 80)]), 2)


@picture("wood_piece3")
def wood_piece3(c):
    _splinter(c, polygon([(10, 0), (99, 18), (80, 87), (0, 60)]), 3)

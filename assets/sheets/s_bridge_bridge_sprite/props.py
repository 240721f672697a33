"""What hangs from the bridge and lies about it: the pouch and its cord, the half-buried gem, the crew far away."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.treasure import coin, gem, gem_outline, sparkle
from drawkit.materials.wood import grain
from shared.gems import GEMS
from shared.pouch import POUCH
from shared.rope_bridge import BOARDS, CORD
from shared.volcano import STONE

FAR = tone("#fff9f0", "#ead8d2", WHITE)  # the crew across the chasm, pale with distance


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


def _far_figure(c, body, extras=()):
    """A pirate as a pale figure, seen across the chasm, filling its picture."""
    parts = ((body, FAR), *extras)
    left, top, right, bottom = union(shape for shape, _ in parts).bounds
    with c.group(tint=(FAR.base, 0.25)), c.at(scale=(c.width / (right - left), c.height / (bottom - top))), \
            c.at(-left, -top):
        for shape, colour in parts:
            c.solid(shape, colour, outline=0, depth=3.5)


@picture("captain_white")
def captain_white(c):
    """The captain: a hat with three corners, a long coat and a beard."""
    body = union(rect(13, 28, 20, 34, 6), rect(14, 58, 7, 18, 3), rect(25, 58, 7, 18, 3), circle(23, 22, 9),
                 ellipse(23, 31, 8, 7))
    hat = path("M0 16Q23 2 46 16Q38 8 23 6Q8 8 0 16Z").grown(2) | ellipse(23, 11, 11, 8)
    sleeves = rect(9, 30, 6, 24, 3) | rect(31, 30, 6, 24, 3)
    _far_figure(c, body, ((hat, tone("#c9cde0", "#aeb2c8")), (sleeves, FAR)))


@picture("dufus_white")
def dufus_white(c):
    """The dufus: round, with a knotted bandana."""
    body = union(ellipse(32, 46, 26, 22), circle(32, 17, 11), rect(20, 60, 9, 16, 3), rect(35, 60, 9, 16, 3))
    arms = union(capsule((8, 40), (3, 56), 5), capsule((56, 40), (61, 56), 5))
    bandana = path("M20 14Q32 0 44 14Z").grown(1.5) | path("M44 12L52 8L50 18Z")
    _far_figure(c, body, ((arms, FAR), (bandana, tone("#d8e6d8", "#bcd0bc"))))


@picture("girl_white")
def girl_white(c):
    """The girl: slim, with her ponytail flying."""
    body = union(rect(10, 25, 15, 26, 5), rect(11, 48, 6, 21, 3), rect(19, 48, 6, 21, 3), circle(17, 15, 9),
                 capsule((8, 27), (3, 44), 3), capsule((26, 27), (31, 44), 3))
    tail = blob([(22, 6), (34, 2), (30, 14), (24, 14)])
    _far_figure(c, body, ((tail, tone("#f4e2c8", "#dcc4a4")),))


@picture("granny_white")
def granny_white(c):
    """The granny: a bun, a long skirt and her stick."""
    body = union(circle(20, 15, 9), path("M10 26Q20 20 30 26L36 64H4Z").rounded(3), circle(20, 4, 5))
    stick = capsule((42, 24), (45, 66), 2.5) | capsule((38, 24), (45, 22), 2.5)
    _far_figure(c, body, ((stick, tone("#e8d2c0", "#d0b8a4")), (capsule((28, 30), (40, 28), 3.5), FAR)))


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

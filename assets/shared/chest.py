"""The big treasure chest, in the four pictures that the levels stack on its bottom edge.

The lids stand 278 above that edge, behind the body, and the hasp ends 130 above it. A sliver of the right side shows,
so the middle of the front, where the hasp hangs, lies 14 left of the picture's.
"""

from drawkit import *
from drawkit.materials.treasure import sparkle
from drawkit.materials.wood import boards, rivet

BODY_SIZE = (595, 304)
OPEN_LID_SIZE = (587, 291)
LINE = 6
VELVET = tone("#a82438", "#6e1530")


def _brass(c, shape, rivets=()):
    c.solid(shape, GOLD, rim=1, depth=11, outline=LINE - 1)
    for x, y in rivets:
        rivet(c, x, y, 7, tone(GOLD.shade, light=GOLD.light))


def body(c):
    """The chest without its lid."""
    boards(c, path("M540 20L586 14Q584 170 562 284L526 298Z"), 70, DARK_WOOD, seed=2, outline=LINE)
    front = path("M14 20H553Q552 180 530 298H37Q15 180 14 20Z").rounded(8)
    boards(c, front, 68, seed=5, scale=1.25, outline=LINE)
    c.fill(rect(0, 48, 595, 14) & front, INK, 0.25)
    strap = path("M72 40H126Q127 180 138 298H88Q73 180 72 40Z")
    corner = path("M27 238Q64 240 70 268Q72 284 70 300H36Q30 270 27 238Z").rounded(4)
    for flip in (False, True):
        with c.at(567 if flip else 0, flip=flip):
            _brass(c, corner, [(49, 275)])
            _brass(c, strap, [(100, 90), (103, 160), (108, 228)])
    _brass(c, rect(136, 272, 295, 28, 4), [(180, 285), (283, 285), (387, 285)])
    c.solid(path("M556 4H591V42L556 50Z").rounded(4), GOLD.shade, outline=LINE - 1)
    _brass(c, rect(4, 4, 559, 46, 9), [(x, 26) for x in (34, 99, 190, 377, 468, 533)])
    _brass(c, path("M227 50H340V140Q340 196 283.5 214Q227 196 227 140Z"), [(243, 70), (324, 70)])
    c.fill(circle(283, 118, 16) | path("M277 120H289L296 166H270Z").rounded(3), INK)
    sparkle(c, 142, 24, 22)


def closed_lid(c):
    """The domed lid, shut."""
    boards(c, path("M480 8C560 6 586 60 586 150H500Z"), 60, DARK_WOOD, seed=3, outline=LINE)
    dome = path("M14 150C14 60 40 12 110 9Q285 3 460 9C530 12 557 60 557 150Z")
    boards(c, dome, 46, seed=8, scale=1.25, outline=LINE, rim=0.8)
    c.fill(taper("M160 26Q285 20 400 25", 2, 9, 2), WOOD.light, 0.8)
    for flip in (False, True):
        with c.at(571 if flip else 0, flip=flip):
            _brass(c, path("M74 150C74 70 84 24 112 5H158C136 26 128 70 128 150Z").rounded(3), [(119, 34), (104, 76)])
    c.solid(path("M556 100L587 104V150H556Z").rounded(4), GOLD.shade, outline=LINE - 1)
    _brass(c, rect(6, 98, 559, 52, 9))


def open_lid(c):
    """The lid thrown back, its lining lit by what lies inside."""
    boards(c, path("M480 6C560 4 584 40 582 100L566 288H500Z"), 60, DARK_WOOD, angle=90, outline=LINE)
    shell = path("M24 288L5 104Q0 6 100 5H467Q567 6 562 104L543 288Z")
    boards(c, shell, 58, seed=4, scale=1.2, outline=LINE)
    lining = path("M66 300L49 112Q45 50 110 49H457Q522 50 518 112L501 300Z")
    _brass(c, lining.grown(17) & shell)
    with c.inside(lining, VELVET, outline=LINE - 1, depth=0):
        for x in range(-220, 760, 84):
            for lean in (-252, 252):
                c.stroke(line((x, 40), (x + lean, 292)), VELVET.shade, 3, 0.7)
        c.fill(lining - lining.moved(12, 24), INK, 0.35)
        with c.at(283, 290, scale=(1.6, 1)):
            c.glow(0, 0, 230, "#ffc93f")
            c.glow(0, 0, 130, "#fffbe0")
        for angle in range(-162, -10, 24):
            ray = polygon([(283, 320), polar(283, 320, 330, angle - 4), polar(283, 320, 330, angle + 4)])
            c.fill(ray, radial((283, 320), 290, GLOW, with_alpha(GLOW, 0)), 0.6)
    for x, y, radius in ((130, 130, 28), (420, 104, 34), (330, 170, 18), (205, 205, 16), (462, 200, 18)):
        sparkle(c, x, y, radius)


def hasp(c):
    """The strap that runs over the shut lid and down to the lock."""
    _brass(c, path("M15 5H51L53 104H13Z").rounded(4), [(33, 28), (33, 70)])
    tongue = path("M13 112H53V190Q62 202 62 232Q62 280 33 301Q4 280 4 232Q4 202 13 190Z").rounded(3)
    c.solid(tongue, STEEL, rim=1, depth=9)
    c.fill(circle(33, 232, 11) | path("M29 234H37L42 266H24Z").rounded(2), INK)
    rivet(c, 33, 156, 7, STEEL)
    c.solid(rect(5, 98, 56, 24, 10), STEEL, highlight=0.9)
    c.stroke("M24 100v20M42 100v20", INK, 3)

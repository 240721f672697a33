"""What the lookout keeps: powder kegs that go off, a bucket, and the chest with the gem.

The chest is two pictures with the level's gem between them, at the gem's own size: the lid thrown open behind, its
middle 40 above the body's, and the body in front, which hides all of the gem but its top. The gem is wider and taller
than the box that the chest weighs as, from 50 left to 50 right and from 63 above the body's middle to 20 below it, so
the pictures reach beyond that box: the front down onto the planks that the chest stands on, and the lid up behind
whatever stands on the chest.
"""

from drawkit import *
from drawkit.materials.treasure import sparkle
from drawkit.materials.wood import barrel, boards, grain, rivet

LINE = 4
VELVET = tone("#a82438", "#6e1530")
KEG = tone("#d8473f", "#9c2a2c", "#ff8d7a")


@picture("barrel")
def keg(c):
    """A red powder keg with a blast painted on it. Its body fills the barrel's shape, 61 across and 71 high."""
    left, top = c.width / 2 - 32, c.height / 2 - 36.5
    barrel(c, left, top, 61, 71, KEG, IRON, outline=LINE, seed=4)
    x, y = left + 30.5, top + 71 * 0.46
    blast = star(x, y, 14, 7.5, points=8, angle=-80).rounded(1.2)
    c.solid(blast, GOLD, outline=2.5, depth=2.5)
    c.fill(star(x, y, 6.5, 3.6, points=8, angle=-80), "#fff3a6")


@picture("bucket")
def pail(c):
    """A wooden bucket of sea water with a rope handle fallen over its front."""
    with c.at(c.width / 2, c.height / 2):
        body = polygon([(-18.5, -15.5), (17.5, -15.5), (13.5, 15.5), (-13.5, 16.5)]).rounded(2)
        with c.inside(body, WOOD, outline=LINE - 1, depth=4, rim=0.6) as area:
            grain(c, area, WOOD, 90, 5, 0.4)
            for x in (-9, 0, 9):
                c.stroke(line((x * 1.05, -15), (x * 0.8, 16)), WOOD.shade, 1.5)
            for y, half in ((-7, 16.5), (9, 14.5)):
                c.solid(rect(-half - 2, y - 2.5, 2 * half + 4, 5, 1.5), IRON, outline=1.5, depth=1.5)
        c.solid(ellipse(-0.5, -15.5, 18, 4.2), WOOD.light, outline=LINE - 1, depth=0)
        c.fill(ellipse(-0.5, -15, 14.5, 2.6), SEA.shade)
        c.fill(ellipse(-3, -15.6, 7, 1.1), SEA.light, 0.8)
        c.stroke(spline([(-16, -13), (-6, 1), (6, 1), (15, -13)]), INK, 4.5)
        c.stroke(spline([(-16, -13), (-6, 1), (6, 1), (15, -13)]), ROPE, 2.4)


def _brass(c, shape, rivets=(), radius=2.4):
    c.solid(shape, GOLD, outline=LINE - 1.5, rim=1, depth=3)
    for x, y in rivets:
        rivet(c, x, y, radius, tone(GOLD.shade, light=GOLD.light))


@picture("chest_bot")
def chest_body(c):
    """The front of the chest, 172 across and 84 high, from 38 above the middle of the picture to 46 below it."""
    with c.at(c.width / 2, c.height / 2):
        front = rect(-86, -38, 172, 84, 5)
        boards(c, front, 21, seed=7, scale=0.7, outline=LINE)
        c.fill(rect(-86, -28, 172, 5) & front, INK, 0.25)
        for side in (-1, 1):
            _brass(c, rect(side * 64 - 8, -34, 16, 78, 2), [(side * 64, -10), (side * 64, 12), (side * 64, 34)], 3)
            _brass(c, path(f"M{side * 86} 28Q{side * 74} 30 {side * 71} 46H{side * 86}Z"))
        _brass(c, rect(-89, -44, 178, 14, 3), [(x, -37) for x in (-78, -44, 44, 78)], 3)
        plate = path("M-16 -29H16V0Q16 13 0 20Q-16 13 -16 0Z")
        _brass(c, plate, [(-10, -22), (10, -22)], 2.4)
        c.fill(circle(0, -6, 4.8) | path("M-2.4 -4.5H2.4L4.4 9H-4.4Z"), INK)
        sparkle(c, -76, -40, 7)
        sparkle(c, 30, 18, 4)


@picture("chest_top")
def chest_lid(c):
    """The lid thrown open behind the gem, its velvet lit from inside; the body's rim hides its lower edge."""
    with c.at(c.width / 2, c.height / 2):
        shell = path("M-80 24L-84 -30Q-86 -58 -60 -58H60Q86 -58 84 -30L80 24Z")
        boards(c, shell, 17, DARK_WOOD, angle=0, seed=3, scale=0.6, outline=LINE)
        lining = path("M-67 28L-70 -24Q-70 -45 -50 -45H50Q70 -45 70 -24L67 28Z")
        c.solid(lining.grown(5) & shell, GOLD, outline=0, rim=1, depth=2.5)
        with c.inside(lining, VELVET, outline=LINE - 1.5, depth=0):
            for x in range(-120, 130, 20):
                for lean in (-60, 60):
                    c.stroke(line((x, -46), (x + lean, 28)), VELVET.shade, 1.5, 0.7)
            c.fill(lining - lining.moved(4, 7), INK, 0.3)
            with c.at(0, 28, scale=(1.6, 1)):
                c.glow(0, 0, 56, "#ffc93f")
                c.glow(0, 0, 30, "#fffbe0")
        for x, y, radius in ((-46, -24, 7), (48, -30, 8), (58, 2, 5)):
            sparkle(c, x, y, radius)

"""What the lookout keeps: powder kegs that go off, a bucket, and the chest with the gem.

The chest is two pictures with the gem between them: the lid thrown open behind, its middle 40 above the body's, and
the body in front. Together they fill the chest's box, from 50 left to 50 right and from 63 above the body's middle
to 20 below it.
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
    """The front of the chest, 100 across and 40 high about the middle of the picture."""
    with c.at(c.width / 2, c.height / 2):
        front = rect(-50, -20, 100, 40, 3)
        boards(c, front, 20, seed=7, scale=0.45, outline=LINE)
        c.fill(rect(-50, -12, 100, 3) & front, INK, 0.25)
        for side in (-1, 1):
            _brass(c, rect(side * 36 - 5.5, -18, 11, 38, 1.5), [(side * 36, -2), (side * 36, 12)])
            _brass(c, path(f"M{side * 50} 8Q{side * 43} 9 {side * 42} 20H{side * 50}Z"))
        _brass(c, rect(-52, -22, 104, 9, 2.5), [(x, -17.5) for x in (-44, -22, 22, 44)])
        plate = path("M-10 -13H10V2Q10 10 0 14Q-10 10 -10 2Z")
        _brass(c, plate, [(-6, -9), (6, -9)], 1.8)
        c.fill(circle(0, -2, 3.2) | path("M-1.6 -1H1.6L3 7H-3Z"), INK)
        sparkle(c, -40, -18, 5)


@picture("chest_top")
def chest_lid(c):
    """The lid thrown open behind the gem, its velvet lit from inside; the body's rim hides its lower edge."""
    with c.at(c.width / 2, c.height / 2):
        shell = path("M-45 23L-48 -10Q-49 -23 -36 -23H36Q49 -23 48 -10L45 23Z")
        boards(c, shell, 11, DARK_WOOD, angle=0, seed=3, scale=0.4, outline=LINE)
        lining = path("M-37 26L-38 -6Q-38 -15 -29 -15H29Q38 -15 38 -6L37 26Z")
        c.solid(lining.grown(4) & shell, GOLD, outline=0, rim=1, depth=2)
        with c.inside(lining, VELVET, outline=LINE - 1.5, depth=0):
            for x in range(-60, 70, 14):
                for lean in (-40, 40):
                    c.stroke(line((x, -16), (x + lean, 26)), VELVET.shade, 1.2, 0.7)
            c.fill(lining - lining.moved(3, 5), INK, 0.3)
            with c.at(0, 26, scale=(1.5, 1)):
                c.glow(0, 0, 34, "#ffc93f")
                c.glow(0, 0, 18, "#fffbe0")
        for x, y, radius in ((-22, -5, 5), (24, -8, 6), (30, 10, 3.5)):
            sparkle(c, x, y, radius)

"""The five doors of the maze: an opening into a warm, glowing passage, each framed its own way.

Every door has the same opening, measured from its right edge and its middle height (see shared.cave_door), so that
the level's one mask fits them all. What a child taps has the dark outline; the frame fills the picture to its edges.
"""

import math

from drawkit import *
from drawkit.materials.wood import grain
from shared.cave import EMBER, LAVA, SOOT
from shared.cave_door import APEX, JAMB, opening
from shared.gems import GEMS

FRAME = tone("#e8b98c", "#bf845f", "#fbdcb4")  # dressed stone, paler than the wall so that a door stands out
DARK_FRAME = tone("#c98a6a", "#97604c", "#e8b08c")
BONE = tone("#fbf1dc", "#dccbb0", "#ffffff")
LINE = 4


def _passage(c, hole):
    """The way through: dark red under the arch and warm light on its floor, never black."""
    _, top, _, _ = hole.bounds
    c.fill(hole, vertical(top, c.height, "#5e2630", (0.55, "#8a3a34"), "#e07a3e"))
    with c.clip(hole):
        c.glow(c.width / 2, c.height + 10, c.width * 0.45, "#ffb66a", 0.75)
        c.fill(hole - hole.moved(-16, 14), with_alpha(SOOT, 0.4))  # the jamb's shadow inside
        c.fill(rect(0, c.height - 16, c.width, 16), with_alpha("#ffc47e", 0.55))


def _ring(c):
    """The outline of the whole frame: the picture's box with a round top."""
    hole = opening(c.width, c.height)
    _, top, _, _ = hole.bounds
    radius = c.width / 2
    outer = path(f"M0 {c.height}V{radius}A{radius} {radius} 0 0 1 {c.width} {radius}V{c.height}Z")
    outer = outer & rect(0, 0, c.width, c.height)
    return outer, hole


def _finish(c, outer, hole):
    c.stroke(outer.edge() - rect(-10, c.height - 3, c.width + 20, 20), INK, 5)
    c.stroke(hole.edge() - rect(-10, c.height - 3, c.width + 20, 20), INK, 5)


def _stones(c, outer, hole, colours, count, seed, key=None):
    """Cut stones round the arch and down the jambs, each with its own tint."""
    chance = seeded(seed, "door stones")
    ring = outer - hole
    middle_x = c.width / 2
    spring = c.height / 2 - APEX + c.width / 2 - JAMB
    centre = (middle_x, spring)
    pieces = []
    # The arch: wedges between rays from the arch's centre.
    angles = [180 + 180 * k / count for k in range(count + 1)]
    for a, b in zip(angles, angles[1:]):
        wedge = polygon([centre, polar(*centre, 400, a - 90), polar(*centre, 400, b - 90)])
        pieces.append(wedge & ring & rect(0, 0, c.width, spring))
    # The jambs: blocks of changing height.
    for left, right in ((0, JAMB + 2), (c.width - JAMB - 2, c.width)):
        y = spring
        while y < c.height:
            step = chance.uniform(44, 70)
            pieces.append(rect(left, y, right - left, min(step, c.height - y)) & ring)
            y += step
    for k, piece in enumerate(pieces):
        if piece.is_empty:
            continue
        tint = mix(colours.base, colours.light if chance.random() < 0.5 else colours.shade, chance.uniform(0, 0.25))
        with c.inside(piece.grown(-2).rounded(3), tone(tint, colours.shade, colours.light), outline=LINE - 1,
                      depth=9, rim=0.6) as area:
            for x, y in area.scatter(2, (seed, k), 12):
                c.fill(ellipse(x, y, 4, 2.5), colours.shade, 0.6)
    if key:
        key(c, middle_x, c.height / 2 - APEX - (c.height / 2 - APEX) / 2)


@picture("door_1")
def stone_arch(c):
    """Cut stones with a keystone."""
    outer, hole = _ring(c)
    _passage(c, hole)
    c.fill(outer - hole, FRAME.shade)

    def keystone(c, x, y):
        stone = polygon([(x - 26, y - 34), (x + 26, y - 34), (x + 18, y + 40), (x - 18, y + 40)]).rounded(4)
        c.solid(stone, FRAME.light, FRAME.base, outline=LINE, depth=8)

    _stones(c, outer, hole, FRAME, 7, 1, keystone)
    _finish(c, outer, hole)


@picture("door_2")
def timber_door(c):
    """A miner's way in: a stone arch propped with posts and a beam of wood."""
    outer, hole = _ring(c)
    _passage(c, hole)
    c.fill(outer - hole, DARK_FRAME.shade)
    _stones(c, outer, hole, DARK_FRAME, 6, 2)
    beam_y = c.height / 2 - APEX + 12
    for x in (JAMB / 2 - 4, c.width - JAMB / 2 + 4):
        post = rect(x - 17, beam_y, 34, c.height - beam_y, 4)
        with c.inside(post, WOOD, outline=LINE, depth=8):
            grain(c, post, WOOD, angle=90, seed=round(x), scale=0.6)
    beam = path(f"M6 {beam_y + 14}Q{c.width / 2} {beam_y - 40} {c.width - 6} {beam_y + 14}").stroked(28)
    with c.inside(beam.rounded(6), WOOD, outline=LINE, depth=8) as area:
        grain(c, area, WOOD, seed=2, scale=0.6)
    for x in (JAMB / 2 - 4, c.width - JAMB / 2 + 4):
        c.solid(circle(x, beam_y + 10, 6), IRON, outline=2, highlight=0.7)
    lamp_x, lamp_y = c.width / 2, beam_y + 4
    c.glow(lamp_x, lamp_y + 40, 70, "#ffd27a", 0.7)
    c.stroke(line((lamp_x, lamp_y - 10), (lamp_x, lamp_y + 16)), INK, 4)
    c.solid(rect(lamp_x - 14, lamp_y + 16, 28, 36, 6), GOLD, outline=LINE, highlight=0.6)
    c.fill(rect(lamp_x - 8, lamp_y + 22, 16, 24, 4), "#fff1b0")
    _finish(c, outer, hole)


@picture("door_3")
def rocky_mouth(c):
    """A mouth in the natural rock, with glowing crystals at its foot."""
    outer, hole = _ring(c)
    _passage(c, hole)
    ring = outer - hole
    chance = seeded("rocky mouth")
    c.fill(ring, DARK_FRAME.base)
    for k, (x, y, heading) in enumerate(hole.edge().along(13)):
        if y > c.height - 10:
            continue
        size = chance.uniform(30, 44)
        stone = lumpy(*polar(x, y, size * 0.45, heading - 90), size, size * 0.8, seed=k, lumps=6, roughness=0.2)
        stone = stone & ring  # never into the opening, where the mask lets a passing character show
        if stone.is_empty:
            continue
        c.solid(stone, tone(mix(FRAME.base, FRAME.shade, chance.uniform(0, 0.5)), FRAME.shade, FRAME.light),
                outline=LINE - 1, depth=10, rim=0.5)
    colours = GEMS["cyan"][0]
    for x, lean, size in ((JAMB * 0.4, -18, 44), (JAMB * 0.78, 12, 30), (c.width - JAMB * 0.5, 16, 40)):
        c.glow(x, c.height - 10, size * 1.1, colours.light, 0.6)
        with c.at(x, c.height - 2, lean):
            prism = polygon([(-9, 0), (-11, -size + 12), (0, -size), (11, -size + 12), (9, 0)])
            c.solid(prism, colours, outline=3, depth=5, highlight=0.6)
    _finish(c, outer, hole)


@picture("door_4")
def skull_arch(c):
    """A pirates' arch with a grinning skull for its keystone."""
    outer, hole = _ring(c)
    _passage(c, hole)
    c.fill(outer - hole, DARK_FRAME.shade)

    def skull(c, x, y):
        head = ellipse(x, y - 4, 30, 26) | rect(x - 17, y + 8, 34, 22, 8)
        c.solid(head.rounded(1, 4), BONE, outline=LINE, depth=6)
        for side in (-1, 1):
            c.fill(ellipse(x + side * 11, y - 2, 8, 9), INK)
            c.fill(circle(x + side * 11 - 3, y - 5, 2.5), WHITE)
        c.fill(path(f"M{x} {y + 8}l4 7h-8z"), INK)
        c.stroke(path(f"M{x - 12} {y + 20}Q{x} {y + 28} {x + 12} {y + 20}"), INK, 3)

    _stones(c, outer, hole, DARK_FRAME, 8, 4, skull)
    _finish(c, outer, hole)


@picture("door_5")
def cobble_arch(c):
    """Round cobbles piled into a low arch, with a ring to knock with."""
    outer, hole = _ring(c)
    _passage(c, hole)
    ring = outer - hole
    chance = seeded("cobbles")
    c.fill(ring, FRAME.shade)
    for k, (x, y) in enumerate(ring.scatter(60, "cobbles", 26)):
        size = chance.uniform(16, 26)
        stone = (ellipse(x, y, size, size * 0.8) & ring.grown(-1))
        if stone.is_empty:
            continue
        c.solid(stone, tone(mix(FRAME.base, WALL_TINT, chance.uniform(0, 0.5)), FRAME.shade, FRAME.light),
                outline=LINE - 1, depth=7, rim=0.5)
    _finish(c, outer, hole)


WALL_TINT = "#d99a7a"

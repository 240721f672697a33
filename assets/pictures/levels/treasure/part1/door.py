"""The round stone door, the ring that turns on it to point at a lock, and the skull at the ring's hub."""

from drawkit import *
from drawkit.materials.treasure import sparkle

from .stone import CARVED, HOLE, grain

DOOR_SIZE = 1053
RING_SIZE = 356
RING_PIVOT = (178, 165)  # 0.464 of the ring's height from its top
HUB = (-10, -30)  # where the ring turns, from the door's middle
_RIM = 526
_FIELD = 392
_DOOR_STONE = tone("#f0dcb8", "#c9a77e", "#fff6e0")  # paler than the arch, so that the door is what the eye finds
_RAYS = 14
_RUNE = tone("#7fe6ff", "#2fa7d8", "#e0fbff")  # the faint magic in the carvings


def _rays(x, y):
    """A carved sun round the hub, its points alternately long and short."""
    points = []
    for index in range(2 * _RAYS):
        angle = -90 + 180 * index / _RAYS
        reach = (_FIELD - 22 if index % 4 == 0 else _FIELD - 80) if index % 2 == 0 else 215
        points.append(polar(x, y, reach, angle))
    return polygon(points).rounded(6)


@picture("round_door.png", (DOOR_SIZE, DOOR_SIZE))
def round_door(c):
    """A great stone disc: a rim of blocks, a gold ring, and a carved sun whose grooves glow faintly."""
    x, y = c.centre
    hx, hy = x + HUB[0], y + HUB[1]
    disc = circle(x, y, _RIM)
    with c.inside(disc, _DOOR_STONE, outline=0, depth=34) as area:
        grain(c, area, _DOOR_STONE, "door", 0.6)
        for index in range(21):  # the rim's blocks
            angle = index * 360 / 21 - 4
            joint = line(polar(x, y, _FIELD + 20, angle), polar(x, y, _RIM + 4, angle))
            c.fill(joint.stroked(8), _DOOR_STONE.shade, 0.9)
            c.fill(joint.stroked(4).moved(3, 3), _DOOR_STONE.light, 0.7)
            stud = polar(x, y, (_FIELD + 20 + HOLE) / 2, angle + 360 / 42)
            c.solid(circle(*stud, 13), GOLD, outline=0, depth=5, highlight=0.7)
        field = circle(x, y, _FIELD)
        c.fill(circle(x + 6, y + 8, _FIELD + 10), _DOOR_STONE.shade, 0.8)
        c.fill(circle(x - 5, y - 6, _FIELD + 10), _DOOR_STONE.light, 0.7)
    ring = circle(x, y, _FIELD + 18) - circle(x, y, _FIELD)
    c.solid(ring, GOLD, outline=0, depth=7, rim=1)
    with c.inside(circle(x, y, _FIELD), mix(_DOOR_STONE.base, _DOOR_STONE.shade, 0.25), _DOOR_STONE.shade,
                  outline=0, depth=0) as field:
        grain(c, field, _DOOR_STONE, "field", 0.7)
        c.fill(field - field.moved(14, 16), darker(_DOOR_STONE.shade, 0.2), 0.8)  # the field lies deeper
        sun = _rays(hx, hy)
        c.fill(sun.moved(7, 9), darker(_DOOR_STONE.shade, 0.15), 0.9)
        with c.inside(sun, CARVED, outline=0, depth=12, rim=0.8) as rays:
            grain(c, rays, CARVED, "rays", 0.7)
            for index in range(_RAYS):
                angle = -90 + 360 * index / _RAYS
                groove = line(polar(hx, hy, 205, angle), polar(hx, hy, 290 if index % 2 else 330, angle))
                c.fill(groove.stroked(10), _RUNE.shade, 0.85)
                c.fill(groove.stroked(4), _RUNE.light, 0.9)
        with c.group(blend="add"):
            for index in range(_RAYS):
                angle = -90 + 360 * index / _RAYS
                c.fill(line(polar(hx, hy, 205, angle), polar(hx, hy, 290 if index % 2 else 330, angle)).stroked(22),
                       _RUNE.base, 0.25, blur=8)
        # The dots of runes between the rays.
        for index in range(_RAYS):
            angle = -90 + 360 * (index + 0.5) / _RAYS
            for reach, radius in ((300, 9), (340, 6)):
                px, py = polar(hx, hy, reach, angle)
                c.fill(circle(px + 2, py + 2, radius), _DOOR_STONE.light)
                c.fill(circle(px, py, radius), _RUNE.shade)
                c.fill(circle(px - 1, py - 1, radius * 0.5), _RUNE.light)
    # The hub's hollow, where the ring turns.
    c.solid(circle(hx, hy, 200), GOLD, outline=0, depth=8, rim=1)
    with c.inside(circle(hx, hy, 186), darker(_DOOR_STONE.shade, 0.3), outline=0, depth=0) as hollow:
        c.fill(hollow - hollow.moved(16, 18), darker(_DOOR_STONE.shade, 0.6), 0.8)
        c.fill(hollow - hollow.moved(-10, -12), _DOOR_STONE.shade, 0.8)
    for angle in (-65, 150):
        sparkle(c, *polar(hx, hy, 200, angle), 22)



@picture("centre_ring.png", (RING_SIZE, RING_SIZE))
def centre_ring(c):
    """A gold dial with a pointer that points straight up before the ring is turned."""
    x, y = RING_PIVOT
    c.fill(circle(x + 4, y + 6, 150), INK, 0.35, blur=5)
    band = circle(x, y, 140) - circle(x, y, 96)
    pointer = path(f"M{x - 44} {y - 128}L{x} {y - 163}L{x + 44} {y - 128}Z").rounded(4)
    # The dial's face, a night sky in enamel behind the skull, turns with it.
    with c.inside(circle(x, y, 100), tone("#2c4a8a", "#1c2f63", "#5f86d0"), outline=0, depth=14):
        for index, (reach, angle, size) in enumerate(((70, -60, 7), (78, 30, 5), (62, 140, 6), (82, 200, 5),
                                                      (74, 250, 7), (56, -10, 4), (84, 100, 4))):
            sparkle(c, *polar(x, y, reach, angle), size * 1.4, GOLD.light, glow=0.4)
    with c.inside(band | pointer, GOLD, outline=4, depth=10, rim=1):
        for index in range(28):
            angle = -90 + index * 360 / 28
            if index == 0:
                continue
            c.fill(line(polar(x, y, 128, angle), polar(x, y, 142, angle)).stroked(4), GOLD.shade)
        c.fill((circle(x, y, 118) - circle(x, y, 112)), GOLD.shade, 0.9)
    arrow = path(f"M{x - 30} {y - 104}L{x} {y - 158}L{x + 30} {y - 104}Q{x} {y - 116} {x - 30} {y - 104}Z")
    c.solid(arrow, RUBY, outline=3, depth=6, highlight=0.8)
    for index in range(7):
        angle = -90 + (index + 0.5) * 360 / 7
        stud = polar(x, y, 121, angle)
        c.solid(circle(*stud, 8), CARVED, outline=2.5, depth=3, highlight=0.6)
    c.gleam(band, 0.5, 4)


@picture("skull.png", (103, 133))
def skull(c):
    """A grinning skull with a pirate's bandana: the hub, and the ring's second pointer with the top of its head."""
    x = c.width / 2
    bone = tone("#fff4dc", "#dcc49c", WHITE)
    head = blob([(x, 8), (x + 38, 20), (x + 46, 56), (x + 36, 88), (x + 26, 96), (x - 26, 96), (x - 36, 88),
                 (x - 46, 56), (x - 38, 20)])
    jaw = blob([(x - 30, 86), (x + 30, 86), (x + 28, 116), (x + 12, 126), (x - 12, 126), (x - 28, 116)])
    c.solid(jaw, bone, outline=4, depth=8)
    for tooth in range(-2, 3):
        c.fill(line((x + tooth * 11, 100), (x + tooth * 11, 116)).stroked(2.5), INK, 0.7)
    with c.inside(head, bone, outline=4, depth=12):
        c.fill(path(f"M0 0H103V34Q{x} 18 0 34Z"), RED)
        c.fill(path(f"M0 30Q{x} 14 103 30V36Q{x} 20 0 36Z"), RED.shade)
        for px, py in ((x - 22, 14), (x + 4, 10), (x + 26, 20), (x - 8, 24)):
            c.fill(circle(px, py, 3.5), WHITE)
    for side in (-1, 1):
        socket = ellipse(x + side * 18, 58, 14, 16)
        c.solid(socket, darker(bone.shade, 0.55), outline=0, depth=0)
        c.fill(circle(x + side * 18 + 2, 58, 6.5), GOLD.light)
        c.fill(circle(x + side * 18, 56, 3), WHITE)
    c.fill(path(f"M{x} 72L{x - 7} 84Q{x} 88 {x + 7} 84Z").rounded(2), darker(bone.shade, 0.5))
    c.stroke(f"M{x - 24} 92Q{x} 102 {x + 24} 92", INK, 3)

"""What the maze's floors are dressed with: old iron rings, the odd friendly skull, roots and dead trees, and the
cracks that the quakes have opened. All of it is scenery, so none of it has an outline.

The level hangs each decoration by an anchor of its own; the pictures put their feet, or the point they hang from,
there.
"""

from drawkit import *
from drawkit.materials.wood import grain
from shared.cave import EMBER, LAVA, LAVA_CORE, SOOT, jagged, vein

BONE = tone("#f6e6c8", "#d2b48e", "#fffaf0")
RUST = tone("#6f5a5e", "#4a3a44", "#9a8a90")
BARK = tone("#8a5a3a", "#5e3a26", "#b07c52")
ROOT = tone("#9a6a48", "#6a4230", "#c49068")

CRACK_ANCHORS = {"crack_1": (0.36, 0.11), "crack_2": (0.43, 0.17), "crack_3": (0.57, 0.13), "crack_4": (0.5, 0.18),
                 "crack_5": (0.55, 0.13), "crack_6": (0.75, 0.11), "crack_7": (0.4, 0.1)}


@variants(CRACK_ANCHORS)
def crack(c, anchor):
    """A crack that opens at its anchor and runs down through the slab, glowing a little inside."""
    chance = seeded(c.width, c.height, "crack")
    start = (anchor[0] * c.width, anchor[1] * c.height)
    heading = 90 + (0.5 - anchor[0]) * 40
    points = jagged(start, heading, c.height * 0.8, 5, chance, 30)
    points = [(min(max(x, 12), c.width - 12), min(y, c.height - 8)) for x, y in points]
    vein(c, points, 14, 0.5)
    for k in (2, 3):
        branch = jagged(points[k], heading + (-1) ** k * 55, c.height * 0.28, 3, chance, 25)
        branch = [(min(max(x, 8), c.width - 8), min(y, c.height - 6)) for x, y in branch]
        vein(c, branch, 8, 0.4)
    # Chips knocked off at the crack's mouth.
    for k in range(3):
        x, y = polar(*start, chance.uniform(8, 22), chance.uniform(0, 360))
        c.fill(lumpy(x, y, 5, 3.5, seed=k), SOOT, 0.6)


def _iron_ring(c, x, y, radius, width=9):
    ring = circle(x, y, radius).stroked(width)
    c.fill(ring.moved(3, 4), with_alpha(SOOT, 0.35))
    c.solid(ring, RUST, outline=0, depth=width * 0.45, rim=0.8)
    c.fill(arc(x, y, radius - 1, 200, 260).stroked(2.5), RUST.light, 0.8)


@picture("detail_ring_floor")
def ring_floor(c):
    """An iron ring in an eyebolt, sunk in the floor to tie a boat or a bucket to."""
    foot_x, foot_y = 0.55 * c.width, 0.96 * c.height
    c.shadow(foot_x, foot_y, 30, 7, 0.3, SOOT)
    c.solid(ellipse(foot_x, foot_y - 3, 20, 7), RUST, outline=0, depth=3)
    c.solid(rect(foot_x - 6, foot_y - 34, 12, 32, 4), RUST, outline=0, depth=4)
    _iron_ring(c, foot_x - 4, foot_y - 72, 34)


@picture("detail_ring_wall")
def ring_wall(c):
    """A ring hanging from a plate bolted into the rock."""
    x = c.width / 2
    plate = rect(x - 30, 8, 60, 30, 8)
    c.fill(plate.moved(4, 5), with_alpha(SOOT, 0.35))
    with c.inside(plate, RUST, outline=0, depth=6, rim=0.7):
        pass
    for dx in (-18, 18):
        c.solid(circle(x + dx, 23, 5), RUST.light, RUST.shade, outline=0, depth=2)
    c.solid(rect(x - 7, 30, 14, 18, 5), RUST, outline=0, depth=4)
    _iron_ring(c, x, 70, 30)


@picture("detail_ring_skull")
def ring_skull(c):
    """A chain from the slab above, with a ring and a small grinning skull hung on it."""
    x = c.width / 2
    for k, y in enumerate(range(6, 150, 20)):
        link = ellipse(x, y + 10, 7, 13).stroked(5) if k % 2 == 0 else rect(x - 2, y + 2, 4, 18, 2)
        c.solid(link, RUST, outline=0, depth=2, rim=0.6)
    _iron_ring(c, x, 180, 34, 8)
    _skull(c, x, 196, 0.8, -8)


def _skull(c, x, y, scale, tilt=0):
    """A round, friendly skull, lit from the upper left."""
    with c.at(x, y, tilt, scale):
        head = ellipse(0, -10, 34, 30) | rect(-20, 4, 40, 26, 9)
        c.fill(ellipse(4, 32, 30, 6), with_alpha(SOOT, 0.3))
        c.solid(head.rounded(1, 5), BONE, outline=0, depth=8, rim=0.7)
        for side in (-1, 1):
            c.fill(ellipse(side * 13, -6, 9, 10), "#5a3030")
            c.fill(circle(side * 13 - 3, -9, 2.5), WHITE, 0.8)
        c.fill(path("M0 6L4 13H-4Z").rounded(1), "#5a3030")
        for dx in (-10, -3.5, 3.5, 10):
            c.fill(rect(dx - 2.5, 19, 5, 8, 2), BONE.shade)


@picture("detail_skull1")
def skull1(c):
    _skull(c, c.width / 2, c.height / 2 - 2, 1.0)


@picture("detail_skull2")
def skull2(c):
    """A skull that has rolled against an old bone."""
    bone = capsule((10, c.height - 16), (c.width - 12, c.height - 24), 6)
    for end in ((12, c.height - 16), (c.width - 12, c.height - 24)):
        bone = bone | circle(end[0], end[1] - 5, 7) | circle(end[0], end[1] + 5, 7)
    c.fill(bone.moved(3, 4), with_alpha(SOOT, 0.3))
    c.solid(bone, BONE, outline=0, depth=5, rim=0.6)
    _skull(c, c.width / 2 - 4, c.height / 2 - 6, 0.86, 14)


def _root(c, points, width, chance):
    spine = spline(points)
    c.fill(taper(spine, width, width * 0.5, 1).moved(4, 5), with_alpha(SOOT, 0.3))
    with c.inside(taper(spine, width, width * 0.55, 1), ROOT, outline=0, depth=width * 0.35, rim=0.6):
        pass


@picture("detail_trunk1")
def roots(c):
    """Roots of the jungle above, pushing through the rock and hanging down."""
    chance = seeded("roots")
    c.fill(ellipse(c.width / 2, 10, c.width * 0.42, 16), with_alpha(SOOT, 0.35), blur=4)
    for k in range(9):
        x = lerp(24, c.width - 24, k / 8) + chance.uniform(-10, 10)
        length = chance.uniform(0.45, 0.95) * c.height
        sway = chance.uniform(-30, 30)
        points = [(x, 0), (x + sway * 0.4, length * 0.35), (x + sway, length * 0.7), (x + sway * 0.6, length)]
        _root(c, points, chance.uniform(9, 18), chance)
        if chance.random() < 0.6:
            fork = points[1]
            _root(c, [fork, (fork[0] + chance.uniform(-40, 40), fork[1] + length * 0.25),
                      (fork[0] + chance.uniform(-50, 50), fork[1] + length * 0.45)], 6, chance)
    # The crack in the rock that they have pushed through.
    mouth = polygon([(6, 0), (c.width - 6, 0), *((x, 6 + chance.uniform(0, 10)) for x in range(c.width - 20, 10, -24))])
    c.fill(mouth.rounded(2), SOOT, 0.8)


def _trunk(c, outline, seed):
    c.fill(outline.moved(5, 3), with_alpha(SOOT, 0.25))
    with c.inside(outline, BARK, outline=0, depth=10, rim=0.6) as area:
        grain(c, area, BARK, angle=90, seed=seed, scale=0.7)


@picture("detail_trunk_standing")
def trunk_standing(c):
    """A dead tree, long ago turned to stone-hard wood, with a bough reaching to the left."""
    foot_x, foot_y = 0.73 * c.width, 0.96 * c.height
    c.shadow(foot_x - 6, foot_y, 40, 8, 0.3, SOOT)
    trunk = taper([(foot_x, foot_y), (foot_x - 8, foot_y - 120), (foot_x + 2, 24)], 50, 36, 24)
    bough = taper([(foot_x - 10, foot_y - 140), (foot_x - 44, foot_y - 186), (14, foot_y - 226)], 20, 13, 7)
    twig = taper([(foot_x + 4, 70), (foot_x + 20, 42), (c.width - 8, 14)], 12, 8, 4)
    roots = path(f"M{foot_x - 36} {foot_y + 4}Q{foot_x - 14} {foot_y - 20} {foot_x - 10} {foot_y - 40}"
                 f"L{foot_x + 12} {foot_y - 40}Q{foot_x + 16} {foot_y - 16} {c.width - 2} {foot_y + 4}Z")
    _trunk(c, (trunk | bough | twig | roots).rounded(3), 5)
    c.fill(ellipse(foot_x + 2, 28, 12, 5), BARK.shade)
    c.fill(ellipse(foot_x + 2, 28, 8, 3), BARK.light, 0.8)
    c.fill(ellipse(foot_x - 6, foot_y - 96, 7, 10), darker(BARK.shade, 0.3))  # a knot hole
    c.fill(ellipse(foot_x - 7, foot_y - 99, 3, 4), BARK.light, 0.5)


@picture("detail_trunk_broken")
def trunk_broken(c):
    """A stump, snapped off, with its splinters pointing up."""
    foot_x, foot_y = 0.35 * c.width, 0.96 * c.height
    c.shadow(foot_x + 8, foot_y, 36, 7, 0.3, SOOT)
    stump = path(f"M{foot_x - 24} {foot_y + 2}Q{foot_x - 18} {foot_y - 30} {foot_x - 20} {foot_y - 66}"
                 f"L{foot_x - 10} {foot_y - 80}L{foot_x} {foot_y - 62}L{foot_x + 10} {foot_y - 96}"
                 f"L{foot_x + 18} {foot_y - 70}L{foot_x + 26} {foot_y - 78}Q{foot_x + 24} {foot_y - 30} "
                 f"{c.width - 4} {foot_y + 2}Z")
    _trunk(c, stump, 3)
    c.fill(path(f"M{foot_x - 20} {foot_y - 66}L{foot_x - 10} {foot_y - 80}L{foot_x} {foot_y - 62}"
                f"L{foot_x + 10} {foot_y - 96}L{foot_x + 18} {foot_y - 70}L{foot_x + 26} {foot_y - 78}"
                f"L{foot_x + 24} {foot_y - 64}Q{foot_x} {foot_y - 56} {foot_x - 20} {foot_y - 60}Z"),
           mix(BARK.light, "#f0d0a0", 0.5))

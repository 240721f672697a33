"""The wreck among the last rocks, in the six pieces that bombs knock loose.

Each piece is drawn about the point where the wreck puts it, before its rotation, so its frame is centred there.
1 is the torn sail on its yard, caught on the fifth rock, with the purple gem showing through a rent in it (the gem is
its own picture behind the sail, at (-102, -130) and turned -50 degrees); 2 the masthead with its crow's nest, lodged
on the second rock; 3 the stern cabin; 4 an upright length of the hull's side; 5 a piece of the quarterdeck with the
wheel; 6 the bow, lying on its side. Bombs hit 4, 5 and 6 through polygons of their own, which their pictures cover.
"""

import math

from drawkit import *
from drawkit.materials.rope import lashing, rope
from drawkit.materials.treasure import gem_outline
from drawkit.materials.wood import grain, rivet
from pipeline.registry import AssetError
from shared.gems import GEM_RADIUS
from shared.seashore import barnacles, seaweed

from .course import kelp, mussels

LINE = 5
OLD_WOOD = tone("#a57a52", "#6f4d33", "#cfa477")
DARK_OLD_WOOD = tone("#7a5a44", "#54392a", "#a17a5c")
TRIM = tone("#c9a04a", "#94702c", "#ecd08a")  # faded gilding
CANVAS = tone("#efe3c4", "#c9b48c", "#fff8e4")
GLASS = tone("#3a5470", "#22344c", "#9cc4dc")
GEM_PLACE, GEM_TURN = (-102, -130), -50

# The bombs' polygons of the pieces that can be hit, in the pieces' own units.
HIT_SHAPES = {
    4: ["83 -128, 55 196, -27 104, -76 -30, -83 -168"],
    5: ["-61.5 -5, 97.5 -70, 129.5 45, -7.5 122, -131.5 107", "-61.5 -5, -74.5 -132, -0.5 -132, 97.5 -70"],
    6: ["-208 9, -155 -135, -8 -139, 237 -58, -82 94, -218 141", "-155 -135, -208 9, -240 -83"],
}


def hit_shapes(number):
    shapes = []
    for data in HIT_SHAPES[number]:
        values = [float(value) for value in data.replace(",", " ").split()]
        shapes.append(polygon(list(zip(values[::2], values[1::2]))))
    return union(shapes)


def _covers(number, silhouette):
    """A bomb must never hit a piece where nothing is drawn."""
    bare = hit_shapes(number) - silhouette
    if not bare.is_empty and bare.figure.area > 1:
        raise AssetError(f"piece_{number} leaves {bare.figure.area:.0f} square units of its polygons bare")


def _planks(c, shape, width, angle, seed, colours=OLD_WOOD):
    """Wet old boards across `shape` at `angle`, their seams dark, their edges catching the light, nailed down."""
    chance = seeded("planks", seed)
    with c.at(rotate=angle):
        local = shape.rotated(-angle, about=(0, 0))
        left, top, right, bottom = local.bounds
        y = top - width * chance.uniform(0, 0.8)
        while y < bottom:
            board = rect(left - 20, y, right - left + 40, width) & local
            if not board.is_empty:
                c.fill(board, chance.choice((colours.light, colours.shade)), chance.uniform(0.05, 0.25))
                grain(c, board, colours, 0, (seed, round(y)), 1.2)
            c.stroke(line((left - 20, y + 3), (right + 20, y + 3)), colours.light, 2.5, 0.55)
            c.stroke(line((left - 20, y), (right + 20, y)), mix(colours.shade, INK, 0.6), 3.5)
            x = left + chance.uniform(10, 60)
            while x < right:
                rivet(c, x, y + width * 0.5, 3.2, IRON)
                x += chance.uniform(90, 140)
            y += width


def _splinters(c, points, colours=OLD_WOOD):
    """Pale fresh wood where boards snapped."""
    for x, y, heading, length in points:
        tip = polar(x, y, length, heading)
        c.fill(taper([(x, y), lerp((x, y), tip, 0.5), tip], 9, 6, 0.5), colours.light)
        c.fill(taper([(x, y), tip], 3, 0.5), colours.base, 0.7)


def _wet(c, shape, top, bottom):
    """The wreck darkens and greens towards the sea."""
    c.fill(shape, vertical(top, bottom, with_alpha("#2f4a3a", 0), with_alpha("#2f4a3a", 0.4)))


def _porthole(c, x, y, radius):
    c.solid(circle(x, y, radius), TRIM, outline=LINE * 0.8, rim=0.8)
    with c.inside(circle(x, y, radius * 0.7), GLASS, outline=LINE * 0.6, depth=radius * 0.25):
        c.fill(ellipse(x - radius * 0.25, y - radius * 0.3, radius * 0.22, radius * 0.14).rotated(-35, about=(x, y)),
               GLASS.light, 0.9)
    for angle in range(0, 360, 60):
        rivet(c, *polar(x, y, radius * 0.86, angle + 30), radius * 0.09, IRON)


# Piece 1: the sail.

def _sail_shape():
    return path("M-176-168C-90-186 90-186 176-168C186-60 170 80 184 200C120 214 70 196 30 214C-10 192-50 220-90 204"
                "C-130 216-160 196-188 206C-176 80-192-60-176-168Z")


def _rent():
    """The tear through which the gem shows: a little smaller than the gem, so that its edges lie behind the canvas."""
    x, y = GEM_PLACE
    gem_shape = gem_outline("drop", 0, 0, GEM_RADIUS).rotated(GEM_TURN, about=(0, 0)).moved(x, y)
    chance = seeded("rent")
    core = gem_shape.grown(-26)
    corners = [(px + chance.uniform(-10, 10), py + chance.uniform(-10, 10)) for px, py, _ in core.along(15)[:-1]]
    return polygon(corners).rounded(3)


def sail(c):
    shape, rent = _sail_shape(), _rent()
    cloth = shape - rent
    with c.inside(cloth, CANVAS, outline=LINE, rim=0.6) as area:
        # Belly of the wind long gone: folds hang from the yard.
        for x in (-120, -40, 50, 130):
            c.fill(taper([(x, -170), (x + 10, 0), (x - 4, 200)], 4, 22, 6), CANVAS.shade, 0.55)
            c.fill(taper([(x + 16, -160), (x + 24, 10), (x + 12, 190)], 2, 8, 2), CANVAS.light, 0.8)
        # Seams and patches.
        for y in (-60, 50, 150):
            c.stroke(path(f"M-190 {y}Q0 {y + 14} 190 {y - 4}"), CANVAS.shade, 3, 0.9, dash=(10, 8))
        patch = rect(60, -20, 70, 62, 6).rotated(8, about=(95, 11))
        c.solid(patch, tone("#d9c09a", "#b09a72"), outline=3)
        c.stroke(patch.grown(-7), CANVAS.shade, 2.5, dash=(6, 6))
        stripe = (rect(-200, 60, 400, 46) & area).warped(lambda x, y: (x, y + 12 * math.sin(x / 60)))
        c.fill(stripe, RED.shade)
        c.fill(stripe & stripe.moved(-3, -8), RED.base)
        # The torn edge round the rent, frayed and curling back.
        c.stroke(rent.grown(7), CANVAS.shade, 10, 0.8)
        for x, y, heading in rent.grown(3).along(22)[:-1]:
            c.stroke(line((x, y), polar(x, y, 9, heading + 90)), CANVAS.shade, 2.2)
        _wet(c, area, 60, 210)
    c.stroke(rent, INK, LINE * 0.8)
    # Weed snagged on the sail's foot.
    seaweed(c, -120, 176, 60, seed=11)
    seaweed(c, 110, 178, 52, seed=12)
    # The broken yard across its head, with the sail lashed to it.
    yard = path("M-214-186L200-196L206-172L-210-160Z").rounded(6)
    with c.inside(yard, OLD_WOOD, outline=LINE, rim=0.6) as area:
        grain(c, area, OLD_WOOD, -1, 21, 1)
    _splinters(c, [(200, -190, -20, 26), (204, -178, 8, 20)])
    for x in (-150, -60, 30, 120):
        lashing(c, x, -178, 26, 2, 11, angle=90, outline=2.5)
    return shape | yard | rent


# Piece 2: the masthead with the crow's nest.

def masthead(c):
    mast = path("M-22 200L-18-170Q0-184 18-170L22 200L10 186L2 206L-8 188Z")
    with c.inside(mast, OLD_WOOD, outline=LINE, rim=0.6) as area:
        grain(c, area, OLD_WOOD, 90, 31, 1)
    _splinters(c, [(-14, 196, 100, 16), (12, 190, 80, 18), (2, 202, 92, 12)])
    # A scrap of the flag, still flying from the top.
    flag = path("M14-168C40-176 70-160 100-172L94-138L108-118C80-110 44-126 14-118Z")
    with c.inside(flag, tone("#3a3446", "#26222e"), outline=LINE * 0.8):
        skull = jolly_roger_small(58, -144)
        c.fill(skull, CREAM.base)
    # The nest: a tub of boards round the mast.
    nest = path("M-84-70H84L70 40Q0 54-70 40Z").rounded(6)
    with c.inside(nest, DARK_OLD_WOOD, outline=LINE, rim=0.5) as area:
        for x in range(-70, 80, 26):
            c.stroke(line((x, -70), (x * 0.86, 48)), mix(DARK_OLD_WOOD.shade, INK, 0.5), 3)
        for y in (-48, 14):
            c.solid(path(f"M-90 {y}Q0 {y + 10} 90 {y}v11Q0 {y + 21}-90 {y + 11}Z"), IRON, outline=2.5, rim=0.8)
        _wet(c, area, -20, 50)
    c.solid(ellipse(0, -70, 86, 12), DARK_OLD_WOOD.light, outline=LINE * 0.8, depth=0)
    c.fill(ellipse(0, -69, 74, 7), DARK_OLD_WOOD.shade)
    # Its rail on posts, for the lookout to hold.
    for x in (-72, -36, 36, 72):
        c.solid(rect(x - 5, -118, 10, 50, 3), DARK_OLD_WOOD, outline=LINE * 0.7)
    with c.inside(rect(-14, -126, 28, 60, 4), OLD_WOOD, outline=LINE * 0.8):
        pass
    c.solid(path("M-90-116Q0-104 90-116L88-102Q0-90-88-102Z").rounded(3), OLD_WOOD, outline=LINE * 0.8, rim=0.6)
    rope(c, [(-80, -64), (-140, 40), (-150, 150)], 10, outline=2.5)
    kelp(c, 40, 36, 90, seed=2)
    barnacles(c, -40, 20, 8)
    return mast | flag | nest


def jolly_roger_small(x, y):
    head = (ellipse(x, y - 4, 13, 12) | rect(x - 8, y + 2, 16, 10, 3)).rounded(1, 2)
    bones = union(capsule((x - 20, y + 16), (x + 20, y + 6), 3), capsule((x - 20, y + 6), (x + 20, y + 16), 3))
    holes = union(ellipse(x - 5, y - 4, 3.5, 4), ellipse(x + 5, y - 4, 3.5, 4))
    return (head | bones) - holes


# Piece 3: the stern cabin.

def cabin(c):
    body = path("M-130-96L-112-140H112L130-96L118 150H-118Z").rounded(8)
    with c.inside(body, OLD_WOOD, outline=LINE, rim=0.4) as area:
        _planks(c, area, 42, 0, 41)
        _wet(c, area, 40, 160)
    # Two windows with their gilded frames, one broken.
    for x, broken in ((-58, False), (58, True)):
        frame = rect(x - 38, -84, 76, 92, 30)
        c.solid(frame, TRIM, outline=LINE * 0.8, rim=0.8)
        with c.inside(frame.grown(-9), GLASS, outline=LINE * 0.6, depth=10):
            c.stroke(line((x, -80), (x, 10)), TRIM.shade, 5)
            c.stroke(line((x - 34, -34), (x + 34, -34)), TRIM.shade, 5)
            if broken:
                c.fill(polygon([(x - 4, -70), (x + 26, -44), (x + 4, -20), (x + 22, 0), (x - 12, -6), (x - 22, -40)]),
                       "#1a2436")
            else:
                c.fill(ellipse(x - 14, -56, 9, 5).rotated(-35, about=(x - 14, -56)), GLASS.light, 0.9)
    # The carved rail along its roof and a lantern hanging askew.
    roof = path("M-148-136Q0-170 148-136L140-112Q0-142-140-112Z")
    c.solid(roof, TRIM, outline=LINE, rim=0.8)
    for x in range(-110, 120, 44):
        c.solid(circle(x, -136 + abs(x) * 0.05 - 12, 9), TRIM, outline=LINE * 0.6, highlight=0.6)
    c.stroke(path("M96-124Q110-100 104-84"), INK, 3)
    with c.at(104, -64, rotate=12):
        c.solid(path("M-14-20H14L18 14Q0 24-18 14Z").rounded(3), GOLD, outline=LINE * 0.7, rim=0.6)
        c.fill(ellipse(0, -2, 8, 10), GLOW, 0.9)
        c.solid(path("M-16-20Q0-34 16-20Z"), IRON, outline=LINE * 0.6)
    # Snapped where it tore from the hull.
    _splinters(c, [(-118, 150, 110, 20), (-70, 150, 80, 16), (-20, 150, 100, 22), (40, 150, 84, 14),
                   (100, 150, 96, 18)])
    mussels(c, -80, 110, 26, 5)
    seaweed(c, 70, 100, 60, seed=31)
    return body | roof


# Piece 4: an upright length of the hull's side.

def hull_side(c):
    shape = path("M-96-182L-62-168L-40-196L-10-158L18-184L46-140L72-170L100-128L104-20L74 212"
                 "C34 222-6 162-40 122L-94-24Z").rounded(4)
    with c.inside(shape, OLD_WOOD, outline=LINE, rim=0.5) as area:
        _planks(c, area, 40, 90, 51)
        c.stroke(path("M-60-60Q10-70 98-52"), DARK_OLD_WOOD.base, 18)  # a wale across the planks
        c.stroke(path("M-60-66Q10-76 98-58"), DARK_OLD_WOOD.light, 4, 0.6)
        _porthole(c, 12, 40, 34)
        _wet(c, area, 20, 220)
    _splinters(c, [(-62, -158, -110, 18), (-40, -196, -80, 20), (-10, -148, -95, 14), (18, -184, -75, 20),
                   (46, -140, -100, 14), (72, -170, -85, 18)])
    kelp(c, 70, 90, 110, seed=4)
    kelp(c, -60, 30, 80, seed=5)
    barnacles(c, 30, 150, 10)
    _covers(4, shape)
    return shape


# Piece 5: a piece of the quarterdeck with the wheel.

def quarterdeck(c):
    bulkhead = path("M-96-150L-40-166L8-148L36-118L104-90L146 40L4 142L-148 118L-152 80Z").rounded(6)
    with c.inside(bulkhead, OLD_WOOD, outline=LINE, rim=0.5) as area:
        _planks(c, area, 36, 90, 61)
        _wet(c, area, 20, 140)
    deck = path("M-152 60L110 -6L150 44L6 144L-150 120Z").rounded(6)
    with c.inside(deck, DARK_OLD_WOOD, outline=LINE, rim=0.6) as area:
        _planks(c, area, 28, -14, 62, DARK_OLD_WOOD)
        _wet(c, area, 40, 150)
    _splinters(c, [(-148, 100, 160, 18), (-150, 70, 190, 14), (146, 36, 10, 16), (120, 80, 30, 14)])
    # The wheel on its post.
    with c.inside(rect(-50, -80, 26, 128, 6), DARK_OLD_WOOD, outline=LINE):
        pass
    x, y, radius = -37, -70, 62
    for angle in range(0, 360, 45):
        handle = capsule(polar(x, y, radius - 6, angle), polar(x, y, radius + 22, angle), 7, 5)
        c.solid(handle, OLD_WOOD, outline=LINE * 0.8, rim=0.6)
    rim = circle(x, y, radius).stroked(14)
    with c.inside(rim, OLD_WOOD, outline=LINE * 0.8, rim=0.6):
        pass
    for angle in range(0, 180, 45):
        c.solid(capsule(polar(x, y, radius - 6, angle), polar(x, y, radius - 6, angle + 180), 4), OLD_WOOD,
                outline=LINE * 0.6)
    c.solid(circle(x, y, 16), TRIM, outline=LINE * 0.7, highlight=0.7)
    seaweed(c, 60, 60, 70, seed=51)
    barnacles(c, -110, 100, 9)
    silhouette = bulkhead | deck
    _covers(5, silhouette)
    return silhouette


# Piece 6: the bow, lying on its side.

def bow(c):
    shape = path("M-240-104L-162-150C-40-162 120-118 254-62L246-44C150 44-20 124-226 158L-222 118L-248 88L-226 46"
                 "L-254 4L-232-36L-258-82Z").rounded(4)
    with c.inside(shape, OLD_WOOD, outline=LINE, rim=0.5) as area:
        _planks(c, area, 38, 14, 71)
        gunwale = path("M-240-104L-162-150C-40-162 120-118 254-62").stroked(26)
        c.fill(gunwale, DARK_OLD_WOOD.base)
        c.stroke(path("M-238-110L-160-156C-40-162 120-122 252-68"), DARK_OLD_WOOD.light, 4, 0.7)
        for x in (-130, -20, 90):
            _porthole(c, x, -80 + x * 0.22, 24)
        _wet(c, area, -20, 160)
    _splinters(c, [(-240, -100, 200, 20), (-254, 4, 180, 16), (-248, 88, 170, 18), (-226, 46, 190, 12),
                   (-258, -82, 185, 14)])
    # A gilded figurehead's scroll at the stem.
    scroll = path("M230-58C244-76 272-72 272-52C272-38 254-34 248-46C244-54 252-60 258-54")
    c.stroke(scroll, INK, 16)
    c.stroke(scroll, TRIM.base, 8)
    c.stroke(scroll.moved(-1, -2), TRIM.light, 2.5)
    kelp(c, -120, 40, 90, seed=6)
    kelp(c, 40, 10, 80, seed=7)
    mussels(c, -60, 100, 28, 6)
    barnacles(c, 120, -10, 11)
    barnacles(c, -180, 60, 9)
    _covers(6, shape)
    return shape


PIECES = {1: (sail, (480, 460)), 2: (masthead, (330, 430)), 3: (cabin, (320, 360)), 4: (hull_side, (230, 470)),
          5: (quarterdeck, (330, 350)), 6: (bow, (580, 340))}


for _number, (_draw, _size) in PIECES.items():
    @picture(f"piece_{_number}", _size)
    def _piece(c, draw=_draw):
        with c.at(c.width / 2, c.height / 2):
            draw(c)

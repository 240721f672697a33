"""The particles of cannon fire, burning barrels and broken rock. White for the emitters to tint; their pale grey
shades turn into the darker side of whatever colour they are given."""

from drawkit import *

SIZE = (128, 128)
SHADE = "#c9ced8"


@picture("smoke", SIZE)
def billow(c):
    """A round billow of four lobes with a soft edge, lit from the upper left, so that a cloud of them has body."""
    lobes = union(circle(64, 70, 36), circle(42, 58, 24), circle(70, 42, 26), circle(90, 66, 22), circle(56, 88, 22))
    c.fill(circle(64, 64, 52), WHITE, 0.18, blur=6)
    with c.group(blur=2.5):
        c.solid(lobes, WHITE, SHADE, outline=0, depth=13)
        for x, y, r in ((40, 52, 10), (64, 36, 11), (86, 60, 8)):
            c.fill(circle(x, y, r), WHITE, 0.9, blur=4)


@picture("flame", SIZE)
def tongue(c):
    """A tongue of fire that flickers up to a bent point, with a lick at each side and a hot white heart."""
    outer = blob([(70, 10, "corner"), (66, 30), (80, 48), (91, 37, "corner"), (95, 63), (100, 92), (64, 118),
                  (28, 92), (31, 63), (38, 50, "corner"), (48, 59), (54, 36)])
    heart = blob([(62, 48, "corner"), (74, 76), (79, 98), (64, 110), (49, 98), (54, 76)])
    c.fill(circle(64, 82, 32), WHITE, 0.25, blur=7)
    with c.group(blur=1.5):
        c.fill(outer, "#d9dde4")
        c.fill(outer.grown(-8), "#eef0f3", blur=3)
        c.fill(heart, WHITE, blur=2)


@picture("blast", SIZE)
def blast(c):
    """The flash of a powder keg: a ragged ball of fire, its flares of uneven length, that glows out into the air."""
    chance = seeded(11)
    flares = polygon(polar(64, 64, (chance.uniform(44, 60) if i % 2 else chance.uniform(26, 34)), 360 * i / 22 - 90)
                     for i in range(22)).rounded(5, 3)
    c.glow(64, 64, 64, WHITE, 0.9)
    with c.group(blur=2):
        c.fill(flares, "#e4e7ec")
        c.fill(lumpy(64, 64, 32, 30, seed=8, lumps=9, roughness=0.18), WHITE, blur=4)


@picture("chip", (64, 64))
def rock_chip(c):
    """A sharp flake of broken stone, one edge long and one face lit, with a dark rim that reads against sky and sea."""
    flake = polygon([(6, 40), (20, 16), (40, 6), (58, 22), (50, 44), (30, 58)]).rounded(2.5, 1)
    c.solid(flake, WHITE, "#9ea4ae", outline=3.5, ink="#6c727c", depth=11)
    c.stroke(path("M21 18L33 30L52 25"), "#b9bec6", 2)
    c.stroke(path("M33 30L31 55"), "#b9bec6", 2)

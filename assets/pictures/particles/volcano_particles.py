"""The particles of the volcano: drifting clouds and far-off gulls over the chasm, a bird's lost feathers, and the
lava that bubbles up out of the gaps. White for the emitters to tint; the pale grey shades turn into the darker side
of whatever colour they are given."""

from drawkit import *

SHADE = "#c9ced8"


@picture("cloud", (384, 384))
def cloud(c):
    """A flat-bottomed summer cloud, wider than it is tall, in round puffs with a crisp edge and a shaded underside.

    The emitter shows it five times larger than the other particles, so it is drawn large enough to stay sharp."""
    with c.at(192, 200):
        puffs = union(circle(-6, -38, 62), circle(-72, -6, 46), circle(60, -14, 52), circle(-124, 24, 30),
                      circle(118, 20, 32), circle(30, -58, 40), rect(-140, 4, 286, 50, 25))
        with c.group(blur=1.5):
            c.solid(puffs, WHITE, SHADE, outline=0, depth=22)
            # Lit from the upper left: a gleam on each of the upper puffs.
            for x, y, r in ((-26, -66, 26), (-92, -22, 18), (40, -40, 20), (22, -80, 14)):
                c.fill(circle(x, y, r), WHITE, 0.85, blur=8)
            c.fill(rect(-130, 34, 266, 20, 10), mix(SHADE, WHITE, 0.3), 0.7, blur=4)


@picture("gull", (64, 64))
def gull(c):
    """A bird far away: two bent wings of a gliding gull, seen from below."""
    wings = path("M6 34C14 24 24 22 32 33C40 22 50 24 58 34C50 30 40 31 32 39C24 31 14 30 6 34Z")
    c.fill(wings.grown(1.2), WHITE, blur=0.8)


@picture("feather", (64, 64))
def feather(c):
    """A small curled feather with its quill, a few barbs split apart."""
    with c.at(32, 32, rotate=35):
        vane = blob([(0, -26, "corner"), (9, -14), (10, 4), (5, 18), (0, 22, "corner"), (-7, 14), (-9, -2), (-6, -16)])
        c.solid(vane, WHITE, SHADE, outline=0, depth=4)
        c.stroke(path("M0-24C2-8 2 8 0 26"), "#b4bac6", 1.8)
        for y in (-10, -2, 6):
            c.stroke(line((1, y), (9, y - 5)), "#b4bac6", 1.2)


@picture("glob", (96, 96))
def lava_glob(c):
    """A gob of molten rock: a round blob with a hot gleam on its upper side and a soft glow around it."""
    c.glow(48, 48, 44, WHITE, 0.45)
    with c.group(blur=1.5):
        c.solid(lumpy(48, 50, 27, 25, seed=5, lumps=7, roughness=0.12), WHITE, "#d3d6dc", outline=0, depth=8)
        c.fill(ellipse(41, 40, 10, 6), WHITE, blur=3)

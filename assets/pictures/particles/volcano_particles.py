"""The particles of the volcano: drifting clouds and far-off gulls over the chasm, a bird's lost feathers, and the
lava that bubbles up out of the gaps. White for the emitters to tint; the pale grey shades turn into the darker side
of whatever colour they are given."""

from drawkit import *

SHADE = "#c9ced8"


@picture("cloud", (128, 128))
def cloud(c):
    """A flat-bottomed summer cloud, wider than it is tall, with a soft edge."""
    puffs = union(circle(64, 62, 26), circle(40, 72, 18), circle(88, 70, 20), circle(26, 82, 12), circle(104, 82, 12),
                  rect(24, 74, 82, 20, 10))
    with c.group(blur=3):
        c.solid(puffs, WHITE, SHADE, outline=0, depth=9)
        c.fill(circle(58, 54, 12), WHITE, 0.9, blur=5)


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

"""The particles of the volcano: drifting clouds and far-off gulls over the chasm, a bird's lost feathers, and the
lava that bubbles up out of the gaps. All but the clouds are white for the emitters to tint; their pale grey shades turn
into the darker side of whatever colour they are given."""


from drawkit import *

SHADE = "#c9ced8"

# The drifting clouds keep the colours they are drawn in, and the level shows each one faint, so they are drawn strong:
# a white crown that stands out against the blue overhead, and a cool lilac belly and underside that stand out against
# the warm haze low over the chasm, where white is lost. Each cloud is as faint as the next, so wherever one drifts in
# front of another the one behind shows through: a cloud has no line of its own, neither rim nor fold, and fades out at
# its edge, so that two together only look thicker where they overlap.
CLOUD_TOP, CLOUD_BELLY = WHITE, "#b2ace6"
CLOUD_UNDERSIDE = "#5e66b2"
CLOUD_SOFTNESS = 3.5  # how far, in pixels of the picture, the edge fades out


def _fold(front, behind):
    """Where one puff swells in front of another: the far puff's side of the notch between them, for a soft shade."""
    (x1, y1, r1), (x2, y2, r2) = front, behind
    return (circle(x2, y2, r2) - circle(x1, y1, r1 + 6)) & circle(x1, y1, r1 + 26) & rect(-200, -200, 400, 210)


@picture("cloud", (384, 384))
def cloud(c):
    """A flat-bottomed summer cloud, wider than it is tall, in round puffs over a flat underside in shadow; a soft
    shade lies in each notch where a puff swells in front of the next, and a gleam on each upper puff.

    The emitter shows it about twice the size of the picture, so its shades are broad enough to hold."""
    middle, left, right, crown, far_left, far_right = puffs = (
        (-6, -38, 62), (-72, -6, 46), (60, -14, 52), (30, -58, 40), (-124, 24, 30), (118, 20, 32))
    with c.at(192, 200):
        body = union(rect(-140, 4, 286, 50, 25), *(circle(*puff) for puff in puffs))
        with c.group(blur=CLOUD_SOFTNESS):
            c.fill(body, vertical(-100, 58, (0, CLOUD_TOP), (0.3, CLOUD_TOP), (0.6, CLOUD_BELLY),
                                  (0.8, CLOUD_UNDERSIDE), (1, CLOUD_UNDERSIDE)))
            with c.clip(body):
                for front, behind in ((left, middle), (far_left, left), (crown, right), (far_right, right)):
                    c.fill(_fold(front, behind), CLOUD_BELLY, 0.8, blur=5)
                # Lit from the upper left: a gleam on each of the upper puffs.
                for x, y, r in ((-26, -70, 24), (-92, -26, 16), (40, -44, 18), (22, -82, 12)):
                    c.fill(circle(x, y, r), WHITE, 0.9, blur=6)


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

"""Rocks far out at sea, behind the course. Each stands on its lower edge, with its foot deep under the water.

They are scenery: no outline, paler and bluer than the course rocks, and calm. The level shows them at their own colours
in the middle row and faded to a third in the back row, where the sky and the sea shine through them; so each is one
quiet silhouette of hazy stone, with no edge inside it: a soft sunlit flank on the left, a soft shade on the right, a
shade under a shoulder or two, a pale cap of grass and the sea's haze rising at its foot.
"""

from drawkit import *

FAR = tone("#a0a8c6", "#767ea6", "#e4dcdc")
FAR_WARM = tone("#aaa8c2", "#7e7ca2", "#ecded6")
MOSS = tone("#9cc290", "#78a08a", "#c4e0ae")
HAZE = "#e2eef4"
SOFT = 5  # how softly, in pixels, the shades fade into the stone
SEAM = 2  # and where one crag stands in front of another


def _shape(c, data):
    """The crag on the corners of `data` ("x y, x y, ..."). Corners on the picture's lower edge run on below it, so
    that the foot is neither rounded nor shaded."""
    numbers = [float(number) for number in data.replace(",", " ").split()]
    corners = [(x, y + 60 if y >= c.height - 4 else y) for x, y in zip(numbers[::2], numbers[1::2])]
    return corners, polygon(corners).rounded(18, 10)


def _crag(c, corners, shape, colours, seed):
    """One crag's stone, lit from the upper left."""
    chance = seeded("far stack", seed)
    left, top, right, bottom = shape.bounds
    width = right - left
    with c.inside(shape, colours, outline=0, depth=0):
        c.fill(shape - shape.moved(-width * 0.3, -10), colours.shade, 0.85, blur=SOFT)
        c.fill(shape - shape.moved(width * 0.12, 8), colours.light, 0.8, blur=SOFT)
        # A shade under a shoulder or two: where the outline turns from climbing to falling off to the right.
        for (x0, y0), (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1], corners[2:] + corners[:2]):
            if y1 < bottom - 160 and x0 < x1 < x2 and y2 > y1 + 60:
                ledge = ellipse(x1 + width * 0.12, y1 + 60 + chance.uniform(0, 30), width * 0.3, 22, -8)
                c.fill(ledge & shape.grown(-20), colours.shade, 0.35, blur=SOFT)


def _moss(c, shape, seed, moss):
    """A cap of grass `moss` deep."""
    chance = seeded("far moss", seed)
    left, top, right, _ = shape.bounds
    cap = union(capsule((mx, top - 20), (mx, top + moss * chance.uniform(0.5, 1.0)), 24)
                for mx in range(round(left), round(right), 38)) & shape
    c.solid(cap.rounded(10, 10), MOSS, outline=0, depth=6)


def far_stack(c, *crags, window=None):
    """Crags (data, colours, seed, moss) from the back to the front, as one silhouette: its outer edge is sharp, and
    where one crag stands in front of another the seam between them is soft. A `window` is a hole through the stone,
    with a soft shade round it."""
    placed = [(*_shape(c, data), colours, seed, moss) for data, colours, seed, moss in crags]
    silhouette = union(shape for _, shape, *_ in placed)
    if window:
        silhouette = silhouette - window
    left, top, right, bottom = silhouette.bounds
    with c.clip(silhouette):
        for corners, shape, colours, seed, moss in placed:
            with c.group(blur=SEAM):
                _crag(c, corners, shape, colours, seed)
            if moss:
                _moss(c, shape, seed, moss)
        if window:
            c.fill(window.grown(20).moved(6, 4), FAR.shade, 0.5, blur=SOFT)
        c.fill(silhouette, vertical(bottom - min(bottom - top, 700) * 0.6, c.height, with_alpha(HAZE, 0),
                                    with_alpha(HAZE, 0.4)))


@picture("rock_back1")
def sea_stack(c):
    """A tall stack with a shoulder, and a smaller one leaning on it."""
    far_stack(c, ("150 260, 196 96, 246 28, 306 36, 350 130, 372 300, 400 520, 410 898, 120 898, 130 520", FAR, 1, 46),
              ("300 560, 366 430, 430 410, 486 470, 512 640, 516 898, 300 898", FAR_WARM, 2, 0),
              ("8 898, 20 700, 70 600, 150 580, 210 660, 230 898", FAR_WARM, 3, 0))


@picture("rock_back2")
def arch(c):
    """A sea arch: two legs under one broad back, the sky through its window."""
    window = blob([(330, 818), (318, 640), (360, 520), (430, 480), (500, 520), (540, 640), (530, 818)])
    far_stack(c, ("20 818, 40 520, 90 330, 190 200, 320 150, 470 160, 600 210, 700 330, 760 520, 790 818", FAR, 4, 40),
              ("560 420, 620 250, 700 220, 760 300, 790 460, 798 818, 600 818", FAR_WARM, 5, 0), window=window)


@picture("rock_back3")
def islet(c):
    """A broad islet of two humps with a pinnacle beside it."""
    far_stack(c, ("640 300, 690 160, 744 110, 800 140, 840 260, 880 480, 900 758, 620 758", FAR_WARM, 6, 0),
              ("20 758, 40 470, 110 330, 220 250, 330 270, 400 340, 470 300, 560 330, 640 430, 700 758", FAR, 7, 56),
              ("860 758, 872 560, 900 430, 930 420, 950 540, 956 758", FAR, 8, 0))

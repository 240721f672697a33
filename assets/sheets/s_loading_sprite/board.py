"""The loading board, a chart nailed to planks, and the ribbons that carry the level's title above it."""

from drawkit import *
from drawkit.materials.weather import cloud
from drawkit.materials.wood import plank, rivet
from shared.chart import SEPIA, compass_rose, little_palm

# Where the scene puts things, from the board's middle.
_SOCKET, _POUCH, _FILM = (-250, -92), (255, -100), (7, 134)
_PAPER = path("M-446-262H446Q452-150 444-60L428-48L445-36Q454 120 446 258Q330 266 236 258L224 242L210 259"
              "Q-100 270-444 258Q-452 170-446 96L-430 84L-447 70Q-454-100-446-262Z")
_BAND_HALF_WIDTHS = {"ribbon_small": 530, "ribbon_medium": 690, "ribbon_large": 744}
_BAND_SHIFT = 14  # the scene puts the titles right of the ribbon's middle
_CLOTH = tone("#e23c48", "#b02630", "#ff8f86")
_CLOTH_BACK = tone("#8c1c2e", "#6e1426")


def _planks(c):
    for row, (left, right) in enumerate(((-498, 502), (-508, 494), (-496, 509), (-509, 498), (-500, 505))):
        plank(c, rect(left, -317 + row * 126.6, right - left, 127, 16), seed=row, outline=6, rim=0.8, depth=12)
        for x in (-476, 476):
            rivet(c, x, -254 + row * 126.6, 9)


def _doodles(c):
    """The way from the prize to a cross, which the pouch hides on the levels that have finds."""
    for angle in range(0, 360, 24):
        ray = polygon([_SOCKET, polar(*_SOCKET, 190, angle), polar(*_SOCKET, 190, angle + 12)])
        c.fill(ray, radial(_SOCKET, 180, (0.4, GOLD), with_alpha(GOLD, 0)), 0.6)
    c.stroke("M-140-110C-70-190 10-170 20-110C26-60-40-56-36-104C-30-170 80-150 150-112", SEPIA, 6, 0.55, (11, 17))
    cross = taper([(-40, -30), (0, -2), (42, 32)], 16, 24, 16)
    c.solid((cross | cross.mirrored()).moved(_POUCH[0] - 56, _POUCH[1]), RED, outline=4, ink=SEPIA, rim=0.8)
    for row, colour in enumerate(("#b8e6dc", "#8fd8d8")):
        crest = f"M{-520 + row * 36} {168 + row * 44}" + "q36 30 72 0" * 15
        c.fill(crest + "V300H-520Z", colour)
        c.stroke(crest, SEPIA, 3, 0.5)
    with c.at(-326, 150, rotate=-12, scale=0.78):
        compass_rose(c)
    with c.at(300, 206):
        c.solid("M-96 0Q0-84 96 0Q0 16-96 0Z", SAND, outline=3, ink=SEPIA)
        little_palm(c, 14, -26, 1.25)
        little_palm(c, -34, -18, 0.85, flip=True)


def _window(c):
    """Like the film's own frame, so that nothing jumps when the film takes the still's place."""
    with c.at(*_FILM):
        c.fill(rect(-88, -86, 184, 184, 26), INK, 0.3, blur=4)
        c.solid(rect(-91, -91, 182, 182, 26), DARK_WOOD, depth=0)
        pane = rect(-71, -71, 142, 142, 18)
        with c.clip(pane):
            c.fill(pane, vertical(-80, 50, SKY, HORIZON))
            cloud(c, -40, -28, 60)
            c.fill(rect(-80, 36, 160, 50), SEA.shade)
        c.stroke(pane, INK, 9)
        c.stroke(pane, GOLD, 5)


@picture("board")
def board(c):
    with c.at(*c.centre):
        _planks(c)
        c.fill(_PAPER.moved(5, 8), INK, 0.4, blur=5)
        with c.inside(_PAPER, PARCHMENT.light, outline=4, ink=SEPIA, depth=0):
            _doodles(c)
            c.fill(_PAPER.stroked(44), PARCHMENT.shade, 0.7, blur=16)
            c.fill(rect(-460, -280, 920, 52), INK, 0.3, blur=9)
        for x in (-418, 418):
            rivet(c, x, 230, 11, GOLD)
        _window(c)


def _hemmed(c, shape, hems, **style):
    with c.inside(shape, _CLOTH, outline=6, **style):
        for hem in hems:
            c.stroke(hem, _CLOTH.shade, 13)
            c.stroke(hem, GOLD, 7)


def _tail(c, start, end):
    """From behind the band's right end at `start`, it folds back and flutters down to `end`."""
    reach = end - start
    upper = f"M{start - 96}-228C{start + reach * 0.3}-310 {start + reach * 0.5}-190 {end}-196"
    lower = f"{end - 22}-8C{start + reach * 0.4}-10 {start + reach * 0.2}-130 {start - 96}-66"
    c.solid(f"M{start}-330V-222L{start - 96}-66V-300Z", _CLOTH_BACK, outline=6)
    _hemmed(c, path(f"{upper}L{end - 84}-110L{lower}Z").rounded(4),
            (path(upper).moved(0, 22), path("M" + lower).moved(0, -22)), depth=0)
    c.solid(f"M{start}-226L{start - 96}-66V-240Z", _CLOTH_BACK, outline=6, depth=0)


@variants(_BAND_HALF_WIDTHS)
def ribbon(c, half):
    """Drawn about the middle of its bottom edge. The titles' letters lie round y = -338."""
    with c.at(c.width / 2 + _BAND_SHIFT, c.height):
        for flip in (False, True):
            with c.at(flip=flip):
                _tail(c, half, c.width / 2 - _BAND_SHIFT - 6)
        upper = f"M{-half}-408C{-half * 0.6}-452 {half * 0.6}-452 {half}-408"
        lower = f"{half}-222C{half * 0.6}-258 {-half * 0.6}-258 {-half}-222"
        band = path(f"{upper}Q{half + 14}-315 {lower}Q{-half - 14}-315 {-half}-408Z")
        _hemmed(c, band, (path(upper).moved(0, 20), path("M" + lower).moved(0, -20)), depth=0)
        ends = with_alpha(_CLOTH_BACK, 0.55)
        c.fill(band.grown(-3), linear((-half, 0), (half, 0), ends, (0.07, with_alpha(_CLOTH_BACK, 0)),
                                      (0.93, with_alpha(_CLOTH_BACK, 0)), ends))

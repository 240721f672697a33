"""The crew's ship, sailing along the horizon: the one of the home screen, under a topsail."""

from drawkit import *
from drawkit.materials.weather import puff
from drawkit.materials.wood import plank
from pictures.navigation.myImages.navHome import ship

SCALE = 0.236
MAST_X = 244  # as the game shows the picture, which is mirrored; the flagpole stands on its top edge there
WATERLINE_Y = 402
SHIP_WATERLINE_Y = 1370  # in the home screen's coordinates


def _topsail(c):
    x = ship.MAST_X
    plank(c, rect(x - 18, -300, 36, 520), angle=90)
    sail = path("M-250 -130H250C300 -40 310 60 290 150C160 100 -120 100 -256 160C-216 70 -216 -40 -250 -130Z")
    with c.at(x), c.inside(sail, CREAM, depth=30):
        for across in (-170, 10, 190):
            c.stroke(f"M{across - 30} -140Q{across + 30} 10 {across} 170", RED, 90)
    plank(c, taper([(x - 290, -130), (x, -138), (x + 290, -130)], 20, 32, 20))


def _wake(c):
    c.fill(ellipse(250, WATERLINE_Y + 3, 246, 12), SEA.light, 0.55)
    for seed, x in enumerate(range(66, 410, 21)):
        c.solid(ellipse(x, WATERLINE_Y + 1, 17, 6 + seed % 3 * 1.5), CLOUD, outline=0, depth=3)
    for seed, (x, y, radius) in enumerate(((48, 0, 10), (428, -2, 12), (404, -7, 17))):
        puff(c, x, WATERLINE_Y + y, radius, seed=seed)


@picture("ship_back")
def far_ship(c):
    """Drawn as it is seen, then mirrored, so that its light comes from the left in the game."""
    seen = Canvas(c.width, c.height)
    with seen.clip(rect(0, 0, c.width, WATERLINE_Y)), seen.group(tint=(SKY_PALE, 0.16)):
        with seen.at(MAST_X, WATERLINE_Y, scale=SCALE), seen.at(-ship.MAST_X, -SHIP_WATERLINE_Y):
            for draw in (ship.far_rail, ship.rigging, _topsail, ship.cargo, ship.hull):
                draw(seen)
    _wake(seen)
    with c.at(c.width, flip=True):
        c.paste(seen.image())

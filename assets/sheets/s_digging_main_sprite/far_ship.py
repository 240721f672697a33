"""The crew's ship, sailing along the horizon: the one of the home screen, under a topsail."""

from drawkit import *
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
    crests = (ellipse(x, WATERLINE_Y, 19, 4 + index % 3 * 1.5) for index, x in enumerate(range(70, 410, 26)))
    trails = (taper(path(data).moved(0, WATERLINE_Y), 6, 4, 0.5) for data in ("M80 2Q40 6 4 3", "M300 5Q220 13 130 11"))
    bow_wave = (taper(path(data).moved(0, WATERLINE_Y), 10, 9, 5)
                for data in ("M384 0Q404 -22 424 -20", "M390 1Q420 -10 440 -4", "M380 3Q420 8 452 6"))
    c.solid(union(crests, trails, bow_wave), CLOUD, outline=0, depth=2.5)
    for x, rise, radius in ((436, 24, 3), (452, 10, 2.5)):
        c.fill(circle(x, WATERLINE_Y - rise, radius), WHITE)


@picture("ship_back")
def far_ship(c):
    """Drawn as it is seen, then mirrored, so that its light comes from the left in the game."""
    seen = Canvas(c.width, c.height)
    with seen.clip(rect(0, 0, c.width, WATERLINE_Y)), seen.group(tint=(SKY_PALE, 0.07)):
        with seen.at(MAST_X, WATERLINE_Y, scale=SCALE), seen.at(-ship.MAST_X, -SHIP_WATERLINE_Y):
            for draw in (ship.far_rail, ship.rigging, _topsail, ship.cargo, ship.hull):
                draw(seen)
    _wake(seen)
    with c.at(c.width, flip=True):
        c.paste(seen.image())

"""The octopus's head and mantle without its eyes: a plump, tilted bulb with freckles, rosy cheeks and a wide grin.
Its legs come out from under its right side, and its eyes are laid on its upper part."""

from drawkit import *
from drawkit.materials.faces import smile
from shared.octopus import HIDE

OUTLINE = 7
SILHOUETTE = [(404, 14), (456, 4), (508, 34), (540, 100), (560, 190), (570, 290), (556, 362), (486, 382), (394, 372),
              (318, 448), (240, 548), (150, 584), (70, 572), (16, 528), (0, 458), (16, 372), (64, 294), (150, 212),
              (252, 122), (352, 44)]


@picture("octopus_body_no_eyes", (575, 600))
def body(c):
    bulb = blob(SILHOUETTE)
    with c.inside(bulb, HIDE, outline=OUTLINE, depth=52, highlight=0.5, rim=0.4):
        for x, y, rx, ry in ((96, 470, 30, 24), (150, 410, 18, 15), (64, 410, 14, 12), (190, 500, 16, 13),
                             (130, 540, 12, 10), (230, 300, 14, 12), (470, 110, 16, 13), (510, 170, 11, 9)):
            c.fill(ellipse(x, y, rx, ry, -40), HIDE.shade, 0.55)
        for x, y in ((262, 330), (452, 254)):
            c.fill(ellipse(x, y, 40, 26, -40), "#ff5a8c", 0.5)
    with c.at(336, 284, rotate=-36):
        smile(c, 0, 0, 136, opening=0.64, outline=OUTLINE)

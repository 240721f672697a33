"""Rocks far out at sea, behind the course. Each stands on its lower edge, with its foot deep under the water.

They are scenery: no outline, few marks, and the hazy blue of things far away. The level shows them at their own
colours in the middle row and faded to a third in the back row, stretched at random.
"""

from drawkit import *
from shared.sea_stone import FAR, FAR_WARM, far_crag


@picture("rock_back1")
def sea_stack(c):
    """A tall stack with a shoulder, and a smaller one leaning on it."""
    far_crag(c, "150 260, 196 96, 246 28, 306 36, 350 130, 372 300, 400 520, 410 898, 120 898, 130 520",
             FAR, 1, moss=46)
    far_crag(c, "300 560, 366 430, 430 410, 486 470, 512 640, 516 898, 300 898", FAR_WARM, 2)
    far_crag(c, "8 898, 20 700, 70 600, 150 580, 210 660, 230 898", FAR_WARM, 3)


@picture("rock_back2")
def arch(c):
    """A sea arch: two legs under one broad back, the sky through its window."""
    window = blob([(330, 818), (318, 640), (360, 520), (430, 480), (500, 520), (540, 640), (530, 818)])
    far_crag(c, "20 818, 40 520, 90 330, 190 200, 320 150, 470 160, 600 210, 700 330, 760 520, 790 818",
             FAR, 4, moss=40)
    far_crag(c, "560 420, 620 250, 700 220, 760 300, 790 460, 798 818, 600 818", FAR_WARM, 5)
    with c.group(blend="atop"):
        c.fill(window.grown(16).moved(6, 4), FAR.shade, 0.55)
    with c.group(blend="erase"):
        c.fill(window, WHITE)


@picture("rock_back3")
def islet(c):
    """A broad islet of two humps with a pinnacle beside it."""
    far_crag(c, "640 300, 690 160, 744 110, 800 140, 840 260, 880 480, 900 758, 620 758", FAR_WARM, 6)
    far_crag(c, "20 758, 40 470, 110 330, 220 250, 330 270, 400 340, 470 300, 560 330, 640 430, 700 758",
             FAR, 7, moss=56)
    far_crag(c, "860 758, 872 560, 900 430, 930 420, 950 540, 956 758", FAR, 8)

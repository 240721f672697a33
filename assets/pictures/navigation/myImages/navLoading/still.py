"""What the loading board shows until its film runs."""

from drawkit import *
from shared.toy_ship import toy_ship


@picture("static", (102, 124))
def still(c):
    with c.at(51, 107):
        toy_ship(c)
        c.solid(path("M-47-4Q-36 4-24-5Q-12 4 0-5Q12 4 24-5Q36 4 47-4Q46 14 30 14H-30Q-46 14-47-4Z"), SEA, outline=3,
                rim=1, depth=4)

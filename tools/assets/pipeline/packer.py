"""Places rectangles in a sheet: the maximal-rectangles method, tried in several orders until one fits."""

import random
from typing import NamedTuple

GAP = 4  # pixels between two rectangles, and between a rectangle and the sheet's edge
SHUFFLED_TRIES = 150


class _Space(NamedTuple):
    left: int
    top: int
    right: int
    bottom: int

    def holds(self, other):
        return (self.left <= other.left and self.top <= other.top
                and self.right >= other.right and self.bottom >= other.bottom)

    def around(self, used):
        """The largest parts of this space that `used` leaves free."""
        if used.left >= self.right or used.right <= self.left or used.top >= self.bottom or used.bottom <= self.top:
            return [self]
        parts = (self._replace(right=used.left), self._replace(left=used.right),
                 self._replace(bottom=used.top), self._replace(top=used.bottom))
        return [part for part in parts if part.right > part.left and part.bottom > part.top]


_ORDERS = (lambda w, h: (h, w), lambda w, h: (w * h, h), lambda w, h: (max(w, h), min(w, h)),
           lambda w, h: (w, h), lambda w, h: (w + h, h))
_FITS = (lambda s, w, h: sorted((s.right - s.left - w, s.bottom - s.top - h)),
         lambda s, w, h: (s.top + h, s.left),
         lambda s, w, h: (s.left + w, s.top),
         lambda s, w, h: ((s.right - s.left) * (s.bottom - s.top), s.top))


def pack(sizes, width, height):
    """The top-left corner for each (width, height) of `sizes`, or None when they do not fit."""
    exact = [(w + GAP, h + GAP) for w, h in sizes]
    if sum(w * h for w, h in exact) > (width - GAP) * (height - GAP):
        return None
    # Even corners are preferred: they keep two pixels between the frames of the half-size sheet.
    even = [(w + w % 2, h + h % 2) for w, h in exact]
    for cells, order in _attempts(even, exact):
        for fit in _FITS:
            corners = _place(cells, order, fit, _Space(GAP, GAP, width, height))
            if corners is not None:
                return corners
    return None


def _attempts(even, exact):
    indices = range(len(exact))
    for cells in (even, exact):
        for measure in _ORDERS:
            yield cells, sorted(indices, key=lambda i: measure(*cells[i]), reverse=True)
    chance = random.Random(0)
    for attempt in range(SHUFFLED_TRIES):
        measure = _ORDERS[attempt % len(_ORDERS)]
        yield exact, sorted(indices, key=lambda i: measure(*exact[i])[0] * chance.uniform(0.6, 1.4), reverse=True)


def _place(cells, order, fit, sheet):
    free, corners = [sheet], [None] * len(cells)
    for index in order:
        w, h = cells[index]
        roomy = [space for space in free if space.right - space.left >= w and space.bottom - space.top >= h]
        if not roomy:
            return None
        best = min(roomy, key=lambda space: fit(space, w, h))
        corners[index] = (best.left, best.top)
        used = _Space(best.left, best.top, best.left + w, best.top + h)
        parts = dict.fromkeys(part for space in free for part in space.around(used))
        untouched = set(free)
        free = [part for part in parts
                if part in untouched or not any(other is not part and other.holds(part) for other in parts)]
    return corners

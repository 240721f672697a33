"""Places rectangles in a sheet: the maximal-rectangles method, in several orders, then by local search."""

import random
from typing import NamedTuple

GAP = 4  # pixels between two rectangles, and between a rectangle and the sheet's edge
SEARCH_STEPS = 1500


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


def _short_side_fit(space, box, taken):
    return sorted((space.right - box.right, space.bottom - box.bottom))


def _topmost_fit(space, box, taken):
    return box.bottom, box.left


def _contact_fit(space, box, taken):
    """Prefers the place where most of the box's edge touches the sheet's edge or other boxes."""
    contact = 0
    for other in taken:
        if other.left == box.right or other.right == box.left:
            contact += max(0, min(other.bottom, box.bottom) - max(other.top, box.top))
        elif other.top == box.bottom or other.bottom == box.top:
            contact += max(0, min(other.right, box.right) - max(other.left, box.left))
    return -contact


def pack(sizes, width, height):
    """The top-left corner for each (width, height) of `sizes`, or None when they do not fit."""
    sheet = _Space(GAP, GAP, width, height)
    exact = [(w + GAP, h + GAP) for w, h in sizes]
    if sum(w * h for w, h in exact) > (width - GAP) * (height - GAP):
        return None
    # Even corners are preferred: they keep two pixels between the frames of the half-size sheet.
    even = [(w + w % 2, h + h % 2) for w, h in exact]
    for cells in (even, exact):
        failures = []
        for measure in _ORDERS:
            order = sorted(range(len(cells)), key=lambda i: measure(*cells[i]), reverse=True)
            for fit in (_short_side_fit, _topmost_fit, _contact_fit):
                corners, left_over = _place(cells, order, fit, sheet)
                if not left_over:
                    return corners
                failures.append((left_over, order, fit))
    return _search(exact, *min(failures, key=lambda failure: failure[0]), sheet)


def _search(cells, least_left_over, order, fit, sheet):
    """Improves the best order by random swaps, keeping each that leaves no more area unplaced."""
    chance = random.Random(0)
    for _ in range(SEARCH_STEPS):
        trial = order.copy()
        a, b = chance.randrange(len(order)), chance.randrange(len(order))
        trial[a], trial[b] = trial[b], trial[a]
        corners, left_over = _place(cells, trial, fit, sheet)
        if not left_over:
            return corners
        if left_over <= least_left_over:
            order, least_left_over = trial, left_over
    return None


def _place(cells, order, fit, sheet):
    """The corners of the cells, and the area of those that found no room."""
    free, corners, left_over = [sheet], [None] * len(cells), 0
    taken = _Space(0, 0, sheet.right + 1, sheet.bottom + 1).around(sheet)
    for index in order:
        w, h = cells[index]
        places = [(space, _Space(space.left, space.top, space.left + w, space.top + h))
                  for space in free if space.right - space.left >= w and space.bottom - space.top >= h]
        if not places:
            left_over += w * h
            continue
        _, box = min(places, key=lambda place: fit(*place, taken))
        corners[index] = (box.left, box.top)
        taken.append(box)
        parts = dict.fromkeys(part for space in free for part in space.around(box))
        untouched = set(free)
        free = [part for part in parts
                if part in untouched or not any(other is not part and other.holds(part) for other in parts)]
    return corners, left_over

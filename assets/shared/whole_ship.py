"""The crew's ship as the fishing level draws it, for pictures that show all of it."""

from pictures.levels.fishing import hull, rigging

from .flag import waving_flag

_WATERLINE_Y = -260


def whole_ship(c, crew=None):
    """Heading left, about the middle of its waterline: 2800 long and 2500 high. `crew(c)` draws those on deck."""
    with c.at(0, -_WATERLINE_Y):
        c.solid(f"M{rigging.MAST_X - 14}-2760h28V-2400h-28Z", "#b9723a")
        waving_flag(c, rigging.MAST_X + 14, -2750, 520, 300, 0.2)
        rigging.far_side(c)
        if crew:
            crew(c)
        hull.near_side(c)

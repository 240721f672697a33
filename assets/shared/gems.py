"""The seven gems of the levels. Each has its own cut, so that a child can match them without seeing colour."""

from drawkit import AMETHYST, EMERALD, RUBY, TOPAZ, tone

GEM_RADIUS = 80

GEMS = {  # id: (colours, cut)
    "red": (RUBY, "brilliant"),
    "orange": (tone("#ff8a1f", "#d4520c", "#ffc98a"), "hexagon"),
    "yellow": (tone("#ffdf33", TOPAZ.shade, "#fffab8"), "star"),
    "green": (EMERALD, "oblong"),
    "cyan": (tone("#2fd8ec", "#128fc0", "#c0f9ff"), "lozenge"),
    "purple": (tone("#9a52f0", "#5f2bb0", AMETHYST.light), "drop"),
    "magenda": (tone("#ff4fb8", "#c41a8a", "#ffb8e4"), "heart"),
}

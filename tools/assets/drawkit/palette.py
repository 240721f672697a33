"""The game's colours."""

from .colours import Tone as _Tone

INK = "#3b2418"  # the outline of characters and of what can be touched
WHITE = "#ffffff"
BLACK = "#000000"
SKY = "#3fa9e8"
SKY_PALE = "#9fe0f7"
HORIZON = "#fff3cf"
GLOW = "#fff3b0"

SEA = _Tone("#25b9cf", "#1583bd", "#8cebdc")
SAND = _Tone("#ffe9b0", "#e2a75a", "#fff7dc")
LEAF = _Tone("#7cce4e", "#3fa64b", "#b4e878")
DARK_LEAF = _Tone("#2f9a55", "#1f7a48", "#5cbd6a")
WOOD = _Tone("#b9723a", "#8d4f26", "#d99a5b")
DARK_WOOD = _Tone("#7d4a29", "#5a321c", "#a06a3e")
ROPE = _Tone("#e3bd78", "#b98a48", "#f7e0a8")
GOLD = _Tone("#ffd23f", "#e09a1c", "#fff3a6")
STEEL = _Tone("#c5d0dc", "#8c9bb0", "#f4f9ff")
IRON = _Tone("#5d6679", "#3e4456", "#97a3b8")
ROCK = _Tone("#a39a94", "#776d70", "#c9c1b6")
RED = _Tone("#e5484d", "#b02630", "#ff8f86")
NAVY = _Tone("#3d4a72", "#283152", "#66769f")
CREAM = _Tone("#fff8e6", "#e3d5b8", "#ffffff")
PARCHMENT = _Tone("#f7e2b0", "#dcb877", "#fff4d6")
SKIN = _Tone("#f9c79b", "#e5a173", "#ffe3c4")
CLOUD = _Tone("#ffffff", "#d5ecf8", "#ffffff")

RUBY = _Tone("#f0384a", "#ad1730", "#ff9c9c")
EMERALD = _Tone("#35cf6e", "#128a4c", "#a6f5b4")
SAPPHIRE = _Tone("#3a9bf5", "#1c5cc4", "#a8e0ff")
AMETHYST = _Tone("#ad5cf0", "#7130b8", "#e0b6ff")
TOPAZ = _Tone("#ffc928", "#e58a12", "#fff2a0")

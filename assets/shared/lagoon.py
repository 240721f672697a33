"""The colours of the water in which the ship lies at anchor. Its pictures meet in `SHALLOWS`, so no seam shows."""

HORIZON_BLUE = "#1a8cc6"
SHALLOWS = "#35c8d6"
DEPTHS = "#1270b4"
FOAM_SHADE = "#b5f1ee"

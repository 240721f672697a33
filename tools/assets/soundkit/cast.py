"""The voices of the game's characters. Each keeps its register and timbre wherever it speaks."""

from .voice import Speaker

# Gruff and gravelly.
CAPTAIN = Speaker(hertz=128, mouth=0.98, edge=0.8, breath=0.14, rasp=0.6, jitter=0.2)
# Big, hollow and slow, with a wobble.
DUFUS = Speaker(hertz=96, mouth=0.83, edge=0.4, breath=0.06, rasp=0.08, nasal=0.25, vibrato=0.45, vibrato_hertz=4.6)
# Bright and clear.
GIRL = Speaker(hertz=335, mouth=1.32, edge=0.45, breath=0.09, jitter=0.09, vibrato=0.2, vibrato_hertz=6.4)
# Creaky, nasal and quavering.
GRANNY = Speaker(hertz=245, mouth=1.14, edge=0.75, breath=0.15, rasp=0.3, nasal=0.7, jitter=0.26, vibrato=0.85,
                 vibrato_hertz=7.4)
# Tiny island creatures that chirp and trill.
NATIVE = Speaker(hertz=470, mouth=1.6, edge=0.65, breath=0.04, nasal=0.35, vibrato=0.7, vibrato_hertz=13)

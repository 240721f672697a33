"""The sounds that a cartoon mouth can make, one letter each."""

from typing import NamedTuple


class Phoneme(NamedTuple):
    formants: tuple | None  # the first three resonances of a grown man's mouth; None takes those of its neighbours
    ms: float | None = None  # None shares what is left of the syllable, as vowels do
    voicing: float = 1.0
    breath: float = 0.0  # air through the mouth's resonances
    hiss: float = 0.0  # air through the teeth or lips
    hiss_hertz: float = 4000.0
    muffle: float = 0.0  # 1 with the mouth shut


def _stop(formants, hiss_hertz, voiced):
    """A closure, then its burst."""
    return (
        Phoneme(formants, 35, voicing=0.15 if voiced else 0.0, muffle=1),
        Phoneme(formants, 12 if voiced else 26, voicing=0.45 if voiced else 0.0, breath=0.12, hiss=0.22,
                hiss_hertz=hiss_hertz),
    )


_LIPS, _TEETH, _PALATE = (300, 850, 2200), (300, 1700, 2650), (290, 1900, 2300)

PHONEMES = {
    "a": (Phoneme((760, 1180, 2500)),),  # father
    "A": (Phoneme((690, 1680, 2450)),),  # cat
    "e": (Phoneme((510, 1860, 2520)),),  # bed
    "i": (Phoneme((290, 2250, 2950), voicing=0.8),),  # see
    "o": (Phoneme((500, 840, 2450)),),  # or
    "u": (Phoneme((320, 780, 2280), voicing=0.8),),  # too
    "U": (Phoneme((590, 1230, 2420)),),  # up
    "R": (Phoneme((480, 1230, 1600), voicing=0.85),),  # a long, rolling "rr"
    "M": (Phoneme((260, 1050, 2250), voicing=0.7, muffle=0.9),),  # a hum
    "H": (Phoneme(None, voicing=0.0, breath=0.33),),  # a gasp or a sigh
    "h": (Phoneme(None, 60, voicing=0.0, breath=0.2),),
    "w": (Phoneme((300, 620, 2200), 60, voicing=0.5, muffle=0.3),),
    "y": (Phoneme((270, 2200, 3000), 60, voicing=0.55),),
    "r": (Phoneme((350, 1100, 1450), 55, voicing=0.6),),
    "l": (Phoneme((350, 1100, 2750), 50, voicing=0.55, muffle=0.4),),
    "m": (Phoneme((260, 950, 2200), 65, voicing=0.4, muffle=1),),
    "n": (Phoneme((260, 1550, 2600), 55, voicing=0.4, muffle=0.9),),
    "b": _stop(_LIPS, 900, voiced=True),
    "d": _stop(_TEETH, 3600, voiced=True),
    "g": _stop(_PALATE, 1900, voiced=True),
    "p": _stop(_LIPS, 900, voiced=False),
    "t": _stop(_TEETH, 4400, voiced=False),
    "k": _stop(_PALATE, 2000, voiced=False),
    "f": (Phoneme(_LIPS, 80, voicing=0.0, breath=0.06, hiss=0.07, hiss_hertz=3200),),
    "v": (Phoneme(_LIPS, 50, voicing=0.35, hiss=0.05, hiss_hertz=3200, muffle=0.7),),
    "s": (Phoneme(_TEETH, 80, voicing=0.0, hiss=0.16, hiss_hertz=6200),),
    "S": (Phoneme(_PALATE, 90, voicing=0.0, hiss=0.2, hiss_hertz=3100),),  # ship
}

REST = Phoneme(None, voicing=0.0)

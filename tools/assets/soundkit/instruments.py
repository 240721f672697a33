"""The instruments that scores are written for."""

from dataclasses import dataclass, replace


@dataclass(frozen=True)
class Instrument:
    """A soundfont preset and its seat in a band."""

    program: int
    bank: int = 0
    hold: float = 0.92  # how much of its written length a note is held; over 1 lets it ring on
    skip_ms: float = 0.0  # cut from the start of a recording that swells too slowly for quick notes
    level: float = 0.0  # loudness while it plays, in dB against the tune
    pan: float = 0.0

    def seated(self, level, pan=0.0):
        return replace(self, level=level, pan=pan)


CELESTA = Instrument(8, hold=3)
GLOCKENSPIEL = Instrument(9, hold=3)
VIBRAPHONE = Instrument(11, hold=2)
MARIMBA = Instrument(12, hold=1)
XYLOPHONE = Instrument(13, hold=1)
TUBULAR_BELLS = Instrument(14, hold=2)
ACCORDION = Instrument(21, hold=0.85)
HARMONICA = Instrument(22)
CONCERTINA = Instrument(23)
GUITAR = Instrument(24, hold=1)
UKULELE = Instrument(24, bank=8)
UPRIGHT_BASS = Instrument(32)
VIOLIN = Instrument(40, hold=0.98, skip_ms=120)
PIZZICATO = Instrument(45, skip_ms=35)
HARP = Instrument(46, hold=4)
TIMPANI = Instrument(47, hold=2)
STRINGS = Instrument(48, hold=0.98, skip_ms=50)
TRUMPET = Instrument(56, hold=0.85)
TROMBONE = Instrument(57)
TUBA = Instrument(58, hold=0.8, skip_ms=20)
HORNS = Instrument(60, skip_ms=30)
BASSOON = Instrument(70)
CLARINET = Instrument(71)
PICCOLO = Instrument(72, hold=0.85)
FLUTE = Instrument(73)
PAN_FLUTE = Instrument(75)
OCARINA = Instrument(79)
BANJO = Instrument(105)
KALIMBA = Instrument(108, hold=2)
FIDDLE = Instrument(110, skip_ms=150)
STEEL_DRUM = Instrument(114, hold=1)
DRUMS = Instrument(0, bank=128, hold=4)

DRUM_KEYS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "low_tom": 41, "hat": 42, "tom": 45, "crash": 49,
    "tambourine": 54, "splash": 55, "cowbell": 56, "bongo": 60, "low_bongo": 61, "muted_conga": 62, "conga": 63,
    "low_conga": 64, "cabasa": 69, "maracas": 70, "guiro": 73, "claves": 75, "block": 76, "low_block": 77,
    "triangle": 81, "shaker": 82,
}

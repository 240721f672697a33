"""The cave run, played by the cave's band: the bassoon and the vibraphone with the tuba and hand drums, now at a
gallop in F, leaping up into D minor and landing home."""

from soundkit.instruments import BASSOON, DRUMS, TUBA, VIBRAPHONE
from soundkit.output import song
from soundkit.score import Score

GALLOP = """f3' a3' c4' a3' f3' a3' c4:2 | g3' bb3' d4' bb3' g3' bb3' d4:2 |
            c4' e4' g4' e4' c4' bb3' a3' g3' | a3:2 c4:2 f4:2 r:2 |
            f3' a3' c4' f4' e4' d4' c4:2 | bb3' d4' f4' d4' bb3' a3' g3:2 |
            c4' d4' e4' g4' f4' e4' d4' e4' | f4:2 c4:2 f3:2 r:2 |"""
GALLOP_CHORDS = "F | Gm | C7 | F | F | Bb | C | F |"
LEAP = """a5 c6 f6 c6 a5 c6 f6:2 | bb5 d6 f6 d6 bb5 d6 g6:2 | a5 c6 e6 g6 bb6:2 a6 g6 | f6:4 c6:4 |
          d6 f6 a6 f6 d6 f6 a6:2 | g5 bb5 d6 bb5 g5 bb5 d6:2 | e6 d6 c6 bb5 a5 g5 f5 e5 | f5:2 a5:2 c6:2 r:2 |"""
LEAP_CHORDS = "F | Bb | C7 | F | Dm | Gm | C7 | F |"
LEAP_BASSOON = "f3:4 a3:4 | bb3:4 d4:4 | c4:4 e4:4 | f4:4 c4:4 | d4:4 a3:4 | g3:4 bb3:4 | c4:4 e3:4 | f3:4 r:4 |"


@song("volcano_2.mp3")
def run_song():
    """The bassoon gallops over the hopping tuba; the vibraphone joins two octaves up; then the vibraphone leaps over
    the gaps while the bassoon strides beneath, and the gallop sets off again."""
    bassoon, vibraphone = BASSOON.seated(0, -0.15), VIBRAPHONE.seated(-2, 0.25)
    score = Score(step_ms=135, bar_steps=8, room_seconds=1.2)
    score.play(bassoon, GALLOP + GALLOP)
    score.play(VIBRAPHONE.seated(-7, 0.3), GALLOP, bar=8, octave=2)
    score.play(vibraphone, LEAP + LEAP, bar=16)
    score.play(BASSOON.seated(-5, -0.2), LEAP_BASSOON + LEAP_BASSOON, bar=16)

    chords = GALLOP_CHORDS + GALLOP_CHORDS + LEAP_CHORDS + LEAP_CHORDS
    score.accompany(TUBA.seated(-7), chords, "R' r F' r R' r F' r", lowest="f1")
    score.accompany(VIBRAPHONE.seated(-11, 0.35), chords, "r X' r X' r X' r X'", lowest="f4")

    drums = DRUMS.seated(-12, -0.1)
    score.drum(drums, range(32), low_conga="x..x..x.", conga="..o...o.", shaker="xoxoxoxo")
    score.drum(drums, range(16, 32), tambourine="....x...")
    score.drum(drums, [15, 31], low_tom="x.x.xxxx")
    return score

"""The cave's band: a bassoon and a vibraphone, warm as the glow of the lava, with a tuba, soft timpani and hand
drums.

In the maze the bassoon tiptoes from door to door in C, and the vibraphone glows in A minor in the middle.
"""

from soundkit.instruments import BASSOON, DRUMS, TIMPANI, TUBA, VIBRAPHONE
from soundkit.output import song
from soundkit.score import Score

TIPTOE = """c3 e3 g3 e3 a3:2 g3:2 | f3 a3 c4 a3 g3:4 | e3 g3 c4 g3 a3:2 f3:2 | d3 f3 b3 a3 g3:4 |
            c3 e3 g3 e3 a3:2 g3:2 | f3 a3 c4 d4 e4:2 c4:2 | d4 b3 g3 b3 c4 a3 f3 d3 | c3:2 g3:2 c3:2 r:2 |"""
TIPTOE_CHORDS = "C | F C | C F | G | C | F | G | C |"
GLOW = """e5:2 a5 c6 b5:2 a5 g5 | f5:2 a5 c6 e6:4 | d6:2 c6 b5 a5:2 g5 f5 | e5:4 g#5:4 |
          a5:2 c6 e6 d6:2 c6 b5 | c6:2 a5 f5 d6:4 | c6 b5 a5 g5 f5 e5 d5 b4 | c5:4 g5:4 |"""
GLOW_CHORDS = "Am | F | Dm G | E | Am | F | G | C G |"
# The bassoon's long notes under the vibraphone's glow.
GLOW_BASSOON = "a3:8 | f3:8 | d3:4 g3:4 | e3:8 | a3:8 | f3:8 | g3:8 | c3:4 g3:4 |"


@song("volcano_1.mp3")
def maze_song():
    """The bassoon tiptoes along the doors; the vibraphone follows it two octaves up the second time; then the
    vibraphone glows in A minor over the bassoon's long notes, and the tiptoe comes back."""
    bassoon, vibraphone = BASSOON.seated(0, -0.15), VIBRAPHONE.seated(-2, 0.25)
    score = Score(step_ms=210, bar_steps=8, room_seconds=1.7)
    score.play(bassoon, TIPTOE + TIPTOE)
    score.play(VIBRAPHONE.seated(-6, 0.3), TIPTOE, bar=8, octave=2)
    score.play(vibraphone, GLOW, bar=16)
    score.play(BASSOON.seated(-6, -0.2), GLOW_BASSOON, bar=16)
    score.play(bassoon, TIPTOE, bar=24)
    score.play(VIBRAPHONE.seated(-8, 0.3), TIPTOE, bar=24, octave=2)

    chords = TIPTOE_CHORDS + TIPTOE_CHORDS + GLOW_CHORDS + TIPTOE_CHORDS
    score.accompany(VIBRAPHONE.seated(-10, 0.35), chords, "r:2 X:2 r:2 X:2", lowest="e4")
    score.accompany(TUBA.seated(-10), chords, "R:4 F:4", lowest="c2")

    drums = DRUMS.seated(-14, -0.1)
    score.drum(drums, range(32), low_conga="x...x...", muted_conga="..o...o.", shaker="o.o.o.o.")
    score.accompany(TIMPANI.seated(-12), GLOW_CHORDS, "R:6 R' R'", lowest="c2", bar=16)
    return score

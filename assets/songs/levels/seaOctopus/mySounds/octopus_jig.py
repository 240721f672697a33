"""The octopus's sea: a skipping jig in D for the fiddle and then the accordion, and a cheeky middle in D minor where
the octopus dances, the tuba stomps and the fiddle's line wriggles about. Its last bar turns on A7 back into the jig."""

from soundkit.instruments import ACCORDION, BASSOON, CONCERTINA, DRUMS, FIDDLE, GUITAR, TUBA, UPRIGHT_BASS, XYLOPHONE
from soundkit.output import song
from soundkit.score import Score

BAR_STEPS = 6  # a jig's two beats of three eighths

JIG = """a4 d5 f#5 a5:2 f#5 | g5 e5 c#5 a4:2 c#5 | d5 f#5 a5 d6:2 a5 | b5 g5 e5 c#5:2 a4 |
         b4 d5 g5 b5:2 g5 | a5 f#5 d5 f#5:2 a5 | g5 e5 c#5 a4 b4 c#5 | d5:3 a4:2 r |"""
JIG_CHORDS = "D | A7 | D | Em A7 | G | D | A7 | D |"
# The second time the tune climbs higher before it tumbles home.
JIG_AGAIN = """a4 d5 f#5 a5:2 f#5 | g5 e5 c#5 a4:2 c#5 | d5 f#5 a5 d6:2 e6 | f#6 e6 d6 b5:2 g5 |
               a5 f#5 d5 g5 e5 c#5 | d5 b4 g4 a4:2 a4 | b4 c#5 d5 e5 f#5 g5 | a5:2 f#5 d5:2 r |"""
JIG_AGAIN_CHORDS = "D | A7 | D | Bm G | D A7 | G A | Em A7 | D |"
# Bubbles rising through the tune's long notes.
BUBBLES = {3: "r:3 a6 c#7 e7", 7: "r:3 d7 f#7 a7", 11: "r:3 b6 d7 g7", 15: "r:3 a6 d7 f#7"}

DANCE = """d5! e5 f5 a5! g5 f5 | bb4! d5 g5 bb5:2 a5 | g5 f5 e5 f5 e5 d5 | c#5 d5 e5 a4:2 r |
           d6! c6 bb5 a5! g5 f5 | g5! f5 e5 d5:2 f5 | e5 d5 c#5 d5 e5 c#5 | d5:2 a4 d5:2 r |"""
DANCE_CHORDS = "Dm | Gm | A7 Dm | A7 | Dm | Gm | A7 | Dm |"
# Eight legs crawling every which way: the line creeps up and down by half steps.
WRIGGLE = """a5 g#5 a5 d6:2 a5 | bb5 a5 g5 f5:2 d5 | e5 f5 e5 d5 c#5 d5 | e5 f5 g5 a5:2 r |
             d6! c#6 d6 a5:2 f5 | g5! f#5 g5 bb5:2 g5 | a5 g5 f5 e5 d5 c#5 | a5:2 g5 e5 c#5 b4 |"""
WRIGGLE_CHORDS = "Dm | Gm | A7 Dm | A7 | Dm | Gm | Dm A7 | A7 |"
# The bassoon's grumble under the dance: the octopus itself, pleased with its own steps.
GRUMBLE = """d3:3 e3 f3 d3 | d3:2 f3 g3:3 | a3:3 a2:3 | a2 b2 c#3 e3:3 |
             d3:3 c3:3 | bb2:3 g2:3 | a2:2 c#3 e3:2 g3 | f3:3 d3:3 |"""


@song("oct_song.mp3")
def octopus_song():
    """The jig on the fiddle, again on the accordion with bubbles above it, then the octopus's dance and wriggle."""
    score = Score(step_ms=172, bar_steps=BAR_STEPS, room_seconds=1.2)
    score.play(FIDDLE.seated(0, 0.2), JIG)
    score.play(ACCORDION.seated(0, -0.15), JIG_AGAIN, bar=8)
    for bar, bubbles in BUBBLES.items():
        score.play(XYLOPHONE.seated(-11, 0.45), bubbles, bar=bar, octave=-1)
    score.play(FIDDLE.seated(0, 0.15), DANCE + WRIGGLE, bar=16)
    score.play(ACCORDION.seated(-6, -0.3), WRIGGLE, bar=24, octave=-1)
    score.play(BASSOON.seated(-8, -0.2), GRUMBLE, bar=16)

    jig_chords, dance_chords = JIG_CHORDS + JIG_AGAIN_CHORDS, DANCE_CHORDS + WRIGGLE_CHORDS
    score.accompany(UPRIGHT_BASS.seated(-6), jig_chords, "R:3 F:3", lowest="d2")
    score.accompany(GUITAR.seated(-9, 0.4), jig_chords, "r X' X' r X' X'", lowest="f#3")
    score.accompany(TUBA.seated(-7), dance_chords, "R:2 F R:2 F", lowest="a1", bar=16)
    score.accompany(CONCERTINA.seated(-10, 0.35), dance_chords, "r X' X' r X:2", lowest="f3", bar=16)

    drums = DRUMS.seated(-12, 0.1)
    score.drum(drums, range(16), kick="x..o..", tambourine="...x..", shaker="oo.oo.")
    score.drum(drums, range(16, 31), low_tom="x..x..", block=".oo.xo", tambourine="x..x..")
    score.drum(drums, [31], low_tom="x.xxXx", tom="..o.o.", tambourine="x..x.x")
    score.drum(drums, [0, 16], splash="o")
    return score

"""The title tune: a jig in D for the ship's band, with a swaggering middle in B minor."""

from soundkit.instruments import ACCORDION, BANJO, DRUMS, FIDDLE, GLOCKENSPIEL, HORNS, PICCOLO, TUBA
from soundkit.output import song
from soundkit.score import Score

HOOK = """d5:2! a4 d5:2 e5 | f#5:2 d5 a5:3! | b5:2 a5 g5:2 f#5 | e5 f#5 e5 a4:3 |
          d5:2! a4 d5:2 e5 | f#5:2 d5 a5:2 f#5 |"""
JIG_OPEN = HOOK + "g5 a5 b5 a5:2 f#5 | e5:3 r:2 a4 |"
JIG_CLOSED = HOOK + "g5 f#5 e5 b4:2 c#5 | d5:3 d5' r:2 |"
OPEN_CHORDS = "D | D | G | A | D | Bm | G D | A |"
CLOSED_CHORDS = "D | D | G | A | D | Bm | Em A7 | D |"
DESCANT = "f#4:6 | a4:3 f#4:3 | g4:3 b4:3 | c#5:3 e4:3 | f#4:6 | d4:3 f#4:3 | g4:3 e4:3 | f#4:3 r:3 |"

SWAGGER = """b4:3! f#5:3! | e5 d5 c#5 d5:2 b4 | a4:3! e5:3! | d5 c#5 b4 c#5:2 a4 |
             g4:2 b4 d5:2 g5 | f#5:2 d5 a4:2 d5 |"""
MIDDLE = SWAGGER + "e5 f#5 g5 f#5:2 e5 | f#5:3 c#5:2 a#4 |" + SWAGGER + "e5 f#5 g5 g#5:2 b5 | a5:3! a4 b4 c#5 |"
MIDDLE_CHORDS = "Bm | Bm | A | A | G | D | Em | F# | Bm | Bm | A | A | G | D | Em E7 | A7 |"


@song("splash_song.mp3")
def home_song():
    """The jig twice, the middle, and the jig again for everybody."""
    accordion, fiddle, piccolo = ACCORDION.seated(0, -0.15), FIDDLE.seated(0, 0.2), PICCOLO.seated(-8, 0.35)
    second_fiddle, drums = FIDDLE.seated(-7, 0.4), DRUMS.seated(-10)
    score = Score(step_ms=175, bar_steps=6)
    score.play(accordion, JIG_OPEN + JIG_CLOSED)
    score.play(second_fiddle, DESCANT, bar=8)
    score.play(fiddle, MIDDLE, bar=16)
    score.play(accordion, JIG_CLOSED, bar=32)
    score.play(second_fiddle, DESCANT, bar=32)
    score.play(piccolo, JIG_CLOSED, bar=32, octave=1)
    score.play(GLOCKENSPIEL.seated(-12, -0.4), "r:6 | r:3 a5:3 | r:6 | r:3 a5 c#6 e6 | r:6 | r:3 d6:3", bar=8)

    chords = OPEN_CHORDS + CLOSED_CHORDS + MIDDLE_CHORDS + CLOSED_CHORDS
    score.accompany(TUBA.seated(-5), chords, "R:2 r F:2 r", lowest="a1")
    score.accompany(BANJO.seated(-8, -0.45), chords, "r X' X r X' X", lowest="g3")
    score.accompany(HORNS.seated(-8, -0.25), MIDDLE_CHORDS, "X:3 X:2 r", lowest="e3", bar=16)
    score.drum(drums, [*range(16), *range(32, 40)], kick="x..o..", tambourine="..ox.o")
    score.drum(drums, range(16, 31), kick="x..x..", snare="o.ox.o")
    score.drum(drums, [31], kick="x.....", snare="x.oooooxxxxx")
    score.drum(drums, [16, 32], crash="o")
    return score

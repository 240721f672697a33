"""The gold cave's song: the crew's victory dance, a jig in D on which the bands of the voyage come together, the
ship's accordion and fiddle, the beach's steel drum and a trumpet, with glockenspiel glitter over the gold. Its middle
turns to G, and its last bar swings on A7 back into the jig."""

from soundkit.instruments import ACCORDION, BANJO, DRUMS, FIDDLE, GLOCKENSPIEL, MARIMBA, STEEL_DRUM, TRUMPET, TUBA
from soundkit.output import song
from soundkit.score import Score

DANCE = """a4 d5 f#5 a5:2 f#5 | g5 e5 c#5 a4:3 | b4 d5 g5 b5:2 g5 | f#5 d5 a4 d5:3 |
           a4 d5 f#5 a5:2 d6 | c#6 b5 a5 g5:2 e5 | f#5 a5 f#5 e5 c#5 e5 | d5:3 d5' r:2 |"""
DANCE_CHORDS = "D | A | G | D | D | A | D A | D |"
# The glitter that answers the second time through, in the tune's long notes.
GLITTER = "r:3 a6:3 | r:3 e6:3 | r:3 b6:3 | r:3 d7:3 | r:3 a6 d7 f#7 | r:3 e7:3 | r:6 | r:3 a6 d7 a7 |"

SHINE = """b5:3 a5 g5 f#5 | e5:3 g5:3 | a5:3 g5 f#5 e5 | d5:3 b4:3 |
           c5 e5 g5 c6:2 b5 | a5 f#5 d5 a5:3 | b5 a5 g5 e5 f#5 g5 | a5:3 e5 f#5 g5 |"""
SHINE_CHORDS = "G | C | D | G | C | D | Em A | A7 |"


@song("finale_song.mp3")
def finale_song():
    """The jig on the accordion, again with the fiddle and the glitter; the middle on the steel drum, then on the
    trumpet with the steel drum an octave below."""
    accordion, fiddle, steel_drum = ACCORDION.seated(0, -0.2), FIDDLE.seated(-1, 0.25), STEEL_DRUM.seated(0, 0.15)
    score = Score(step_ms=180, bar_steps=6, room_seconds=1.4)
    score.play(accordion, DANCE + DANCE)
    score.play(fiddle, DANCE, bar=8)
    score.play(GLOCKENSPIEL.seated(-9, 0.4), GLITTER, bar=8, octave=-1)
    score.play(steel_drum, SHINE, bar=16)
    score.play(TRUMPET.seated(0, -0.1), SHINE, bar=24)
    score.play(STEEL_DRUM.seated(-6, 0.3), SHINE, bar=24, octave=-1)

    chords = DANCE_CHORDS + DANCE_CHORDS + SHINE_CHORDS + SHINE_CHORDS
    score.accompany(TUBA.seated(-5), chords, "R:2 r F:2 r", lowest="a1")
    score.accompany(BANJO.seated(-8, -0.45), DANCE_CHORDS + DANCE_CHORDS, "r X' X r X' X", lowest="g3")
    score.accompany(MARIMBA.seated(-7, -0.4), SHINE_CHORDS + SHINE_CHORDS, "1 2 3 4 3 2", lowest="g3", bar=16)

    drums = DRUMS.seated(-10)
    score.drum(drums, range(16), kick="x..o..", tambourine="..ox.o")
    score.drum(drums, range(16, 31), kick="x..x..", snare="o.ox.o", shaker="oooooo")
    score.drum(drums, [31], kick="x.....", snare="x.oooooxxxxx")
    score.drum(drums, [8, 16, 24], crash="o")
    return score

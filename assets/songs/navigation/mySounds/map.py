"""The map's tune: a tiptoe march in A minor that opens out into C major, like a view from a hilltop.

It starts while a level's last sounds still ring, so it shares their key.
"""

from soundkit.instruments import (BASSOON, CLARINET, DRUMS, FLUTE, GLOCKENSPIEL, HARP, HORNS, PIZZICATO, STRINGS,
                                  UPRIGHT_BASS, XYLOPHONE)
from soundkit.output import song
from soundkit.score import Score

CLUE = "a4' r c5' e5' a5:2! g5' e5' | f5' e5' d5' f5' e5:3 r |"
TIPTOE = (CLUE + "d5' r f5' d5' c5' r e5' c5' | b4' c5' d5' b4' e5:2 e4:2 |"
          + CLUE + "d5' e5' f5' d5' c5' a4' b4' g#4' | a4:2 e4' g#4' a4' r:3 |")
TIPTOE_CHORDS = "Am | Dm Am | Dm Am | E7 | Am | Dm Am | Dm Dm Am E7 | Am E7 Am Am |"

VIEW = """g4:3 c5 e5:3 g5 | a5:4! g5:2 e5:2 | f5:3 e5 d5:2 c5:2 | d5:6 r:2 |
          g4:3 c5 e5:3 g5 | a5:3 b5 c6:2! a5:2 | g5:2 e5:2 f5:2 d5:2 | c5:4 b4:3 r |"""
VIEW_CHORDS = "C | F C | Dm | G | C | F | C G7 | C E7 |"


@song("map_song.mp3")
def map_song():
    """Tiptoe on the clarinet, the view on flute and horns, tiptoe again with the xylophone."""
    clarinet, drums = CLARINET.seated(0, -0.15), DRUMS.seated(-13, 0.1)
    score = Score(step_ms=265, bar_steps=8, room_seconds=1.7)
    score.play(clarinet, TIPTOE)
    score.play(FLUTE.seated(-1, 0.2), VIEW, bar=8)
    score.play(HORNS.seated(-4, -0.3), VIEW, bar=8, octave=-1)
    score.play(clarinet, TIPTOE, bar=16)
    score.play(XYLOPHONE.seated(-7, 0.35), TIPTOE, bar=16, octave=1)
    score.play(GLOCKENSPIEL.seated(-11, 0.4), "r:4 g5 b5 d6 g6", bar=11)

    chords = TIPTOE_CHORDS + VIEW_CHORDS + TIPTOE_CHORDS
    score.accompany(BASSOON.seated(-7, 0.1), chords, "R r:3 F r:3", lowest="c2")
    score.accompany(UPRIGHT_BASS.seated(-8), chords, "R:2 r:2 F:2 r:2", lowest="c2")
    for bar in (0, 16):
        score.accompany(PIZZICATO.seated(-6, 0.35), TIPTOE_CHORDS, "r:2 X r:3 X r", lowest="g3", bar=bar)
    score.accompany(HARP.seated(-8, -0.4), VIEW_CHORDS, "1 2 3 4 5 4 3 2", lowest="g3", bar=8)
    score.accompany(STRINGS.seated(-11, 0.3), VIEW_CHORDS, "X:4 X:4", lowest="e3", bar=8)
    score.drum(drums, range(8), block="..o...o.", low_block=".......o")
    score.drum(drums, range(8, 24), kick="o...o...", snare="o...o.ooo...o.o.")
    score.drum(drums, [8, 12], triangle="x")
    return score

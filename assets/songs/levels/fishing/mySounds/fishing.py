"""Fishing at anchor: a lazy waltz in F that rocks with the ship, and a wistful middle in D minor."""

from soundkit.instruments import CELESTA, CONCERTINA, DRUMS, GUITAR, HARMONICA, UPRIGHT_BASS, VIOLIN
from soundkit.output import song
from soundkit.score import Score

WALTZ = """c5:2 a4:3 c5 | f5:4 e5:2 | d5:2 bb4:3 d5 | c5:5 r | bb4:2 g4:3 bb4 | e5:4 d5:2 | c5:3 d5 c5 bb4 | a4:4 r:2 |
           c5:2 a4:3 c5 | f5:4 eb5:2 | d5:2 f5:3 g5 | a5:4! f5:2 | g5:3 f5 d5:2 | e5:2 c5:2 e5:2 | f5:6 | r:6 |"""
WALTZ_CHORDS = "F | F | Bb | F | Gm | C7 | C7 | F | F | F7 | Bb | F | Gm | C7 | F | F |"
# Little fish that dart through the tune's rests.
GLINTS = {3: "r:2 f6 a6 c7:2", 7: "r:2 c7 a6 f6:2", 15: "f6 a6 c7 a6 g6 e6"}

HORIZON = """a5:3 g5 f5 e5 | d5:4 a4:2 | bb4 c5 d5:2 g5:2 | e5:5 r | g5:3 f5 e5 d5 | c5:4 g4:2 | a4 bb4 c5:2 f5:2 |
             e5:4 c#5:2 | a5:3 g5 f5 e5 | d5:4 f5:2 | bb5:3! a5 g5 f5 | a5:4 f5:2 | d5:2 g5:3 f5 | d5:2 b4:2 d5:2 |
             c5:4 e5:2 | g5:2 e5:2 bb4:2 |"""
HORIZON_CHORDS = "Dm | Dm | Gm | A | C | C | F | A7 | Dm | Dm | Bb | F | G7 | G7 | C | C7 |"


@song("fishing_song.mp3")
def fishing_song():
    """The waltz on the mouth organ, then the middle on the fiddle over the concertina."""
    guitar = GUITAR.seated(-5, -0.35)
    score = Score(step_ms=215, bar_steps=6, room_seconds=1.5)
    score.play(HARMONICA.seated(0, 0.1), WALTZ)
    score.play(VIOLIN.seated(0, -0.1), HORIZON, bar=16)
    for bar, glint in GLINTS.items():
        score.play(CELESTA.seated(-8, 0.45), glint, bar=bar, octave=-1)

    score.accompany(UPRIGHT_BASS.seated(-7), WALTZ_CHORDS + HORIZON_CHORDS, "R:4 F' r", lowest="c2")
    score.accompany(guitar, WALTZ_CHORDS, "r:2 X:2 X:1.5 r:0.5", lowest="g3")
    score.accompany(guitar, HORIZON_CHORDS, "1 2 3 4 3 2", lowest="f3", bar=16)
    score.accompany(CONCERTINA.seated(-9, 0.35), HORIZON_CHORDS, "r:2 X:1.5 r:0.5 X:1.5 r:0.5", lowest="a3", bar=16)
    score.drum(DRUMS.seated(-19, 0.2), range(32), cabasa="..x.oo")
    return score

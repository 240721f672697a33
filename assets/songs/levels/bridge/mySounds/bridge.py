"""The bridge's band: a clarinet and a ukulele, with a glockenspiel for the open sky, an upright bass and light hand
drums.

At the volcano's entrance the clarinet sways in F while the crew waits; over the chasm it skips along in G, climbs in
E minor and comes home.
"""

from soundkit.instruments import CLARINET, DRUMS, GLOCKENSPIEL, UKULELE, UPRIGHT_BASS
from soundkit.output import song
from soundkit.score import Score

WAIT = """c5:2 f5 a5:2 g5 | f5:3 c5:3 | d5:2 f5 bb5:2 a5 | g5:6 |
          c5:2 f5 a5:2 c6 | d6:3 c6 a5 f5 | g5:2 a5 bb5 a5 g5 | f5:6 |"""
WAIT_CHORDS = "F | F | Bb | C | F | Bb | C7 | F |"
LOOK = """a5:2 bb5 c6:3 | bb5:2 a5 g5:3 | a5:2 g5 f5:3 | e5:6 |
          f5:2 g5 a5:3 | bb5:2 c6 d6:3 | c6:2 bb5 a5 g5 e5 | f5:6 |"""
LOOK_CHORDS = "F | C | Dm | C | F | Bb | C7 | F |"
# The glockenspiel's twinkle over the second time through.
WAIT_STARS = "a6:3 c7:3 | a6:6 | bb6:3 d7:3 | c7:6 | a6:3 c7:3 | d7:3 f7:3 | e7:3 c7:3 | a6:6 |"


@song("bridge_song.mp3")
def entrance_song():
    """The clarinet sways at the edge of the chasm over the ukulele's lilt, the glockenspiel twinkles the second time
    round, then the clarinet looks up and out in the middle, and home to F."""
    clarinet, ukulele = CLARINET.seated(0, -0.15), UKULELE.seated(-6, 0.3)
    score = Score(step_ms=260, bar_steps=6, room_seconds=1.6)
    score.play(clarinet, WAIT + WAIT)
    score.play(GLOCKENSPIEL.seated(-11, 0.35), WAIT_STARS, bar=8, octave=-1)
    score.play(clarinet, LOOK, bar=16)

    chords = WAIT_CHORDS + WAIT_CHORDS + LOOK_CHORDS
    score.accompany(ukulele, chords, "X:2 X' X:2 X'", lowest="f4")
    score.accompany(UPRIGHT_BASS.seated(-7), chords, "R:3 F:3", lowest="f2")

    drums = DRUMS.seated(-15, 0.1)
    score.drum(drums, range(24), shaker="x.ox.o", low_bongo="x.....")
    score.drum(drums, range(16, 24), triangle="...o..")
    return score


FLOAT = """g5 b5 d6 b5 g5 b5 d6:2 | c6 a5 f#5 a5 d6:2 r:2 | b5 g5 e5 g5 c6 b5 a5 g5 | a5:4 r d5 e5 f#5 |
           g5 b5 d6 b5 g5 b5 d6:2 | e6 d6 c6 b5 a5:2 b5 c6 | b5 g5 a5 f#5 g5:2 d5:2 | g5:4 r:4 |"""
FLOAT_CHORDS = "G | D | C | D | G | C | G D | G |"
SOAR = """e5:2 g5 b5 e6:2 d6 b5 | c6:2 a5 c6 e6:4 | d6:2 b5 g5 d6:2 b5 g5 | a5:2 f#5 a5 d6:4 |
          e6:2 d6 c6 b5:2 a5 g5 | c6:2 b5 a5 g5:2 f#5 e5 | d5 g5 b5 d6 c6 b5 a5 f#5 | g5:2 d6:2 g6:2 r:2 |"""
SOAR_CHORDS = "Em | Am | G | D | C | Am | G D | G |"


@song("main_song.mp3")
def crossing_song():
    """Up and away: the clarinet skips along over the ukulele's strum, the glockenspiel doubles it high in the sky the
    second time, then the clarinet climbs in E minor with the glockenspiel's echo, and the skip comes back."""
    clarinet, ukulele = CLARINET.seated(0, -0.15), UKULELE.seated(-5, 0.3)
    score = Score(step_ms=150, bar_steps=8, room_seconds=1.1)
    score.play(clarinet, FLOAT + FLOAT)
    score.play(GLOCKENSPIEL.seated(-10, 0.35), FLOAT, bar=8, octave=1)
    score.play(clarinet, SOAR, bar=16)
    score.play(GLOCKENSPIEL.seated(-13, 0.4), SOAR, bar=16, octave=1)
    score.play(clarinet, FLOAT, bar=24)

    chords = FLOAT_CHORDS + FLOAT_CHORDS + SOAR_CHORDS + FLOAT_CHORDS
    score.accompany(ukulele, chords, "X:2 X' X' r X' X:2", lowest="g4")
    score.accompany(UPRIGHT_BASS.seated(-6), chords, "R:2 F:2 O:2 F:2", lowest="g2")

    drums = DRUMS.seated(-12, 0.1)
    score.drum(drums, range(32), shaker="xoxoxoxo", low_bongo="x...x...", bongo="..o...o.")
    score.drum(drums, range(16, 24), tambourine="....x...", claves="x..x..x.")
    score.drum(drums, [7, 15, 31], bongo="....x.xx")
    return score

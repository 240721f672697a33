"""The jungle's band: pan pipes, a thumb piano and a xylophone over log drums, congas and rattles, with a bass.

The walk is a skipping tune in D with a middle in B minor; the statue's clearing a hushed lilt in E minor that brightens
to C and G; the chase a breathless run in D minor and a hop-along escape in F.
"""

from soundkit.instruments import DRUMS, KALIMBA, PAN_FLUTE, UPRIGHT_BASS, XYLOPHONE
from soundkit.output import song
from soundkit.score import Score

WALK = """f#5:2 a5 f#5 e5 d5 e5 f#5 | g5:3 b5 a5:2 g5:2 | f#5 a5 d6:2 a5 f#5 e5 d5 | e5:4 r c#5 d5 e5 |
          f#5:2 a5 f#5 e5 d5 e5 f#5 | g5:2 b5 d6 b5:2 a5 g5 | e5 g5 b5 g5 a5 g5 e5 c#5 | d5:3 a4 d5:2 r:2 |"""
WALK_CHORDS = "D | G | D | A | D | G | Em A | D |"
# The pan pipes' long notes over the xylophone, the second time through.
WALK_DESCANT = "a5:4 f#5:4 | b5:4 d6:4 | a5:4 f#5:4 | e5:4 c#6:4 | d6:4 a5:4 | b5:4 g5:4 | g5:4 a5:4 | f#5:6 r:2 |"

SHADE = """b5 r b5 d6 c#6 b5 f#5:2 | g5 r g5 b5 a5 g5 d5:2 | e5 f#5 g5 a5 b5 a5 g5 e5 | f#5:4 c#5:2 e5:2 |
           d6 r d6 f#6 e6 d6 b5:2 | b5 r b5 d6 c#6 b5 g5:2 | e5 g5 b5 e6 d6 b5 g5 e5 | c#6:2 a5:2 e5 g5 a5 c#6 |"""
SHADE_CHORDS = "Bm | G | A | F#m | Bm | G | Em | A7 |"
SHADE_PIPES = "f#5:8 | d5:8 | e5:8 | c#5:8 | f#5:8 | g5:8 | g5:8 | e5:4 g5:4 |"


@song("forest_song.mp3")
def walk_song():
    """The pan pipes skip along over the thumb piano; the xylophone takes the tune under the pipes' long notes; then
    the xylophone's middle in the shade of the trees, and home to D."""
    pipes, xylophone, kalimba = PAN_FLUTE.seated(0, -0.15), XYLOPHONE.seated(-1, 0.2), KALIMBA.seated(-7, 0.35)
    score = Score(step_ms=230, bar_steps=8, room_seconds=1.3)
    score.play(pipes, WALK)
    score.play(xylophone, WALK, bar=8)
    score.play(PAN_FLUTE.seated(-6, -0.3), WALK_DESCANT, bar=8)
    score.play(xylophone, SHADE, bar=16)
    score.play(PAN_FLUTE.seated(-8, -0.3), SHADE_PIPES, bar=16, octave=-1)

    walk_chords = WALK_CHORDS + WALK_CHORDS
    score.accompany(UPRIGHT_BASS.seated(-6), walk_chords, "R:3 F R:2 F:2", lowest="d2")
    score.accompany(UPRIGHT_BASS.seated(-6), SHADE_CHORDS, "R:2 r R F:2 T:2", lowest="d2", bar=16)
    score.accompany(kalimba, walk_chords, "1 3 4 3 2 3 4 3", lowest="d4")
    score.accompany(kalimba, SHADE_CHORDS, "1:2 3 4:2 3 2:2", lowest="d4", bar=16)

    drums = DRUMS.seated(-11, 0.1)
    score.drum(drums, range(16), low_conga="x..x..x.", conga="..o...o.", maracas="xoxoxoxo")
    score.drum(drums, range(8, 16), low_block="o...o...", block="..o..oo.")
    score.drum(drums, range(16, 24), low_tom="x...x.x.", guiro="o...o...", maracas="x.o.x.o.")
    score.drum(drums, [7, 15], bongo="........x.xx.xxx")
    score.drum(drums, [23], low_tom="x.x.x.xx", low_conga="....x.xx")
    return score


CLEARING = "e5:3 g5:2 f#5 | e5:2 b4:4 | c5:2 e5 g5:3 | f#5:2 e5 d5:3 | e5:3 b5:2 a5 | g5:2 e5 c5:3 | d#5:2 f#5 a5:2 f#5 | e5:6 |"
CLEARING_CHORDS = "Em | Em | C | D | Em | Am | B7 | Em |"
GLOW = """e6 g6 e6 c6 g5 e5 | d6 g6 d6 b5 g5 d5 | c6 e6 c6 a5 e5 c5 | b5 e6 b5 g5 e5 b4 |
          e6 g6 e6 c6 g5 e5 | d6 g6 d6 b5 g5 d5 | a5 c6 e6 a6:3 | f#6:3 d#6 b5 a5 |"""
GLOW_PIPES = "g5:6 | b5:3 a5 g5 d5 | e5:6 | b4:3 e5:3 | g5:6 | b5:3 d6:3 | c6:3 a5:3 | b5:4 a5 f#5 |"
GLOW_CHORDS = "C | G | Am | Em | C | G | Am | B7 |"


@song("forest_song2.mp3")
def clearing_song():
    """A hush by the statue: the pipes sing low over the thumb piano, then again with the xylophone's shadow, then
    the xylophone glitters in C and G while the pipes hold on, and B7 leads back."""
    pipes, kalimba = PAN_FLUTE.seated(0, -0.1), KALIMBA.seated(-4, 0.3)
    score = Score(step_ms=280, bar_steps=6, room_seconds=1.8)
    score.play(pipes, CLEARING + CLEARING)
    score.play(XYLOPHONE.seated(-8, 0.35), CLEARING, bar=8, octave=-1)
    score.play(XYLOPHONE.seated(-2, 0.25), GLOW, bar=16)
    score.play(PAN_FLUTE.seated(-3, -0.2), GLOW_PIPES, bar=16)

    clearing_chords = CLEARING_CHORDS + CLEARING_CHORDS
    score.accompany(kalimba, clearing_chords, "1 2 3 4 3 2", lowest="e4")
    score.accompany(kalimba, GLOW_CHORDS, "1:2 3 2:2 3", lowest="e4", bar=16)
    score.accompany(UPRIGHT_BASS.seated(-7), clearing_chords, "R:3 F:3", lowest="e2")
    score.accompany(UPRIGHT_BASS.seated(-7), GLOW_CHORDS, "R:4 F:2", lowest="e2", bar=16)

    drums = DRUMS.seated(-14, -0.1)
    score.drum(drums, range(16), low_conga="x..o..", maracas="..o..o")
    score.drum(drums, range(16, 24), low_tom="x.....", cabasa="o.o.o.", triangle="...o..")
    return score


RUN = """d5 f5 a5 f5 d5 f5 a5 d6 | c6 a5 f5 a5 d6:2 r:2 | c5 e5 g5 e5 c5 e5 g5 c6 | bb5 g5 e5 g5 c6:2 r:2 |
         bb4 d5 f5 d5 bb4 d5 f5 bb5 | a5 f5 d5 f5 bb5:2 r:2 | a4 c#5 e5 c#5 a4 c#5 e5 a5 | g5 e5 c#5 e5 a5:2! r:2 |"""
RUN_CHORDS = "Dm | Dm | C | C | Bb | Bb | A | A7 |"
RUN_WAIL = "d5:8 | f5:4 e5:4 | e5:8 | g5:4 e5:4 | f5:8 | d5:4 f5:4 | e5:8 | c#5:4 e5:4 |"

ESCAPE = """f5' f5' a5 c6' r c6 a5 f5 | e5' e5' g5 c6' r c6 g5 e5 | d5' d5' f5 a5' r a5 f5 d5 | c#5 e5 a5 e5 c#5:2 r:2 |
            f5' f5' a5 c6' r f6 c6 a5 | g5' g5' c6 e6' r e6 c6 g5 | bb5 a5 g5 f5 e5 f5 g5 e5 | d5:2! a4 d5 f5:2 e5 c#5 |"""
ESCAPE_CHORDS = "F | C | Dm | A | F | C | Gm A | Dm |"


@song("chase_song.mp3")
def chase_song():
    """The xylophone runs for its life over pounding log drums, the pipes wailing above the second time; then the
    pipes hop away in F with the thumb piano, and the xylophone joins them before the run starts again."""
    xylophone, pipes, kalimba = XYLOPHONE.seated(0, 0.15), PAN_FLUTE.seated(-1, -0.2), KALIMBA.seated(-6, 0.35)
    score = Score(step_ms=140, bar_steps=8, room_seconds=0.9)
    score.play(xylophone, RUN + RUN)
    score.play(PAN_FLUTE.seated(-5, -0.25), RUN_WAIL, bar=8)
    score.play(pipes, ESCAPE + ESCAPE, bar=16)
    score.play(XYLOPHONE.seated(-6, 0.3), ESCAPE, bar=24, octave=-1)

    run_chords, escape_chords = RUN_CHORDS + RUN_CHORDS, ESCAPE_CHORDS + ESCAPE_CHORDS
    score.accompany(UPRIGHT_BASS.seated(-5), run_chords, "R' R' O' R' F' R' O' R'", lowest="d2")
    score.accompany(UPRIGHT_BASS.seated(-5), escape_chords, "R:2 F:2 R:2 F:2", lowest="d2", bar=16)
    score.accompany(kalimba, escape_chords, "r X' r X' r X' r X'", lowest="d4", bar=16)

    drums = DRUMS.seated(-9)
    score.drum(drums, range(16), low_tom="x.x.x.x.", tom="....x..o", maracas="xxxxxxxx")
    score.drum(drums, range(8, 16), low_block="..o...o.")
    score.drum(drums, range(16, 32), low_conga="x..x..x.", conga="..x...x.", maracas="x.x.x.x.")
    score.drum(drums, [15, 31], low_tom="x.x.xxxx")
    return score

"""The theme of the treasure door's rise, the end of the whole voyage: the opening of the title tune, broadened into a
march for brass and strings in D, that climbs through B flat and C and arrives in full at its last D major chord as the
door comes to rest. It plays once, and the gold cave opens when it ends, so its length is the rise's."""

from dataclasses import replace

from soundkit.dsp import at, faded, mix, samples, shaped
from soundkit.effects import sparkle
from soundkit.instruments import DRUMS, GLOCKENSPIEL, HARP, HORNS, STRINGS, TIMPANI, TRUMPET, TUBA, TUBULAR_BELLS
from soundkit.loudness import SONG_LUFS
from soundkit.output import sound
from soundkit.score import Score

STEP_MS = 300
BAR_STEPS = 8
SECONDS = 26.0  # the door rises for 25 s after a half-second wait; the cave opens as the last chord fades

# The title tune's hook, twice as broad, as the horns' call; its answer leads to A.
HOOK = "d4:3! a3 d4:2 e4:2 | f#4:3 d4 a4:4 |"
ANSWER = "b4:3 a4 g4:2 f#4:2 | e4:2 f#4 e4 a3:4 |"
CALL = HOOK + ANSWER
CALL_CHORDS = "D | D | G | A |"
# Up through B flat and C, the horns climbing under a swelling roll.
CLIMB = "bb3:3 d4 f4:2 bb4:2 | c4:3 e4 g4:2 c5:2 |"
CLIMB_CHORDS = "Bb | C |"
# The hook again on the trumpets, at full height, and home.
ARRIVAL = "d5:3! a4 d5:2 e5:2 | f#5:3 d5 a5:4! | b5:3 a5 g5:2 e5:2 |"
LAST_CHORD = "f#5+a5+d6:8!"
ARRIVAL_CHORDS = "D | D | G A7 |"  # and the last bar's D, held
HOME_BAR = 9
# The harp sweeps up C major into the arrival.
SWEEP = "r:4 " + " ".join(f"{note}:0.5" for note in "c4 e4 g4 c5 e5 g5 c6 e6".split())


def held(instrument):
    """The instrument holding its last chord on past the bar, until the door has risen."""
    return replace(instrument, hold=1.6)


def heroic_score():
    score = Score(STEP_MS, BAR_STEPS, room_seconds=2.2)
    horns, trumpets = HORNS.seated(0, -0.2), TRUMPET.seated(0, 0.15)
    score.play(horns, CALL)
    score.play(TRUMPET.seated(-7, 0.2), ANSWER, bar=2, octave=1)
    score.play(HORNS.seated(-1, -0.25), CLIMB, bar=4)
    score.play(trumpets, ARRIVAL, bar=6)
    score.play(held(trumpets), LAST_CHORD, bar=HOME_BAR)
    score.play(HORNS.seated(-4, -0.3), ARRIVAL, bar=6, octave=-1)
    score.play(held(HORNS.seated(-4, -0.3)), LAST_CHORD, bar=HOME_BAR, octave=-1)
    score.play(GLOCKENSPIEL.seated(-11, 0.4), ARRIVAL + LAST_CHORD, bar=6, octave=1)
    score.play(TUBULAR_BELLS.seated(-9, -0.1), "d5:8", bar=HOME_BAR)
    score.play(HARP.seated(-8, 0.35), SWEEP, bar=5)

    score.accompany(STRINGS.seated(-12, 0.3), CALL_CHORDS, "X:8", lowest="d3")
    score.accompany(STRINGS.seated(-7, 0.3), CLIMB_CHORDS, "X:4 X:4", lowest="d3", bar=4)
    score.accompany(STRINGS.seated(-4, 0.3), ARRIVAL_CHORDS, "X:2 X X X:2 X X", lowest="f#3", bar=6)
    score.accompany(held(STRINGS.seated(-4, 0.3)), "D", "X:8", lowest="f#3", bar=HOME_BAR)
    chords = CALL_CHORDS + CLIMB_CHORDS + ARRIVAL_CHORDS
    score.accompany(TUBA.seated(-6), chords, "R:4 F:4", lowest="a1")
    score.accompany(held(TUBA.seated(-6)), "D", "R:8", lowest="a1", bar=HOME_BAR)

    timpani = TIMPANI.seated(-4)
    roll = " ".join(["{0}:0.5"] * 16)
    score.play(timpani, "d2:2! r:6 | r:8 | g2:2 r:6 | a1:2 r:2 a1:2 r:2 |")
    score.play(TIMPANI.seated(-6), roll.format("bb1") + " | " + roll.format("c2") + " |", bar=4)
    score.play(timpani, "d2:2! r:2 a1:2 d2:2 | d2:2 r:2 a1:2 d2:2 | g1:2 r:2 a1:2 a1:2 |", bar=6)
    score.play(timpani, " ".join(["d2:0.5"] * 12) + " d2:2!", bar=HOME_BAR)

    drums = DRUMS.seated(-10)
    score.drum(drums, [5], snare="o" * 12 + "x" * 12 + "X" * 8)
    score.drum(drums, range(6, 9), kick="x...x...", snare="..o...oo")
    score.drum(drums, [6, HOME_BAR], crash="X")
    return score


@sound("heroic_music.mp3", lufs=SONG_LUFS)
def heroic_music():
    """The horns' call over a hush of strings, the trumpets' echo, the climb through B flat and C under a rolling
    drum, and the hook in full on the trumpets with the whole band, bells and glitter on the last chord."""
    band = heroic_score().once()
    home = HOME_BAR * BAR_STEPS * STEP_MS / 1000
    # The band grows from a hush to its full height at the arrival, six bars in.
    swelling = shaped(band, [0.45, 0.55, 0.7, 0.85, 1, 1, 1, 1, 1, 1])
    glitter = at(home + 0.1, sparkle(2.5, 30), -12)
    return faded(mix(swelling, glitter)[:samples(SECONDS)], 0.002, 2.5)

"""Sailing through the sea rocks: a swung hornpipe in G for the accordion, and a middle in E minor where the fiddle
takes the ship through fog and spray. Its last bar turns on D7 back into the hornpipe."""

import re

from soundkit.instruments import ACCORDION, CONCERTINA, DRUMS, FIDDLE, GUITAR, UPRIGHT_BASS
from soundkit.output import song
from soundkit.score import Score

BAR_STEPS = 8
SWING = 4 / 3  # where the second eighth of a beat falls: a hornpipe's long-short lilt


def swung(text):
    """Straight eighths written plainly, played long-short: each onset moves to its place in a swung beat."""
    def place(step):
        beat, within = divmod(step, 2)
        return 2 * beat + (within * SWING if within <= 1 else SWING + (within - 1) * (2 - SWING))

    bars = []
    for bar in text.split("|"):
        if not bar.strip():
            continue
        words, onsets, step = [], [], 0.0
        for word in bar.split():
            name, steps, signs = re.fullmatch(r"([\w#+]+)(?::([\d.]+))?(['!]*)", word).groups()
            words.append((name, signs))
            onsets.append(step)
            step += float(steps or 1)
        ends = [place(onset) for onset in onsets[1:]] + [BAR_STEPS]
        bars.append(" ".join(f"{name}:{end - place(onset):.9f}{signs}"
                             for (name, signs), onset, end in zip(words, onsets, ends)))
    return " | ".join(bars) + " |"


HORNPIPE = swung("""g4 b4 d5 g5 f#5 g5 a5 f#5 | g5 d5 b4 d5 g4:2 b4 d5 | c5 e5 a5 g5 f#5 e5 d5 c5 |
                    b4 d5 g5 d5 b4:2 a4:2 | g4 b4 d5 g5 f#5 g5 a5 b5 | c6 a5 f#5 a5 g5 e5 d5 c5 |
                    b4 g4 d5 b4 a4 c5 f#4 a4 | g4:2 b4:2 g4:2 r d5 |""")
HORNPIPE_CHORDS = "G D | G | C D | G D | G | Am D7 | G D7 | G |"
# The fiddle's long notes above the second time through.
DESCANT = "b5:4 d6:4 | b5:4 g5:4 | e6:4 f#5:4 | g5:4 f#5:4 | b5:4 d6:4 | e6:4 d6:4 | d6:4 c6:4 | b5:4 r:4 |"

FOG = swung("""e5:3 b4 e5 f#5 g5 a5 | b5:4 a5 g5 f#5 e5 | d5:3 a4 d5 e5 f#5 g5 | a5:4 g5 f#5 e5 d5 |
               c5:3 e5 g5:2 c6:2 | b5:2 a5 g5 f#5:2 d5:2 | e5 f#5 g5 e5 c5:2 d#5:2 | e5:6 r:2 |""")
FOG_CHORDS = "Em | Em | D | D | C | G D | Em Em C B7 | Em |"
HOMEWARD = swung("""e5:3 b4 e5 f#5 g5 a5 | b5:4 a5 g5 f#5 e5 | d5:3 a4 d5 e5 f#5 g5 | a5:4 b5 a5 g5 f#5 |
                    e5:2 g5 e5 c5:2 e5 c5 | d5:2 f#5 d5 a4:2 c5 a4 | b4 d5 g5 b5 a5:2 f#5:2 | g5:4 d5:2! c5 a4 |""")
HOMEWARD_CHORDS = "Em | Em | D | D | C Am | D | G D | G D7 |"


@song("sea_song.mp3")
def sea_song():
    """The hornpipe on the accordion, again with the fiddle above it, then the fiddle's middle and the way home."""
    accordion, fiddle = ACCORDION.seated(0, -0.15), FIDDLE.seated(0, 0.2)
    score = Score(step_ms=205, bar_steps=BAR_STEPS, room_seconds=1.4)
    score.play(accordion, HORNPIPE + HORNPIPE)
    score.play(FIDDLE.seated(-6, 0.35), DESCANT, bar=8)
    score.play(fiddle, FOG + HOMEWARD, bar=16)
    score.play(ACCORDION.seated(-6, -0.3), HOMEWARD, bar=24, octave=-1)

    hornpipe_chords, middle_chords = HORNPIPE_CHORDS + HORNPIPE_CHORDS, FOG_CHORDS + HOMEWARD_CHORDS
    score.accompany(UPRIGHT_BASS.seated(-6), hornpipe_chords, "R:2 F:2 R:2 F:2", lowest="e2")
    score.accompany(UPRIGHT_BASS.seated(-6), middle_chords, swung("R:3 R F:2 R:2"), lowest="e2", bar=16)
    score.accompany(GUITAR.seated(-9, 0.4), hornpipe_chords, swung("r X' r X' r X' r X'"), lowest="g3")
    score.accompany(CONCERTINA.seated(-10, -0.4), middle_chords, swung("X:3 X:3 X:2"), lowest="g3", bar=16)

    drums = DRUMS.seated(-12, 0.1)
    score.drum(drums, range(16), kick="x.....o.....", tambourine="...x.....x..", shaker="..o..o..o..o")
    score.drum(drums, range(16, 31), low_tom="x.....o..o..", tambourine="...x.....x..")
    score.drum(drums, [31], low_tom="x..o..x.ox.x", tambourine="...x..x..x..")
    score.drum(drums, [0, 16], splash="o")
    return score

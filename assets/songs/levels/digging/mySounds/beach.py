"""The beach: a calypso in C, and the little tunes that mark the start of a puzzle.

A puzzle tune plays on top of the calypso from any beat, so it has no drums or bass and keeps to the five notes
(C, D, E, G, A) that agree with all of the calypso's chords.
"""

from soundkit.instruments import (CELESTA, DRUMS, FLUTE, HARP, KALIMBA, MARIMBA, OCARINA, PAN_FLUTE, PIZZICATO,
                                  STEEL_DRUM, UKULELE, UPRIGHT_BASS, VIBRAPHONE)
from soundkit.output import song
from soundkit.score import Score

STEP_MS = 260

CALYPSO = """e5 g5:2! e5 g5 a5:2! g5 | r e5 d5 c5 d5:2 c5:2 | a4 c5:2! a4 c5 d5:2! c5 | r d5 e5 d5 g4:3 r |
             e5 g5:2! e5 g5 a5:2! g5 | r c6 a5 g5 a5:2 g5:2 | a5 g5:2 e5 d5 e5:2 d5 | c5:3! c5 r:4 |"""
CALYPSO_THIRDS = """c5 e5:2 c5 e5 f5:2 e5 | r c5 g4 e4 g4:2 e4:2 | f4 a4:2 f4 a4 a4:2 a4 | r b4 c5 b4 d4:3 r |
                    c5 e5:2 c5 e5 f5:2 e5 | r a5 f5 e5 f5:2 c5:2 | c5 e5:2 c5 b4 c5:2 b4 | e4:3 e4 r g4 a4 c5 |"""
CALYPSO_CHORDS = "C | C | F | G | C | F | C G | C |"

SHADE = """a5 a5 r a5 a5 r g5:2 | e5 g5 e5 d5 e5:2 c5:2 | f5 f5 r f5 f5 r e5:2 | d5 e5 d5 c5 d5:2 g4:2 |
           a5 a5 r a5 a5 r c6:2 | g5 a5 g5 e5 c5:2 e5:2 | d5 d5 r e5 e5 r a5:2 | g5:2! r g5 r d5 c5 d5 |"""
SHADE_CHORDS = "Am | Am | Dm | G | F | C | Dm | G |"


@song("beach_song.mp3", lufs=-21)
def beach_song():
    """Steel drum, then the marimba in the shade, then both in thirds."""
    steel_drum, marimba, drums = STEEL_DRUM.seated(0, 0.15), MARIMBA.seated(-1, -0.25), DRUMS.seated(-9, -0.1)
    score = Score(STEP_MS, bar_steps=8, room_seconds=1.1)
    score.play(steel_drum, CALYPSO)
    score.play(marimba, SHADE, bar=8)
    score.play(marimba, SHADE, bar=8, octave=-1)
    score.play(steel_drum, CALYPSO, bar=16)
    score.play(MARIMBA.seated(-5, -0.3), CALYPSO_THIRDS, bar=16)

    chords = CALYPSO_CHORDS + SHADE_CHORDS + CALYPSO_CHORDS
    score.accompany(UPRIGHT_BASS.seated(-7), chords, "R:2 r T R:2 F:2", lowest="c2")
    score.accompany(UKULELE.seated(-8, 0.45), chords, "r X' r X r X' X' X'", lowest="c4")
    score.drum(drums, range(24), shaker="xoxoxoxo", muted_conga="..x...o.", conga="...x...x")
    score.drum(drums, range(8, 24), claves="o..o..o.", kick="o...o...")
    score.drum(drums, [7, 15, 23], bongo="........x.xx....", low_bongo="............x.xo")
    return score


def puzzle_tune(lead, tune, ripple, ripple_tune):
    """A questioning phrase for `lead`, over a ripple."""
    score = Score(STEP_MS, bar_steps=8, room_seconds=2.0)
    score.play(lead.seated(0, -0.15), tune)
    score.play(ripple.seated(-4, 0.3), ripple_tune)
    return score


def run(notes):
    """Notes at double speed."""
    return " ".join(f"{note}:0.5" for note in notes.split()) + " "


@song("puzzle_short1.mp3", loop=False)
def what_is_this():
    """A flute that raises an eyebrow."""
    return puzzle_tune(FLUTE, "r:2 g5 a5 c6:2 a5 g5 | a5 d6:5 r:2",
                       HARP, run("c4 e4 g4 a4") + "c5:6 | r:2" + " " + run("g4 a4 d5 e5") + "a5:4")


@song("puzzle_short2.mp3", loop=False)
def creeping_closer():
    """A thumb piano on tiptoe."""
    return puzzle_tune(KALIMBA, "a5 r e5 a5 c6 r a5 c6 | d6 c6 d6 e6:5",
                       PIZZICATO, "a3:2 e4:2 a4:2 e4:2 | g4:2 a4 e5:5")


@song("puzzle_short3.mp3", loop=False)
def an_idea():
    """An ocarina that hops down and springs up."""
    return puzzle_tune(OCARINA, "e6' d6' c6' a5' g5:2 a5' c6' | g5 e6:4 r:3",
                       CELESTA, "c5+g5:4 e5+a5:4 | r " + run("c5 e5 g5 c6 e6 g6") + "c7:4")


@song("puzzle_long1.mp3", loop=False)
def taking_aim():
    """Pan pipes climbing the palm tree, a step higher each time."""
    return puzzle_tune(
        PAN_FLUTE, "e5:2 g5 a5:4 r | g5:2 a5 c6:4 r | a5:2 c6 d6:3 c6 d6 | e6:3 d6 c6 a5 g5 a5 | c6:6 r:2",
        HARP, "a3 e4 a4 c5 e5:4 | c4 g4 c5 e5 g5:4 | d4 a4 d5 e5 a5:4 | e4 a4 c5 e5 a5:4 |"
        + run("c4 e4 g4 c5 e5 g5") + "c6:5")


@song("puzzle_long2.mp3", loop=False)
def old_rock():
    """The rock's secret: slow chimes under a far-away flute."""
    return puzzle_tune(
        FLUTE, "r:2 a5:4 e6:2 | d6:3 c6 a5:3 r | r:2 g5:2 a5 c6 d6 g6 | e6:5 d6 c6 d6 | a5:6 r:2",
        VIBRAPHONE, "a4:2 e5:2 c5:2 e5:2 | d4:2 a4:2 d5:2 e5:2 | g4:2 d5:2 c5:2 g5:2 | a4:2 c5:2 e5:2 g5:2 | a4+e5:8")

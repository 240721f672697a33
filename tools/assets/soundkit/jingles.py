"""Short pieces that films use as their sound."""

from . import chance, dsp, effects, files, instruments, loudness
from .score import Score


def write_splash_jingle(path, seconds=3.5):
    """Writes the title tune's opening as a flourish, `seconds` long. Its last chord falls at 1.5 seconds."""
    chance.seed("splash jingle")
    score = Score(step_ms=125, bar_steps=6)
    tune = "d5:2 a4 d5:2 e5 | f#5:2 d5 a5:2 c#6 | d6:6!"
    score.play(instruments.ACCORDION.seated(0, -0.2), tune)
    score.play(instruments.GLOCKENSPIEL.seated(-7, 0.3), tune)
    score.play(instruments.TUBA.seated(-4), "d2:3 a2:3 | d2:3 a1:3 | d2:6!")
    score.play(instruments.HORNS.seated(-5, 0.2), "r:6 | r:3 a3+c#4+g4:3 | a3+d4+f#4:6!")
    drums = instruments.DRUMS.seated(-9)
    score.drum(drums, [1], snare="......ooooxx")
    score.drum(drums, [2], crash="x", kick="X")
    band = dsp.mix(dsp.at(0, score.once()), dsp.at(1.5, effects.sparkle(0.9), -13), dsp.times(seconds) * 0)
    files.write(path, loudness.normalised(dsp.faded(band[:dsp.samples(seconds)], 0.003, 0.5), loudness.SONG_LUFS))

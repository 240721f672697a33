"""The sound kit: everything that the scripts under assets/sounds/ and assets/songs/ are written with.

output       `sound`, `song` and `add_sound` register a resource, which is then mastered, encoded and checked
score        `Score` for songs and `riff` for a few notes in an effect; see notation.py and instruments.py
voice        `say`, `add_line` and `add_lines`; see phrase.py, phonemes.py and cast.py
effects      splashes, knocks, creaks, steps, chimes...
dsp          signals, filters and mixing, for what the effects do not cover
waves        pictures of sounds, and the search for copies
"""

"""The seven gems of the treasure door, each with its own note. The door plays tunes on them that the player repeats,
so a small child must tell every note from its neighbours: each gem rings on a glass bell and a celesta, coloured by
an instrument of its own, and the notes climb from red to magenta on the five notes of D major's pentatonic scale,
never less than a whole tone apart. Any tune on them sounds pleasant, since no two of them clash."""

from functools import partial

from soundkit.dsp import at, faded, mix, reverb, samples
from soundkit.effects import modes
from soundkit.instruments import CELESTA, GLOCKENSPIEL, HARP, KALIMBA, MARIMBA, TUBULAR_BELLS, VIBRAPHONE, XYLOPHONE
from soundkit.notation import hertz
from soundkit.output import add_sound
from soundkit.score import riff

NOTE_SECONDS = 0.9  # the door plays one note a second, and each note must have died away before the next

# Gem number, note, and the instrument that colours it, at a level that keeps its attack from standing out: wood low
# down, metal and glass higher up.
GEMS = (
    (1, "d5", MARIMBA, -3),  # red
    (2, "e5", VIBRAPHONE, -3),  # orange
    (3, "f#5", KALIMBA, -3),  # yellow
    (4, "a5", HARP, -7),  # green
    (5, "b5", XYLOPHONE, -8),  # cyan
    (6, "d6", GLOCKENSPIEL, -4),  # purple
    (7, "e6", TUBULAR_BELLS, -3),  # magenta
)

# A struck glass: nearly harmonic partials, the fundamental ringing longest.
_GLASS = [(1, 1, 1), (1.0025, 0.35, 0.9), (2.0, 0.3, 0.55), (3.01, 0.14, 0.35), (4.23, 0.07, 0.2)]


def gem_note(name, colour, level):
    """One gem: the glass and the celesta, with the gem's own instrument under them."""
    # The recordings of the instruments start on a falling wave; a glass that started on a rising one would cancel them.
    ring = mix(
        at(0, -modes(hertz(name), NOTE_SECONDS, _GLASS)),
        at(0, riff(CELESTA, f"{name}:4", 200), -4),
        at(0, riff(colour, f"{name}:4", 200), level),
    )
    return faded(reverb(ring, 0.6, -16)[:samples(NOTE_SECONDS)], 0.008, 0.35)


for number, note, instrument, level in GEMS:
    add_sound(f"note_{number}.mp3", partial(gem_note, note, instrument, level))

"""What the characters' feet, hands, spades and balloons sound like."""

from functools import partial

from soundkit.dsp import at, mix, reverb, shaped, struck
from soundkit.effects import boing, creak, dig, footstep, grains, knock, pop, slide_whistle, step_loop, thud, whoosh
from soundkit.loudness import BACKGROUND_LUFS
from soundkit.output import add_sound, sound

FEET = {1: 1.15, 2: 0.75, 3: 0.95}  # the pitch of each set of steps; the second is the dufus's in most levels
SPADES = {1: (1500, 0.55), 2: (1150, 0.62), 3: (1900, 0.5)}  # the blade's ring, and when the sand is thrown
RUBBER = (750, 1350, 2200)

for number, pitch in FEET.items():
    for ground in ("sand", "rock"):
        add_sound(f"walk_{ground}{number}.mp3", partial(step_loop, ground, pitch), BACKGROUND_LUFS - 2, loop=True)
        add_sound(f"run_{ground}{number}.mp3", partial(step_loop, ground, pitch, True), BACKGROUND_LUFS, loop=True)



def spadeful(pitch, throw_at):
    """The spade bites and throws, and the thrown sand patters down."""
    return mix(at(0, dig(pitch, throw_at)),
               at(throw_at + 0.3, shaped(grains(0.3, [2500, 400], 900, 5500), [1, 0.5, 0]), -10))


for number, (pitch, throw_at) in SPADES.items():
    # Softer: a digger throws spadeful after spadeful, under the crew's words.
    add_sound(f"dig{number}.mp3", partial(spadeful, pitch, throw_at), lufs=-18)


@sound("scratching_short.mp3", lufs=BACKGROUND_LUFS)
def scratch():
    """Fingernails, to and fro."""
    def stroke(low):
        return shaped(grains(0.11, 2200, low, low * 3.2), [0.1, 1, 0.7, 0])

    return mix(*(at(0.125 * number, stroke(1900 if number % 2 else 1300), -3 * (number % 2)) for number in range(6)))


@sound("object_ground.mp3")
def object_lands():
    """Something small is dropped."""
    return mix(at(0, thud(135, 0.22)), at(0, knock(290, 0.14), -4), at(0, struck(grains(0.4, 2500, 600, 4000)), -4),
               at(0.13, thud(160, 0.14), -3), at(0.24, knock(310, 0.1), -9))


@sound("jumprun_bridge.mp3")
def leap_onto_bridge():
    """A leap, a landing on planks, and feet running along them."""
    steps = [at(0.62 + 0.2 * number, footstep("wood", 1.2 if number % 2 else 1.0, 0.03), -3 - 0.9 * number)
             for number in range(1, 8)]
    return reverb(mix(at(0, whoosh(0.4, (400, 1500, 800)), -6), at(0, boing(170, 0.35, 1.8), -8),
                      at(0.57, footstep("wood", 0.8, 0.04)), at(0.65, creak(0.6, (35, 70, 40)), -11), *steps))


@sound("balloon_grabed.mp3")
def grab_balloon():
    """Rubber squeaks in a fist."""
    return mix(at(0, pop(240), -3), at(0.02, creak(0.17, (380, 640), RUBBER, 6)),
               at(0.2, creak(0.24, (520, 820, 700), RUBBER, 6), -2))


@sound("balloon_up.mp3", lufs=-19)  # softer: the balloon floats up and away
def balloon_rises():
    """A puff and a whistle going up."""
    return reverb(mix(at(0, whoosh(0.55, (450, 1100, 2100), 1.0)), at(0.03, slide_whistle(0.5, (440, 590, 880)), -2)))


@sound("balloon_down.mp3", lufs=BACKGROUND_LUFS)
def balloon_sinks():
    """A long, soft whistle going down. It is faded in over two seconds, so it lasts well beyond that."""
    return mix(at(0, slide_whistle(3.6, (1050, 900, 700, 480))), at(0, whoosh(3.6, (1700, 1200, 700), 0.9), -4))

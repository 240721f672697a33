"""The slingshot and the coconuts that it brings down."""

from soundkit.dsp import at, band, length, mix, noise, reverb, shaped, struck, tone, wrapped
from soundkit.effects import boing, coconut, creak, grains, rustle, thud, whoosh
from soundkit.output import sound

STRETCH_SECONDS = 1.6


@sound("s_stretch.mp3", lufs=-20, loop=True)  # softer: it goes on for as long as the child holds the sling
def stretch():
    """Rubber under strain. Each squeak swells while the one before fades, so the loop has no joint."""
    rates = ((60, 100, 170), (85, 150, 190), (70, 95, 210), (100, 180, 150))
    squeaks = [shaped(creak(0.52, rate, (480, 930, 1500, 2300), 9), [0.2, 1, 1, 0.8]) for rate in rates]
    spacing = STRETCH_SECONDS / len(squeaks)
    return wrapped(mix(*(at(spacing * number, squeak) for number, squeak in enumerate(squeaks))), STRETCH_SECONDS)


@sound("s_release.mp3")
def release():
    """The bands snap and twang, and the stone whizzes off."""
    whizz = whoosh(0.4, (3200, 1900, 800), 4)
    return mix(
        at(0, struck(band(noise(0.04), 700, 5000), 0.0005)), at(0, boing(210, 0.3, 0.7), -1),
        at(0.02, whizz, -5), at(0.02, struck(tone(length(whizz), (1900, 1200, 800)), 0.05), -15),
    )


@sound("coco_hit1.mp3")
def square_hit():
    """One clean tock, and the fronds shiver."""
    return reverb(mix(at(0, coconut(560)), at(0.03, rustle(0.45), -9)), 0.4, -10)


@sound("coco_hit2.mp3")
def double_hit():
    """The nut knocks its neighbour."""
    return reverb(mix(at(0, coconut(440)), at(0.11, coconut(620), -5), at(0.1, rustle(0.3, 1000, 5000), -17)), 0.4, -10)


@sound("coco_hit3.mp3")
def cracking_hit():
    """A high tock, and the stalk snaps."""
    snap = struck(grains(0.25, [900, 200], 900, 4500))
    return reverb(mix(at(0, coconut(700)), at(0.06, snap, -3), at(0.05, boing(330, 0.25, 1.2), -6)), 0.4, -10)


@sound("coco_ground.mp3")
def coconut_lands():
    """A nut drops on soft ground and hops once."""
    return mix(
        at(0, thud(110)), at(0, coconut(330), -3), at(0, struck(grains(0.45, 3000, 700, 4500), 0.005), -5),
        at(0.2, thud(130, 0.15), -2), at(0.2, coconut(350), -4),
    )

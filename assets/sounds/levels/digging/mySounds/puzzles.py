"""The beach's puzzles, and its crab."""

from soundkit import chance
from soundkit.dsp import at, band, mix, noise, resonate, reverb, struck, wrapped
from soundkit.effects import (bell, boing, bubbles, clink, coconut, creak, grains, grind, knock, pop, sparkle, thud,
                              whoosh)
from soundkit.instruments import GLOCKENSPIEL, HARP, MARIMBA, STEEL_DRUM, STRINGS, TIMPANI
from soundkit.notation import hertz
from soundkit.output import sound
from soundkit.score import riff

CRAB_LOOP_SECONDS = 1.6


@sound("chest_unlock.mp3")
def unlock():
    """The key slides in, turns past three wards, and the shackle springs."""
    slide = resonate(grains(0.22, 1500, 1500, 7000), (2300, 3500, 5100), 14)
    wards = [at(0.3 + 0.08 * number, clink(1500 + 250 * number, 0.06), -3) for number in range(3)]
    return reverb(mix(at(0, struck(slide, 0.06), -4), *wards, at(0.6, clink(820, 0.3)), at(0.6, knock(330, 0.1), -2),
                      at(0.68, bell(hertz("g6"), 0.8), -7)))


@sound("barrel_hit.mp3")
def barrel_lands():
    """A barrel booms on the sand, rocks, and what is in it sloshes."""
    return reverb(mix(
        at(0, knock(135, 0.45)), at(0, thud(78, 0.35), -2), at(0, struck(grains(0.35, 3500, 600, 4500), 0.005), -10),
        at(0.22, knock(165, 0.3), -6), at(0.37, knock(150, 0.25), -11), at(0.12, bubbles(0.5, 8, 220, 520), -13),
    ))


@sound("sword_handle_placed.mp3")
def handle_placed():
    """The handle clicks home and the blade sings."""
    blade = resonate(noise(0.9), (2093, 3136, 4410, 6270), 180)
    return reverb(mix(at(0, clink(760, 0.16)), at(0, knock(420, 0.08), -3), at(0.08, struck(blade, 0.1), -3),
                      at(0.08, whoosh(0.3, (2000, 4500, 6500), 3), -9), at(0.25, bell(hertz("c7"), 1.0), -6)), 0.8)


@sound("rope_cut.mp3")
def rope_cut():
    """A swish, the fibres part, and the loose end twangs."""
    return reverb(mix(
        at(0, whoosh(0.16, (1100, 3600, 2200), 2.5), -2), at(0.11, struck(band(noise(0.06), 1200, 7000))),
        at(0.11, struck(grains(0.2, [2500, 300], 900, 5000)), -3), at(0.13, boing(147, 0.5, 0.7), -3),
    ))


@sound("crab_walk.mp3", lufs=-27, loop=True)
def crab_walk():
    """Eight little legs, in flurries of four."""
    taps = [
        at(0.003 + 0.2 * flurry + 0.042 * leg + chance.uniform(0, 0.006), knock(chance.uniform(1300, 2100), 0.035),
           -2 * leg - 2 * (flurry % 2))
        for flurry in range(8) for leg in range(4)
    ]
    return wrapped(mix(*taps), CRAB_LOOP_SECONDS)


@sound("rock_rotate.mp3", lufs=-18)  # softer: it grinds at every turn that the child gives a ring
def rock_turns():
    """A ring of the rock grinds round for a second and a half, and seats itself."""
    return reverb(mix(at(0, grind(1.5, 190)), at(1.42, thud(105, 0.2), 1), at(1.42, knock(380, 0.07), -5)))


@sound("coco_hole.mp3")
def coconut_fits():
    """A coconut rolls into its hole and fits like a cork."""
    return reverb(mix(at(0, creak(0.2, (50, 120), (380, 820, 1400), 6), -9), at(0.19, pop(260)),
                      at(0.2, coconut(392), -2), at(0.27, riff(MARIMBA, "g5 c6:2", 90), -3),
                      at(0.38, sparkle(0.4, 6), -13)), 0.7)


@sound("rock_solved.mp3")
def rock_solved():
    """The rock rumbles awake while its rings turn, and answers with a shining chord."""
    opens_at = 1.5
    return reverb(mix(
        at(0, grind(opens_at + 0.3, 120), -6), at(0, riff(TIMPANI, "g2 " * 20 + "c3:4!", 75), -6),
        at(0, riff(STEEL_DRUM, "c4 e4 g4 e4 g4 c5 g4 c5 e5 c5 e5 g5 c5+e5+c6:6!", 125)),
        at(opens_at, riff(STRINGS, "c3+g3+e4+c5+g5:6", 250), -4),
        at(opens_at, riff(HARP, "c4 e4 g4 c5 e5 g5 c6 e6 g6:3", 60), -5),
        at(opens_at + 0.4, riff(GLOCKENSPIEL, "g6 c7 e7:4", 150), -8), at(opens_at + 0.3, sparkle(1.5, 18), -12),
    ), 1.4, -12)

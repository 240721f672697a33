"""The octopus at sea: it bubbles up, glugs down, grumbles when a bucket or a barrel bonks it, shakes the ship, and
floats off dizzy. A cartoon creature, rubbery and silly, never a monster."""

import numpy as np

from soundkit import chance
from soundkit.dsp import (RATE, at, band, dispersed, faded, follow, mix, noise, reverb, samples, shaped, struck, sweep,
                          times, tone, wander)
from soundkit.effects import bubble, bubbles, clink, creak, knock, modes, raspberry, slide_whistle, splash, thud, whoosh
from soundkit.instruments import MARIMBA
from soundkit.output import sound
from soundkit.score import riff
from soundkit.voice import Speaker, say

# Round and wobbly, between the dufus and the girl, with a little gurgle: a voice that speaks as if through water.
# Gravel would make it a monster, so it has hardly any.
OCTOPUS = Speaker(hertz=170, mouth=0.85, edge=0.3, breath=0.05, rasp=0.2, nasal=0.45, jitter=0.3, vibrato=1.1,
                  vibrato_hertz=8.5)
HULL = (170, 310, 560, 940)  # the ship's timbers, as they ring in its own sounds


def gurgled(signal, per_second=22, depth=0.55):
    """A sound heard through water: its level bubbles unevenly."""
    count = len(signal)
    rate = per_second * (1 + 0.3 * wander(count, 6))
    return signal * (1 - depth + depth * (0.5 + 0.5 * np.sin(2 * np.pi * np.cumsum(rate) / RATE)))


def squelch(seconds=0.22, pitch=420):
    """A rubbery sucker letting go: a wet squeak that swoops up and slips back, with a spatter of droplets."""
    count = samples(seconds)
    glide = follow([pitch * 0.55, pitch * 1.5, pitch * 1.1, pitch * 0.8], count) * (1 + 0.05 * wander(count, 50))
    squeak = tone(seconds, glide, (1, 0.5, 0.3, 0.15))
    suck = sweep(noise(seconds), [pitch * 0.8, pitch * 3.2, pitch * 1.6], 6)
    wet = band(noise(seconds) * (chance.uniform(0, 1, count) < 0.004), 900, 5500)
    return faded(mix(at(0, shaped(squeak, [0, 1, 0.8, 0.4, 0])), at(0, shaped(suck, [0.2, 1, 0.5, 0]), -3),
                     at(0, wet, -12)), 0.006, seconds / 3)


def bloop(pitch, seconds=0.16, fall=0.55):
    """A big bubble swallowed: a note that drops, the other way round from a bubble rising."""
    return struck(tone(seconds, [pitch * 1.25, pitch, pitch * fall], (1, 0.35, 0.1)), 0.004)


def bonk(pitch=520, seconds=0.22):
    """The cartoon "bonk" of a knock on the head: a hollow note that sags."""
    return struck(tone(seconds, [pitch * 1.1, pitch, pitch * 0.72], (1, 0.25, 0.3, 0.08)), 0.0008)


@sound("oct_moves.mp3")
def rises():
    """The octopus swirls up through the water: bubbles climbing ever higher, legs paddling with little squelches,
    and a cheeky rising whistle as it nears the top."""
    climbing = [at(share * 2.1 + chance.uniform(0, 0.05), bubble(300 * (1300 / 300) ** share * chance.around(1, 0.1)),
                   chance.uniform(-7, 0) - 4 * share)
                for share in np.sort(chance.uniform(0, 1, 26))]
    paddles = [at(moment, squelch(chance.uniform(0.16, 0.24), pitch), level) for moment, pitch, level in
               ((0.22, 380, -7), (0.72, 450, -8), (1.2, 420, -8), (1.65, 520, -9))]
    swirl = gurgled(whoosh(2.3, (220, 700, 1100, 500), 1.1), 9, 0.4)
    return reverb(mix(at(0, swirl, -6), at(0, bubbles(0.3, 6, 300, 700), -2), *climbing, *paddles,
                      at(1.3, slide_whistle(0.8, (520, 760, 1150)), -11)), 0.7)


@sound("oct_down.mp3")
def dives():
    """Down it goes: "bloop, bloop, gloop" sinking in pitch, a whistle sliding down, and a gulp of water."""
    bloops = [at(moment, bloop(pitch), level) for moment, pitch, level in
              ((0.0, 620, 0), (0.15, 470, -1), (0.31, 350, -2), (0.5, 250, -3))]
    return reverb(mix(*bloops, at(0.05, slide_whistle(0.7, (1000, 650, 330)), -10),
                      at(0.1, whoosh(0.7, (900, 450, 200), 1.3), -12), at(0.62, splash(0.5), -9),
                      at(0.7, bubbles(0.5, 10, 250, 800), -11)), 0.6)


@sound("oct_hit.mp3")
def bonked():
    """Ow! A squelch, the octopus's grumbled "oof, blub-blub", and its legs wobbling like a spring."""
    grumble = gurgled(say(OCTOPUS.but(edge=0.45), "Uf:150:5,2 _:50 blU:170:6,3 blU:260:4,0,-4"), 24, 0.35)
    wobble = shaped(tone(0.7, 190 * (1 + 0.08 * np.sin(2 * np.pi * 11 * times(0.7))), (1, 0.4, 0.2)),
                    [1, 0.6, 0.3, 0.1, 0])
    return reverb(mix(at(0, squelch(0.2, 560), -2), at(0.08, grumble), at(0.12, wobble, -12),
                      at(0.02, bubbles(0.35, 7, 400, 1100), -12)), 0.5)


@sound("oct_over.mp3")
def beaten():
    """The fifth bonk is one too many: a long dizzy "wooo" sinking away, a raspberry, a whistle running down, a
    wah-wah on the marimba, and a last little "blub"."""
    dizzy = gurgled(say(OCTOPUS.but(vibrato=2.2, vibrato_hertz=6), "wo:1100:9,7,4,1,-2,-5,-8"), 14, 0.3)
    wah = riff(MARIMBA, "e5 d5 c#5 c5:3", 150)
    return reverb(mix(at(0, squelch(0.22, 600), -4), at(0.05, dizzy), at(0.2, slide_whistle(1.3, (1300, 900, 420)), -9),
                      at(1.2, raspberry(0.5, (110, 80, 60)), -8), at(1.25, wah, -6),
                      at(2.05, say(OCTOPUS, "blU:200:2,-3"), -4), at(1.9, bubbles(0.6, 9, 300, 900), -12)), 0.8)


@sound("bucket_hit.mp3")
def bucket_bonks():
    """A tin bucket bonks the octopus on the head: the "bonk", a bright clang that wobbles as the bucket spins away,
    and a soft squish under it."""
    clang = modes(470, 0.9, [(1, 1, 1), (1.04, 0.6, 1), (2.45, 0.7, 0.6), (2.52, 0.4, 0.6), (4.2, 0.45, 0.35),
                             (6.6, 0.25, 0.2)])
    spinning = clang * (1 - 0.3 * np.sin(2 * np.pi * 7 * times(0.9)) ** 2)
    return reverb(dispersed(mix(at(0, spinning), at(0, bonk(700, 0.3), -1), at(0, knock(330, 0.12), -8),
                                at(0.01, squelch(0.22, 340), -2), at(0.16, clink(1500, 0.1), -8))), 0.5)


@sound("barrel_hit.mp3")
def barrel_bonks():
    """A barrel bounces off the octopus's soft head: a hollow wooden "bonk", a rubbery boing, and a squish."""
    return reverb(dispersed(mix(at(0, knock(190, 0.3)), at(0, bonk(300, 0.3), -2), at(0, thud(95, 0.2), -5),
                                at(0.02, squelch(0.24, 300), -7), at(0.18, knock(240, 0.15), -12))), 0.5)


@sound("oct_hits_ship.mp3")
def heaves_the_ship():
    """The octopus heaves the ship from below: a big rubbery whump, the timbers creak as she rocks, the bombs rattle
    off the deck and plop into the sea."""
    bombs = [at(moment, clink(chance.uniform(700, 1000), 0.2), level) for moment, level in
             ((0.18, -10), (0.27, -12), (0.4, -11), (0.52, -14))]
    plops = [at(moment, bloop(pitch, 0.12), level) for moment, pitch, level in ((0.75, 520, -9), (0.92, 430, -10))]
    return reverb(mix(at(0, thud(65, 0.45)), at(0, squelch(0.3, 220), -3), at(0.03, splash(1.3), -6),
                      at(0.1, creak(0.9, (40, 70, 30), HULL), -8), *bombs, *plops,
                      at(0.02, whoosh(0.5, (200, 700, 300), 1.2), -10)), 0.7)

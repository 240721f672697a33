"""The chase: the natives' war cries, the granny's charge, and the brawls in a cloud of dust."""

import numpy as np

from soundkit import chance
from soundkit.cast import GRANNY, NATIVE
from soundkit.dsp import at, mix, noise, panned, reverb, shaped, sweep, times, wrapped
from soundkit.effects import boing, coconut, footstep, knock, pop, raspberry, rustle, slide_whistle, thud, whoosh
from soundkit.instruments import DRUMS, TRUMPET
from soundkit.output import sound
from soundkit.score import Score, riff
from soundkit.voice import say

WAR_CRY_SECONDS = 4.8
BRAWL_SECONDS = 3.2
# The crowd: a voice for each runner, some higher and some lower, spread across the picture.
RUNNERS = [(NATIVE.but(hertz=hertz, edge=0.8), pan) for hertz, pan in ((470, -0.5), (560, 0.35), (400, 0.1),
                                                                         (640, -0.2), (520, 0.6))]
WAR_CRIES = ["wi:110:0,4 wi:110:2,6 wi:110:4,8 wiu:420:7,12,9,3", "lu:90:5 lu:90:7 lu:90:5 lu:90:7 lu:90:5 luu:380:9,12,10",
             "yA:260:2,9,7 _:60 hA:300:5,11,6", "bi:110:4 bi:110:6 di:110:8 du:110:5 wA:500:8,13,12,5",
             "hu:130:2 hu:130:4 wi:440:6,14,12"]


def tumble(seconds, turns_per_second, pitch):
    """Something spinning as it flies: a whoosh that swells with each turn."""
    turns = 0.55 + 0.45 * np.cos(2 * np.pi * turns_per_second * times(seconds)) ** 2
    return shaped(whoosh(seconds, (pitch * 0.6, pitch * 1.6, pitch), 2.2) * turns, [0.2, 1, 0.9, 0.3, 0])


@sound("natives_chase.mp3", lufs=-19, loop=True)  # softer: it runs over the chase's song for the whole chase
def war_cries():
    """The whole crowd whoops and trills as it runs, over the patter of bare feet and a war drum."""
    cries = [
        at(start + chance.uniform(0, 0.15), panned(say(speaker, WAR_CRIES[(number + turn) % len(WAR_CRIES)]), pan),
           chance.uniform(-5, 0))
        for turn, start in enumerate((0.05, 1.25, 2.45, 3.65)) for number, (speaker, pan) in enumerate(RUNNERS)
        if (number + turn) % 3 != 0
    ]
    feet = [at(0.005 + 0.2 * number + chance.uniform(0, 0.03), footstep("sand", chance.uniform(1.1, 1.5), 0.02),
               chance.uniform(-20, -15)) for number in range(24)]
    drums = Score(step_ms=150, bar_steps=8, room_seconds=0.6)
    drums.drum(DRUMS.seated(-8), range(4), low_tom="x..x..x.", tom="....o..o")
    return wrapped(mix(*cries, *feet, at(0, drums.once(), -12)), WAR_CRY_SECONDS)


@sound("granny_chase.mp3")
def granny_charges():
    """A bugle sounds the charge and the granny answers it with a battle cry."""
    bugle = riff(TRUMPET, "a4' d5' a4' d5' a4' d5:2! a5:5!", 105)
    cry = say(GRANNY.but(edge=0.9, rasp=0.55), "a:140:2,4 yi:200:6,9 A:1000:11,14,14,12,8", 1400)
    return reverb(mix(at(0, bugle), at(0.95, cry, 1), at(1.0, whoosh(0.8, (500, 1800, 900)), -15),
                      at(1.05, slide_whistle(0.5, (700, 1400, 1800)), -16)), 0.9)


@sound("beating_funny.mp3", lufs=-17, loop=True)  # a little softer: it loops for as long as the brawl lasts
def brawl():
    """A tumbling cartoon fight: bonks, thumps, a spring, squeaks of pain, and the cloud's rustle all through."""
    blows = []
    for number, start in enumerate(np.arange(0.02, BRAWL_SECONDS, 0.21)):
        start += chance.uniform(-0.03, 0.03)
        kind = chance.uniform(0, 1)
        if kind < 0.35:
            blow = coconut(chance.uniform(330, 620))
        elif kind < 0.7:
            blow = mix(at(0, thud(chance.uniform(85, 120), 0.2)), at(0, knock(chance.uniform(180, 300), 0.1), -6))
        else:
            blow = knock(chance.uniform(500, 900), 0.08)
        blows.append(at(start, blow, chance.uniform(-6, 0) - 3 * (number % 2)))
    squeaks = [at(start, say(NATIVE.but(hertz=hertz), words), -4) for start, hertz, words in
               ((0.4, 520, "yi:160:4,10"), (1.35, 600, "ow:220:9,5"), (2.3, 470, "i:120:6 yi:200:9,3"))]
    cartoon = [at(0.85, boing(160, 0.45, 1.4), -9), at(1.9, slide_whistle(0.3, (900, 1700)), -13),
               at(2.7, pop(520), -8), at(1.5, raspberry(0.3), -15)]
    cloud = sweep(noise(BRAWL_SECONDS + 0.2), chance.uniform(600, 1800, 8), 0.8)
    return wrapped(mix(*blows, *squeaks, *cartoon, at(0, cloud, -17),
                       at(0, rustle(BRAWL_SECONDS + 0.2, 1200, 6000), -14)), BRAWL_SECONDS)


@sound("flying_object_1.mp3")
def thrown_up():
    """A thing is flung up out of the cloud, turning over and over."""
    return reverb(mix(at(0, tumble(0.55, 5, 1200)), at(0.05, slide_whistle(0.4, (800, 1500, 1900)), -15)), 0.4)


@sound("flying_object_2.mp3")
def flung_past():
    """A heavier thing tumbles past, slower, and drops away."""
    return reverb(mix(at(0, tumble(0.7, 3, 650)), at(0.1, slide_whistle(0.5, (1300, 1000, 600)), -17)), 0.4)

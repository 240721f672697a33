"""The powder barrels of the structure at the end of the sea rocks."""

from soundkit import chance
from soundkit.dsp import at, band, dispersed, mix, noise, reverb, shaped, struck
from soundkit.effects import clink, explosion, grains, knock, splash, thud
from soundkit.output import sound


@sound("barrel_explosion.mp3")
def barrel_explosion():
    """A crack and a boom, staves splintering, the iron hoops ringing as they fall, and the fire crackling after."""
    crack = struck(band(noise(0.05), 900, 7000), 0.0004)
    splinters = struck(grains(0.5, [2600, 900, 120], 1800, 8000), 0.002)
    staves = [at(0.22 + moment, knock(pitch, 0.12), level) for moment, pitch, level in
              ((0, 360, -9), (0.11, 470, -11), (0.19, 300, -12), (0.33, 540, -14), (0.45, 410, -16))]
    hoops = [at(moment, clink(pitch, 0.7), level) for moment, pitch, level in
             ((0.3, 740, -10), (0.52, 610, -12), (0.64, 830, -15))]
    crackle = shaped(grains(1.3, [420, 160, 60], 1200, 6000), [0, 1, 0.8, 0.5, 0.2, 0])
    return reverb(dispersed(mix(
        at(0, crack, -8), at(0, explosion(1.3, 48)), at(0.01, thud(70, 0.45), -4), at(0.02, splinters, -6),
        *staves, *hoops, at(0.3, crackle, -15),
        at(0.7 + chance.uniform(0, 0.05), splash(0.5), -18), at(0.95, splash(0.35), -21),
    )), 0.9)

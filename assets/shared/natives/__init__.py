"""The natives: make-believe creatures that the island grew from its fruit, leaves and driftwood.

One module a creature (`radish`, `toadstool`, `coconut`, `pineapple`), drawn in rig units, which the game shows at
half size. Heads are drawn about the neck and bodies about the hips; `figure.side_figure` poses a whole creature.
"""

"""The four pirates. Each module has its pirate's colours, `PARTS` for the sheet, `front_head` and `figure`.

    from shared.crew import girl
    from shared.crew.parts import Pose
    with c.at(300, 700):                       # between her feet; she faces right
        girl.figure(c, Pose(near_arm=(-140, -20, 0), face="happy"))
"""

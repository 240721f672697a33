#pragma once

namespace romp::treasure {

/// How far the play before the door has come. It never goes back.
enum class DoorState {
    Init,
    Start,        ///< the X mark waits for its first tap
    InitDigging,  ///< the dufus runs to the mark
    Digging,      ///< he digs a tap at a time
    ChestClosed,  ///< the chest is out and waits for a tap
    OpeningChest,
    CollectGem,        ///< the seventh gem flies out
    GemCollected,      ///< the girl offers the gems one by one
    PlayPuzzleTune,    ///< the door plays its first tune
    PuzzleTunePlayed,  ///< the player copies tunes; it stays so until the gold cave
};

}  // namespace romp::treasure

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/HelpHand.h"
#include "game/LevelContext.h"
#include "levels/treasure/door/state.h"
#include "levels/treasure/door/tunes.h"

namespace romp::treasure {

class Crew;
class Door;
class DoorSounds;

/// The door's memory game: at each of seven stages the ring points at the next lock, the door plays a tune on the
/// placed gems, and the player repeats it by tapping them. A copy that is right opens the lock; a wrong note rattles
/// the locks and the tune plays again.
class NoteGame {
public:
    NoteGame(LevelContext& level, Door& door, DoorSounds& sounds, Crew& crew, DoorState& state, Group& frontGr,
             const std::array<Ref<DisplayObject>, kGemCount>& gems, Callback onAllOpen);

    /// The gem, just placed and heard, answers taps from now on.
    void makeGemTappable(int gem);
    /// All seven are placed: ring and skull turn to the first lock, and the first tune follows.
    void start();

private:
    struct Gem {
        Ref<DisplayObject> obj;
        double normalSc = 1;
        bool isTapEnabled = false;
        Timer hint;
    };

    void playPuzzleTune();
    void toggleTaps(bool on);
    void onTap(int gem);
    void onPulseEnd(int gem, std::optional<int> copy);
    void musicCopyFailure();
    void musicCopySuccess();
    void closeCopy();
    void showTuneHints();
    void stopHints();
    void pulse(Gem& gem, double legMs, Callback onEnd);

    LevelContext& level_;
    Door& door_;
    DoorSounds& sounds_;
    Crew& crew_;
    DoorState& state_;
    Group& frontGr_;
    const Callback onAllOpen_;
    const std::array<Tune, kGemCount> chosenTunes_;
    std::array<Gem, kGemCount> gems_;

    /// The stage being played, or `Door::kHomeStage` once every lock is open.
    int lockStage_ = 1;
    int noteStep_ = 1;
    std::vector<int> copiedNotes_;
    /// Counts the copies that the player has been asked for; a tap belongs to the one open when it came.
    int copy_ = 0;
    bool isCopyOpen_ = false;

    Timer noteClock_;
    Timer hintClock_;
    Hint hint_;
};

}  // namespace romp::treasure

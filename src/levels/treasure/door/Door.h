#pragma once

#include <array>
#include <vector>

#include "game/LevelContext.h"
#include "levels/treasure/layout.h"
#include "platform/display/Image.h"
#include "platform/display/Owned.h"

namespace romp::treasure {

class DoorSounds;

struct ShakeLockParams {
    int id = 1;       ///< the lock, counted from 1
    double dur = 60;  ///< of one swing
    double del = 0;
    Callback func;   ///< when it has come to rest
    Callback start;  ///< as it begins
};

/// The round stone door in the cave wall: the walls with their hole, the door with its ring and skull, the seven locks
/// on its rim and the glowing sockets round it. It lies behind the sand, and its operations animate all of that.
class Door {
public:
    /// The stage after the seventh lock, when ring and skull turn home.
    static constexpr int kHomeStage = kGemCount + 1;
    /// Where ring and skull point at each stage, in degrees.
    static constexpr std::array<double, kGemCount> kRotTable{-116, -80, -45, 0, 33, 69, 102};
    static constexpr Point kCentreOffset{0, 720};  ///< below the middle of the content's top edge
    static constexpr double kDropHalfSize = 150;

    Door(LevelContext& level, Group& backGr, DoorSounds& sounds);

    Point centre() const { return centre_; }
    /// Where gem i sits once placed, in the layer's coordinates.
    Point socket(int gem) const { return centre_ + kSockets.at(gem - 1).offset; }
    bool isLockOpen(int lock) const { return locks_.at(lock - 1).isOpen; }
    const Ref<DisplayObject>& skull() const { return skull_; }
    const Ref<Group>& group() const { return group_.ref(); }

    /// Opens lock i: it springs open, slides away, falls onto the sand and fades. `onSlide` runs as it slides away.
    void openLock(int lock, Callback onSlide);
    /// Turns ring and skull to the lock of the stage, or home at `kHomeStage`. Then, for a lock's stage, `then` runs
    /// a moment after the skull has stopped, and at home as soon as the ring is there.
    void rotateRing(int stage, Callback then);
    void shakeLock(ShakeLockParams params);
    /// Rattles every closed lock after a failed copy; `func` runs when the last lock, which is always closed, is still.
    void shakeLocks(Callback func);
    void animateGlow(int gem);
    void restoreGlow(int gem);
    /// The skull shrinks, then `onShrunk` runs and door, ring and skull rise out of the way; `onRisen` when they have.
    void raise(Callback onShrunk, Callback onRisen);

private:
    struct Lock {
        Ref<Group> group;
        Ref<DisplayObject> bottom;
        bool isOpen = false;
    };
    struct Glow {
        Ref<DisplayObject> obj;
        double normalSc = 1;
        bool isAnimating = false;
    };

    Ref<Image> addPicture(const std::string& file, Size size, Point at, Point anchor = {0.5, 0.5});
    void buildWalls();
    void buildLocks();
    void rotateSkull(int stage, double dur, Callback then);
    void dropLock(Lock& lock);

    LevelContext& level_;
    Group& backGr_;
    DoorSounds& sounds_;
    const Point centre_;
    Owned<Group> group_;
    std::vector<Ref<DisplayObject>> caveBack_;
    Ref<DisplayObject> door_;
    Ref<DisplayObject> ring_;
    Ref<DisplayObject> skull_;
    std::array<Lock, kGemCount> locks_;
    std::array<Glow, kGemCount> glows_;
};

}  // namespace romp::treasure

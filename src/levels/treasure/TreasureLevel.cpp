/*
 * Plays the level's two parts one after the other, the door and then the cave, and swaps them
 * while the curtain is closed. The door starts the change through the callback it is given.
 */
#include "levels/treasure/TreasureLevel.h"

#include <optional>

#include "game/LevelContext.h"
#include "levels/treasure/cave/GoldCave.h"
#include "levels/treasure/door/DoorPart.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::treasure {
namespace {

class TreasureLevel : public Level {
public:
    explicit TreasureLevel(LevelContext& context)
        : context_(context), curtain_(common::createHideCurtain(GroupRef(*context.levelGr))) {
        door_.emplace(context, [this] { openGoldCave(); });
    }

    ~TreasureLevel() override {
        cave_.reset();
        door_.reset();
    }

    Ref<DisplayObject> curtain() const override { return curtain_; }
    void onWillShow() override {
        if (door_) door_->onWillShow();
    }

private:
    void openGoldCave() {
        // The flag is never cleared, so a second call from the door cannot start a second fade.
        if (!door_ || std::exchange(isClosing_, true)) return;
        // The door is destroyed only when the curtain has closed, not inside its own callback. The
        // cave's constructor opens the curtain again.
        fade_ = curtain_->hide({.onComplete = [this] {
            door_.reset();
            cave_.emplace(context_, *curtain_);
        }});
    }

    LevelContext& context_;
    Ref<Curtain> curtain_;
    std::optional<DoorPart> door_;
    std::optional<GoldCave> cave_;
    bool isClosing_ = false;
    Cue fade_;
};

}  // namespace

std::unique_ptr<Level> makeTreasureLevel(LevelContext& context) {
    return std::make_unique<TreasureLevel>(context);
}

}  // namespace romp::treasure

#include "levels/cave/CaveLevel.h"

#include "game/LevelContext.h"
#include "game/LevelDescription.h"
#include "levels/cave/maze/Maze.h"
#include "platform/Runtime.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::cave {
namespace {

class CaveLevel : public Level {
public:
    explicit CaveLevel(LevelContext& context)
        : level_(context),
          maze_(std::make_unique<Maze>(context, [this] { curtain_->hideContent(); })),
          curtain_(common::createHideCurtain(context.levelGr)) {
        curtain_->myName = "cave_curtain";
        if (context.toolkit.settings.instantUnlockNextLevel)
            context.gameData.stepUnlockedLevel(context.description.place.id);
    }

    Ref<DisplayObject> curtain() const override { return curtain_; }
    void onWillShow() override { maze_->playSong(); }
    void levelOnCollectObject(const CollectEvent& event) override { maze_->levelOnCollectObject(event); }

private:
    LevelContext& level_;
    std::unique_ptr<Maze> maze_;
    Ref<Curtain> curtain_;
};

}  // namespace

std::unique_ptr<Level> makeCaveLevel(LevelContext& context) {
    return std::make_unique<CaveLevel>(context);
}

}  // namespace romp::cave

/*
 * Runs the cave level as a maze followed by a lava run, with one of them at a time receiving the
 * collect events. When the maze reports its end, the curtain closes, and its completion callback
 * builds the run from the maze's crew and then lets the maze go. The sling, the treasures and the
 * curtain belong to the level and so outlast the change.
 */
#include "levels/cave/CaveLevel.h"

#include "characters/sling/Sling.h"
#include "game/LevelContext.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "levels/cave/maze/Maze.h"
#include "levels/cave/run/LavaRun.h"
#include "platform/Runtime.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::cave {
namespace {

/// The level is one visit to the cave, in two parts: the maze, and then, behind the curtain, the lava run. The maze
/// goes at the end of the tick in which the run starts, and hands over only what `RunHandOver` holds.
class CaveLevel : public Level {
public:
    // The members are built in the order of their declaration: the treasures must come before the
    // maze that takes them, and the maze must not report its end while it is being built, since
    // the callback uses the curtain, which is made last.
    explicit CaveLevel(LevelContext& context)
        : level_(context),
          treasures_(context.kit.getTreasureExistenseTable()),
          sling_(context.toolkit, CharacterType::Girl),
          maze_(std::make_shared<Maze>(context, treasures_, [this] { onMazeFinished(); })),
          curtain_(common::createHideCurtain(context.levelGr)) {
        curtain_->myName = "cave_curtain";
        if (context.toolkit.settings.instantUnlockNextLevel)
            context.gameData.stepUnlockedLevel(context.description.place.id);
    }

    Ref<DisplayObject> curtain() const override { return curtain_; }

    void onWillShow() override {
        if (maze_) maze_->playSong();
    }

    void levelOnCollectObject(const CollectEvent& event) override {
        if (run_) {
            run_->levelOnCollectObject(event);
        } else if (maze_) {
            maze_->levelOnCollectObject(event);
        }
    }

private:
    void onMazeFinished() {
        fade_ = curtain_->hide({.onComplete = [this] { startRun(); }});
    }

    void startRun() {
        // The maze pointer doubles as the mark that the change is still to come, so a second call
        // does nothing.
        if (!maze_) return;
        maze_->releaseCrew(*level_.levelGr);
        const MazeCrew& crew = maze_->crew();
        // The first slot is left at its default of 5. The sheet belongs to the maze's cavern, so
        // that reference is good only as long as the maze lives.
        const RunHandOver handOver{.granny = crew.granny.character,
                                   .girl = crew.girl.character,
                                   .captain = crew.captain.character,
                                   .curtain = *curtain_,
                                   .sling = sling_,
                                   .treasures = treasures_,
                                   .elements = maze_->cavern().sheet};
        run_ = std::make_unique<LavaRun>(level_, handOver);
        // The run is built first because it reads from the maze; the exchange then empties the
        // member at once, while the runtime takes over the old maze.
        level_.runtime.retire(std::exchange(maze_, nullptr));
    }

    LevelContext& level_;
    const TreasureMatrix treasures_;
    Sling sling_;
    std::shared_ptr<Maze> maze_;
    std::unique_ptr<LavaRun> run_;
    Ref<Curtain> curtain_;
    Cue fade_;
};

}  // namespace

std::unique_ptr<Level> makeCaveLevel(LevelContext& context) {
    return std::make_unique<CaveLevel>(context);
}

}  // namespace romp::cave

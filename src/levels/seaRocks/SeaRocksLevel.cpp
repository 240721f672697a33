#include "levels/seaRocks/SeaRocksLevel.h"

#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "game/kit/sunbeams.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/SeaCourse.h"
#include "levelkits/sea/ShipFigure.h"
#include "levels/seaRocks/Scenery.h"
#include "levels/seaRocks/voyage.h"
#include "platform/Runtime.h"
#include "platform/particles/Emitter.h"
#include "platform/physics/Physics.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::seaRocks {
namespace {

constexpr Point kShipAt{500, -260};
constexpr double kFrameCountWrap = 100'000;

constexpr double kBeamsAboveSea = 280;

Ref<Group> makeSky(SeaRocksContext& context) {
    return createSkyBack(context.sea, *context.level.levelGr, context.mainSheet);
}

/// The first object lies about two screens ahead of the camera's start.
CoursePlacing placing(SeaRocksContext& context, SeaCamera& camera) {
    const Screen& screen = context.screen;
    const double neutral = camera.view().getNeutralAddX();
    const double average = neutral - screen.screenW / 2 + getSeaFirstObjAverageX(context.level.toolkit);
    const int low = static_cast<int>(average - getSeaFirstObjRangeX());
    const int high = static_cast<int>(average + getSeaFirstObjRangeX());
    return {.startRange = {low, high}, .ranges = seaDistRanges(context.level.toolkit)};
}

class SeaRocksLevel : public Level {
public:
    explicit SeaRocksLevel(LevelContext& level);
    ~SeaRocksLevel() override;

    Ref<DisplayObject> curtain() const override { return curtain_; }
    void onWillShow() override;

private:
    Callback actionOf(std::string_view action);
    void showSwipeHelp();
    void showTapHelp();
    void onFrame();

    LevelContext& level_;
    SeaRocksContext context_{level_};
    Owned<Group> sky_{makeSky(context_)};
    SeaCamera camera_{context_};
    Owned<Group> beams_{createSeaSunbeams({.insertTo = camera_.layer(Layer::Beams),
                                           .y = context_.sea.seaBottomY - kBeamsAboveSea,
                                           .type = SunbeamType::Multiple,
                                           .sheet = context_.mainSheet})};
    Owned<Emitter> bubbles_;
    BombHandler bombHandler_{context_.sea, *level_.scene.getInventoryGr()};
    SeaCourse course_;
    Owned<Group> whiteSmoke_;
    Owned<Group> blackSmoke_;
    ShipFigure ship_;
    Scenery scenery_{context_, camera_, course_.end()};
    SeaLimits walls_;
    Owned<Group> gradient_;
    Ref<Curtain> curtain_;
    Hint hint_;
    int frameCount_ = 0;
    Subscription frames_;
};

SeaRocksLevel::SeaRocksLevel(LevelContext& level)
    : level_(level),
      bubbles_(level.levelGr->add<Emitter>("js_bubbles.json")),
      course_(context_.sea, {.insertTo = camera_.layer(Layer::Objects),
                             .data = voyage(),
                             .placing = placing(context_, camera_),
                             .rocks = seaRocksLook(context_.rocksSheet),
                             .bombHandler = bombHandler_,
                             .actionOf = [this](std::string_view action) { return actionOf(action); }}),
      whiteSmoke_(camera_.layer(Layer::Objects).addGroup()),
      blackSmoke_(camera_.layer(Layer::Objects).addGroup()),
      ship_(context_.sea, camera_.layer(Layer::Objects), context_.mainSheet, context_.crewSheet,
            kShipAt + Point{0, context_.sea.seaBottomY}) {
    level.runtime.physics().setGravity({0, 10});
    level.runtime.physics().setScale(30);
    bubbles_->setPosition({context_.screen.halfW, context_.screen.botEdge + 30});
    whiteSmoke_->toFront();
    blackSmoke_->toFront();
    walls_ = createSeaBorders(context_.sea, camera_.layer(Layer::Objects), context_.sea.filters.withShip);
    gradient_ = Owned<Group>(createSeaGradient(context_.sea, camera_.layer(Layer::Objects), context_.mainSheet));
    curtain_ = common::createHideCurtain(level.levelGr);
    if (level.toolkit.settings.instantUnlockNextLevel) level.gameData.stepUnlockedLevel(level.description.place.id);
    frames_ = level.runtime.enterFrame.connect([this] { onFrame(); });
}

SeaRocksLevel::~SeaRocksLevel() {
    level_.helpHand.stopHelp({.reset = true});
}

void SeaRocksLevel::onWillShow() {
    if (level_.gameData.getMusicEnabled()) context_.soundsTable.playSound("back_song", {.loops = PlayParams::kForever});
}

Callback SeaRocksLevel::actionOf(std::string_view action) {
    if (action == kSwipeHint) return [this] { showSwipeHelp(); };
    if (action == kTapHint) return [this] { showTapHelp(); };
    return nullptr;
}

void SeaRocksLevel::showSwipeHelp() {
    hint_ = level_.helpHand.startHelp({.x = context_.screen.halfW,
                                       .y = context_.screen.botEdge - 400,
                                       .type = HelpType::Swipe,
                                       .subType = HelpDirection::Up,
                                       .firstDelay = 0,
                                       .loops = 1,
                                       .group = camera_.view().group().get()});
}

void SeaRocksLevel::showTapHelp() {
    const Group& ship = ship_.group();
    hint_ = level_.helpHand.startHelp(
        {.x = ship.x, .y = ship.y, .firstDelay = 0, .delay = 700, .loops = 2, .group = camera_.view().group().get()});
    bombHandler_.setHelpActive([this] { hint_.stop(); });
}

void SeaRocksLevel::onFrame() {
    frameCount_ = frameCount_ >= kFrameCountWrap ? 1 : frameCount_ + 1;
    camera_.step();
    course_.scroll(camera_.scrolled());
    scenery_.fish().step(frameCount_, camera_.state == CameraState::Move);
}

}  // namespace

std::unique_ptr<Level> makeSeaRocksLevel(LevelContext& context) {
    return std::make_unique<SeaRocksLevel>(context);
}

}  // namespace romp::seaRocks

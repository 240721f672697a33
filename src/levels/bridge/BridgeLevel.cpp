#include "levels/bridge/BridgeLevel.h"

#include "characters/Character.h"
#include "characters/faces/Expression.h"
#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "levels/bridge/BalloonFlight.h"
#include "levels/bridge/Crossings.h"
#include "levels/bridge/Entrance.h"
#include "levels/bridge/Flow.h"
#include "levels/bridge/Landing.h"
#include "levels/bridge/Stage.h"
#include "platform/Runtime.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::bridge {
namespace {

constexpr double kBetweenSmilesMs = 2000;

/// The level joins its three parts, which take turns on the one stage: the entrance, where a pirate is picked, the
/// flight over the chasm, and the landing on the far rock, which leads back to the entrance or on to the gem.
class BridgeLevel : public Level {
public:
    explicit BridgeLevel(LevelContext& context);
    ~BridgeLevel() override;

    Ref<DisplayObject> curtain() const override { return crossings_.curtain; }
    void onDidShow() override;
    void levelOnCollectObject(const CollectEvent& event) override;

private:
    LevelContext& level_;
    Stage stage_{level_};
    Flow flow_;
    Crossings crossings_{stage_};
    // The flight's balloons and birds are made before the crew.
    BalloonFlight flight_{level_, stage_, flow_, crossings_, [this] { landing_.startLanding(); }};
    Entrance entrance_{level_, stage_, flow_, crossings_, [this] { flight_.showBridgeMain(); }};
    Landing landing_{level_, stage_, flow_, crossings_, entrance_, flight_};
    Subscription frames_;
};

BridgeLevel::BridgeLevel(LevelContext& context) : level_(context) {
    // Bottom to top: the entrance, the waiting pirates and their buttons, the chasm, the pirate at the front, the
    // tap catcher and the curtain.
    stage_.view.group()->toFront();
    entrance_.showBridgeEntrance(true);
    flight_.createTapCatcher();
    crossings_.curtain = common::createHideCurtain(level_.levelGr);
    frames_ = level_.runtime.enterFrame.connect([this] { flight_.onFrame(); });
    if (level_.toolkit.settings.instantUnlockNextLevel) level_.gameData.stepUnlockedLevel(level_.description.place.id);
}

BridgeLevel::~BridgeLevel() {
    frames_ = {};
    flow_.cancelTimer();
    level_.helpHand.stopHelp({.reset = true});
    for (Pirate& pirate : crossings_.crew)
        pirate.character.stopExprTimer();
}

void BridgeLevel::onDidShow() {
    if (level_.gameData.getMusicEnabled())
        stage_.sounds.playSound("start_song", {.loops = PlayParams::kForever, .delay = 2000});
    stage_.sounds.playSound("volcano");
}

void BridgeLevel::levelOnCollectObject(const CollectEvent& event) {
    if (event.type != CollectType::Treasure || !crossings_.current) return;
    if (level_.runtime.nowMs() - level_.kit.lastCollectObjectTime() <= kBetweenSmilesMs) return;
    const LevelState state = flow_.state;
    if (state != LevelState::CharJumpsOnBridge && state != LevelState::CharIsFlying &&
        state != LevelState::CharNearEndBridge)
        return;
    const CharacterType type = crossings_.current->character.type;
    const bool cheers = type == CharacterType::Girl || type == CharacterType::Granny;
    crossings_.current->character.setExpression(cheers ? Expression::Hooray : Expression::Happy);
}

}  // namespace

std::unique_ptr<Level> makeBridgeLevel(LevelContext& context) {
    return std::make_unique<BridgeLevel>(context);
}

}  // namespace romp::bridge

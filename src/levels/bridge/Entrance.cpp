/*
 * Builds the four pirates with their pick buttons and runs the scene where one is chosen. A tap on
 * a button passes through onPick to pickCharacter, which walks the pirate to the middle, records
 * it in the shared Crossings as the current one, and closes the curtain. Behind the curtain the
 * entrance is hidden, and onPicked_ is called as the curtain opens again. pickFlag_ is the gate:
 * it opens once the entrance has settled and shuts at the first accepted tap.
 */
#include "levels/bridge/Entrance.h"

#include "characters/Characters.h"
#include "characters/actions.h"
#include "game/HelpHand.h"
#include "platform/Runtime.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/tweens.h"
#include "toolkit/widgets/buttons.h"

namespace romp::bridge {

namespace {

constexpr double kPirateScale = 0.8;

constexpr double kZoomDelayMs = 1000;
constexpr double kZoomMs = 8000;
constexpr double kWalkInAfterZoomStartMs = 4000;
constexpr double kPickPollMs = 100;
constexpr double kPickNearMiddle = 300;
constexpr double kSongFadeMs = 4000;

}  // namespace

Entrance::Entrance(LevelContext& context, Stage& stage, Flow& flow, Crossings& crossings,
                   std::function<void()> onPicked)
    : level_(context), stage_(stage), flow_(flow), crossings_(crossings), onPicked_(std::move(onPicked)) {
    createCrew();
}

void Entrance::createCrew() {
    const Screen& screen = stage_.screen;
    Characters& cast = level_.characters();
    // The room is reserved up front because the button handlers, and later crossings_.current,
    // point into this vector. If it grew and moved its elements, they would dangle.
    crossings_.crew.reserve(kPirates.size());
    for (const PirateRow& row : kPirates) {
        const double x = screen.halfW + row.entranceFromMiddle;
        // Their feet stand on the bottom of what is visible, not of the content.
        const double y = screen.botEdge - row.entranceAboveBottom;
        const auto params = [&](Side side) {
            return PostureParams{.side = side,
                                 .insertTo = level_.levelGr,
                                 .at = {x, y},
                                 .sc = kPirateScale,
                                 .absc = 1,
                                 .shadowType = ShadowType::Grey};
        };
        // Both sides are made at the same spot, so that the level can switch between them with
        // setActive later.
        Character& character = cast.create(row.type, params(Side::Right));
        character.create(params(Side::Left));
        // The place off screen from which a pirate walks in lies on its own side: left of the left
        // edge for a negative entranceFromMiddle, otherwise right of the right edge.
        const double hiddenX = row.entranceFromMiddle < 0 ? screen.leftEdge - row.hiddenBeyondEdge
                                                          : screen.rightEdge + row.hiddenBeyondEdge;
        Pirate& pirate = crossings_.crew.emplace_back(
            Pirate{.character = character, .row = row, .entranceX = x, .entranceY = y, .hiddenX = hiddenX});
        // The small far figure is matched by the name that the stage gave it, so the stage's
        // entrance has to be built first. Without a match farBack stays empty, and its uses test
        // for that.
        for (const auto& figure : stage_.charactersFarBack->children()) {
            if (figure->myName == row.farFigure) pirate.farBack = figure;
        }
        Posture& active = character.setActive(row.entranceSide, {.noAffectBody = true});
        // An invisible rectangle as large as the waiting posture, with its foot at the pirate's
        // feet; isHitTestable keeps it open to touches at alpha 0. It stands at the waiting place
        // from the start, even while the pirate is still off screen.
        pirate.button = Owned<Shape>(common::createButton(*level_.levelGr, {.rect = true,
                                                                            .x = x,
                                                                            .y = y,
                                                                            .w = common::ws(active.group),
                                                                            .h = common::hs(active.group),
                                                                            .alpha = 0,
                                                                            .anchorY = 1,
                                                                            .isHitTestable = true}));
        pirate.button->myName = "pick_" + std::string(nameOf(row.type));
        // The pirate is captured by reference, which relies on the crew never being reallocated.
        pirate.button->onTouch([this, &pirate](const TouchEvent& event) {
            if (event.phase == TouchPhase::Began) onPick(pirate);
            return true;
        });
    }
}

void Entrance::showBridgeEntrance(bool opening) {
    for (Pirate& pirate : crossings_.crew) {
        if (pirate.hasMovedToBridge) continue;
        for (Posture* posture : {&pirate.right(), &pirate.left()})
            posture->bannedIdleAnims.clear();
    }
    flow_.state = LevelState::BridgeEntrance;
    stage_.setEntranceVisible(true);
    Group& entrance = *stage_.entrance;
    // Counted from this call, the zoom runs from 1000 to 9000 ms and the pirates set off at 5000
    // ms. Taps are ignored until the zoom has ended.
    if (opening) {
        entrance.after(kZoomDelayMs, [this, &entrance] {
            common::scaleObj({.obj = stage_.entrance.ref(), .sc = 1, .dur = kZoomMs, .ease = easing::outQuad});
            common::moveXY({.obj = stage_.entrance.ref(),
                            .y = stage_.entranceNormalY,
                            .dur = kZoomMs,
                            .ease = easing::outQuad,
                            .func = [this] {
                                pickFlag_ = true;
                                showPickHint();
                            }});
            entrance.after(kWalkInAfterZoomStartMs, [this] {
                for (size_t i = 0; i < crossings_.crew.size(); ++i) {
                    Pirate& pirate = crossings_.crew[i];
                    // Only the first two of the crew make walking sounds, so that four sets of
                    // steps don't pile up.
                    walk(pirate.character, {.toPoint = pirate.entranceX, .stopsAll = true, .skipSound = i >= 2});
                }
                const auto face = [this](CharacterType type, Expression expression, double delay) {
                    crossings_.pirateOf(type).character.setExpression(expression,
                                                                      {.delay = delay, .side = ExprSide::Active});
                };
                // These delays count from the start of the walk, so Girl's surprise comes 8000 ms
                // after the entrance was first shown.
                face(CharacterType::Girl, Expression::Surprised, 3000);
                face(CharacterType::Captain, Expression::Avast, 3700);
                face(CharacterType::Dufus, Expression::Happy, 5000);
            });
        });
    } else {
        pickFlag_ = true;
        entrance.y = stage_.entranceNormalY;
        entrance.xScale = entrance.yScale = 1;
        showPickHint();
    }
    for (Pirate& pirate : crossings_.crew) {
        // Asked before setActive, which would make it true. A pirate whose side changes here needs
        // its idle animation started; one already on that side keeps what it is playing.
        const bool wasOn = pirate.character.activeSide() == pirate.row.entranceSide;
        Posture& posture = pirate.character.setActive(pirate.row.entranceSide, {.noAffectBody = true});
        if (!wasOn) posture.idleAnim();
        if (!pirate.hasMovedToBridge) {
            // A waiting pirate comes back to the level's own group, in front. One that has set out
            // is left where it is, and its small figure appears in the distance instead.
            level_.levelGr->insert(posture.group);
            posture.group->setPosition({opening ? pirate.hiddenX : pirate.entranceX, pirate.entranceY});
            if (pirate.farBack) pirate.farBack->isVisible = false;
            posture.group->isVisible = true;
            posture.group->toFront();
        } else if (pirate.farBack) {
            pirate.farBack->isVisible = true;
        }
    }
    // The pirates were just brought to the front, so the curtain has to go over them again. On the
    // opening call there is no curtain yet, as the level makes it afterwards.
    if (crossings_.curtain) crossings_.curtain->toFront();
}

void Entrance::hideBridgeEntrance() {
    stage_.setEntranceVisible(false);
    for (Pirate& pirate : crossings_.crew) {
        if (!pirate.hasMovedToBridge) pirate.character.getActive().group->isVisible = false;
    }
}

void Entrance::showPickHint() {
    std::vector<Pirate*> waiting;
    for (Pirate& pirate : crossings_.crew) {
        if (!pirate.hasMovedToBridge) waiting.push_back(&pirate);
    }
    // With nobody left to pick there is nothing to point at, and the random choice below needs a
    // list that isn't empty.
    if (waiting.empty()) return;
    Posture& posture = level_.runtime.random().pick(waiting)->character.getActive();
    // The hint is placed relative to the posture's group, whose origin is at the feet, so half the
    // height upwards is the middle of the body.
    crossings_.hint = level_.helpHand.startHelp(
        {.x = 0, .y = -common::hs(posture.group) / 2, .stayDur = 600, .group = posture.group.get()});
}

void Entrance::onPick(Pirate& pirate) {
    if (!pickFlag_ || pirate.hasMovedToBridge) return;
    if (stage_.sounds.isSoundPlaying("start_song")) stage_.sounds.stopSound("start_song", {.fadeOut = kSongFadeMs});
    pirate.button->removeSelf();
    // Shut at once, because hasMovedToBridge is set only when the pirate nears the middle; until
    // then a tap on another pirate would start a second walk.
    pickFlag_ = false;
    pickCharacter(pirate);
    crossings_.hint.stop();
    level_.helpHand.stopHelp();
}

void Entrance::pickCharacter(Pirate& pirate) {
    const Screen& screen = stage_.screen;
    walk(pirate.character, {.toPoint = screen.halfW});
    pirate.character.setExpression(Expression::Happy, {.side = ExprSide::Active});
    // The walk is polled rather than awaited, so the curtain starts to close while the pirate is
    // still moving. With the middle at 500, any x between 200 and 800, both excluded, is near
    // enough, and a pirate who waits there passes at the first poll.
    flow_.arm(level_.runtime.timers().every(kPickPollMs, [this, &pirate] {
        Posture& posture = pirate.character.getActive();
        if (std::abs(posture.group->x - stage_.screen.halfW) >= kPickNearMiddle) return;
        // Cancelled before anything else, so that the curtain is started only once.
        flow_.cancelTimer();
        crossings_.current = &pirate;
        // The count goes up once per pirate. It is 1 during the first crossing, which is how
        // crossingRow selects its row.
        if (!pirate.hasMovedToBridge) {
            pirate.hasMovedToBridge = true;
            ++crossings_.crossingCount;
        }
        // The swap happens while the curtain is shut: the walk is stopped and the entrance hidden,
        // then the crossing is set up as the curtain begins to open, 100 ms later.
        curtain_ =
            crossings_.curtain->hide({.dur = kCurtainMs, .onComplete = [this] {
                                          Posture& shown = crossings_.current->character.getActive();
                                          shown.stopAnim({.doRandomAnim = true});
                                          hideBridgeEntrance();
                                          curtain_ = crossings_.curtain->show(
                                              {.delay = 100, .dur = kCurtainMs, .onStart = [this] { onPicked_(); }});
                                      }});
    }));
}

}  // namespace romp::bridge

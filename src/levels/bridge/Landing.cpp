/*
 * Takes over from the flight at the far rock, glides the pirate to its landing point and decides
 * what follows. startLanding ends in onCrossed, which either changes back to the entrance behind
 * the curtain or, after the fourth crossing, runs the gem finale. The finale turns the crew to the
 * gem, collects it, unlocks the next level and reports the puzzle as complete. Each stage is
 * entered from the completion callback or timer of the one before, and flow_.state is moved on at
 * each step.
 */
#include "levels/bridge/Landing.h"

#include "characters/Characters.h"
#include "characters/actions.h"
#include "characters/sounds/CharacterSounds.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "levels/bridge/depth.h"
#include "shell/GameData.h"
#include "toolkit/common/tweens.h"

namespace romp::bridge {

namespace {

constexpr double kLevelGlideBand = 100;
/// The drift of 17 a tick, mapped from 15..45 onto 2000..8400 ms.
constexpr double kGlideMs = 2000 + (kDrift - 15) / (45 - 15) * (8400 - 2000);
constexpr double kGemDelayMs = 2000;
constexpr double kCheerGapMs = 300;
constexpr double kMapDelayMs = 3700;
constexpr int kMostRestartsForReview = 20;

}  // namespace

Landing::Landing(LevelContext& context, Stage& stage, Flow& flow, Crossings& crossings, Entrance& entrance,
                 BalloonFlight& flight)
    : level_(context), stage_(stage), flow_(flow), crossings_(crossings), entrance_(entrance), flight_(flight) {}

void Landing::startLanding() {
    flow_.state = LevelState::CharNearEndBridge;
    crossings_.placeCrossedCrew(true);
    flight_.stopForLanding();
    Posture& posture = crossings_.current->right();

    // The landing point follows the crossing's table row, while onCrossed compares the count with
    // 4. The row that lands low must therefore be the fourth, or the finale would start from the
    // wrong spot.
    const bool last = crossings_.crossingRow().landsLow;
    const Point point = last ? stage_.endRock.landPoint2 : stage_.endRock.landPoint1;
    if (last) {
        for (Pirate& pirate : crossings_.crew) {
            if (&pirate != crossings_.current) pirate.character.setExpression(Expression::Happy);
        }
    }
    Character& character = crossings_.current->character;
    // y grows downwards. For a landing point at y -500, a pirate at -560 is within 100 and just
    // floats, one at -700 is above and gets the downward animation, and one at -300 gets the
    // upward one.
    if (std::abs(posture.group->y - point.y) < kLevelGlideBand) {
        flight_.setActiveAnim(Flight::IdleFly);
        balloonIdleFly(character, {.side = Side::Right, .loops = kLoopForever, .skipSound = true});
    } else if (posture.group->y < point.y) {
        flight_.setActiveAnim(Flight::MovesDown);
        balloonMovesDown(character, {.side = Side::Right,
                                     .loops = kLoopForever,
                                     .skipBalloonSound = true,
                                     .skipSound = true,
                                     .skipExpression = true});
    } else {
        flight_.setActiveAnim(Flight::MovesUp);
        balloonMovesUp(character,
                       {.side = Side::Right, .loops = kLoopForever, .skipSound = true, .skipExpression = true});
    }
    character.stopCharSoundGroup(SoundGroup::Body, 1500);
    // The count includes the crossing under way, so from 2 on somebody already stands on the far
    // rock for Captain to greet.
    if (character.type == CharacterType::Captain && crossings_.crossingCount >= 2) {
        const std::string line = character.cast.sounds().giveRandomValueSound("randTableAhoyCaptain");
        character.playCharSoundGroup(SoundGroup::Mouth, {.id = line});
        character.setExpression(Expression::Happy, {.skipSound = true, .resetTime = 3000});
    } else {
        character.setExpression(Expression::Victory, {.side = ExprSide::Active, .resetTime = 4000});
    }
    // The time is fixed whatever the distance, so a pirate who is further off glides faster.
    common::moveXY({.obj = posture.group, .x = point.x, .y = point.y, .dur = kGlideMs, .transIndex = 1, .func = [this] {
                        onCrossed();
                    }});
}

void Landing::onCrossed() {
    flow_.state = LevelState::CharCrossedBridge;
    // Clears the shared slot, so that no timed step left from the flight can fire after the
    // landing.
    flow_.cancelTimer();
    flight_.letGo();
    if (crossings_.crossingCount == 4) {
        startGemFinale();
        return;
    }
    crossings_.current->right().stopAnim();
    // The bridge is taken down only when the curtain is fully shut, and the entrance is shown as
    // it starts to open, so the change of scene stays hidden.
    curtain_ = crossings_.curtain->hide(
        {.dur = kCurtainMs, .onComplete = [this] {
             flight_.leaveBridgeMain();
             curtain_ = crossings_.curtain->show(
                 {.delay = 100, .dur = kCurtainMs, .onStart = [this] { entrance_.showBridgeEntrance(false); }});
         }});
}

void Landing::turnToGem(Pirate& pirate) {
    // Granny walks on to a spot 250 left of rockPoint; the others turn to the right where they
    // stand.
    if (pirate.character.type == CharacterType::Granny) {
        walk(pirate.character, {.toPoint = stage_.endRock.rockPoint.x - 250, .stopsAll = true});
    } else {
        stopWalk(pirate.character, {.side = Side::Right, .stopsAll = true});
    }
    Posture& posture = pirate.character.getActive();
    if (posture.shadow) (*posture.shadow)->alpha = posture.shadow->normalAlpha;
}

void Landing::startGemFinale() {
    flow_.state = LevelState::GemRock;
    stage_.view.toPoint(stage_.maxXInFinalRock, Stage::maxYInFinalRock);
    for (Pirate& pirate : crossings_.crew) {
        Posture& active = pirate.character.getActive();
        // The unused side is brought to the active one, so that a pirate who turns does so on the
        // spot.
        for (Posture* posture : {&pirate.right(), &pirate.left()}) {
            posture->skipRandomAnim = false;
            if (posture != &active) putBeside(*posture->group, *active.group, true);
        }
    }
    // Kept in a local first, because current is cleared here: from now on nobody is crossing, and
    // code that tests current, such as the smile at a collected treasure, does nothing.
    Pirate& jumper = *crossings_.current;
    crossings_.current = nullptr;
    // The others turn to the gem, each at a moment of the jump; the jumper faces it already.
    const auto turn = [this, &jumper](CharacterType type) {
        Pirate& pirate = crossings_.pirateOf(type);
        // Whichever pirate jumps is skipped. If Dufus crossed last, the turn at frame 20 does
        // nothing.
        if (&pirate != &jumper) turnToGem(pirate);
    };
    turn(CharacterType::Granny);
    if (const auto leap =
            jump(jumper.character, {.side = Side::Right, .startFr = 10, .stopWithLegsClosed = true, .dist = 300})) {
        Posture& posture = jumper.right();
        // Adds 10 a frame to y during the later part of the jump, so the jumper comes down lower
        // than it took off.
        leap->addCustomEvent(Frames::range(12, 22), [&posture] { posture.group->y += 10; });
        leap->addCustomEvent(15, [&posture, turn] {
            if (posture.shadow)
                common::gradualAlpha({.obj = posture.shadow->obj, .v1 = posture.shadow->normalAlpha, .dur = 350});
            turn(CharacterType::Captain);
        });
        leap->addCustomEvent(20, [turn] { turn(CharacterType::Dufus); });
        leap->addCustomEvent(23, [turn] { turn(CharacterType::Girl); });
    }
    stage_.sounds.stopSound("main_song", {.fadeOut = 400});
    level_.scene.startMapMusic();
    // The half gem gives way to the whole one before it is collected, as it is this group that
    // flies off.
    stage_.gemGr->after(kGemDelayMs, [this] {
        stage_.gemHalf->alpha = 0;
        stage_.gemGreen->alpha = 1;
        level_.gameData.stepUnlockedLevel(level_.description.place.id);
        const CharacterType cheerOrder[] = {CharacterType::Captain, CharacterType::Granny, CharacterType::Girl,
                                            CharacterType::Dufus};
        for (int i = 0; i < 4; ++i) {
            Character& character = crossings_.pirateOf(cheerOrder[i]).character;
            // The cheers start 1, 301, 601 and 901 ms after the gem turns whole, in the order
            // listed above.
            stage_.gemGr->after(i * kCheerGapMs + 1, [&character] { cheerGemVictory(character); });
        }
        gemFlight_ = level_.kit.collect(
            {.obj = stage_.gemGr, .type = CollectType::Gem, .levelGr = level_.levelGr, .onComplete = [this] {
                 level_.scene.onPuzzleComplete(
                     {.del = kMapDelayMs, .askForReview = crossings_.restartCount <= kMostRestartsForReview});
                 flow_.state = LevelState::Completed;
             }});
    });
}

}  // namespace romp::bridge

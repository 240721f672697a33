#include "levels/cave/maze/MazeCrew.h"

#include <cmath>

#include "characters/Characters.h"
#include "characters/actions/cheers.h"
#include "characters/actions/frights.h"
#include "characters/actions/laugh.h"
#include "characters/actions/moving.h"
#include "characters/actions/pointing.h"
#include "levels/cave/layout.h"
#include "levels/cave/maze/Cavern.h"
#include "platform/Runtime.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/random.h"
#include "toolkit/common/tweens.h"

namespace romp::cave {
namespace {

constexpr double kScale = 0.47;
constexpr double kFocusOffY = -300;
/// A door farther than this makes a character run to it.
constexpr double kRunDistance = 400;
/// A character this close to its door, or past it, goes in.
constexpr double kEnterDistance = 120;
// Multiplied by each character's exit ratio, so that the three stop apart: the granny 150 past the
// door, the girl 210, the captain 270.
constexpr double kWalkOut = 150;
// Per step, not per frame.
constexpr double kRiseInside = 2;
constexpr double kInsideToFinish = 300;
constexpr double kInsideShortest = 200;
constexpr double kInsideWalking = 500;
constexpr double kInsideRunning = 1000;
constexpr double kInsideFullFrom = 1200;
/// Where a character comes out: this far beyond the edge of the door, on the side it comes from.
constexpr double kOutBeyondEdge = 60;
constexpr double kDropToFloorMs = 700;
constexpr double kFollowerWaitMs = 1000;

constexpr double kMaskWidth = 484;
constexpr double kMaskHeight = 371;
constexpr double kMaskStretchedHeight = 416;

/// The shouts inside the doors: two draws in five are silent.
const std::vector<int> kShouts = {1, 2, 3, 0, 0};

// What sets the three apart when they are made. The speed ratios multiply the common speeds, and
// the two cave flags choose which side's posture is built for the cave.
struct Build {
    CharacterType type;
    double feetY;
    double exitRatio;
    double walkRatio;
    double runRatio;
    double startFromMiddle;  ///< beyond the screen's right half
    double walkInFromDoor;   ///< right of floor 1's door
    bool caveRight;
    bool caveLeft;
    /// A test build also gives her a posture facing the player, built for the cave, that stays hidden in the maze.
    bool frontWhenTesting = false;
};

constexpr Build kCaptain{CharacterType::Captain, 20, 1.8, 1.2, 1.2, 440, 850, false, false};
constexpr Build kGirl{CharacterType::Girl, 25, 1.4, 1.3, 1.3, 320, 700, true, true};
constexpr Build kGranny{CharacterType::Granny, 35, 1, 1.7, 1.3, 200, 460, true, false, true};

// Runs while the crew's members are still being initialised, before `cavern_` is set, and so takes
// the cavern as a parameter. The postures of one character share a group, so that a single mask
// covers whichever is shown.
Caver land(Cavern& cavern, const Build& build, PostureCallback onWalkedIn = {}) {
    Characters& cast = cavern.level.characters();
    const auto group = cavern.front().addGroup();
    const Point at{cavern.screen.screenW / 2 + build.startFromMiddle, cavern.floorLine(1) + build.feetY};
    const auto params = [&](Side side, bool cave) {
        return PostureParams{.side = side,
                             .insertTo = group,
                             .at = at,
                             .sc = kScale,
                             .from = cave ? From::Cave : From::Anywhere,
                             .shadowType = ShadowType::Grey};
    };
    Character& character = cast.create(build.type, params(Side::Right, build.caveRight));
    character.create(params(Side::Left, build.caveLeft));
    if (build.frontWhenTesting && cavern.level.toolkit.settings.getTestMode())
        character.create(params(Side::Front, true));
    character.walkSpeed = build.walkRatio * kWalkSpeedDef;
    character.runSpeed = build.runRatio * kRunSpeedDef;
    // They start beyond the right half of the screen and walk in to the left.
    character.setActive(Side::Left, {.doRandomAnim = true});
    walk(character, {.toPoint = cavern.doorX({1, 1}) + build.walkInFromDoor, .onComplete = std::move(onWalkedIn)});
    return Caver{.character = character, .group = group, .feetY = build.feetY, .exitRatio = build.exitRatio};
}

Side other(Side side) {
    return side == Side::Right ? Side::Left : Side::Right;
}

}  // namespace

MazeCrew::MazeCrew(Cavern& cavern, Callback onAllFinished)
    : captain(land(cavern, kCaptain, reactions_.arm([this](Posture&) { pointAfterWalkIn(); }))),
      girl(land(cavern, kGirl)),
      granny(land(cavern, kGranny)),
      cavern_(cavern),
      onAllFinished_(std::move(onAllFinished)),
      mask_(std::make_shared<Mask>(cavern.runtime, kMazeDir + "mask.jpg")),
      shoutBag_(common::shuffleTable(cavern.runtime.random(), kShouts)) {
    captain.character.onFart = reactions_.arm([this] { onFart(); });
    // The granny's face comes after one second and the girl's a second later. Both timers use key
    // 1: the second takes the place of the first, which has fired by then.
    faceTimers_[1] = cavern.runtime.timers().after(1000, [this] {
        granny.character.setExpression(Expression::Ahoy);
        faceTimers_[1] =
            cavern_.runtime.timers().after(1000, [this] { girl.character.setExpression(Expression::Surprised); });
    });
}

void MazeCrew::pointAfterWalkIn() {
    // Come to rest where the walk-in stopped him, and not yet called off to a door, he shows the way: in, and up.
    if (captain.passage != Passage::None || captain.finished) return;
    const Side towards = cavern_.image({1, 1}).x < captain.x() ? Side::Left : Side::Right;
    point(captain.character, {.side = towards, .type = PointType::Up});
}

void MazeCrew::sendToCave(Caver& caver, DoorPlace place) {
    // Until the character is in the door, a new order simply replaces the old one. After that the
    // steps still need the old entrance to find the exit, so the order is dropped.
    if (caver.passage != Passage::None && caver.passage != Passage::ToDoor) return;
    if (&caver == &granny) {
        // Clearing the focus does more than free the camera: `walkOut` reads the missing focus as
        // the sign that she has yet to land on her new floor.
        cavern_.view().setFocus();
        cavern_.setDoorActive(place, false);
        if (caver.entrance) cavern_.setDoorActive(caver.entrance->place, true);
    }
    caver.entrance = &cavern_.doors.door(place);

    Posture& posture = caver.shown();
    const double doorX = cavern_.image(place).x;
    const Side side = doorX > posture.group->x ? Side::Right : Side::Left;
    const bool isFar = std::abs(doorX - posture.group->x) > kRunDistance;
    const Move gait = caver.character.move();
    // A new gait starts only when the present one won't do: she faces the wrong way, walks though
    // the door is more than 400 off, or does neither. Someone already running towards a door 300
    // away runs on.
    const bool setsOff =
        posture.side != side || (isFar && gait != Move::Run) || (gait != Move::Run && gait != Move::Walk);
    // A walk-in that already heads the right way is kept, but it has a point to stop at, which may
    // lie short of the door. Without that point it carries on.
    if (!setsOff && caver.passage == Passage::None && posture.curAnim) posture.curAnim->toPoint.reset();
    caver.passage = Passage::ToDoor;
    if (!setsOff) return;

    if (isFar) {
        run(caver.character, {.side = side, .skipTransition = false, .stopsAll = true, .ignoreStopRun = true});
    } else {
        walk(caver.character, {.side = side, .stopsAll = true, .ignoreStopWalk = true});
    }
    faceSetOff(caver);
}

void MazeCrew::step() {
    // The granny goes first, so that the followers decide on her state as of this step.
    for (Caver* caver : {&granny, &girl, &captain})
        stepWalker(*caver);
}

void MazeCrew::stepWalker(Caver& caver) {
    // A pending wait counts as a decision already made; without that test the wait would be
    // started again at each step.
    if (&caver != &granny && caver.passage == Passage::None && !caver.finished && !caver.timer.isPending())
        decideFollower(caver);

    switch (caver.passage) {
        case Passage::None: break;
        case Passage::ToDoor: {
            const Posture& posture = caver.shown();
            const double doorX = cavern_.image(caver.entrance->place).x;
            // The sign makes this the distance still ahead, whichever way the character faces. At
            // x 400, facing left towards a door at 300, it is (300 - 400) * -1 = 100, which is
            // under 120, so it goes in.
            if ((doorX - posture.group->x) * posture.sign < kEnterDistance) enterDoor(caver);
            break;
        }
        case Passage::Inside: passInside(caver); break;
        case Passage::Out: walkOut(caver); break;
    }
}

void MazeCrew::decideFollower(Caver& follower) {
    const Posture& leader = granny.shown();
    // Steps fall on even frames, so this holds at every fifth step. A waiting follower then turns
    // to face the granny while she heads for a door.
    if (cavern_.frameCounter % 10 == 0 && granny.passage == Passage::ToDoor) {
        const Posture& own = follower.shown();
        if (leader.group->x < own.group->x && own.side == Side::Right) {
            follower.character.setActive(Side::Left, {.doRandomAnim = true});
        } else if (leader.group->x > own.group->x && own.side == Side::Left) {
            follower.character.setActive(Side::Right, {.doRandomAnim = true});
        }
    }
    const int top = cavern_.doors.floorCount();
    // Followers climb floor by floor: with the granny's best at 4, one on floor 2 takes the door
    // up there, then the one on floor 3. As her best never drops, they don't follow her down.
    if (granny.bestRow > follower.row) {
        sendToCave(follower, cavern_.doors.upDoor(follower.row).place);
    } else if (follower.row == top && granny.row == top &&
               (granny.finished || (granny.entrance && cavern_.doors.isFinish(*granny.entrance)))) {
        follower.timer = cavern_.runtime.timers().after(kFollowerWaitMs, [this, &follower] {
            follower.timer = {};
            sendToCave(follower, cavern_.doors.finish().place);
        });
    }
}

void MazeCrew::enterDoor(Caver& caver) {
    caver.passage = Passage::Inside;
    putOnMask(caver, caver.entrance->place, true);
    // No door takes a tap while she is behind the rock; `walkOut` opens the floor she comes out
    // on.
    if (&caver == &granny) cavern_.deactivateAll();
    shoutArmed_ = true;
}

// How far past the door's middle a character goes before it comes out elsewhere, longer for
// distant exits and for runners. For doors 600 apart, across and up added, a walker gets 200 + 300
// * 0.5 = 350 and a runner 200 + 800 * 0.5 = 600. From 1200 on it stays at 500 or 1000.
double MazeCrew::insideDistance(const Caver& caver) const {
    const Door* exit = cavern_.doors.exitOf(*caver.entrance);
    if (!exit) return kInsideToFinish;
    const DisplayObject& from = cavern_.image(caver.entrance->place);
    const DisplayObject& to = cavern_.image(exit->place);
    const double way = std::abs(to.x - from.x) + std::abs(to.y - from.y);
    const double longest = caver.character.move() == Move::Walk ? kInsideWalking : kInsideRunning;
    return kInsideShortest + (longest - kInsideShortest) * std::min(way / kInsideFullFrom, 1.0);
}

void MazeCrew::passInside(Caver& caver) {
    Posture& posture = caver.shown();
    posture.group->y -= kRiseInside;
    const double inside = insideDistance(caver);
    // Measured in the direction of movement, so it is negative until the character has passed the
    // door's middle.
    const double past = (posture.group->x - cavern_.image(caver.entrance->place).x) * posture.sign;
    if (&caver == &granny && past > inside / 3 && shoutArmed_) {
        shoutArmed_ = false;
        shout();
    }
    if (past <= inside) return;

    if (cavern_.doors.exitOf(*caver.entrance)) {
        exitDoor(caver);
        return;
    }
    // This flag keeps `stepWalker` from deciding for the follower again. The mask stays on here
    // and comes off in `release`.
    caver.finished = true;
    caver.passage = Passage::None;
    caver.entrance = nullptr;
    stopRun(caver.character);
    // Whoever comes last triggers this, in whatever order they arrive.
    if (granny.finished && girl.finished && captain.finished) call(onAllFinished_);
}

// Draws from a shuffled bag instead of rolling each time, so that five calls from a full bag play
// the three shouts once each and stay silent twice.
void MazeCrew::shout() {
    if (shoutBag_.empty()) shoutBag_ = common::shuffleTable(cavern_.runtime.random(), kShouts);
    const int shout = shoutBag_.back();
    shoutBag_.pop_back();
    if (shout != 0) cavern_.sounds.playSound("insideCave_" + std::to_string(shout));
}

void MazeCrew::exitDoor(Caver& caver) {
    const Door& exit = *cavern_.doors.exitOf(*caver.entrance);
    const DisplayObject& to = cavern_.image(exit.place);
    const DisplayObject& from = cavern_.image(caver.entrance->place);
    // Comes out moving the way the exit lies from the entrance; with both at the same x, it turns
    // round.
    const Side side = to.x < from.x ? Side::Left : to.x > from.x ? Side::Right : other(caver.shown().side);
    Posture& posture = caver.character.setActive(side);
    posture.group->y = cavern_.floorLine(exit.place.row);
    // Starts behind the door as seen in the walking direction. Facing right, at a door 200 wide
    // with its middle at 500, that is 500 - (100 + 60) = 340. The mask goes on afterwards, because
    // it reads this position to choose its side.
    posture.group->x = to.x - (common::ws(to) / 2 + kOutBeyondEdge) * posture.sign;
    putOnMask(caver, exit.place, false);
    caver.passage = Passage::Out;
    walk(caver.character, {.side = side, .stopsAll = true});
}

// Works in two stages over many steps: near the door's middle the character lands on its new
// floor, once, and farther on it stops and the passage ends.
void MazeCrew::walkOut(Caver& caver) {
    const Door& exit = *cavern_.doors.exitOf(*caver.entrance);
    const int fromRow = caver.entrance->place.row;
    Posture& posture = caver.shown();
    const double exitX = cavern_.image(exit.place).x;
    const bool isGranny = &caver == &granny;
    const auto& focus = cavern_.view().getFocus();
    const bool focused = focus && focus->obj == posture.group;
    // The landing must happen once, though several steps may fall within these 20 units. A
    // follower's row tells whether it has landed, since its doors with an exit lead up. The granny
    // may come out on the floor she left, so her sign is the camera's focus, which the landing
    // sets.
    if (std::abs(posture.group->x - exitX) < 20 && (isGranny ? !focused : caver.row != exit.place.row)) {
        if (isGranny) {
            if (exit.place.row > fromRow && exit.place.row > caver.bestRow) caver.bestRow = exit.place.row;
            cavern_.view().setFocus(
                std::make_shared<CameraFocus>(CameraFocus{.obj = posture.group, .cameraFocusOffY = kFocusOffY}));
            // Must come before the row is updated below, as it compares with the floor she had
            // been on. Coming out on the same floor counts as a fall too.
            if (exit.place.row <= caver.row) reactToFall(fromRow);
        }
        caver.row = exit.place.row;
        // `exitDoor` put the feet on the floor's line; this lowers them to the character's own
        // depth in front of it.
        common::moveXY({.obj = posture.group,
                        .y = cavern_.floorLine(exit.place.row) + caver.feetY,
                        .dur = kDropToFloorMs,
                        .transIndex = Posture::moveYTransIndex});
        return;
    }
    if ((posture.group->x - exitX) * posture.sign <= kWalkOut * caver.exitRatio) return;

    caver.passage = Passage::None;
    // The row is already the new one here, set at the landing, while `fromRow` was copied before
    // the entrance is cleared.
    const bool wentUp = caver.row > fromRow;
    caver.entrance = nullptr;
    takeOffMask(caver);
    if (isGranny) cavern_.setFloorActive(exit.place.row, true);
    const auto& floor = cavern_.doors.floor(exit.place.row);
    const bool atFirst = exit.place.col == 1;
    const bool atLast = exit.place.col == static_cast<int>(floor.size());
    stopWalk(caver.character,
             {.onComplete = reactions_.arm([this, &caver, atFirst, atLast, wentUp, isGranny](Posture& stopped) {
                 // Beside a floor's outermost door, facing outwards, there is no further door
                 // ahead, so the character turns back: at the first door from left to right. The
                 // face follows the turn.
                 if ((stopped.side == Side::Left && atFirst) || (stopped.side == Side::Right && atLast))
                     caver.character.setActive(other(stopped.side), {.doRandomAnim = true});
                 if (isGranny) grannyExitFace(wentUp);
             })});
}

void MazeCrew::putOnMask(Caver& caver, DoorPlace place, bool entering) {
    const DisplayObject& door = cavern_.image(place);
    const double postureX = caver.x();
    // 1 when the character is visible left of the door, -1 when right of it; the negative scale
    // mirrors the mask. Entering from the left gives 1, and coming out towards the right gives -1.
    const int d = entering ? (door.x < postureX ? -1 : 1) : (door.x > postureX ? -1 : 1);
    const double width = (cavern_.doors.door(place).exit ? 1 : 2) * kMaskWidth;
    const double halfDoor = common::ws(door) / 2;
    Group& group = *caver.group;
    group.setMask(mask_);
    group.maskScaleX = d * width / kMaskWidth;
    group.maskScaleY = kMaskStretchedHeight / kMaskHeight;
    // The arch's edge of the mask lies on the door's far edge, seen from the side on which the character is visible.
    group.maskX = door.x + d * (halfDoor - width / 2);
    group.maskY = door.y - common::hs(door) / 2 + group.maskScaleY * (kMaskStretchedHeight - kMaskHeight) / 2;
}

void MazeCrew::takeOffMask(Caver& caver) {
    caver.group->setMask(nullptr);
}

Readiness MazeCrew::readiness(const Caver& caver) const {
    // Tested first, because a character passing a door is moving as well and would otherwise be
    // allowed a face.
    if (caver.finished || caver.passage == Passage::Inside || caver.passage == Passage::Out) return Readiness::None;
    if (caver.character.curAnimIsIdle()) return Readiness::All;
    if (caver.character.isMoving()) return Readiness::Face;
    return Readiness::None;
}

void MazeCrew::cheerTreasure() {
    Random& random = cavern_.runtime.random();
    // The random order decides who reacts if the round ends early. After each one who reacts there
    // is a one in three chance of ending; those who are busy are passed over without that draw.
    for (Caver* caver : common::shuffleTable(random, std::vector<Caver*>{&granny, &girl, &captain})) {
        const Readiness state = readiness(*caver);
        if (state == Readiness::All && random.upTo(2) == 1) {
            cheerSmall(caver->character);
        } else if (state != Readiness::None) {
            caver->character.setExpression(Expression::Happy);
        }
        if (state != Readiness::None && random.upTo(3) == 1) return;
    }
}

// The granny comes through here too and keeps her face.
void MazeCrew::faceSetOff(Caver& follower) {
    Random& random = cavern_.runtime.random();
    if (&follower == &girl) {
        constexpr Expression kFaces[] = {Expression::Surprised, Expression::HappySurprised, Expression::Hooray,
                                         Expression::Happy, Expression::Happy};
        girl.character.setExpression(random.pick(kFaces));
    } else if (&follower == &captain) {
        switch (random.upTo(4)) {
            case 1: captain.character.setExpression(Expression::Ahoy); break;
            case 2: captain.character.setExpression(Expression::Victory, {.resetTime = 1500}); break;
            default: captain.character.setExpression(Expression::Happy);
        }
    }
}

void MazeCrew::reactToFall(int entranceRow) {
    Random& random = cavern_.runtime.random();
    Caver& watcher = random.upTo(2) == 1 ? girl : captain;
    if (readiness(watcher) != Readiness::All) return;
    // Only someone on the floor she left, or on the one above it, reacts: if she went in on floor
    // 5, a watcher on 5 or 6.
    if (watcher.row != entranceRow && watcher.row != entranceRow + 1) return;
    const Posture& own = watcher.shown();
    const Posture& her = granny.shown();
    point(watcher.character, {.side = her.group->x < own.group->x ? Side::Left : Side::Right,
                              .type = her.group->y > own.group->y + 100 ? PointType::Down : PointType::Ahead,
                              .skipExpression = true});
    const bool isGirl = &watcher == &girl;
    Character& character = watcher.character;
    switch (random.upTo(5)) {
        case 1:
            character.setExpression(isGirl || random.upTo(2) == 1 ? Expression::Angry : Expression::AngryLong);
            break;
        case 2: character.setExpression(Expression::Sad); break;
        case 3: character.setExpression(isGirl ? Expression::Surprised : Expression::Arg); break;
        default: character.setExpression(Expression::Laugh, {.resetTime = 4000});
    }
}

void MazeCrew::grannyExitFace(bool wentUp) {
    Character& character = granny.character;
    // Rolls of 4 to 6 leave her face as it is, whether she went up or not.
    const int roll = cavern_.runtime.random().upTo(6);
    if (wentUp) {
        constexpr Expression kFaces[] = {Expression::Laugh, Expression::Victory, Expression::Ahoy};
        if (roll <= 3) character.setExpression(kFaces[roll - 1]);
        return;
    }
    if (roll == 1) {
        scream(character, {.skipExpression = true});
        character.setExpression(Expression::Angry);
    } else if (roll == 2) {
        character.setExpression(Expression::Angry);
    } else if (roll == 3) {
        character.setExpression(Expression::Arg);
    }
}

void MazeCrew::onFart() {
    Random& random = cavern_.runtime.random();
    for (Caver* caver : common::shuffleTable(random, std::vector<Caver*>{&granny, &girl})) {
        // Skipped before the draw at the end of the loop, so that someone busy can't end the round
        // for the other.
        if (readiness(*caver) != Readiness::All) continue;
        Character& character = caver->character;
        if (caver == &granny) {
            switch (random.upTo(3)) {
                case 1: laugh(character); break;
                case 2: character.setExpression(Expression::Angry); break;
                default: character.setExpression(Expression::Sad);
            }
        } else {
            switch (random.upTo(6)) {
                case 1:
                case 2: laugh(character); break;
                case 3: scream(character, {.exprParams = {.angry = true}}); break;
                case 4: character.setExpression(Expression::Surprised); break;
                case 5: character.setExpression(Expression::ScaredStatic); break;
                default: character.setExpression(Expression::Angry);
            }
        }
        if (random.upTo(4) == 1) return;
    }
}

void MazeCrew::release(Group& group) {
    // These timers, like the followers' waits below, call back into this object, so they must be
    // gone before the maze is.
    faceTimers_.clear();
    captain.character.onFart = nullptr;
    for (Caver* caver : {&granny, &girl, &captain}) {
        takeOffMask(*caver);
        caver->timer = {};
        Character& character = caver->character;
        // Each keeps the pace of its walk, but runs at the common pace again.
        character.runSpeed = kRunSpeedDef;
        character.stopExprTimer();
        character.getActive().stopAnim();
        // Includes the postures not shown at the moment, since any left behind would stay in the
        // maze's groups.
        for (const auto& posture : character.postures()) {
            group.insert(posture->group);
            posture->group->setPosition({});
            posture->group->xScale = posture->sign;
            posture->group->yScale = 1;
            posture->absc = 1;
            // A landing may still be lowering a posture to its floor; left running, it would pull
            // the posture away from the origin.
            posture->group->transitions.cancelAll();
        }
    }
}

}  // namespace romp::cave

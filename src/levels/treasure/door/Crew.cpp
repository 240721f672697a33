/*
 * Creates the four characters, walks two of them up to the door and turns events at the door into
 * faces and cheers, mostly by chance. A frame listener set up in the constructor resumes the
 * walkers' errands for as long as the crew lives. The reminder and the final cheer share one
 * timer, so showVictory has to run before celebrate: its flag keeps the reminder from arming
 * itself over the cheer. The characters outlive the crew, which is why the destructor silences
 * them.
 */
#include "levels/treasure/door/Crew.h"

#include "characters/Characters.h"
#include "characters/actions.h"
#include "levels/treasure/door/Scenery.h"
#include "levels/treasure/layout.h"
#include "platform/Runtime.h"
#include "toolkit/Toolkit.h"

namespace romp::treasure {
namespace {

constexpr double kOffScreen = 2500;
constexpr double kGirlStop = 650;
constexpr double kDufusStop = 300;
constexpr int kPointShortestMs = 10000;
constexpr int kPointLongestMs = 14000;
// A character whose last placement face is no older than this gets no new voiced one, except at
// the first and the last gem.
constexpr double kPlacementFaceMs = 3000;
constexpr double kCheerDelayMs = 500;
constexpr double kCaptainFromDufus = 450;
constexpr double kGrannyFromGirl = 350;

constexpr Expression kVoicedPlacementFaces[] = {Expression::Happy, Expression::Hooray, Expression::HappySurprised};
constexpr Expression kCopyFaces[] = {Expression::Happy, Expression::Hooray, Expression::HappySurprised,
                                     Expression::Surprised};
// Repeated entries are weights: of the seven, a sad face holds two places and the short angry one
// holds one, so sad comes up twice as often.
constexpr Expression kFailureFaces[] = {
    Expression::AngryShort,           Expression::Sad,          Expression::Sad,
    Expression::ScaredStatic,         Expression::ScaredStatic, Expression::ScaredStaticWithSound,
    Expression::ScaredStaticWithSound};

// Makes one character with a posture for each listed side. The first side creates the character,
// and each further side adds a posture to it. The list must not be empty, since the pointer is
// dereferenced at the end.
Character& make(LevelContext& level, Group& layer, CharacterType type, std::initializer_list<Side> sides, Point at,
                From from = From::Anywhere) {
    Character* character = nullptr;
    for (const Side side : sides) {
        // The entrance given in `from` goes to a right posture, and to the girl's left one. The
        // dufus, made with right and left, thus gets From::Treasure on the right and
        // From::Anywhere on the left.
        PostureParams params{.side = side,
                             .insertTo = GroupRef(layer),
                             .at = at,
                             .from = side == Side::Right || type == CharacterType::Girl ? from : From::Anywhere,
                             .skipRandomAnim = true,
                             .shadow = createSandShadow(level.graphics, layer)};
        if (character) {
            character->create(params);
        } else {
            character = &level.characters().create(type, params);
        }
    }
    return *character;
}

}  // namespace

// The walkers are declared ahead of level_, so their initialisers must use the parameter and not
// the member. The state is kept by reference, so that a timer that fires later sees the stage of
// that moment.
Crew::Crew(LevelContext& level, Group& charsGr, Point xMark, const DoorState& state)
    : captain(
          make(level, charsGr, CharacterType::Captain, {Side::Right}, {-kOffScreen, level.toolkit.screen.fullH - 150}),
          {}),
      dufus(make(level, charsGr, CharacterType::Dufus, {Side::Right, Side::Left},
                 {level.toolkit.screen.fullW + 200, xMark.y - 70}, From::Treasure),
            {}),
      girl(make(level, charsGr, CharacterType::Girl, {Side::Left}, {level.toolkit.screen.fullW - 200, xMark.y - 50},
                From::Treasure),
           {}),
      granny(make(level, charsGr, CharacterType::Granny, {Side::Left},
                  {level.toolkit.screen.fullW + kOffScreen, level.toolkit.screen.fullH - 120}),
             {}),
      level_(level),
      random_(level.runtime.random()),
      state_(state) {
    captain.character.setActive(Side::Right);
    granny.character.setActive(Side::Left);
    dufus.turn(Side::Left);
    girl.turn(Side::Left);
    for (Walker* walker : {&captain, &dufus, &girl, &granny})
        walker->character.storePostureDepths();
    // The listener captures this, so its connection is held in errands_ and must not outlast the
    // crew.
    errands_ = level.runtime.enterFrame.connect([this] {
        for (Walker* walker : {&captain, &dufus, &girl, &granny})
            walker->resumeErrand();
    });
}

Crew::~Crew() {
    for (Walker* walker : {&captain, &dufus, &girl, &granny}) {
        // An expression timer left running would still change the face of a character after the
        // door is gone.
        walker->character.stopExprTimer();
        // Their cheers end with the door.
        walker->character.stopCharSoundGroup(SoundGroup::Mouth, 0);
        walker->character.stopCharSoundGroup(SoundGroup::Body, 0);
    }
}

void Crew::walkIn(Callback onGirlThere) {
    const double fullW = level_.toolkit.screen.fullW;
    // The girl stops 650 from the right and the dufus 300, which leaves him 350 to her right. Only
    // her arrival is reported; he may still be walking then.
    girl.moveCharacter({.xTarget = fullW - kGirlStop, .forceMove = Gait::Walk, .onComplete = std::move(onGirlThere)});
    dufus.moveCharacter({.xTarget = fullW - kDufusStop, .forceMove = Gait::Walk});
}

void Crew::scheduleGirlPoint(std::optional<double> delayMs) {
    if (hasCelebrated_) return;
    const double delay = delayMs.value_or(random_.between(kPointShortestMs, kPointLongestMs));
    girlTimer() = level_.runtime.timers().after(delay, [this] {
        // While the digging goes on she points only if the dufus is idle too; in the start and
        // closed chest stages her own idleness is enough.
        const bool digging = state_ == DoorState::Digging && dufusChar().curAnimIsIdle();
        if (girlChar().curAnimIsIdle() && (state_ == DoorState::Start || state_ == DoorState::ChestClosed || digging)) {
            // The pointing may end after the crew is gone, so the callback is armed through
            // reactions_ and not handed over bare.
            point(girlChar(), {.type = PointType::Down, .onComplete = reactions_.arm([this](Posture&) {
                                   if (random_.upTo(2) == 1) dufusChar().setExpression(Expression::Happy);
                               })});
        }
        // Arms the next round whether or not she pointed. Once showVictory has set its flag this
        // call returns at once, which ends the chain.
        scheduleGirlPoint();
    });
}

// The girl is decided first, because her result sets the odds for the dufus. The first and the
// last gem always get a voiced face from her and a cheer or a voiced face from him.
void Crew::reactToPlacement(int placed) {
    const double now = level_.runtime.nowMs();
    // With a face stamped at 5000 ms, 8000 ms is still too early and 8001 ms is stale. A character
    // with no stamp counts as stale.
    const auto isStale = [now](const Character& character) {
        return !character.lastPlaceGemExprTime || now - *character.lastPlaceGemExprTime > kPlacementFaceMs;
    };
    const auto faceParams = [this](bool voiced) {
        return ExprParams{.skipSound = !voiced, .resetTime = static_cast<double>(random_.between(1500, 2500))};
    };
    const bool isMilestone = placed == 1 || placed == kGemCount;

    enum class GirlFace { Voiced, Silent, None } girlFace = GirlFace::None;
    if (isMilestone || (random_.upTo(3) <= 2 && isStale(girlChar()))) {
        girlFace = GirlFace::Voiced;
        girlChar().setExpression(random_.pick(kVoicedPlacementFaces), faceParams(true));
    } else if (random_.upTo(2) == 1) {
        girlFace = GirlFace::Silent;
        girlChar().setExpression(Expression::Happy, faceParams(false));
    }
    // Silent faces are stamped as well, so they too hold back the next voiced one.
    if (girlFace != GirlFace::None) girlChar().lastPlaceGemExprTime = now;

    // The more she shows, the less likely he is to join in: one in four after a voiced face, one
    // in two after a silent one, and certain after none, provided his own last face is stale.
    const int odds = girlFace == GirlFace::Voiced ? 4 : girlFace == GirlFace::Silent ? 2 : 1;
    const bool isDue = isMilestone || (random_.upTo(odds) == 1 && isStale(dufusChar()));
    if (isDue) {
        if (random_.upTo(3) == 1) {
            cheerSmall(dufusChar());
        } else {
            dufusChar().setExpression(random_.pick(kVoicedPlacementFaces), faceParams(true));
        }
        dufusChar().lastPlaceGemExprTime = now;
    } else if (random_.upTo(2) == 1) {
        dufusChar().setExpression(Expression::Happy, faceParams(false));
        dufusChar().lastPlaceGemExprTime = now;
    }
}

// Three misses in four pass without a face. Of the rest a third are angry, so anger follows one
// miss in twelve and sadness one in six.
void Crew::reactToMiss() {
    if (random_.upTo(4) != 1) return;
    dufusChar().setExpression(random_.upTo(3) == 1 ? Expression::Angry : Expression::Sad);
}

void Crew::reactToFailedCopy() {
    if (random_.upTo(2) != 1) return;
    const Expression face = random_.pick(kFailureFaces);
    const bool silent = random_.upTo(3) <= 2;
    double resetTime = 1000;
    // Two faces are held longer than the usual second: the sad one when silent, and the scared one
    // when voiced.
    if (silent && face == Expression::Sad) resetTime = 3000;
    if (!silent && face == Expression::ScaredStatic) resetTime = 2000;
    girlChar().setExpression(face, {.skipSound = silent, .resetTime = resetTime});
}

void Crew::reactToCopy() {
    const int who = random_.upTo(3);  // all, the girl, the dufus
    if (who != 3) girlChar().setExpression(random_.pick(kCopyFaces), {.skipSound = random_.upTo(2) == 1});
    if (who != 2) dufusChar().setExpression(Expression::Happy, {.skipSound = random_.upTo(2) == 1});
}

void Crew::showVictory() {
    // Set before the cheers are scheduled, as a reminder still pending would otherwise re-arm and
    // replace their timer.
    hasCelebrated_ = true;
    girlChar().setExpression(Expression::Victory, {.side = ExprSide::Active});
    dufusChar().setExpression(Expression::Victory, {.side = ExprSide::Active});
}

void Crew::celebrate() {
    girlTimer() = level_.runtime.timers().after(kCheerDelayMs, [this] {
        // The errands go first, or the frame listener could resume a walk in the middle of a
        // cheer.
        dufus.dropErrand();
        girl.dropErrand();
        cheerGemVictory(dufusChar());
        cheerGemVictory(girlChar());
    });
    // The targets follow from where the two stand now. If they are still where walkIn left them,
    // the captain runs to fullW - 750 and the granny to fullW - 300.
    captain.moveCharacter({.xTarget = dufus.x() - kCaptainFromDufus, .forceMove = Gait::Run, .onComplete = [this] {
                               cheerGemVictory(captain.character);
                           }});
    // Her skid would carry her on over the girl.
    granny.moveCharacter(
        {.xTarget = girl.x() + kGrannyFromGirl, .forceMove = Gait::Run, .stayStillOnStop = true, .onComplete = [this] {
             cheerGemVictory(granny.character);
         }});
}

}  // namespace romp::treasure

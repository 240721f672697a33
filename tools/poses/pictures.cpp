/*
 * Draws characters into the cells of a contact sheet, as strips of a reaction, as heads with each
 * expression, or as whole postures. Each cell gets a new character from `addModel`, which is then
 * posed or given a face and left standing. Reactions and postures need `settle` after the last
 * model and before the sheet measures them. Faces are ticked one at a time and centred on their
 * cells by hand, so they use `show` with a common head size.
 */
#include "poses/pictures.h"

#include <algorithm>

#include "characters/Characters.h"
#include "characters/animation/poseApplier.h"
#include "characters/faces/HeroFace.h"
#include "characters/faces/expressionTables.h"
#include "characters/rigs/BinocularHand.h"
#include "characters/sling/SlingObject.h"
#include "platform/Runtime.h"
#include "poses/ContactSheet.h"
#include "toolkit/common/cleanUp.h"

namespace romp {
namespace {

using enum CharacterType;

constexpr int kPosesInStrip = 8;
constexpr int kSettlingTicks = 20;
constexpr double kAimAngle = 45;

/// One look of a rig.
struct View {
    Side side;
    int subType = 1;
};

/// What a character holds in the reactions whose ids contain `word`.
struct Prop {
    CharacterType type;
    std::string_view word;
    From from;
    HandType hand = HandType::Default;
};

// The order matters where an id contains two words: the first row that fits wins, so a captain's
// id with both "point" and "binocular" gets the pointing hand.
constexpr Prop kProps[] = {
    {Captain, "point", From::Digging, HandType::Point},
    {Captain, "binocular", From::Digging, HandType::Binocular},
    {Captain, "slingshot1", From::Digging, HandType::Sling},
    {Dufus, "cheer", From::Anywhere, HandType::Fist},
    {Dufus, "dig", From::Digging, HandType::Shovel},
    {Girl, "point", From::Natives, HandType::Open},
    {Girl, "slingshot1", From::Natives, HandType::Sling},
    {Granny, "club", From::Anywhere},
    {Granny, "burn", From::Cave},
    {NativeFront, "attack", From::Natives, HandType::Inside},
};

/// The limits that the granny's actions put on her left arm, without which her reactions look broken.
struct GrannysArm {
    std::string_view id;
    RotationLimit elbow;
};

// These ids are compared whole, while the words of the props are searched for inside an id.
constexpr GrannysArm kGrannysArms[] = {{"cheer_small_granny", {}},
                                       {"cheer_big1_granny", {0, 0}},
                                       {"scared_granny", {-80, 0}},
                                       {"scream_granny", {-40, -40}}};

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != text.npos;
}

bool isNative(CharacterType type) {
    return type == NativeFront || type == NativeSide;
}

// The first type whose name is in the id, or whose own list holds the id, is taken. An id that
// fits none goes to the captain.
CharacterType ownerOf(std::string_view id) {
    for (const CharacterType type : kCharacterTypes) {
        if (contains(id, nameOf(type)) || std::ranges::count(reactionIdsOf(type), id)) return type;
    }
    return Captain;
}

// Natives show a different subtype in each view, and the side ones change direction from one to
// the next. The others show the same subtype from both sides.
std::vector<View> viewsOf(CharacterType type) {
    if (type == NativeFront) return {{Side::Front, 1}, {Side::Front, 2}, {Side::Front, 3}};
    if (type == NativeSide) return {{Side::Right, 1}, {Side::Left, 2}, {Side::Right, 3}, {Side::Left, 4}};
    return {{Side::Right}, {Side::Left}};
}

/// A character of its own, standing still; `purpose` is searched for the word of a prop.
Posture& addModel(Characters& cast, CharacterType type, View view, const Ref<Group>& cell, std::string_view purpose) {
    // The purpose is a reaction's id, a prop's word or nothing. Nothing contains no word, so such
    // a model gets no prop.
    const Prop* prop =
        std::ranges::find_if(kProps, [&](auto& one) { return one.type == type && contains(purpose, one.word); });
    const bool hasProp = prop != std::end(kProps);
    Character& character = cast.create(type, {.side = view.side,
                                              .insertTo = cell,
                                              .from = hasProp ? prop->from : From::Anywhere,
                                              .subType = view.subType,
                                              .skipRandomAnim = true});
    Posture& posture = character.setActive(view.side);
    if (hasProp) character.setForceHandType({.type = prop->hand});
    if (BinocularHand* binocular = posture.binocular()) binocular->openBinocular();
    if (contains(purpose, "club") || purpose == "grannyAttacks") posture.putClubInHand();
    posture.toggleBurn(hasProp);
    posture.suitArmsTo(purpose);
    for (const auto& [id, elbow] : kGrannysArms) {
        if (id == purpose) posture.restrictLeftArmRotation({.hand = RotationLimit::within(0), .bot = elbow});
    }
    return posture;
}

/// Plays up to a frame and holds it. It goes round the player, which would turn down a reaction that no level uses.
void strikePose(Posture& posture, const Ref<const Reaction>& reaction, int frame) {
    // `applyAnimFrame` is given no frame number, so the pose is reached by counting: frame 5 takes
    // five calls on a new animation.
    posture.curAnim = std::make_shared<Animation>();
    posture.curAnim->reaction = reaction;
    posture.curAnim->endFr = frame;
    posture.curAnim->state = Animation::State::Run;
    for (int i = 0; i < frame; ++i) {
        applyAnimFrame(posture);
    }
    // Let go here, so that the ticks in `settle` find no animation to carry on with and the pose
    // stays.
    posture.curAnim.reset();
    // Only the last frame of a reaction gets an aimed sling, and only if the sling is shown by
    // then.
    if (SlingObject* sling = posture.slingObject(); sling && sling->shown() && frame == reaction->frames()) {
        const auto aim = std::make_shared<SlingAim>(SlingAim{.curAngle = kAimAngle});
        sling->launcher = aim;
        sling->update(1);
    }
}

/// Lets slings fade in and spyglasses open.
void settle(Runtime& runtime) {
    // Ticks the whole runtime, so one call after the last model serves all of them.
    for (int i = 0; i < kSettlingTicks; ++i) {
        runtime.tick();
    }
}

// Goes down through all children, because clearing an object's timers here does not count on
// reaching those of its parts.
void stopTimers(const Ref<DisplayObject>& object) {
    common::cleanTimers(object);
    if (const Group* group = object->asGroup()) std::ranges::for_each(group->children(), stopTimers);
}

/// Holds the first moment of an expression at which the face is not at rest.
void strikeFace(Posture& posture, Expression expression) {
    posture.setExpression(expression);
    // Null for any other kind of face. The loop below tests it before `isAtRest` would use it, and
    // such a face is held as `setExpression` left it.
    const auto* hero = dynamic_cast<const HeroFace*>(&posture.face());
    const auto isAtRest = [&] {
        // Dufus's `Angry2` mouth passes for a neutral one, so on him it does not end the wait.
        const bool looksNeutral =
            hero->mouth() == Mouth::Neutral || (hero->mouth() == Mouth::Angry2 && posture.type == Dufus);
        return looksNeutral && hero->headFace() == HeadFace::Side;
    };
    // Stops at the first tick on which the mouth or the head leaves its rest. An expression that
    // never does so is held after 20 ticks.
    for (int i = 0; hero && i < kSettlingTicks && isAtRest(); ++i) {
        posture.runtime().tick();
    }
    // Faces drawn later tick the same runtime, and this head's timers would otherwise run on
    // during those ticks.
    stopTimers(posture.headGr.obj);
}

std::vector<Expression> expressionsOf(CharacterType type) {
    using enum Expression;
    if (type == NativeFront) return {Neutral, Sad, Scared, Attack1, Attack2, Dizzy};
    if (type == NativeSide) return {Neutral, Scream, Dizzy};
    std::vector<Expression> expressions;
    for (const ExpressionRow& row : expressionTable(type)) {
        // One cell for each row of the table, under its first id; a row therefore needs at least
        // one.
        expressions.push_back(row.ids.front());
    }
    return expressions;
}

// Rounds up: 13 cells in 6 columns give (13 + 5) / 6 = 3 rows.
int rowsFor(size_t cells, int columns) {
    return (static_cast<int>(cells) + columns - 1) / columns;
}

}  // namespace

void drawReaction(Characters& cast, const std::string& id, const Ref<const Reaction>& reaction,
                  std::optional<CharacterType> type) {
    if (!type) type = ownerOf(id);
    // An id with "native_front" in it contains "_front" as well, so natives are ruled out first
    // and keep their own views.
    const bool fromFront = !isNative(*type) && contains(id, "_front");
    const std::vector<View> views = fromFront ? std::vector<View>{{Side::Front}} : viewsOf(*type);
    const int frames = reaction->frames();
    // Also the number of columns, so the reaction needs at least one frame.
    const int poses = std::min(frames, kPosesInStrip);

    ContactSheet sheet(cast.runtime(), poses, static_cast<int>(views.size()));
    for (const View view : views) {
        for (int pose = 0; pose < poses; ++pose) {
            // Spreads the poses from the first frame to the last. With 30 frames and 8 poses, pose
            // 3 is 1 + 29 * 3 / 7 = 13 and pose 7 is 30. A single frame would divide by 0 without
            // the lower bound of 1.
            const int frame = 1 + (frames - 1) * pose / std::max(poses - 1, 1);
            const Ref<Group> cell = sheet.addCell((pose == 0 ? id + "  " : "") + std::to_string(frame));
            strikePose(addModel(cast, *type, view, cell, id), reaction, frame);
        }
    }
    // Comes before the sheet is fitted, since `showAll` measures only what is visible at that
    // moment.
    settle(cast.runtime());
    sheet.showAll();
}

void drawFaces(Characters& cast, CharacterType type) {
    const std::vector<Expression> expressions = expressionsOf(type);
    const std::vector<View> views = viewsOf(type);
    // Ten columns hold five expressions from both sides. The front native's six expressions in
    // three views fill three rows of six.
    const int columns = isNative(type) ? 6 : 10;
    ContactSheet sheet(cast.runtime(), columns, rowsFor(expressions.size() * views.size(), columns));
    Size head;
    for (const Expression expression : expressions) {
        for (const View view : views) {
            const Ref<Group> cell = sheet.addCell(std::string(nameOf(expression)));
            Posture& posture = addModel(cast, type, view, cell, {});
            strikeFace(posture, expression);
            const Bounds bounds = visibleBounds(*posture.headGr.obj).value_or(Bounds{});
            // Puts the middle of the head on the cell's origin: a head 40 to the right and 90
            // above it moves the rig to (-40, 90). This relies on the sheet not having scaled the
            // cell yet.
            posture.group->setPosition(cell->localToContent() - bounds.centre());
            // The widest and the tallest may be different heads; together they give a size that
            // holds them all at one scale.
            head = {std::max(head.width, bounds.width()), std::max(head.height, bounds.height())};
        }
    }
    sheet.show(Bounds::centred(head));
}

void drawPostures(Characters& cast, CharacterType type) {
    // Listed before anything is drawn, because the sheet must know its number of columns from the
    // start.
    std::vector<std::pair<View, std::string_view>> models;
    for (View view : viewsOf(type)) {
        models.emplace_back(view, "");
        // Each subtype of the side native is shown facing the other way as well.
        if (type == NativeSide)
            models.emplace_back(View{view.side == Side::Left ? Side::Right : Side::Left, view.subType}, "");
        for (const Prop& prop : kProps) {
            if (prop.type == type) models.emplace_back(view, prop.word);
        }
    }
    if (!isNative(type)) models.emplace_back(View{Side::Front}, "");

    // Here 2 is the number of rows, and the same rounding gives the columns. Dufus has two views
    // with three models each and one from the front: 7 models, so 4 columns.
    const int columns = rowsFor(models.size(), 2);
    ContactSheet sheet(cast.runtime(), columns, 2);
    for (const auto& [view, word] : models) {
        // The word goes in as the purpose, by which `addModel` finds the prop's row again.
        addModel(cast, type, view, sheet.addCell(std::string(nameOf(view.side)) + " " + std::string(word)), word);
    }
    settle(cast.runtime());
    sheet.showAll();
}

}  // namespace romp

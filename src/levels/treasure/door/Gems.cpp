/*
 * Runs the gems as a loop: one is offered from the girl's hand, dragged, and on release either
 * placed or dropped and offered again. A placed gem slides to its socket and sounds its note, and
 * the count of placed gems then picks the next one. Hooks tell the owner when a note has ended and
 * when the last gem is in. Gem numbers start at one and the arrays at zero, so a lookup by number
 * subtracts one.
 */
#include "levels/treasure/door/Gems.h"

#include "characters/actions.h"
#include "graphics/CommonGraphics.h"
#include "levels/treasure/door/Crew.h"
#include "levels/treasure/door/Door.h"
#include "levels/treasure/door/DoorSounds.h"
#include "levels/treasure/door/Scenery.h"
#include "platform/Runtime.h"
#include "platform/display/Shapes.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common.h"
#include "toolkit/widgets/buttons.h"

namespace romp::treasure {
namespace {

constexpr double kGroundBelowContent = 27;
constexpr Size kGroundSize{2 * 2048, 100};
constexpr double kHitAreaRatio = 0.8;
constexpr Point kShadowScale{0.4, 0.3};
constexpr Point kHighlightInBody{145, -135};
constexpr double kHintAboveGem = 40;
constexpr double kSlideMs = 200;

}  // namespace

// Builds the gems hidden, for offerGem to show one at a time, and an unseen floor on which a
// missed gem can land.
Gems::Gems(LevelContext& level, Door& door, DoorSounds& sounds, Crew& crew, DoorState& state, Group& backGr,
           Group& charsGr, Group& frontGr)
    : level_(level),
      door_(door),
      sounds_(sounds),
      crew_(crew),
      state_(state),
      backGr_(backGr),
      charsGr_(charsGr),
      frontGr_(frontGr) {
    const Screen& screen = level.toolkit.screen;
    for (int i = 0; i < kGemCount; ++i) {
        const auto picture = level.graphics.getCommonGraphic(frontGr, "gem_" + std::string(kSockets[i].colour));
        // A small hand takes it from the girl, or strikes it in its socket, a little beside its picture too.
        const auto gem = common::createObjectGroupWithDummyArea(
            frontGr, {.obj = picture, .wRatio = kHitAreaRatio, .hRatio = kHitAreaRatio, .isCircle = true});
        gem->isVisible = false;
        gem->myName = "gem_" + std::to_string(i + 1);
        gems_[i].normalSc = gem->xScale;
        gems_[i].pictureSize = common::ws(picture);
        objects_[i] = gem;
    }
    ground_ =
        backGr.add<Rectangle>(screen.halfW, screen.fullH - kGroundBelowContent, kGroundSize.width, kGroundSize.height);
    // With the anchor on its upper edge, the floor's surface lies at its y, which offerGem also
    // takes as the ground height for the shadow.
    ground_->anchorY = 0;
    ground_->alpha = 0;
    // This mask and the one in offerGem name just each other's category, so gems land on the floor
    // but do not push one another.
    common::addPhBody({.obj = ground_,
                       .isStatic = true,
                       .filter = Filter{.categoryBits = kGroundCategory, .maskBits = kGemCategory},
                       .density = 2,
                       .bounce = 0.2});
}

// Runs before the members go, so the offers are released while objects_ still holds the gems.
Gems::~Gems() {
    hint_.stop();
    for (Gem& gem : gems_)
        gem.offer.reset();
}

// The offer must exist, so this may be asked only after offerGem for the same gem. The offer has a
// single drop region, the gem's own socket, which is why any positive position will do.
bool Gems::isInSocket(int gem) const {
    return gems_.at(gem - 1).offer->validPos() > 0;
}

void Gems::offerGem(int gemId) {
    Gem& gem = gems_.at(gemId - 1);
    const Ref<DisplayObject>& obj = objects_.at(gemId - 1);
    Character& girl = crew_.girl.character;
    // A gem that comes back after a miss keeps the offer and shadow of its first showing, so this
    // setup runs once for each gem.
    if (!gem.offer) {
        common::cancelAllTrans(obj);
        obj->alpha = 0;
        obj->isVisible = true;
        obj->xScale = obj->yScale = gem.normalSc;
        obj->rotation = 0;
        gem.offer.emplace(obj);
        // The crew's patch of shade, made smaller for a gem.
        const auto shade = createSandShadow(level_.graphics, charsGr_);
        shade->scale(kShadowScale.x, kShadowScale.y);
        // Its picture's size, not its hit area's.
        gem.shadow.emplace(ShadowParams{.shadow = shade, .obj = obj, .sizeForShadow = gem.pictureSize});
        gem.shadow->setShadowGroundY(ground_->y);
    }
    const Point socket = door_.socket(gemId);
    OfferParams params{
        .ground = ground_,
        .shadow = &*gem.shadow,
        .holdParams = {.inFront = true, .offX = -20, .offY = 19},
        .touchParams = OfferTouchParams{.group = GroupRef(frontGr_),
                                        .valRegs = {ValidRegion{.x1 = socket.x - Door::kDropHalfSize,
                                                                .y1 = socket.y - Door::kDropHalfSize,
                                                                .x2 = socket.x + Door::kDropHalfSize,
                                                                .y2 = socket.y + Door::kDropHalfSize,
                                                                .sticks = true}}},
        .bodyParams = common::BodyParams{.bodyRadius = 40,
                                         .filter = Filter{.categoryBits = kGemCategory, .maskBits = kGroundCategory},
                                         .density = 0.5,
                                         .friction = 1,
                                         .bounce = 0.2,
                                         .angDamp = 1},
        .onTouchBegan = [this, gemId] { onTaken(gemId); },
        .onMoved =
            [this, gemId] {
                // Checked on each move, so the glow goes back when the gem is dragged out of the
                // socket again.
                if (isInSocket(gemId)) {
                    door_.animateGlow(gemId);
                } else {
                    door_.restoreGlow(gemId);
                }
            },
        .onRelease = [this, gemId](bool) { onRelease(gemId); },
    };
    if (!gem.offer->offerInit(girl, std::move(params))) return;
    girl.setForceHandType({.type = HandType::Open});
    gem.offer->offerStart([this, obj] {
        Posture& posture = crew_.girl.shown();
        if (!highlight_) highlight_.emplace(*posture.bodyGr.obj, HighlightParams{});
        highlight_->emitter()->setPosition(kHighlightInBody);
        highlight_->show();
        // The gem lies in her hand; the hand that shows the swipe moves in front of everything.
        const Point gem = common::XYLocalToGroup(obj, frontGr_);
        // A gem at y 500 puts the hint at 460. The first-delay flag is false until one gem has
        // been placed and true from then on.
        hint_ = level_.helpHand.startHelp({.x = gem.x,
                                           .y = gem.y - kHintAboveGem,
                                           .type = HelpType::Swipe,
                                           .subType = HelpDirection::Up,
                                           .dist = 400,
                                           .firstDelayAsNormal = placed_ > 0,
                                           .group = &frontGr_});
    });
}

void Gems::onTaken(int) {
    sounds_.playSound("gem_pick");
    if (highlight_) highlight_->hide();
    hint_.stop();
    crew_.girl.character.setForceHandType({});
}

// A hit goes on to place. A miss leaves placed_ alone and offers the same gem again once the drop
// is over.
void Gems::onRelease(int gemId) {
    if (isInSocket(gemId)) return place(gemId);
    Gem& gem = gems_.at(gemId - 1);
    door_.restoreGlow(gemId);
    crew_.reactToMiss();
    gem.offer->offerDrop([this, gemId] { offerGem(gemId); });
}

void Gems::place(int gemId) {
    // Counted first, since the crew's reaction here and the choice in settle both need the new
    // number.
    ++placed_;
    crew_.reactToPlacement(placed_);
    Gem& gem = gems_.at(gemId - 1);
    gem.offer->offerDestroy();
    gem.shadow->hideShadow();
    crew_.girl.character.setForceHandType({});
    door_.shakeLock({.id = gemId, .start = [this] { sounds_.playSound("lock_shake"); }});
    door_.restoreGlow(gemId);

    const Ref<DisplayObject>& obj = objects_.at(gemId - 1);
    const Point socket = door_.socket(gemId);
    // Two tweens of equal length, each with its own index: x speeds up while y slows down, which
    // bends the path. Only the second has a callback, so settle runs once.
    common::moveXY(
        {.obj = obj, .x = socket.x, .dur = kSlideMs, .ease = easing::inQuad, .transIndex = Offer::moveXTransIndex});
    common::moveXY({.obj = obj,
                    .y = socket.y,
                    .dur = kSlideMs,
                    .ease = easing::outQuad,
                    .transIndex = Offer::moveYTransIndex,
                    .func = [this, gemId] { settle(gemId); }});
}

// The number of gems placed decides what follows: after the third, placed_ is 3 and gem 4 is
// offered. That offer does not wait for the note to end.
void Gems::settle(int gemId) {
    const Ref<DisplayObject>& obj = objects_.at(gemId - 1);
    // The note usually ends long after the code below has run, but one that cannot start calls
    // back at once. For the last gem, onHeard can therefore come before or after onAllPlaced.
    sounds_.playNote(gemId, [this, gemId, obj] {
        if (!isLive(obj)) return;
        common::reorderGroup({.group = GroupRef(backGr_), .objToInsert = obj});
        call(hooks.onHeard, gemId);
    });

    Character& girl = crew_.girl.character;
    if (placed_ == kGemCount) {
        call(hooks.onAllPlaced);
        crew_.girl.shown().animIris({.forceY = Gaze::Up});
    } else if (placed_ == 1) {
        crew_.girl.shown().animIris({.forceY = Gaze::Up});
        // Nothing else moves her until the second gem is in her hand, so the cheer plays to its end.
        cheerSmall(girl, {.onComplete = [this](Posture&) { offerGem(2); }});
    } else {
        offerGem(placed_ + 1);
    }
}

}  // namespace romp::treasure

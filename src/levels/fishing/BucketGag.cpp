/*
 * Hangs a bucket and a rope above the dufus and plays the fall once. The constructor places both
 * and gives his head an unseen static body; play starts the pull, a frame of that animation sends
 * the rope down, and one of the rope's timers drops the bucket. Physics then does the falling and
 * bouncing while a timer polls the height. Both props are removed on the way, so play cannot be
 * repeated.
 */
#include "levels/fishing/BucketGag.h"

#include "characters/actions.h"
#include "levels/fishing/Crew.h"
#include "levels/fishing/FishingContext.h"
#include "levels/fishing/layout.h"
#include "platform/Runtime.h"
#include "platform/display/Shapes.h"
#include "toolkit/common.h"
#include "toolkit/common/bodies.h"

namespace romp::fishing {
namespace {

// In the ship's coordinates.
constexpr Point kBucketPlace = kDufusPlace + Point{-70, -1520};
constexpr Point kHead{kBucketPlace.x + 30, kDufusPlace.y - 470};
constexpr double kHeadRadius = 80;
constexpr double kBucketRadius = 50;
/// Off the middle of the head, so that it bounces away.
constexpr double kBucketTip = 70;

constexpr int kRopePieces = 3;
constexpr int kPullFrame = 15;

// The bucket and the head meet each other and nothing else.
constexpr Filter kFilterBucket{.categoryBits = 1, .maskBits = 2};
constexpr Filter kFilterWithBucket{.categoryBits = 2, .maskBits = 1};

common::BodyParams bouncyBall(const Ref<DisplayObject>& obj, double radius, Filter filter) {
    return {.obj = obj, .bodyRadius = radius, .filter = filter, .density = 1, .friction = 0.3, .bounce = 1};
}

}  // namespace

BucketGag::BucketGag(FishingContext& context, Crew& crew) : context_(context), crew_(crew) {
    const Group& dufus = *crew.dufus.getBackDepthObj().group;
    Group& ship = *dufus.parent();

    bucket_ = context.propsSheet.createSingleObj(ship, "bucket", kBucketPlace);
    bucket_->rotation = 10;
    bucket_->scale(1.8);

    rope_ = ship.addGroup(kBucketPlace);
    rope_->scale(2);
    Point top{3, 5};
    for (int i = 0; i < kRopePieces; ++i) {
        const auto& piece = ropePieces_.emplace_back(context.propsSheet.createSingleObj(*rope_, "bucket_rope", top));
        piece->setAnchor(0.7, 0);
        // The next piece hangs 5 to the left and overlaps this one by 8: after a first piece 100
        // high it starts at (-2, 97).
        top = top + Point{-5, common::hs(piece) - 8};
    }
    common::swingLoop({.obj = *rope_, .v1 = -2, .v2 = 2, .dur = 650, .transIndex = common::rotTransIndex});

    ship.insert(ship.placeOf(dufus), bucket_.ref());
    // Asks for the dufus's place again, since the bucket's insert has moved him up by one. The
    // order ends as bucket, rope, dufus.
    ship.insert(ship.placeOf(dufus), rope_.ref());

    const auto head = ship.add<Circle>(kHead.x, kHead.y, kHeadRadius);
    head->isVisible = false;
    common::BodyParams body = bouncyBall(head, kHeadRadius, kFilterWithBucket);
    body.isStatic = true;
    common::addPhBody(body);
}

void BucketGag::play(Callback onOver) {
    onOver_ = std::move(onOver);
    // Uses the same index as the swing loop, so that the rope hangs straight before it is pulled.
    common::rotateObj({.obj = *rope_, .v1 = 0, .dur = 400, .transIndex = common::rotTransIndex});
    // A face still due from an earlier cheer could cut into the pull.
    crew_.cancelComment(crew_.dufus);
    context_.soundsTable.playSound("pull_rope");
    if (const auto pull = pullBucket(crew_.dufus, {.side = Side::Left, .laughChar = {&crew_.pickOnlooker()}})) {
        pull->addCustomEvent(kPullFrame, [this] { pullRopeDown(); });
    }
}

void BucketGag::pullRopeDown() {
    common::moveXY({.obj = *rope_,
                    .y = rope_->y + 1400,
                    .dur = 650,
                    .ease = easing::inQuad,
                    .transIndex = common::moveYTransIndex});
    // Each piece goes before it would come out under the hull.
    rope_->after(250, [this] { ropePieces_[2]->isVisible = false; });
    rope_->after(400, [this] {
        ropePieces_[1]->isVisible = false;
        dropBucket();
    });
    // Cuts the 650 ms move short; the bucket was let go at 400.
    rope_->after(500, [this] { rope_->removeSelf(); });
}

void BucketGag::dropBucket() {
    // The bucket hung 30 left of the head's middle, so this puts it 40 to the right. That is well
    // within 130, the sum of the two radii, so it strikes and glances off.
    bucket_->x += kBucketTip;
    common::BodyParams body = bouncyBall(bucket_.ref(), kBucketRadius, kFilterBucket);
    body.fixRot = false;
    // The bucket gets a body only now, as with one from the start it would have fallen at once.
    common::addPhBody(body);
    bucket_->myTimer = bucket_->runtime().timers().every(20, [this] { watchBucket(); });
}

void BucketGag::watchBucket() {
    if (bucket_->y <= kDufusPlace.y) return;
    bucket_->removeSelf();
    call(onOver_);
}

}  // namespace romp::fishing

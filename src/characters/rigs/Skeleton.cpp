/*
 * Puts a shadow back to the state it was built with, and maps each `BodyPart` to its group in the
 * skeleton.
 */
#include "characters/rigs/Skeleton.h"

namespace romp {

PostureShadow::PostureShadow(Ref<DisplayObject> picture)
    : obj(std::move(picture)),
      initPosition(obj->position()),
      initScale{obj->xScale, obj->yScale},
      normalAlpha(obj->alpha) {}

void PostureShadow::reset() {
    obj->transitions.cancelAll();
    obj->setPosition(initPosition);
    obj->xScale = initScale.x;
    obj->yScale = initScale.y;
    obj->alpha = normalAlpha;
}

// The table must follow the order of the `BodyPart` values, which serve as its index. The answered
// part may have a null `obj`.
PosedPart& Skeleton::part(BodyPart id) {
    // clang-format off
    const std::array<PosedPart*, kBodyPartCount> parts{
        &inside, &bodyGr, &headNeckGr, &headGr,
        &arms[0], &arms[0].botGr, &arms[0].handGr, &arms[1], &arms[1].botGr, &arms[1].handGr,
        &legs[0], &legs[0].botGr, &legs[0].foot, &legs[1], &legs[1].botGr, &legs[1].foot};
    // clang-format on
    return *parts[static_cast<int>(id)];
}

}  // namespace romp

#pragma once

#include <vector>

#include "platform/display/Group.h"
#include "platform/display/Owned.h"

namespace romp::fishing {

class Crew;
struct FishingContext;

/// A rope dangles beside the dufus. He pulls it, and the bucket at its other end falls on his head.
class BucketGag {
public:
    BucketGag(FishingContext& context, Crew& crew);

    /// `onOver` comes when the bucket has bounced off him and is gone.
    void play(Callback onOver);

private:
    void pullRopeDown();
    void dropBucket();
    void watchBucket();

    FishingContext& context_;
    Crew& crew_;
    Owned<DisplayObject> bucket_;
    Owned<Group> rope_;
    /// From the top down.
    std::vector<Ref<DisplayObject>> ropePieces_;
    Callback onOver_;
};

}  // namespace romp::fishing
